#include "app/version_info.h"

#include "platform/version_block.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

TEST(VersionInfo, ReadsTheRunningProgram)
{
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"ProductVersion", "6.6.2.3A"}, {"ProductName", "Velkari"}, {"SpecialBuild", "BETA"},
        {"FileVersion", "6.6.2.3A"},    {"PrivateBuild", "6.6.2.3A"}, {"Comments", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        auto info = std::make_unique<CVersionInfo>();  // one reader per use
        EXPECT_TRUE(info->isValid());
        EXPECT_EQ(info->getValue(c.key), c.value) << c.key;
    }
    CVersionInfo info;
    EXPECT_FALSE(info.getValue("LegalCopyright").IsEmpty());
}

TEST(VersionInfo, OtherFiles)
{
    VersionBlockSource german;
    VersionStringTable table;
    table.wLanguage = 0x0407;
    table.entries = {{"ProductVersion", "1.0"}, {"ProductName", "Fremd"}};
    german.tables.push_back(table);
    VersionBlockSource english = german;
    english.tables[0].wLanguage = 0x0409;

    auto write = [](const char* name, const std::vector<BYTE>& block) {
        std::ofstream out(name, std::ios::binary);
        out << "leading bytes";
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    };
    write("english.so", BuildVersionBlock(english));
    write("german.so", BuildVersionBlock(german));
    std::ofstream("plain.so") << "nothing";

    CVersionInfo englishInfo("english.so");
    EXPECT_TRUE(englishInfo.isValid());
    EXPECT_EQ(englishInfo.getValue("ProductVersion"), "1.0");
    EXPECT_EQ(englishInfo.getValue("Comments"), "");

    CVersionInfo germanInfo("german.so");
    EXPECT_TRUE(germanInfo.isValid());
    for (const char* key : {"ProductVersion", "ProductName", "SpecialBuild"})
        EXPECT_EQ(germanInfo.getValue(key), "") << "only the 040904E4 table is read: " << key;

    for (const char* name : {"plain.so", "missing.so", ""}) {
        CVersionInfo none(name);
        EXPECT_FALSE(none.isValid()) << name;
        EXPECT_EQ(none.getValue("ProductVersion"), "") << name;
    }
}
