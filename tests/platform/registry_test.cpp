// The registry's string values, kept in the profile's file.
#include "platform/last_error.h"
#include "platform/profile.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kDevenv = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\devenv.exe";

TEST(RegistryTest, StringValuesAreWrittenAndReadUnderTheirKeys)
{
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDevenv, 0, KEY_READ, &key), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(key, nullptr);

    ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, kDevenv, &key), static_cast<LONG>(ERROR_SUCCESS));
    const char path[] = "/opt/Microsoft Visual Studio 12.0/devenv";
    ASSERT_EQ(RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof(path)),
              static_cast<LONG>(ERROR_SUCCESS));
    ASSERT_EQ(RegSetValueEx(key, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>("/opt"), 4),
              static_cast<LONG>(ERROR_SUCCESS));
    EXPECT_EQ(RegSetValueEx(key, "Number", 0, 4 /* REG_DWORD */, reinterpret_cast<const BYTE*>("1234"), 4),
              static_cast<LONG>(ERROR_INVALID_PARAMETER));
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, kDevenv, 0, KEY_READ, &key), static_cast<LONG>(ERROR_SUCCESS));
    char buffer[1024] = {};
    DWORD size = sizeof(buffer);
    DWORD type = REG_NONE;
    ASSERT_EQ(RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
              static_cast<LONG>(ERROR_SUCCESS));
    EXPECT_STREQ(buffer, path);
    EXPECT_EQ(size, sizeof(path)) << "with the closing NUL";
    EXPECT_EQ(type, REG_SZ);

    char small[8] = {};
    size = sizeof(small);
    EXPECT_EQ(RegQueryValueEx(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              static_cast<LONG>(ERROR_MORE_DATA));
    EXPECT_EQ(size, sizeof(path)) << "the size it needs";

    size = sizeof(buffer);
    ASSERT_EQ(RegQueryValueEx(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              static_cast<LONG>(ERROR_SUCCESS));
    EXPECT_STREQ(buffer, "/opt") << "the data need not end with its NUL";
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));

    EXPECT_EQ(RegDeleteValue(key, "Path"), static_cast<LONG>(ERROR_SUCCESS));
    EXPECT_EQ(RegQueryValueEx(key, "Path", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegCloseKey(key), static_cast<LONG>(ERROR_SUCCESS));

    // A parent key of a key with values exists too; other roots do not share them.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Microsoft", 0, KEY_READ, &key),
              static_cast<LONG>(ERROR_SUCCESS));
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kDevenv, 0, KEY_READ, &key), static_cast<LONG>(ERROR_FILE_NOT_FOUND));

    // The values live in the profile's file, where a user can set them.
    std::ifstream file(CProfile().GetProfileFilePath().GetString());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("devenv.exe"), std::string::npos);
    EXPECT_NE(text.find("/opt/Microsoft Visual Studio 12.0/devenv"), std::string::npos);
}

}  // namespace
