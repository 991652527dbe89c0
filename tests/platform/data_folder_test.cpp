#include "platform/data_folder.h"

#include "file_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for the scope of one case.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

TEST(DataFolder, FollowsAppDataThenXdgThenHome)
{
    struct Case {
        std::optional<std::string> appData, xdgData;
        const char* expected;
    } cases[] = {
        {"/win/AppData", "/xdg/data", "/win/AppData/Velkari"},
        {std::nullopt, "/xdg/data", "/xdg/data/Velkari"},
        {"", "/xdg/data", "/xdg/data/Velkari"},
        {std::nullopt, std::nullopt, "/home/tester/.local/share/Velkari"},
        {std::nullopt, "", "/home/tester/.local/share/Velkari"},
    };
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        ScopedEnv appData("APPDATA", c.appData);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgData);
        EXPECT_EQ(getVelkariDataFolder(), c.expected);
    }
}

TEST(DataFolder, ConfigRootAndProgramFolder)
{
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(getUserConfigRoot(), "/xdg/config");
    }
    {
        ScopedEnv home("HOME", "/home/tester");
        ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(getUserConfigRoot(), "/home/tester/.config");
    }
    {
        ScopedEnv home("HOME", "/home/tester");
        EXPECT_EQ(getUserHomeFolder(), "/home/tester");
    }
    {
        // Without $HOME the account's own home folder.
        ScopedEnv home("HOME", std::nullopt);
        EXPECT_FALSE(getUserHomeFolder().IsEmpty());
        EXPECT_EQ(getUserHomeFolder().Left(1), "/");
    }
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(getAppFolder(), CString(program.parent_path().string()));
}
