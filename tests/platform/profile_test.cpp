#include "platform/profile.h"

#include "file_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace velkari::test;

TEST(Profile, ValuesRoundTripInTheConfigFolder)
{
    CProfile profile;
    profile.SetRegistryKey("Velkari");
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Tab", 3));
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Offset", -5));
    EXPECT_TRUE(profile.WriteProfileString("Recent File List", "File1", "C:\\Projects\\Gain; v2.prj"));
    const BYTE placement[] = {0x2C, 0x00, 0x00, 0x00, 0xFF, 0x0A, 0x3D, 0x5B};
    EXPECT_TRUE(profile.WriteProfileBinary("Settings", "WindowPos", placement, sizeof placement));

    // A second object reads what the first wrote, from the file.
    CProfile reader;
    EXPECT_EQ(reader.GetProfileInt("Settings", "Tab", 0), 3u);
    EXPECT_EQ(static_cast<int>(reader.GetProfileInt("Settings", "Offset", 0)), -5);
    EXPECT_EQ(reader.GetProfileString("Recent File List", "File1"), "C:\\Projects\\Gain; v2.prj");
    BYTE* data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(reader.GetProfileBinary("Settings", "WindowPos", &data, &size));
    std::unique_ptr<BYTE[]> owned(data);
    ASSERT_EQ(size, sizeof placement);
    EXPECT_EQ(std::memcmp(data, placement, size), 0);

    const fs::path file = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Velkari" / "Velkari.conf";
    EXPECT_EQ(reader.GetProfileFilePath(), CString(file.string()));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_NE(readBytes(file).find("Tab=3"), std::string::npos);
}

TEST(Profile, MissingValuesGiveTheDefaults)
{
    CProfile profile;
    profile.WriteProfileString("Settings", "Word", "not a number");
    EXPECT_EQ(profile.GetProfileInt("Settings", "Missing", 17), 17u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Word", 17), 17u);
    EXPECT_EQ(profile.GetProfileString("Settings", "Missing", "default"), "default");
    EXPECT_EQ(profile.GetProfileString("Settings", "Missing"), "");
    BYTE* data = reinterpret_cast<BYTE*>(1);
    UINT size = 9;
    EXPECT_FALSE(profile.GetProfileBinary("Settings", "Missing", &data, &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
}

TEST(Profile, NullValueRemovesEntryAndNullEntryRemovesSection)
{
    CProfile profile;
    profile.WriteProfileString("A", "one", "1");
    profile.WriteProfileString("A", "two", "2");
    profile.WriteProfileString("B", "three", "3");

    profile.WriteProfileString("A", "one", nullptr);
    EXPECT_EQ(profile.GetProfileString("A", "one", "gone"), "gone");
    EXPECT_EQ(profile.GetProfileString("A", "two"), "2");

    profile.WriteProfileString("A", nullptr, nullptr);
    EXPECT_EQ(profile.GetProfileString("A", "two", "gone"), "gone");
    EXPECT_EQ(profile.GetProfileString("B", "three"), "3");
}

TEST(Profile, RegistryKeyNamesItsOwnFile)
{
    CProfile velkari;
    CProfile other;
    other.SetRegistryKey("Other");
    velkari.WriteProfileInt("S", "n", 1);
    other.WriteProfileInt("S", "n", 2);
    EXPECT_EQ(velkari.GetProfileInt("S", "n", 0), 1u);
    EXPECT_EQ(other.GetProfileInt("S", "n", 0), 2u);
    EXPECT_TRUE(fs::exists(fs::path(std::getenv("XDG_CONFIG_HOME")) / "Other" / "Other.conf"));
}
