#include "app/global_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

TEST(GlobalTables, ColourChoices)
{
    struct Expected {
        const char* name;
        COLORREF colour;
    } expected[] = {
        {"- Add New Color -", 0xFFFFFF}, {"~ BlackCColor", 0x000000}, {"~ WhiteCColor", 0xFFFFFF},
        {"~ GreyCColor", 0x7F7F7F},     {"~ RedCColor", 0x0000FF},   {"~ GreenCColor", 0x00FF00},
        {"~ BlueCColor", 0xFF0000},     {"~ YellowCColor", 0x00FFFF}, {"~ CyanCColor", 0xFFFF00},
        {"~ MagentaCColor", 0xFF00FF},
    };
    ASSERT_EQ(std::size(g_colourChoices), 10u);
    for (int i = 0; i < kColourChoiceCount; ++i) {
        EXPECT_STREQ(g_colourChoices[i].name, expected[i].name) << i;
        EXPECT_EQ(g_colourChoices[i].colour, expected[i].colour) << i;
        EXPECT_LT(std::strlen(g_colourChoices[i].name), sizeof g_colourChoices[i].name);
    }
    EXPECT_EQ(g_colourChoices[4].colour, RGB(255, 0, 0)) << "COLORREF is 0x00BBGGRR";
}

TEST(GlobalTables, LayoutTexts)
{
    const std::vector<std::string> expected = {"58, 15", "8, 22",  "8, 40",  "8, 58",  "8, 76",
                                               "8, 94",  "8, 112", "8, 130", "8, 148", "60, 20"};
    ASSERT_EQ(std::size(g_layoutTexts), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(g_layoutTexts[i], expected[i]) << i;
}

TEST(GlobalTables, GridColourLookup)
{
    struct Case {
        const char* name;
        GridColour colour;
    } cases[] = {
        {"black", {0, 0, 0, 96}},       {"white", {255, 255, 255, 96}}, {"grey", {191, 191, 191, 96}},
        {"red", {255, 0, 0, 96}},       {"green", {0, 255, 0, 96}},     {"blue", {0, 0, 255, 96}},
        {"yellow", {255, 255, 0, 96}},  {"magenta", {255, 0, 255, 96}}, {"cyan", {0, 255, 255, 96}},
    };
    for (const Case& c : cases) {
        GridColour colour{1, 2, 3, 4};
        ASSERT_TRUE(lookupGridColour(c.name, colour)) << c.name;
        EXPECT_EQ(colour.red, c.colour.red) << c.name;
        EXPECT_EQ(colour.green, c.colour.green) << c.name;
        EXPECT_EQ(colour.blue, c.colour.blue) << c.name;
        EXPECT_EQ(colour.alpha, c.colour.alpha) << c.name;
    }
}

TEST(GlobalTables, UnknownGridColourLeavesTheColourAsItWas)
{
    struct LibraryColour {
        unsigned char red = 10, green = 20, blue = 30, alpha = 40;
    };
    for (const char* name : {"purple", "Black", "", " black"}) {
        LibraryColour colour;
        applyGridColour(name, colour);
        EXPECT_EQ(colour.red, 10) << '"' << name << '"';
        EXPECT_EQ(colour.green, 20);
        EXPECT_EQ(colour.blue, 30);
        EXPECT_EQ(colour.alpha, 40);
    }
    LibraryColour colour;
    applyGridColour(nullptr, colour);
    EXPECT_EQ(colour.red, 10);
    applyGridColour("grey", colour);
    EXPECT_EQ(colour.red, 191);
    EXPECT_EQ(colour.alpha, 96);
}

namespace {

// A colour combo box that holds at most `room` entries.
struct FakeCombo {
    explicit FakeCombo(size_t room) : room(room) {}
    void ResetContent() { entries.clear(); }
    int AddString(const char* s)
    {
        if (entries.size() >= room)
            return -2;  // CB_ERRSPACE
        entries.push_back({s, 0});
        return static_cast<int>(entries.size() - 1);
    }
    void SetItemData(int index, DWORD_PTR data) { entries.at(static_cast<size_t>(index)).second = data; }

    size_t room;
    std::vector<std::pair<std::string, DWORD_PTR>> entries;
};

}  // namespace

TEST(GlobalTables, FillingAColourCombo)
{
    FakeCombo combo(100);
    combo.entries = {{"stale", 1}};
    fillColourChoices(combo);
    ASSERT_EQ(combo.entries.size(), 10u);
    EXPECT_EQ(combo.entries[0].first, "- Add New Color -");
    EXPECT_EQ(combo.entries[9], (std::pair<std::string, DWORD_PTR>{"~ MagentaCColor", 0xFF00FF}));

    FakeCombo small(3);
    fillColourChoices(small);
    ASSERT_EQ(small.entries.size(), 3u) << "stops when the box is full";
    EXPECT_EQ(small.entries[2].second, 0xFFFFFFu);
}

TEST(GlobalTables, WindowEngineLockStartsUnlocked)
{
    BOOL got = FALSE;
    std::thread([&] {
        got = windowEngineLock().Lock(0);
        if (got)
            windowEngineLock().Unlock();
    }).join();
    EXPECT_TRUE(got);
    EXPECT_EQ(&windowEngineLock(), &windowEngineLock());
}
