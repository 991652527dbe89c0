// The plug-in's embedded GUI description and pictures: what is gathered from
// a project folder (and what is left out, and why), the generated source
// compiled strictly with the C++ compiler and loaded, its export answering
// every byte back under its type and name, and a write that changes nothing
// leaving the file alone.
#include "codegen/source/plugin_resources_source.h"

#include "codegen_test_support.h"
#include "platform/module.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace codegen_test;

namespace {

// Every byte value, twice, and the bytes that would end a literal.
std::string binaryBytes()
{
    std::string bytes;
    for (int round = 0; round < 2; ++round)
        for (int value = 0; value < 256; ++value)
            bytes += static_cast<char>(value);
    return bytes + "\"\\*/?\?=\r\n";
}

std::string description(const std::vector<std::string>& paths)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vstgui-ui-description version=\"1\">\n"
                       "\t<bitmaps>\n";
    for (const std::string& path : paths)
        text += "\t\t<bitmap name=\"b\" path=\"" + path + "\"/>\n";
    return text + "\t</bitmaps>\n\t<template name=\"Editor\" size=\"300, 200\"/>\n</vstgui-ui-description>\n";
}

ino_t inodeOf(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The generated source of the folder built strictly into a shared object and
// loaded; its export, or null (with the compiler's words in the log).
class BuiltResources {
public:
    BuiltResources(const fs::path& folder, std::string& log)
    {
        const fs::path object = folder / "resources.so";
        const fs::path logFile = folder / "build.log";
        fs::remove(logFile);
        fs::remove(object);
        const std::vector<std::string> arguments = {
            VELKARI_CXX_COMPILER, "-std=c++20", "-fPIC", "-fvisibility=hidden", "-Wall", "-Wextra", "-Werror",
            "-I" + (fs::path(VELKARI_PROGRAM_DIR) / "BaseClassFiles").string(), "-shared", "-o", object.string(),
            (folder / kPlugInResourcesSourceFile).string()};
        const int status = velkari::test::runProgram(arguments, logFile);
        log = readBytes(logFile);
        if (status != 0)
            return;
        m_hModule = LoadLibrary(object.c_str());
        if (m_hModule)
            m_pExport = reinterpret_cast<GET_PLUGIN_RESOURCE_PROC>(GetProcAddress(m_hModule, "getPlugInResource"));
    }
    ~BuiltResources()
    {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    BuiltResources(const BuiltResources&) = delete;
    BuiltResources& operator=(const BuiltResources&) = delete;

    GET_PLUGIN_RESOURCE_PROC get() const { return m_pExport; }

    // The bytes of a resource; "<none>" when the export answers NULL.
    std::string bytesOf(const char* pType, const char* pName) const
    {
        UINT uSize = 12345;
        const void* pData = m_pExport(pType, pName, &uSize);
        if (!pData)
            return "<none>";
        return std::string(static_cast<const char*>(pData), uSize);
    }

private:
    HMODULE m_hModule = nullptr;
    GET_PLUGIN_RESOURCE_PROC m_pExport = nullptr;
};

class PlugInResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testFolder("Resources");
        fs::remove_all(folder);
        fs::create_directories(folder / "resources");
    }

    // Whether one line of what was left out starts with the quoted name and
    // gives the reason.
    static bool leftOutFor(const PlugInResourceSet& set, const std::string& name, const std::string& reason)
    {
        for (const CString& line : set.leftOut)
            if (line.str().rfind("\"" + name + "\": ", 0) == 0 && line.str().find(reason) != std::string::npos)
                return true;
        return false;
    }

    fs::path folder;
};

}  // namespace

TEST_F(PlugInResourcesTest, TheDescriptionAndItsPicturesComeBackByteForByteFromTheBuiltExport)
{
    const std::string knob = binaryBytes();
    const std::string sub = "\x89PNG\r\n\x1a\n in the resources folder";
    const std::string quoteName = "q\"uote.png";
    const std::string text = description({"knob.png", "sub.png", "KNOB.PNG", "empty.png", "q&quot;uote.png",
                                          "missing.png", "../escape.png", "/etc/passwd", "dir.png", "a/b*/c.png",
                                          "huge.png"});
    writeBytes(folder / kPlugInDescriptionFile, text);
    writeBytes(folder / "knob.png", knob);
    writeBytes(folder / "resources" / "sub.png", sub);
    writeBytes(folder / "empty.png", "");
    writeBytes(folder / quoteName, "quoted");
    fs::create_directories(folder / "dir.png");
    writeBytes(folder / "escape.png", "must not be reached by ../");
    writeBytes(folder / "huge.png", "");
    fs::resize_file(folder / "huge.png", kMaxEmbeddedFileSize + 1);

    const PlugInResourceSet set = collectPlugInResources(folder.c_str());
    struct Held {
        const char* type;
        std::string name;
        std::string bytes;
    };
    const std::vector<Held> held = {{"DATA", "VKRI.UIDESC", text},
                                    {"PNG", "knob.png", knob},
                                    {"PNG", "sub.png", sub},
                                    {"PNG", "empty.png", ""},
                                    {"PNG", quoteName, "quoted"}};
    ASSERT_EQ(set.resources.size(), held.size());
    for (size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(set.resources[i].type, CString(held[i].type)) << i;
        EXPECT_EQ(set.resources[i].name.str(), held[i].name) << i;
        EXPECT_EQ(set.resources[i].bytes, held[i].bytes) << i;
    }
    // Left out, each with its reason; "KNOB.PNG" is "knob.png" again.
    struct LeftOut {
        const char* name;
        const char* reason;
    };
    for (const LeftOut& l : {LeftOut{"missing.png", "not in the project folder"},
                             LeftOut{"../escape.png", "not a plain file name"},
                             LeftOut{"/etc/passwd", "not a plain file name"},
                             LeftOut{"dir.png", "is no file"},
                             LeftOut{"a/b*/c.png", "not a plain file name"},
                             LeftOut{"huge.png", "is larger than 32 MB"}})
        EXPECT_TRUE(leftOutFor(set, l.name, l.reason)) << l.name;
    EXPECT_EQ(set.leftOut.size(), 6u) << "KNOB.PNG is knob.png, held once";

    ASSERT_TRUE(writePlugInResourceSource(folder.c_str()));
    std::string log;
    BuiltResources built(folder, log);
    ASSERT_NE(built.get(), nullptr) << log;

    struct Lookup {
        const char* type;
        const char* name;
        std::string bytes;
    };
    const Lookup lookups[] = {
        {"DATA", "VKRI.UIDESC", text},
        {"data", "vkri.uidesc", text},  // resource names and types know no case
        {"PNG", "knob.png", knob},
        {"png", "KNOB.PNG", knob},
        {"PNG", "sub.png", sub},
        {"PNG", "empty.png", ""},
        {"PNG", quoteName.c_str(), "quoted"},
        {"PNG", "VKRI.UIDESC", "<none>"},
        {"DATA", "knob.png", "<none>"},
        {"PNG", "missing.png", "<none>"},
        {"PNG", "escape.png", "<none>"},
        {"PNG", "knob.pn", "<none>"},
        {"#10", "VKRI.UIDESC", "<none>"},
        {nullptr, "VKRI.UIDESC", "<none>"},
        // The names of a type, one a line, in the description's order.
        {"DATA", nullptr, "VKRI.UIDESC\n"},
        {"PNG", nullptr, "knob.png\nsub.png\nempty.png\n" + quoteName + "\n"},
        {"BMP", nullptr, "<none>"},
    };
    for (const Lookup& l : lookups)
        EXPECT_EQ(built.bytesOf(l.type, l.name), l.bytes)
            << (l.type ? l.type : "NULL") << " " << (l.name ? l.name : "NULL");
    // A NULL size is allowed.
    EXPECT_NE(built.get()("PNG", "knob.png", nullptr), nullptr);
}

TEST_F(PlugInResourcesTest, AMissingOrBrokenDescriptionStillBuildsAndIsSaidSo)
{
    struct Case {
        const char* what;
        std::string descriptionText;  // empty: no file
        bool bCarried;
        const char* note;
    } cases[] = {
        {"no description", "", false, "is not there; the plug-in carries no GUI description"},
        {"not XML", "<vstgui-ui-description><bitmaps><bitmap path=\"knob.png\">", true, "not well-formed XML"},
    };
    for (const Case& c : cases) {
        fs::remove(folder / kPlugInDescriptionFile);
        writeBytes(folder / "knob.png", "picture");
        if (!c.descriptionText.empty())
            writeBytes(folder / kPlugInDescriptionFile, c.descriptionText);

        const PlugInResourceSet set = collectPlugInResources(folder.c_str());
        ASSERT_EQ(set.resources.size(), c.bCarried ? 1u : 0u) << c.what;
        ASSERT_EQ(set.leftOut.size(), 1u) << c.what;
        EXPECT_NE(set.leftOut[0].str().find(c.note), std::string::npos) << c.what << ": " << set.leftOut[0].str();

        ASSERT_TRUE(writePlugInResourceSource(folder.c_str())) << c.what;
        const std::string source = readBytes(folder / kPlugInResourcesSourceFile);
        EXPECT_NE(source.find(c.note), std::string::npos) << c.what << ": the file says what it left out";
        std::string log;
        BuiltResources built(folder, log);
        ASSERT_NE(built.get(), nullptr) << c.what << "\n" << log;
        EXPECT_EQ(built.bytesOf("DATA", "VKRI.UIDESC"), c.bCarried ? c.descriptionText : "<none>") << c.what;
        EXPECT_EQ(built.bytesOf("PNG", "knob.png"), "<none>") << c.what;
        EXPECT_EQ(built.bytesOf("PNG", nullptr), "<none>") << c.what;
    }
}

TEST_F(PlugInResourcesTest, AnUnchangedSourceIsNotWrittenAgainAndAChangedPictureIs)
{
    writeBytes(folder / kPlugInDescriptionFile, description({"knob.png"}));
    writeBytes(folder / "knob.png", "first");
    const fs::path source = folder / kPlugInResourcesSourceFile;
    ASSERT_TRUE(writePlugInResourceSource(folder.c_str()));
    const ino_t first = inodeOf(source);
    const std::string firstText = readBytes(source);

    ASSERT_TRUE(writePlugInResourceSource(folder.c_str()));
    EXPECT_EQ(inodeOf(source), first) << "the same bytes leave the file alone";
    EXPECT_EQ(readBytes(source), firstText);

    writeBytes(folder / "knob.png", "second");
    ASSERT_TRUE(writePlugInResourceSource(folder.c_str()));
    EXPECT_NE(readBytes(source), firstText);
    EXPECT_NE(inodeOf(source), first) << "written through a temporary file";

    // A folder where the source should be: the failure and its reason, the
    // folder left as it was.
    fs::remove(source);
    fs::create_directories(source);
    CString reason;
    EXPECT_FALSE(writePlugInResourceSource(folder.c_str(), &reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_TRUE(fs::is_directory(source));
}
