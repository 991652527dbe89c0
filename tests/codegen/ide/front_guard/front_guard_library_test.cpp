// The IDE's front guard under a stand-in GTK of the tests' own: a driver
// program makes one request of its window (a request for the front, a show,
// a raise), as the IDE would, with the guard preloaded, and reports what
// reached the toolkit.
#include "codegen/ide/ide_front_guard.h"
#include "platform/process.h"
#include "file_bytes.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// The value of "name=value" in a line of such pairs (values hold no blank).
std::string field(const std::string& line, const std::string& name)
{
    std::istringstream pairs(line);
    std::string pair;
    while (pairs >> pair)
        if (pair.compare(0, name.size() + 1, name + "=") == 0)
            return pair.substr(name.size() + 1);
    return "(missing)";
}

// Runs a fixture program with the environment's entries to its end; the
// line it wrote to its result file ("" when it did not run through).
std::string runFixture(const char* program, std::vector<CString> arguments, const std::vector<CString>& environment,
                       const fs::path& result)
{
    arguments.insert(arguments.begin(), {CString(program), CString(result.c_str())});
    PROCESS_INFORMATION info{};
    if (!CreateProcessWithEnvironment(program, arguments, environment, &info))
        return "";
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 60000), WAIT_OBJECT_0) << program;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hProcess);
    EXPECT_EQ(code, 0u) << program;
    std::string line = readBytes(result);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

class FrontGuardLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CIDEFrontGuard::isLibraryPresent()) << CIDEFrontGuard::libraryPath().str() << " is not built";
        m_root = testRoot();
        m_gate = m_root / "gate";
        m_result = m_root / "result";
    }

    // The driver's report of one request; the gate file exists when
    // gateOpen is set. The variables go to the driver too.
    std::string request(const char* driver, const std::string& call, const std::string& window,
                        const std::string& process, const std::string& shown, bool gateOpen,
                        std::vector<CString> variables = {})
    {
        std::error_code error;
        fs::remove(m_gate, error);
        if (gateOpen)
            std::ofstream(m_gate).put('\n');
        fs::remove(m_result, error);
        variables.push_back(CString("LD_PRELOAD=") + CIDEFrontGuard::libraryPath());
        variables.push_back(CString(CIDEFrontGuard::kGateVariable) + "=" + m_gate.c_str());
        return runFixture(driver, {call.c_str(), window.c_str(), process.c_str(), shown.c_str()}, variables, m_result);
    }

    fs::path m_root, m_gate, m_result;
};

TEST_F(FrontGuardLibraryTest, RequestsForTheFrontGoThroughOnlyWhileTheProcessIsActiveOrTheGateIsOpen)
{
    const struct {
        const char* call;
        const char* window;
        const char* process;
        const char* shown;
        bool gateOpen;
        // What reached the toolkit: the request itself, a show (with
        // focus-on-map as it came), a lowering after that show.
        const char* real;
        const char* shows;
        const char* focusOnMapAtShow;
        const char* loweredAfterShow;
    } cases[] = {
        // The IDE in the back asks for the front: nothing happens.
        {"present", "toplevel", "inactive", "shown", false, "0", "0", "-1", "0"},
        {"present_with_time", "toplevel", "inactive", "shown", false, "0", "0", "-1", "0"},
        // The user is in the IDE (one of its windows is active), or the gate
        // is open: the request goes through, with its time.
        {"present", "toplevel", "active", "shown", false, "1", "0", "-1", "0"},
        {"present_with_time", "toplevel", "active", "shown", false, "1", "0", "-1", "0"},
        {"present", "toplevel", "inactive", "shown", true, "1", "0", "-1", "0"},
        {"present_with_time", "toplevel", "inactive", "shown", true, "1", "0", "-1", "0"},
        // The window manager's word comes before the toolkit's, which reads
        // it late: the user has just come to the IDE, or just left it.
        {"present", "toplevel", "managed-active", "shown", false, "1", "0", "-1", "0"},
        {"present", "toplevel", "managed-elsewhere", "shown", false, "0", "0", "-1", "0"},
        {"present_with_time", "toplevel", "managed-elsewhere", "shown", false, "0", "0", "-1", "0"},
        {"present", "toplevel", "managed-elsewhere", "shown", true, "1", "0", "-1", "0"},
        {"show", "toplevel", "managed-elsewhere", "hidden", false, "1", "1", "0", "1"},
        {"show", "toplevel", "managed-active", "hidden", false, "1", "1", "1", "0"},
        {"raise", "toplevel", "managed-elsewhere", "shown", false, "0", "0", "-1", "0"},
        // A window that is not shown yet is shown, without the keyboard and
        // lowered after its map.
        {"present", "toplevel", "inactive", "hidden", false, "0", "1", "0", "1"},
        {"present_with_time", "toplevel", "inactive", "hidden", false, "0", "1", "0", "1"},
        {"present", "toplevel", "inactive", "hidden", true, "1", "0", "-1", "0"},
        // A new top-level window of the IDE in the back maps without the
        // keyboard and behind; one of the active IDE, or with the gate open,
        // as it would.
        {"show", "toplevel", "inactive", "hidden", false, "1", "1", "0", "1"},
        {"show", "toplevel", "active", "hidden", false, "1", "1", "1", "0"},
        {"show", "toplevel", "inactive", "hidden", true, "1", "1", "1", "0"},
        // A window shown already, a popup (a menu, a tooltip) and a widget
        // that is no window are shown as they would be.
        {"show", "toplevel", "inactive", "shown", false, "1", "1", "1", "0"},
        {"show", "popup", "inactive", "hidden", false, "1", "1", "1", "0"},
        {"show", "widget", "inactive", "hidden", false, "1", "1", "1", "0"},
        // A raise of a top-level window of the IDE in the back does nothing;
        // a popup's goes through.
        {"raise", "toplevel", "inactive", "shown", false, "0", "0", "-1", "0"},
        {"raise", "toplevel", "active", "shown", false, "1", "0", "-1", "0"},
        {"raise", "toplevel", "inactive", "shown", true, "1", "0", "-1", "0"},
        {"raise", "popup", "inactive", "shown", false, "1", "0", "-1", "0"},
    };
    for (const auto& c : cases) {
        const std::string line =
            request(VELKARI_GUARD_DRIVER_PATH, c.call, c.window, c.process, c.shown, c.gateOpen);
        SCOPED_TRACE(std::string(c.call) + " " + c.window + " " + c.process + " " + c.shown +
                     (c.gateOpen ? " gate open" : " gate closed") + ": " + line);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(field(line, "real"), c.real);
        EXPECT_EQ(field(line, "shown"), c.shows);
        EXPECT_EQ(field(line, "focus_on_map_at_show"), c.focusOnMapAtShow);
        EXPECT_EQ(field(line, "lowered_after_show"), c.loweredAfterShow);
        // Focus-on-map was off for that one map only.
        EXPECT_EQ(field(line, "focus_on_map"), "1");
        // Nothing was written.
        EXPECT_EQ(readBytes(m_result.string() + ".out"), "");
    }
}

// A question window that holds the keyboard goes away (the user answered it
// by a key) and gets no focus-out: where the window manager gives the
// keyboard to another program's window, and no window of the IDE took it
// meanwhile, the guard tells the IDE's main window that it does not have
// the keyboard, once; else it tells nothing.
TEST_F(FrontGuardLibraryTest, AWindowThatGoesAwayHoldingTheKeyboardLeavesTheApplicationToldWhereItWent)
{
    const struct {
        const char* scenario;
        const char* told;
        const char* window;
    } cases[] = {
        {"closed-elsewhere", "1", "main"},
        {"unmapped-elsewhere", "1", "main"},
        // The manager names the window that went a while longer.
        {"closed-late", "1", "main"},
        // Another window of the IDE has the keyboard: its own events tell.
        {"closed-to-main", "0", "none"},
        {"closed-focus-in", "0", "none"},
        // Its own focus-out told it; a window that never had the keyboard
        // takes none with it.
        {"focus-out-first", "0", "none"},
        {"closed-unfocused", "0", "none"},
        // The guard looks for a few seconds, not for ever.
        {"closed-silent", "0", "none"},
    };
    for (const auto& c : cases) {
        std::error_code error;
        fs::remove(m_result, error);
        const std::string line = runFixture(VELKARI_KEYBOARD_DRIVER_PATH, {c.scenario},
                                            {CString("LD_PRELOAD=") + CIDEFrontGuard::libraryPath()}, m_result);
        SCOPED_TRACE(std::string(c.scenario) + ": " + line);
        ASSERT_FALSE(line.empty()) << "the program ran through";
        EXPECT_EQ(field(line, "told"), c.told);
        EXPECT_EQ(field(line, "window"), c.window);
    }
    // Without the guard the toolkit is told nothing.
    const std::string line = runFixture(VELKARI_KEYBOARD_DRIVER_PATH, {"closed-elsewhere"}, {}, m_result);
    EXPECT_EQ(field(line, "told"), "0") << line;
}

TEST_F(FrontGuardLibraryTest, AToolkitThatLacksAFunctionOfTheGuardsIsLeftToItsOwnWays)
{
    // This GTK cannot tell whether a window is active or set focus-on-map:
    // every request reaches it as it came.
    const struct {
        const char* call;
        const char* shown;
        const char* focusOnMapAtShow;
    } cases[] = {
        {"present", "shown", "-1"},
        {"present_with_time", "shown", "-1"},
        {"present", "hidden", "-1"},
        {"show", "hidden", "1"},
        {"raise", "shown", "-1"},
    };
    for (const auto& c : cases) {
        const std::string line =
            request(VELKARI_GUARD_DRIVER_PARTIAL_PATH, c.call, "toplevel", "inactive", c.shown, false);
        SCOPED_TRACE(std::string(c.call) + " " + c.shown + ": " + line);
        ASSERT_FALSE(line.empty()) << "the program ran through";
        EXPECT_EQ(field(line, "real"), "1");
        EXPECT_EQ(field(line, "focus_on_map_at_show"), c.focusOnMapAtShow);
        EXPECT_EQ(field(line, "lowered"), "0");
    }
}

TEST_F(FrontGuardLibraryTest, AToolkitLoadedIntoAScopeOfItsOwnIsFoundThere)
{
    // The toolkit and its user come with dlopen, outside the program's
    // global scope: the guard still asks the toolkit and passes requests on.
    const struct {
        const char* process;
        const char* real;
    } cases[] = {{"inactive", "0"}, {"active", "1"}};
    for (const auto& c : cases) {
        std::error_code error;
        fs::remove(m_result, error);
        const std::string line = runFixture(VELKARI_SCOPED_TOOLKIT_DRIVER_PATH,
                                            {VELKARI_FAKE_GTK_PATH, VELKARI_TOOLKIT_USER_PATH, c.process},
                                            {CString("LD_PRELOAD=") + CIDEFrontGuard::libraryPath()}, m_result);
        EXPECT_EQ(field(line, "real"), c.real) << c.process << ": " << line;
    }
}

TEST_F(FrontGuardLibraryTest, ATraceIsWrittenOnlyWhereOneIsAskedFor)
{
    const fs::path trace = m_root / "trace.txt";
    std::string line = request(VELKARI_GUARD_DRIVER_PATH, "present", "toplevel", "inactive", "shown", false,
                               {CString("VELKARI_IDE_FRONT_GUARD_TRACE=") + trace.c_str()});
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(readBytes(trace), "gtk_window_present: held\n");
    EXPECT_EQ(readBytes(m_result.string() + ".out"), "");

    line = request(VELKARI_GUARD_DRIVER_PATH, "present", "toplevel", "active", "shown", false,
                   {CString("VELKARI_IDE_FRONT_GUARD_TRACE=") + trace.c_str()});
    EXPECT_EQ(readBytes(trace), "gtk_window_present: held\ngtk_window_present: through\n");
}

TEST_F(FrontGuardLibraryTest, TheGuardStaysWithTheProcessThatHasGtkAndOtherPreloadsPassOn)
{
    const CString guard = CIDEFrontGuard::libraryPath();
    // An unrelated library loaded before the guard: it stays for the
    // programs the process starts, the guard does not.
    const CString other = "libm.so.6";
    const struct {
        const char* program;
        CString preload;
        std::string passedOn;
    } cases[] = {
        {VELKARI_GUARD_DRIVER_PATH, guard, "(unset)"},
        {VELKARI_GUARD_DRIVER_PATH, other + ":" + guard, other.str()},
        {VELKARI_GUARD_DRIVER_PATH, guard + " " + other, other.str()},
        // A process without GTK (a launcher that starts the IDE) keeps it
        // for the programs it starts.
        {VELKARI_PRELOAD_ECHO_PATH, guard, guard.str()},
    };
    for (const auto& c : cases) {
        std::error_code error;
        fs::remove(m_result, error);
        std::vector<CString> arguments;
        if (std::string(c.program) == VELKARI_GUARD_DRIVER_PATH)
            arguments = {"present", "toplevel", "inactive", "shown"};
        const std::string line = runFixture(c.program, arguments, {"LD_PRELOAD=" + c.preload}, m_result);
        SCOPED_TRACE(c.preload.str() + ": " + line);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(field(line, "preload"), c.passedOn);
    }
}

TEST_F(FrontGuardLibraryTest, TheLibraryTellsWhetherARequestGoesThrough)
{
    // The decision its hooks make, asked of the library itself.
    void* library = dlopen(CIDEFrontGuard::libraryPath().GetString(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Decision = int (*)(const char*, int);
    const auto letsThrough = reinterpret_cast<Decision>(dlsym(library, "velkari_ide_front_guard_lets_through"));
    ASSERT_NE(letsThrough, nullptr);
    std::ofstream(m_gate).put('\n');
    const std::string missing = (m_root / "no-gate").string();
    const struct {
        const char* gate;
        int active;
        int expected;
    } cases[] = {
        {m_gate.c_str(), 0, 1}, {missing.c_str(), 0, 0}, {"", 0, 0},   {nullptr, 0, 0},
        {m_gate.c_str(), 1, 1}, {missing.c_str(), 1, 1}, {nullptr, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(letsThrough(c.gate, c.active), c.expected) << (c.gate ? c.gate : "(none)") << " active " << c.active;
    dlclose(library);
}

}  // namespace
}  // namespace velkari::test
