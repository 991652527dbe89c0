// The SDK files a plug-in project compiles (plugin.h, plugin.cpp,
// pluginobjects.cpp, pluginconstants.h, as installed in "BaseClassFiles")
// build with -std=c++17 as well as with C++20: plug-in developers' build
// files often default to C++17. The test compiles them with a tiny plug-in
// into a shared object, as such a build would, and the host loads it.
#include "audio/host/plugin_scan.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/module.h"
#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the program with its arguments (no shell); its output goes to outputFile.
int run(const std::vector<std::string>& args, const fs::path& outputFile)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contents(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SdkCxx17Test, BaseClassFilesBuildAsCxx17IntoAPlugInTheHostLoads)
{
    const fs::path base = VELKARI_BASE_CLASS_DIR;
    const fs::path folder = fs::path(velkari::test::testRoot()) / "PlugIns";
    fs::create_directories(folder);
    const fs::path library = folder / "VelkariTinyCxx17.so";
    const fs::path log = fs::path(velkari::test::testRoot()) / "compiler.txt";
    const std::vector<std::string> args = {VELKARI_CXX_COMPILER, "-std=c++17", "-pedantic-errors", "-Wall",
                                           "-shared", "-fPIC", "-fvisibility=hidden", "-I", base.string(),
                                           VELKARI_CXX17_PLUGIN_SOURCE, (base / "plugin.cpp").string(),
                                           (base / "pluginobjects.cpp").string(), "-o", library.string()};
    ASSERT_EQ(run(args, log), 0) << contents(log);

    // The program's loader takes it as it takes any plug-in.
    CModuleList plugIns;
    std::vector<std::string> status;
    ScopedPromptResponder prompts;
    ASSERT_EQ(scanPlugInFolder(folder.c_str(), plugIns, [&](const CString& line) { status.push_back(line.str()); }), 1);
    EXPECT_TRUE(prompts.prompts().empty());
    auto* pWrapper = dynamic_cast<CUserDSPFilter*>(plugIns.GetHead());
    ASSERT_NE(pWrapper, nullptr);
    EXPECT_EQ(pWrapper->m_sFilterName, "VelkariTinyCxx17");
    pWrapper->createControls();
    ASSERT_EQ(pWrapper->m_Controls.GetCount(), 1);
    pWrapper->prepareForPlay();
    std::vector<float> in = {0.5f, -0.25f, 1.0f, 0.0f}, out(4);
    ASSERT_TRUE(pWrapper->processWithSidechain(in.data(), out.data(), 2, 2, 4, 0, nullptr, 0, false));
    EXPECT_EQ(out, (std::vector<float>{0.25f, -0.125f, 0.5f, 0.0f})) << "the gain control's initial 0.5";
    EXPECT_EQ(pWrapper->getPlugIn()->m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING], 1u) << "its GUI request was made";

    const HMODULE hModule = pWrapper->m_hParentDLL;
    pWrapper->destroyControls();
    pWrapper->deletePlugIn();
    plugIns.deleteAll();
    EXPECT_TRUE(FreeLibrary(hModule));
}

}  // namespace
