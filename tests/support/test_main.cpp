#include "hang_report.h"
#include "test_environment.h"
#include "test_fonts.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <pa_jack.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace velkari::test {
namespace {

std::string g_root;

// The test machines have no sound card: the sound library's complaints
// about missing cards would bury the test output.
void quietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}

class IsolationListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_cwd = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "velkari-test-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        if (!made) {
            std::perror("mkdtemp");
            std::abort();
        }
        g_root = made;
        const fs::path root(g_root);
        for (const char* sub : {"appdata", "config", "data", "work"})
            fs::create_directories(root / sub);
        setenv("APPDATA", (root / "appdata").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        fs::current_path(root / "work");
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::error_code ec;
        fs::current_path(m_cwd, ec);
        if (!std::getenv("VELKARI_KEEP_TEST_FILES"))
            fs::remove_all(g_root, ec);
        g_root.clear();
    }

    fs::path m_cwd;
};

}  // namespace

const std::string& testRoot() { return g_root; }

std::string writeOffscreenScreenConfig(int width, int height)
{
    const fs::path path = fs::temp_directory_path() / ("velkari-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream out(path, std::ios::trunc);
    out << "{\"screens\": [{\"name\": \"VelkariTestScreen\", \"x\": 0, \"y\": 0, \"width\": " << width
        << ", \"height\": " << height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    if (!out)
        return {};
    // The file goes when the program ends.
    static const struct Remover {
        fs::path file;
        ~Remover()
        {
            std::error_code ec;
            fs::remove(file, ec);
        }
    } remover{path};
    return path.string();
}

std::string uniqueClientName(const std::string& base) { return base + "-" + std::to_string(getpid()); }

}  // namespace velkari::test

int main(int argc, char** argv)
{
    // Many tests make and drop large numbers of objects (the plug-in with
    // 100,000 control records holds 600 MB), and on the virtual machines the
    // tests run on every first touch of a small page costs a fault that is
    // dearer than the work itself. The allocator's heap in huge pages turns
    // hundreds of thousands of faults into a few hundred; nothing a test
    // checks depends on the page size. The setting is read when the program
    // starts: the program starts once more with it, unless the caller chose
    // the allocator's tunables.
    if (!std::getenv("GLIBC_TUNABLES") && setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1) == 0)
        execv("/proc/self/exe", argv);  // returns only on failure: the tests run as they are
    // No test may need a display, and none reaches the user's desktop (the
    // tests of the IDE's remote control start an X server of their own): the
    // windows live on one offscreen screen of 1366 x 768 pixels, the smallest
    // screen the program is made for.
    static const std::string screenConfig = velkari::test::writeOffscreenScreenConfig(1366, 768);
    static const std::string platform = "offscreen:configfile=" + screenConfig;
    setenv("QT_QPA_PLATFORM", screenConfig.empty() ? "offscreen" : platform.c_str(), 1);
    unsetenv("DISPLAY");
    // Nor the user's session bus, through which the user's desktop's
    // accessibility bus is found: the tests that reach programs there start
    // a bus of their own (accessibility_bus.h).
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("AT_SPI_BUS_ADDRESS");
    // Text is measured in the project's own fonts only.
    velkari::test::useProjectFontConfig();
    unsetenv("WAYLAND_DISPLAY");
    snd_lib_error_set_handler(velkari::test::quietSoundLibrary);
    // Nor the user's own JACK server (a desktop's audio session, a DAW),
    // whose rate and ports are not the tests': a test that streams starts a
    // server of its own and points this program's clients at it
    // (jack_server.h); until then they find no server and start none.
    static const std::string noServer = velkari::test::uniqueClientName("velkari-test-no-server");
    setenv("JACK_DEFAULT_SERVER", noServer.c_str(), 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    // Test programs run side by side, each on a JACK server of its own, and
    // JACK keeps a client's socket under the client's name and the user
    // only: clients of two programs that share a name take each other's
    // sockets away. Every client of this program gets the program's own name.
    static const std::string clientName = velkari::test::uniqueClientName("Velkari");
    setenv("VELKARI_SOUND_CLIENT_NAME", clientName.c_str(), 1);
    static const std::string portAudioName = velkari::test::uniqueClientName("VelkariTestPortAudio");
    PaJack_SetClientName(portAudioName.c_str());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new velkari::test::IsolationListener);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        velkari::test::makeHangReportListener(VELKARI_TEST_TIMEOUT_SECONDS));
    return RUN_ALL_TESTS();
}
