// A designed GUI reaches the plug-in the project builds: the description and
// its pictures are built into the plug-in at every code synchronisation, the
// Code::Blocks project names the generated source (new projects from the
// start, opened projects once), and the plug-in built from that project with
// the C++ compiler and loaded as the host loads plug-ins answers the
// description as designed and the picture's bytes.
#include "codeblocks_build.h"
#include "fake_codeblocks.h"
#include "project_test_support.h"

#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_resources.h"
#include "codegen/source/plugin_resources_source.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/module.h"
#include "platform/module_resources.h"
#include "project/dsp_project.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <optional>

using namespace project_test;

namespace {

// The text with the first occurrence of a part replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text with every carriage return taken out.
std::string withoutReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

std::string textOf(const std::optional<std::vector<char>>& bytes)
{
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// The project "Echo" made as New Project makes it, open in the services,
// with Code::Blocks open on it on the fake desktop (so nothing is started).
class EmbeddedGUITest : public ServicesFixture {
protected:
    void SetUp() override
    {
        CString solution = m_projects.string().c_str();
        ASSERT_TRUE(createProject("Echo", solution));
        m_folder = folderOf("Echo");
        m_project.m_sProjectName = "Echo";
        m_project.m_sProjectFolder = m_folder.string().c_str();
        m_project.m_sProjectFile = (m_folder / "Echo.prj").string().c_str();
        m_project.m_sHeaderFile = "Echo.h";
        m_project.m_sSourceFile = "Echo.cpp";
        m_services.setProject(&m_project);
        m_services.m_compiler.setForegroundReturn([] {});
        m_desktop.addWindow("Velkari");
        // Code::Blocks as the program meets it: it saves on Save All and
        // writes its configuration file then (the proof of the save).
        m_ide = std::make_unique<velkari::test::FakeCodeBlocks>(m_desktop, m_folder, m_folder.parent_path() / "ide-config");
        m_ide->attach();
    }
    void TearDown() override { m_services.setProject(nullptr); }

    fs::path m_folder;
    CDSPProject m_project;
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    std::unique_ptr<velkari::test::FakeCodeBlocks> m_ide;
};

// A picture's bytes, with every byte value in them.
std::string pictureBytes()
{
    std::string bytes = "\x89PNG\r\n\x1a\n";
    for (int value = 255; value >= 0; --value)
        bytes += static_cast<char>(value);
    return bytes;
}

}  // namespace

TEST_F(EmbeddedGUITest, ADesignedChangeReachesTheBuiltAndLoadedPlugIn)
{
    // The design: the Editor gets a new size and a picture of the project's own.
    const fs::path descriptionPath = m_folder / kPlugInDescriptionFile;
    pugi::xml_document description;
    ASSERT_TRUE(description.load_file(descriptionPath.c_str()));
    pugi::xml_node root = description.child("vstgui-ui-description");
    pugi::xml_node editor = root.find_child_by_attribute("template", "name", "Editor");
    ASSERT_TRUE(editor);
    editor.attribute("size").set_value("777, 333");
    pugi::xml_node bitmap = root.child("bitmaps").append_child("bitmap");
    bitmap.append_attribute("name") = "echoface";
    bitmap.append_attribute("path") = "echoface.png";
    ASSERT_TRUE(description.save_file(descriptionPath.c_str(), "\t"));
    const std::string designed = readBytes(descriptionPath);
    ASSERT_NE(designed.find("777, 333"), std::string::npos);
    writeBytes(m_folder / "echoface.png", pictureBytes());

    ASSERT_TRUE(m_services.synchronizeCode());
    EXPECT_TRUE(m_prompts.prompts().empty()) << m_prompts.prompts().front().text.GetString();

    const CodeBlocksBuild build = readCodeBlocksBuild(m_folder, "Echo");
    EXPECT_EQ(std::count(build.units.begin(), build.units.end(), kPlugInResourcesSourceFile), 1);
    const fs::path output = m_folder / "Echo.so";
    std::string log;
    ASSERT_TRUE(runCodeBlocksBuild(build, m_folder, output, log)) << log;

    HMODULE hModule = LoadLibrary(output.c_str());
    ASSERT_NE(hModule, nullptr) << GetLoaderErrorText().GetString();
    ASSERT_TRUE(registerPlugInResources(hModule));
    EXPECT_EQ(textOf(velkari::moduleResourceBytes(hModule, "DATA", "VKRI.UIDESC")), designed);
    EXPECT_EQ(textOf(velkari::moduleResourceBytes(hModule, "PNG", "echoface.png")), pictureBytes());
    EXPECT_EQ(velkari::moduleResourceNames(hModule, "PNG"), std::vector<std::string>{"echoface.png"});
    // The program's own pictures that the description names are not copied
    // into the plug-in.
    EXPECT_EQ(textOf(velkari::moduleResourceBytes(hModule, "PNG", "knob.png")), "<none>");
    EXPECT_TRUE(releasePlugInModule(hModule, true));
}

TEST_F(EmbeddedGUITest, TheCodeBlocksProjectNamesTheGeneratedSourceOnceWhateverItHeld)
{
    const fs::path cbp = m_folder / "Echo.cbp";
    const std::string made = readBytes(cbp);
    const std::string unit = "<Unit filename=\"VelkariResources.cpp\" />";
    ASSERT_EQ(countOf(made, unit), 1) << "a new project names it from the start";
    std::string older = made;
    older.erase(older.find(unit), unit.size() + std::string("\r\n\t\t").size());
    ASSERT_EQ(countOf(older, "VelkariResources"), 0);

    struct Case {
        const char* what;
        std::string before;
        std::string after;  // the Unit line follows this text
        const char* end = "\r\n";  // and ends so, as every line of the file
    } cases[] = {
        {"an older project", older, "<Unit filename=\"Echo.cpp\" />\r\n"},
        {"an older project that Code::Blocks saved with line feeds", withoutReturns(older),
         "<Unit filename=\"Echo.cpp\" />\n", "\n"},
        {"one without its own source's unit", replaced(older, "<Unit filename=\"Echo.cpp\" />\r\n\t\t", ""),
         "<Unit filename=\"plugin.cpp\" />\r\n"},
        {"one that names it with a prefix", replaced(older, "<Unit filename=\"Echo.h\" />",
                                                     "<Unit filename=\"./VelkariResources.cpp\" />"),
         ""},
        {"one that names neither", replaced(replaced(older, "\"Echo.cpp\"", "\"x.c\""), "\"plugin.cpp\"", "\"y.c\""),
         ""},
    };
    for (const Case& c : cases) {
        writeBytes(cbp, c.before);
        fs::remove(m_folder / kPlugInResourcesSourceFile);
        EXPECT_TRUE(CCodeCentralServices::embedPlugInResources(m_folder.c_str(), "Echo", "Echo.cpp")) << c.what;
        EXPECT_TRUE(fs::exists(m_folder / kPlugInResourcesSourceFile)) << c.what;
        const std::string listed = readBytes(cbp);
        if (c.after.empty()) {
            EXPECT_EQ(listed, c.before) << c.what << ": left as it was";
        } else {
            EXPECT_EQ(countOf(listed, unit), 1) << c.what;
            EXPECT_NE(listed.find(c.after + "\t\t" + unit + c.end), std::string::npos) << c.what << "\n" << listed;
            const bool bCRLF = c.end == std::string("\r\n");
            EXPECT_EQ(countOf(listed, "\r\n"), bCRLF ? countOf(listed, "\n") : 0)
                << c.what << ": every line ends as the file's lines do";
        }
        // Again: nothing more to do.
        EXPECT_TRUE(CCodeCentralServices::embedPlugInResources(m_folder.c_str(), "Echo", "Echo.cpp")) << c.what;
        EXPECT_EQ(readBytes(cbp), listed) << c.what;
    }
    // The Visual Studio projects carry the description in their resource
    // script: the listing never hands the source on to them.
    writeBytes(cbp, made);
    EXPECT_EQ(m_services.syncIDEFileLists(m_folder.c_str(), "Echo", "Echo.h", "Echo.cpp"), 0);
    for (const char* file : {"Echo.vcproj", "Echo.vcxproj"})
        EXPECT_EQ(countOf(readBytes(m_folder / file), "VelkariResources"), 0) << file;

    // Without a Code::Blocks project only the source is written.
    fs::remove(cbp);
    EXPECT_TRUE(CCodeCentralServices::embedPlugInResources(m_folder.c_str(), "Echo", "Echo.cpp"));
    EXPECT_FALSE(fs::exists(cbp));
    EXPECT_TRUE(m_prompts.prompts().empty());
}

TEST_F(EmbeddedGUITest, ASourceThatCannotBeWrittenIsReportedAndSynchronisingFails)
{
    const fs::path source = m_folder / kPlugInResourcesSourceFile;
    fs::remove(source);
    fs::create_directories(source / "blocked");
    EXPECT_FALSE(CCodeCentralServices::embedPlugInResources(m_folder.c_str(), "Echo", "Echo.cpp"));
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text.str().rfind("Could not write the file " + source.string(), 0), 0u)
        << m_prompts.prompts()[0].text.str();

    m_prompts.clear();
    EXPECT_FALSE(m_services.synchronizeCode());
    ASSERT_EQ(m_prompts.prompts().size(), 1u);
    EXPECT_EQ(m_prompts.prompts()[0].text.str().rfind("Could not write the file " + source.string(), 0), 0u)
        << m_prompts.prompts()[0].text.str();
}

TEST(EmbeddedGUISource, IsTheProjectsOwnAndNeverCopiedIntoAnotherProject)
{
    EXPECT_TRUE(CCodeCentralServices::isBaseClassFile(kPlugInResourcesSourceFile));
    EXPECT_TRUE(CCodeCentralServices::isBaseClassFile(".\\VelkariResources.cpp"));
}
