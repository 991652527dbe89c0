// An older plug-in project brought up to the current contract: the
// processing signatures of its header and source (a declaration and its
// definition together or not at all, a second run changing nothing), the
// IDE that saves them (the one open on the project, never a second one), the
// base-class files copied in and the VST2 wrapper libraries refreshed.
#include "codegen/project/plugin_signatures.h"
#include "platform/desktop/fake_desktop.h"
#include "project/dsp_project.h"
#include "project_test_support.h"

#include <chrono>

namespace project_test {
namespace {

const std::string kOldFrameDecl2 = "processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT  uNumChannels);";
const std::string kOldFrameDecl1 = "processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels);";
const std::string kNewFrameDecl =
    "processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels, UINT uNumOutputChannels);";
const std::string kOldBufferDecl =
    "processAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize);";
const std::string kNewBufferDecl =
    "processZuvovuAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize);";
const std::string kOldFrameDef = "bool CEcho::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels)";
const std::string kNewFrameDef =
    "bool CEcho::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uNumOutputChannels)";
const std::string kOldBufferDef =
    "bool CEcho::processAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize)";
const std::string kNewBufferDef =
    "bool CEcho::processZuvovuAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize)";

std::string header(const std::string& frame, const std::string& buffer)
{
    return "class CEcho : public CPlugIn {\npublic:\n\tvirtual bool " + frame + "\n\tvirtual bool " + buffer + "\n};\n";
}
std::string source(const std::string& frame, const std::string& buffer)
{
    return frame + "\n{\n\treturn true;\n}\n" + buffer + "\n{\n\treturn true;\n}\n";
}

TEST(PlugInSignatures, EachSignatureChangesInBothTextsOrInNeither)
{
    struct Case {
        const char* what;
        std::string header, source;
        std::string expectedHeader, expectedSource;
        bool frame, buffer, frameMismatch, bufferMismatch;
    };
    const std::string otherFrameDecl = "processAudioFrame(float* pIn, float* pOut, UINT n);";
    const Case cases[] = {
        {"old forms with two blanks", header(kOldFrameDecl2, kOldBufferDecl), source(kOldFrameDef, kOldBufferDef),
         header(kNewFrameDecl, kNewBufferDecl), source(kNewFrameDef, kNewBufferDef), true, true, false, false},
        {"the one-blank declaration is an old form too", header(kOldFrameDecl1, kOldBufferDecl),
         source(kOldFrameDef, kOldBufferDef), header(kNewFrameDecl, kNewBufferDecl), source(kNewFrameDef, kNewBufferDef),
         true, true, false, false},
        {"a definition without its old declaration stays", header(otherFrameDecl, kOldBufferDecl),
         source(kOldFrameDef, kOldBufferDef), header(otherFrameDecl, kNewBufferDecl), source(kOldFrameDef, kNewBufferDef),
         false, true, true, false},
        {"a declaration without its old definition stays", header(kOldFrameDecl2, kOldBufferDecl),
         source(kOldFrameDef, "bool CEcho::processAudioBuffer(float* a, float* b, UINT c, UINT d)"),
         header(kNewFrameDecl, kOldBufferDecl),
         source(kNewFrameDef, "bool CEcho::processAudioBuffer(float* a, float* b, UINT c, UINT d)"), true, false, false,
         true},
        {"current forms change nothing", header(kNewFrameDecl, kNewBufferDecl), source(kNewFrameDef, kNewBufferDef),
         header(kNewFrameDecl, kNewBufferDecl), source(kNewFrameDef, kNewBufferDef), false, false, false, false},
    };
    for (const Case& c : cases) {
        CString h = c.header.c_str(), s = c.source.c_str();
        const PlugInSignatureResult result = upgradePlugInSignatureTexts(h, s);
        EXPECT_EQ(std::string(h.str()), c.expectedHeader) << c.what;
        EXPECT_EQ(std::string(s.str()), c.expectedSource) << c.what;
        EXPECT_EQ(result.bFrameUpgraded, c.frame) << c.what;
        EXPECT_EQ(result.bBufferUpgraded, c.buffer) << c.what;
        EXPECT_EQ(result.bFrameMismatch, c.frameMismatch) << c.what;
        EXPECT_EQ(result.bBufferMismatch, c.bufferMismatch) << c.what;
        // A second run finds nothing more to do.
        const CString h1 = h, s1 = s;
        EXPECT_FALSE(upgradePlugInSignatureTexts(h, s).changed()) << c.what;
        EXPECT_EQ(h, h1) << c.what;
        EXPECT_EQ(s, s1) << c.what;
    }
}

// An old project on disk with Code::Blocks open on it (a window of the fake
// desktop): the program did not start that IDE.
class ContractRefreshTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        m_folder = m_projects / "Echo";
        fs::create_directories(m_folder);
        m_project.m_sProjectName = "Echo";
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sProjectFile = (m_folder / "Echo.prj").string().c_str();
        m_project.m_sHeaderFile = "Echo.h";
        m_project.m_sSourceFile = "Echo.cpp";
        m_services.setProject(&m_project);
        // A program that is not there: any start of an IDE shows its failure.
        m_settings.m_strCodeBlocksFolder = (m_projects / "no-ide").string().c_str();
        m_services.m_compiler.setForegroundReturn([] {});
        m_desktop.addWindow("Velkari");
    }
    void TearDown() override { m_services.setProject(nullptr); }

    void writeSources(const std::string& h, const std::string& s)
    {
        writeBytes(m_folder / "Echo.h", dosText(h));
        writeBytes(m_folder / "Echo.cpp", dosText(s));
    }

    fs::path m_folder;
    CDSPProject m_project;
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
};

TEST_F(ContractRefreshTest, TheRunningIDESavesTheUpgradeAndNoSecondOneStarts)
{
    m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 4242);
    writeSources(header(kOldFrameDecl1, kOldBufferDecl), source(kOldFrameDef, kOldBufferDef));
    ASSERT_FALSE(m_services.m_compiler.m_bLaunched);

    EXPECT_TRUE(m_services.upgradePlugInSignatures(&m_project));
    EXPECT_TRUE(m_prompts.prompts().empty()) << "no start was tried: " << m_prompts.prompts().size();
    EXPECT_TRUE(m_services.m_compiler.isAdopted()) << "the open IDE is the one used";
    EXPECT_EQ(readBytes(m_folder / "Echo.h"), dosText(header(kNewFrameDecl, kNewBufferDecl)));
    EXPECT_EQ(readBytes(m_folder / "Echo.cpp"), dosText(source(kNewFrameDef, kNewBufferDef)));
    // Save All went to the IDE before and after the rewrite: Ctrl+Shift+S twice.
    int saves = 0;
    for (const FakeKeyEvent& e : m_desktop.keyEvents)
        if (!e.isRelease() && e.vk == 'S')
            ++saves;
    EXPECT_EQ(saves, 2);

    // Again: nothing changes on disk.
    const auto headerTime = fs::last_write_time(m_folder / "Echo.h");
    EXPECT_TRUE(m_services.upgradePlugInSignatures(&m_project));
    EXPECT_EQ(fs::last_write_time(m_folder / "Echo.h"), headerTime);
    EXPECT_EQ(readBytes(m_folder / "Echo.cpp"), dosText(source(kNewFrameDef, kNewBufferDef)));
}

// A header and source whose lines end in both ways (the user's editor wrote
// some with line feeds): every line keeps its own end, the rewritten ones
// too, also where two of them stand together (a comparison of the lines
// alone gave the first of them the end of the file's first line).
TEST_F(ContractRefreshTest, EveryLineKeepsItsOwnLineEnd)
{
    m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 4242);
    struct Case {
        const char* what;
        const char* first;      // the end of the lines around the signatures
        const char* signature;  // the end of the signatures' lines
    };
    const Case cases[] = {
        {"line feeds after the signatures in a file of CR LF", "\r\n", "\n"},
        {"CR LF after the signatures in a file of line feeds", "\n", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string a = c.first, b = c.signature;
        const auto headerBytes = [&](const std::string& frame, const std::string& buffer) {
            return "class CEcho : public CPlugIn {" + a + "public:" + a + "\tvirtual bool " + frame + b +
                   "\tvirtual bool " + buffer + b + "};" + a;
        };
        // Each definition on one line, the two together.
        const auto sourceBytes = [&](const std::string& frame, const std::string& buffer) {
            return "// Echo" + a + frame + " { return true; }" + b + buffer + " { return true; }" + b + "// end" + a;
        };
        writeBytes(m_folder / "Echo.h", headerBytes(kOldFrameDecl2, kOldBufferDecl));
        writeBytes(m_folder / "Echo.cpp", sourceBytes(kOldFrameDef, kOldBufferDef));
        EXPECT_TRUE(m_services.upgradePlugInSignatures(&m_project));
        EXPECT_EQ(readBytes(m_folder / "Echo.h"), headerBytes(kNewFrameDecl, kNewBufferDecl));
        EXPECT_EQ(readBytes(m_folder / "Echo.cpp"), sourceBytes(kNewFrameDef, kNewBufferDef));
    }
}

TEST_F(ContractRefreshTest, FailuresAreReportedAndLeaveTheFilesAlone)
{
    // No IDE open and none can start: the start failure, then its own message.
    writeSources(header(kOldFrameDecl2, kOldBufferDecl), source(kOldFrameDef, kOldBufferDef));
    EXPECT_FALSE(m_services.upgradePlugInSignatures(&m_project));
    ASSERT_EQ(m_prompts.prompts().size(), 2u);
    EXPECT_EQ(m_prompts.prompts()[1].text,
              CString("Could not create process for codeblocks - Make sure it is installed on this computer!"));
    EXPECT_EQ(readBytes(m_folder / "Echo.h"), dosText(header(kOldFrameDecl2, kOldBufferDecl)));
    EXPECT_FALSE(m_services.upgradePlugInSignatures(nullptr));

    // With the IDE open: an empty header or source stops with its code.
    m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 4242);
    ScopedTextFileRetryPause noWait([](int) {});
    struct Case { std::string h, s; const char* code; const char* file; };
    const Case cases[] = {{"", source(kOldFrameDef, kOldBufferDef), "009A", "Echo.h"},
                          {header(kOldFrameDecl2, kOldBufferDecl), "", "009B", "Echo.cpp"}};
    for (const Case& c : cases) {
        m_prompts.clear();
        writeSources(c.h, c.s);
        EXPECT_FALSE(m_services.upgradePlugInSignatures(&m_project));
        ASSERT_EQ(m_prompts.prompts().size(), 1u) << c.code;
        EXPECT_EQ(m_prompts.prompts()[0].text, CString("Critical error: ") + c.code +
                                                    " - alert JonV; sFileString.IsEmpty() " +
                                                    m_project.m_sProjectFolder + "\\" + c.file);
        EXPECT_EQ(readBytes(m_folder / "Echo.h"), dosText(c.h)) << "nothing is written";
        EXPECT_EQ(readBytes(m_folder / "Echo.cpp"), dosText(c.s)) << "nothing is written";
    }

    // A definition whose declaration has another form: neither file changes, and the user is told.
    m_prompts.clear();
    const std::string h = header("processAudioFrame(float* pIn, float* pOut, UINT n);", "void other();");
    const std::string s = source(kOldFrameDef, "void CEcho::other()");
    writeSources(h, s);
    EXPECT_TRUE(m_services.upgradePlugInSignatures(&m_project));
    EXPECT_EQ(readBytes(m_folder / "Echo.h"), dosText(h));
    EXPECT_EQ(readBytes(m_folder / "Echo.cpp"), dosText(s));
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_GE(m_prompts.prompts()[0].text.Find("Echo.h / Echo.cpp"), 0);
}

TEST_F(ContractRefreshTest, TheBaseClassFilesAreCopiedOverTheProjectsOwn)
{
    writeBytes(m_folder / "plugin.h", "an old contract\n");
    const int copied = CCodeCentralServices::copyBaseClassFiles(m_project.m_sProjectFolder);
    const fs::path templates = fs::path(CCodeCentralServices::templateFolder().str());
    int present = 0;
    for (const CString& name : CCodeCentralServices::baseClassFileNames()) {
        const fs::path from = templates / name.str();
        if (!fs::exists(from)) {
            EXPECT_FALSE(fs::exists(m_folder / name.str())) << name.str() << ": a missing file is passed over";
            continue;
        }
        ++present;
        EXPECT_EQ(readBytes(m_folder / name.str()), readBytes(from)) << name.str();
    }
    EXPECT_EQ(copied, present);
    EXPECT_GE(present, 5) << "the contract's headers and sources are installed";
}

TEST_F(ContractRefreshTest, TheVST2SetIsReplacedWhenEitherLibraryIsOlder)
{
    const fs::path templates = m_projects / "program";
    const char* const set[] = {"Diva2VST.lib", "Diva2VSTd.lib", "Diva2VST.res", "sockvst.pdb"};
    for (const char* name : set)
        writeBytes(templates / name, std::string("program's ") + name);
    const auto now = fs::file_time_type::clock::now();
    for (const char* name : set)
        fs::last_write_time(templates / name, now);

    struct Case { const char* what; bool release, debug; bool releaseOlder, debugOlder; bool replaced; };
    const Case cases[] = {{"both newer", true, true, false, false, false},
                          {"only the debug library older", true, true, false, true, true},
                          {"only the release library older", true, false, true, false, true},
                          {"both missing", false, false, false, false, false}};
    for (const Case& c : cases) {
        const fs::path f = m_projects / "vst2" / c.what;
        fs::create_directories(f);
        auto place = [&](const char* name, bool present, bool older) {
            if (!present)
                return;
            writeBytes(f / name, "project's");
            fs::last_write_time(f / name, older ? now - std::chrono::hours(24) : now + std::chrono::hours(1));
        };
        place("Diva2VST.lib", c.release, c.releaseOlder);
        place("Diva2VSTd.lib", c.debug, c.debugOlder);
        CCodeCentralServices::refreshVST2Libraries(f.string().c_str(), templates.string().c_str());
        for (const char* name : set) {
            if (c.replaced)
                EXPECT_EQ(readBytes(f / name), std::string("program's ") + name) << c.what << " " << name;
            else
                EXPECT_NE(readBytes(f / name), std::string("program's ") + name) << c.what << " " << name;
        }
    }
}

}  // namespace
}  // namespace project_test
