// A program started with additions to its environment: the entries replace
// or add to the caller's variables in the child alone.
#include "platform/last_error.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "scoped_variable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkari::test::ScopedVariable;

// A child that runs until it is ended: its environment is read back from it.
class SleepingChild {
public:
    explicit SleepingChild(const std::vector<CString>& environment)
    {
        const std::vector<CString> arguments = {"/bin/sleep", "60"};
        m_started = CreateProcessWithEnvironment("/bin/sleep", arguments, environment, &m_info) != FALSE;
        // The start returns while the program is still being loaded: its
        // arguments and environment are readable once it has been.
        const DWORD start = GetTickCount();
        while (m_started && GetProcessArguments(m_info.dwProcessId) != arguments && GetTickCount() - start < 30000)
            Sleep(10);
    }
    ~SleepingChild()
    {
        if (!m_started)
            return;
        TerminateProcess(m_info.hProcess, 1);
        WaitForSingleObject(m_info.hProcess, 10000);
        CloseHandle(m_info.hProcess);
    }
    SleepingChild(const SleepingChild&) = delete;
    SleepingChild& operator=(const SleepingChild&) = delete;

    bool started() const { return m_started; }
    // The variable's value in the child, or "(unset)".
    std::string value(const char* name) const
    {
        CString text;
        return GetProcessEnvironmentValue(m_info.dwProcessId, name, text) ? text.str() : std::string("(unset)");
    }

private:
    PROCESS_INFORMATION m_info{};
    bool m_started = false;
};

TEST(ProcessEnvironmentTest, EntriesReplaceOrAddToTheCallersVariablesInTheChildAlone)
{
    const ScopedVariable replaced("VELKARI_TEST_REPLACED", "caller's");
    const ScopedVariable kept("VELKARI_TEST_KEPT", "kept as it is");
    const ScopedVariable added("VELKARI_TEST_ADDED", nullptr);
    const ScopedVariable prefix("VELKARI_TEST_REPLACED_LONGER", "a longer name");

    const SleepingChild child({"VELKARI_TEST_REPLACED=child's", "VELKARI_TEST_ADDED=new=with equals",
                               "VELKARI_TEST_TWICE=first", "VELKARI_TEST_TWICE=second", "VELKARI_TEST_EMPTY="});
    ASSERT_TRUE(child.started()) << GetLastError();

    const struct {
        const char* name;
        const char* inChild;
    } cases[] = {
        {"VELKARI_TEST_REPLACED", "child's"},
        {"VELKARI_TEST_KEPT", "kept as it is"},
        {"VELKARI_TEST_ADDED", "new=with equals"},
        // A variable whose name begins with a replaced one's is another.
        {"VELKARI_TEST_REPLACED_LONGER", "a longer name"},
        {"VELKARI_TEST_TWICE", "second"},
        {"VELKARI_TEST_EMPTY", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(child.value(c.name), c.inChild) << c.name;

    // The caller's own environment is as it was.
    EXPECT_STREQ(std::getenv("VELKARI_TEST_REPLACED"), "caller's");
    EXPECT_EQ(std::getenv("VELKARI_TEST_ADDED"), nullptr);
    EXPECT_EQ(std::getenv("VELKARI_TEST_TWICE"), nullptr);
}

TEST(ProcessEnvironmentTest, AnEntryWithoutANameOrAValueStartsNothing)
{
    for (const char* entry : {"NO_EQUALS_SIGN", "=value without a name", ""}) {
        PROCESS_INFORMATION info{};
        SetLastError(0);
        EXPECT_FALSE(CreateProcessWithEnvironment("/bin/sleep", {"/bin/sleep", "60"}, {"GOOD=1", entry}, &info))
            << "\"" << entry << "\"";
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << "\"" << entry << "\"";
        EXPECT_EQ(info.hProcess, nullptr);
    }
}

TEST(ProcessEnvironmentTest, AMissingProgramIsAFailureWithItsReason)
{
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(CreateProcessWithEnvironment("/nonexistent/velkari-no-program", {"/nonexistent/velkari-no-program"},
                                              {"VELKARI_TEST_ADDED=1"}, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(ProcessEnvironmentTest, TheStartedProgramIsFollowedLikeAnyOther)
{
    // printenv ends with 0 when the variable is set, 1 when it is not.
    const ScopedVariable added("VELKARI_TEST_ADDED", nullptr);
    const struct {
        const char* entry;
        DWORD exitCode;
    } cases[] = {{"VELKARI_TEST_ADDED=1", 0}, {"VELKARI_TEST_OTHER=1", 1}};
    for (const auto& c : cases) {
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(CreateProcessWithEnvironment("/usr/bin/printenv", {"/usr/bin/printenv", "VELKARI_TEST_ADDED"},
                                                 {c.entry}, &info));
        EXPECT_EQ(WaitForSingleObject(info.hProcess, 30000), WAIT_OBJECT_0) << c.entry;
        DWORD code = STILL_ACTIVE;
        EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
        EXPECT_EQ(code, c.exitCode) << c.entry;
        EXPECT_EQ(GetProcessId(info.hProcess), info.dwProcessId);
        CloseHandle(info.hProcess);
    }
}

}  // namespace
