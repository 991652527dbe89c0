#include "platform/guid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

TEST(Guid, RegistryFormWritesEveryFieldInItsPlace)
{
    const GUID guid = {0x0123ABCDu, 0x4567u, 0x89EFu, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
    EXPECT_EQ(GuidToRegistryString(guid), "{0123ABCD-4567-89EF-FEDC-BA9876543210}");
    const GUID zero = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(GuidToRegistryString(zero), "{00000000-0000-0000-0000-000000000000}");
    const GUID full = {0xFFFFFFFFu, 0xFFFFu, 0xFFFFu, {255, 255, 255, 255, 255, 255, 255, 255}};
    EXPECT_EQ(GuidToRegistryString(full), "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}");
}

TEST(Guid, NewGuidsAreRandomVersionFourAndDistinct)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        GUID guid;
        ASSERT_TRUE(CoCreateGuid(&guid));
        EXPECT_EQ(guid.Data3 >> 12, 4) << "version 4";
        EXPECT_EQ(guid.Data4[0] & 0xC0, 0x80) << "RFC 4122 variant";
        const CString text = GuidToRegistryString(guid);
        ASSERT_EQ(text.GetLength(), 38);
        for (int k = 1; k < 37; ++k) {
            const char ch = text[k];
            if (k == 9 || k == 14 || k == 19 || k == 24)
                EXPECT_EQ(ch, '-');
            else
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(ch)) && !std::islower(static_cast<unsigned char>(ch)))
                    << text.GetString();
        }
        seen.insert(text.str());
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_FALSE(CoCreateGuid(nullptr));
}

TEST(Guid, TheRandomBytesComeFromTheSourceATestPutsIn)
{
    // Bytes 0..15 in order: the fields take them in order, with the version
    // and variant bits laid over their places.
    {
        ScopedRandomBytesSource source([](BYTE* pBytes, size_t nCount) {
            for (size_t i = 0; i < nCount; ++i)
                pBytes[i] = static_cast<BYTE>(i);
            return true;
        });
        GUID guid;
        ASSERT_TRUE(CoCreateGuid(&guid));
        EXPECT_EQ(GuidToRegistryString(guid), "{00010203-0405-4607-8809-0A0B0C0D0E0F}");
    }
    // A source that cannot deliver: no identifier, and the out value untouched.
    {
        ScopedRandomBytesSource source([](BYTE*, size_t) { return false; });
        GUID guid = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
        EXPECT_FALSE(CoCreateGuid(&guid));
        EXPECT_EQ(GuidToRegistryString(guid), "{00000001-0002-0003-0405-060708090A0B}");
    }
    // Out of scope, the system's source serves again.
    GUID a, b;
    ASSERT_TRUE(CoCreateGuid(&a));
    ASSERT_TRUE(CoCreateGuid(&b));
    EXPECT_NE(GuidToRegistryString(a), GuidToRegistryString(b));
}
