// The files the program is installed with for plug-in projects: what the
// templates must hold, and their copy into the data folder.
#include "codegen/source/installed_files.h"

#include "codegen/source/code_synchronizer.h"
#include "codegen_test_support.h"
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <set>

using namespace codegen_test;

TEST(InstalledFilesTest, TemplatesHoldTheWordsTheProgramReplacesAndSearches)
{
    EXPECT_TRUE(fs::equivalent(fs::path(getTemplateFolder().GetString()), installedFolder("BaseClassFiles")));
    struct Case {
        const char* file;
        std::vector<std::string> words;
    } cases[] = {
        {"TemplatePlugIn.h", {"CVolumePlugIn", "#include \"plugin.h\""}},
        {"TemplatePlugIn.cpp",
         {"CVolumePlugIn", "VolumePlugIn", "cvolumeplugin", "volumeplugin", "m_bUseCustomVSTGUI = false;",
          "m_bUserCustomGUI = false;", "m_bOutputOnlyPlugIn = false;"}},
        {"VelkariDLL.h", {"volumeplugin"}},
        {"VelkariDLL.cpp", {"CVolumePlugIn", "Velkari User", "static float g_fMUResult;", "// DLL module information"}},
        {"skel.vcproj",
         {"VolumePlugIn", "OutputFile=\"********.dll", "RelativePath=\"VolumePlugIn.cpp\"", "RelativePath=\"VolumePlugIn.h\"",
          "RelativePath=\"plugin.h\"", "RelativePath=\"plugin.cpp\"", "ModuleDefinitionFile=\""}},
        {"skel.vcproj.user", {"Debug|Win32", "Command=\"VELKARIEXECUTABLE"}},
        {"skel.vcxproj",
         {"VolumePlugIn", "<OutputFile>********.dll</OutputFile>", "***PlugInsDir***",
          "<ClCompile Include=\"VolumePlugIn.cpp\" />", "<ClInclude Include=\"VolumePlugIn.h\" />",
          "<PlatformToolset>v100", "</Link>",
          "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">",
          "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">",
          "<ItemDefinitionGroup Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">"}},
        {"skel.vcxproj.user", {"<LocalDebuggerCommand>VELKARIEXECUTABLE</LocalDebuggerCommand>"}},
        {"skel.vcxproj.filters", {"***GUID_1***", "***GUID_2***", "***GUID_3***", "VolumePlugIn"}},
        {"skel.layout", {"VolumePlugIn"}},
        {"skel.sln",
         {"VolumePlugIn", "***GUID_1***", "***GUID_2***", "Microsoft Visual Studio Solution File, Format Version 10.00",
          "# Visual C++ Express 2008", "Project(\"{", "vcproj", "Global", "EndGlobal"}},
        {"skel.cbp",
         {"VolumePlugIn", "***PlugInsDir***/VolumePlugIn.so", "VELKARIEXECUTABLE", "<Unit filename=\"VolumePlugIn.cpp\" />",
          "<Unit filename=\"VolumePlugIn.h\" />"}},
    };
    for (const Case& c : cases) {
        const std::string text = readBytes(installedFolder("BaseClassFiles") / c.file);
        ASSERT_FALSE(text.empty()) << c.file;
        for (const std::string& word : c.words)
            EXPECT_NE(text.find(word), std::string::npos) << c.file << ": " << word;
    }

    // The marker pairs stand in their order, each once; the index table's
    // pair inside a block comment.
    const std::string header = readBytes(installedFolder("BaseClassFiles") / "TemplatePlugIn.h");
    const std::string source = readBytes(installedFolder("BaseClassFiles") / "TemplatePlugIn.cpp");
    const auto once = [](const std::string& text, const char* marker) {
        const size_t at = text.find(marker);
        return at != std::string::npos && text.find(marker, at + 1) == std::string::npos ? at : std::string::npos;
    };
    EXPECT_LT(once(header, kDeclarationsStartMarker), once(header, kDeclarationsEndMarker));
    EXPECT_NE(once(header, kDeclarationsEndMarker), std::string::npos);
    EXPECT_LT(once(source, kControlCreationStartMarker), once(source, kControlCreationEndMarker));
    EXPECT_LT(once(source, kControlCreationEndMarker), once(source, kIndexTableStartMarker));
    EXPECT_LT(once(source, kIndexTableStartMarker), once(source, kIndexTableEndMarker));
    EXPECT_NE(once(source, kIndexTableEndMarker), std::string::npos);
    const size_t tableAt = source.find(kIndexTableStartMarker);
    EXPECT_LT(source.rfind("/*", tableAt), tableAt);
    EXPECT_GT(source.rfind("/*", tableAt), source.rfind("*/", tableAt) + 1) << "the table stands in an open comment";
    EXPECT_GT(source.find("*/", tableAt), source.find(kIndexTableEndMarker));
}

TEST(InstalledFilesTest, StockObjectsComeInPairsWithFFTAndTheKnownReverbObjects)
{
    std::set<std::string> headers, sources;
    for (const auto& entry : fs::directory_iterator(installedFolder("StockObjects"))) {
        const fs::path name = entry.path().filename();
        (name.extension() == ".h" ? headers : sources).insert(name.stem().string());
    }
    EXPECT_EQ(headers, sources);
    for (const char* name : {"FFT", "CombFilter", "Delay", "DelayAPF", "LPFCombFilter", "OnePoleLPF"})
        EXPECT_TRUE(headers.count(name)) << name;
    EXPECT_TRUE(fs::is_regular_file(installedFolder("VSTFiles") / "vst3plug.def"));
}

TEST(InstalledFilesTest, DataFolderGetsWhatItLacksAndKeepsWhatItHas)
{
    const fs::path app = testFolder("app");
    const fs::path data = testFolder("data");
    fs::create_directories(app / "StockObjects");
    fs::create_directories(app / "VSTFiles");
    writeBytes(app / "StockObjects" / "FFT.h", "installed fft");
    writeBytes(app / "StockObjects" / "Delay.h", "installed delay");
    fs::create_directories(app / "StockObjects" / "sub");
    writeBytes(app / "VSTFiles" / "vst3plug.def", "installed def");
    fs::create_directories(data / "StockObjects");
    writeBytes(data / "StockObjects" / "Delay.h", "the user's delay");

    EXPECT_TRUE(installDataFolderFiles(app.c_str(), data.c_str()));
    EXPECT_EQ(readBytes(data / "StockObjects" / "FFT.h"), "installed fft");
    EXPECT_EQ(readBytes(data / "StockObjects" / "Delay.h"), "the user's delay");
    EXPECT_EQ(readBytes(data / "VSTFiles" / "vst3plug.def"), "installed def");
    EXPECT_FALSE(fs::exists(data / "StockObjects" / "sub"));

    // Again: nothing changes.
    writeBytes(app / "StockObjects" / "FFT.h", "newer fft");
    EXPECT_TRUE(installDataFolderFiles(app.c_str(), data.c_str()));
    EXPECT_EQ(readBytes(data / "StockObjects" / "FFT.h"), "installed fft");

    // A data folder that cannot hold the folder is reported.
    const fs::path blocked = testFolder("blocked");
    writeBytes(blocked / "StockObjects", "a file where the folder belongs");
    EXPECT_FALSE(installDataFolderFiles(app.c_str(), blocked.c_str()));
    EXPECT_EQ(readBytes(blocked / "VSTFiles" / "vst3plug.def"), "installed def") << "the other folder is still made";
    EXPECT_FALSE(installDataFolderFiles("", data.c_str()));
}
