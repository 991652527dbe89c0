// The skin record: its factory values, every stored field through the
// settings file and back, image indexes held to the theme's lists, and the
// sliders' groove style code.
#include "app/settings_file.h"
#include "app/settings_file_skin.h"

#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(SkinSettings, AFreshRecordHoldsTheFactorySkin)
{
    const CSkinSettings s;
    struct Colour {
        const char* name;
        COLORREF value;
        COLORREF expected;
    };
    const Colour colours[] = {
        {"edit text", s.m_crEditTextColor, 0x000000},        {"edit back", s.m_crEditBackColor, 0xE5E5E5},
        {"edit highlight", s.m_crEditHighlightColor, 0xE5E5E5}, {"label text", s.m_crLabelTextColor, 0x000000},
        {"handle active", s.m_crHandleActiveColor, 0xE16941}, {"handle inactive", s.m_crHandleInactiveColor, 0x808080},
        {"handle active outline", s.m_crHandleActiveOutlineColor, 0},
        {"handle inactive outline", s.m_crHandleInactiveOutlineColor, 0},
        {"groove", s.m_crGrooveColor, 0xC0C0C0},            {"groove outline", s.m_crGrooveOutlineColor, 0x606060},
        {"LCD back", s.m_crLCDBackgroundColor, 0x000000},    {"LCD on", s.m_crLCDOnColor, 0xFFFFFF},
        {"LCD off", s.m_crLCDOffColor, 0x008B8B},            {"joystick back", s.m_crJoystickBackground, 0xD3D3D3},
        {"joystick puck", s.m_crJoystickPuck, 0xFF0000},     {"joystick border", s.m_crJoystickBorder, 0},
        {"radio in text", s.m_crRadioInText, 0x00008B},      {"radio out text", s.m_crRadioOutText, 0x7F7F7F},
        {"assign in text", s.m_crAssignInText, 0x00008B},    {"assign out text", s.m_crAssignOutText, 0},
    };
    for (const Colour& c : colours)
        EXPECT_EQ(c.value, c.expected) << c.name;
    for (int index : {s.m_nAlphaWheelFace, s.m_nAlphaWheelDot, s.m_nLCDKnobFace, s.m_nLCDKnobDot, s.m_nRadioInImage,
                      s.m_nRadioOutImage, s.m_nAssignInImage, s.m_nAssignOutImage})
        EXPECT_EQ(index, 0);
    EXPECT_FALSE(s.m_bCustomBackground);
    EXPECT_TRUE(s.m_sSkinFolder.IsEmpty());
    EXPECT_TRUE(s.m_sBackgroundFile.IsEmpty());
    EXPECT_TRUE(s.m_sBackgroundName.IsEmpty());
    EXPECT_EQ(s.m_hBackground, nullptr);
    EXPECT_EQ(s.m_hDefaultBackground, nullptr);
    EXPECT_EQ(s.m_sSlotFrameColor, "black");
    EXPECT_FLOAT_EQ(s.m_fGrooveWidth, 1.0f);
    EXPECT_FLOAT_EQ(s.m_fHandleHeightFactor, 0.17857143f);
    EXPECT_TRUE(s.m_bPaintHandleOutline);
    EXPECT_FALSE(s.m_bFilledGroove);
    EXPECT_TRUE(s.m_bPaintGrooveOutline);
    EXPECT_FALSE(s.m_bSlottedGroove);

    // The factory values come back after any change.
    CSkinSettings changed = s;
    changed.m_crGrooveColor = 1;
    changed.m_sSlotFrameColor = "none";
    changed.m_nRadioInImage = 7;
    changed.setFactoryValues();
    EXPECT_EQ(changed.m_crGrooveColor, 0xC0C0C0u);
    EXPECT_EQ(changed.m_sSlotFrameColor, "black");
    EXPECT_EQ(changed.m_nRadioInImage, 0);
}

TEST(SkinSettings, TheDocumentsTwoRecordsStartAsTheFactorySkin)
{
    const CSettingsFile settings(getVelkariDataFolder());
    const CSkinSettings factory;
    for (const CSkinSettings* p : {&settings.m_SkinSettings, &settings.m_DefaultSkinSettings}) {
        EXPECT_EQ(p->m_crEditBackColor, factory.m_crEditBackColor);
        EXPECT_EQ(p->m_crLCDOffColor, factory.m_crLCDOffColor);
        EXPECT_EQ(p->m_sSlotFrameColor, factory.m_sSlotFrameColor);
        EXPECT_FLOAT_EQ(p->m_fHandleHeightFactor, factory.m_fHandleHeightFactor);
    }
}

// Groove style code from (filled, outline, slotted).
TEST(SkinSettings, GrooveStyleCodeFollowsTheThreeGrooveChoices)
{
    struct Row {
        bool filled, outline, slotted;
        int code;
    };
    const Row rows[] = {
        {true, false, false, 0}, {true, true, false, 1}, {false, false, false, 2}, {false, true, false, 3},
        {true, false, true, 5},  {true, true, true, 5},  {false, false, true, 5},  {false, true, true, 5},
    };
    for (const Row& r : rows) {
        CSkinSettings s;
        s.m_bFilledGroove = r.filled;
        s.m_bPaintGrooveOutline = r.outline;
        s.m_bSlottedGroove = r.slotted;
        EXPECT_EQ(s.getGrooveStyleCode(), r.code) << r.filled << r.outline << r.slotted;
    }
}

TEST(SkinSettings, EveryStoredFieldSurvivesTheSettingsFileAndTheOthersStartFresh)
{
    const CString data = getVelkariDataFolder();
    std::filesystem::create_directories(data.GetString());
    CSettingsFile written(data);
    CSkinSettings& w = written.m_SkinSettings;
    w.m_bCustomBackground = true;
    w.m_sBackgroundName = "Brushed Steel.bmp";
    w.m_sBackgroundFile = "/data/Skin/Brushed Steel.bmp";
    w.m_crEditTextColor = 0x010203;
    w.m_crEditBackColor = 0x040506;
    w.m_crEditHighlightColor = 0x070809;
    w.m_crLabelTextColor = 0x0A0B0C;
    w.m_sSlotFrameColor = "grey";
    w.m_bFilledGroove = true;
    w.m_bPaintGrooveOutline = false;
    w.m_crGrooveColor = 0x101112;
    w.m_crGrooveOutlineColor = 0x131415;
    w.m_bSlottedGroove = true;
    w.m_crHandleActiveColor = 0x161718;
    w.m_crHandleInactiveColor = 0x191A1B;
    w.m_crHandleActiveOutlineColor = 0x1C1D1E;
    w.m_crHandleInactiveOutlineColor = 0x1F2021;
    w.m_crLCDBackgroundColor = 0x222324;
    w.m_crLCDOnColor = 0x252627;
    w.m_crLCDOffColor = 0x28292A;
    w.m_nAlphaWheelFace = 3;
    w.m_nAlphaWheelDot = 2;
    w.m_nLCDKnobFace = 5;
    w.m_nLCDKnobDot = 1;
    w.m_crJoystickBackground = 0x2B2C2D;
    w.m_crJoystickPuck = 0x2E2F30;
    w.m_crJoystickBorder = 0x313233;
    w.m_nRadioInImage = 11;
    w.m_nRadioOutImage = 4;
    w.m_nAssignInImage = 6;
    w.m_nAssignOutImage = 2;
    w.m_crRadioInText = 0x343536;
    w.m_crRadioOutText = 0x373839;
    w.m_crAssignInText = 0x3A3B3C;
    w.m_crAssignOutText = 0x3D3E3F;
    // Not stored: these start from the factory values again.
    w.m_fGrooveWidth = 2.0f;
    w.m_fHandleHeightFactor = 0.5f;
    w.m_bPaintHandleOutline = false;
    w.m_sSkinFolder = "/elsewhere";
    ASSERT_TRUE(written.writeSettingsFile());

    CSettingsFile read(data);
    ASSERT_TRUE(read.readSettingsFile());
    const CSkinSettings& r = read.m_SkinSettings;
    EXPECT_TRUE(r.m_bCustomBackground);
    EXPECT_EQ(r.m_sBackgroundName, w.m_sBackgroundName);
    EXPECT_EQ(r.m_sBackgroundFile, w.m_sBackgroundFile);
    EXPECT_EQ(r.m_sSlotFrameColor, "grey");
    EXPECT_TRUE(r.m_bFilledGroove);
    EXPECT_FALSE(r.m_bPaintGrooveOutline);
    EXPECT_TRUE(r.m_bSlottedGroove);
    const std::pair<COLORREF, COLORREF> colours[] = {
        {r.m_crEditTextColor, w.m_crEditTextColor},
        {r.m_crEditBackColor, w.m_crEditBackColor},
        {r.m_crEditHighlightColor, w.m_crEditHighlightColor},
        {r.m_crLabelTextColor, w.m_crLabelTextColor},
        {r.m_crGrooveColor, w.m_crGrooveColor},
        {r.m_crGrooveOutlineColor, w.m_crGrooveOutlineColor},
        {r.m_crHandleActiveColor, w.m_crHandleActiveColor},
        {r.m_crHandleInactiveColor, w.m_crHandleInactiveColor},
        {r.m_crHandleActiveOutlineColor, w.m_crHandleActiveOutlineColor},
        {r.m_crHandleInactiveOutlineColor, w.m_crHandleInactiveOutlineColor},
        {r.m_crLCDBackgroundColor, w.m_crLCDBackgroundColor},
        {r.m_crLCDOnColor, w.m_crLCDOnColor},
        {r.m_crLCDOffColor, w.m_crLCDOffColor},
        {r.m_crJoystickBackground, w.m_crJoystickBackground},
        {r.m_crJoystickPuck, w.m_crJoystickPuck},
        {r.m_crJoystickBorder, w.m_crJoystickBorder},
        {r.m_crRadioInText, w.m_crRadioInText},
        {r.m_crRadioOutText, w.m_crRadioOutText},
        {r.m_crAssignInText, w.m_crAssignInText},
        {r.m_crAssignOutText, w.m_crAssignOutText},
    };
    for (size_t i = 0; i < std::size(colours); ++i)
        EXPECT_EQ(colours[i].first, colours[i].second) << "colour " << i;
    const std::pair<int, int> indexes[] = {
        {r.m_nAlphaWheelFace, 3}, {r.m_nAlphaWheelDot, 2}, {r.m_nLCDKnobFace, 5}, {r.m_nLCDKnobDot, 1},
        {r.m_nRadioInImage, 11},  {r.m_nRadioOutImage, 4}, {r.m_nAssignInImage, 6}, {r.m_nAssignOutImage, 2},
    };
    for (size_t i = 0; i < std::size(indexes); ++i)
        EXPECT_EQ(indexes[i].first, indexes[i].second) << "index " << i;
    EXPECT_FLOAT_EQ(r.m_fGrooveWidth, 1.0f);
    EXPECT_FLOAT_EQ(r.m_fHandleHeightFactor, 0.17857143f);
    EXPECT_TRUE(r.m_bPaintHandleOutline);
    EXPECT_TRUE(r.m_sSkinFolder.IsEmpty());
}

// A settings line's image index outside its list is held to the list: the
// first entry below it, the last entry past it.
TEST(SkinSettings, ImageIndexesFromTheSettingsFileAreHeldToTheirLists)
{
    struct Row {
        int line;
        SkinImageList list;
        int CSkinSettings::*member;
    };
    const Row rows[] = {
        {33, SkinImageList::RackKnobFace, &CSkinSettings::m_nAlphaWheelFace},
        {34, SkinImageList::RackKnobDot, &CSkinSettings::m_nAlphaWheelDot},
        {35, SkinImageList::MediumKnobFace, &CSkinSettings::m_nLCDKnobFace},
        {36, SkinImageList::MediumKnobDot, &CSkinSettings::m_nLCDKnobDot},
        {40, SkinImageList::RadioButtonOn, &CSkinSettings::m_nRadioInImage},
        {41, SkinImageList::RadioButtonOff, &CSkinSettings::m_nRadioOutImage},
        {42, SkinImageList::AssignButtonIn, &CSkinSettings::m_nAssignInImage},
        {43, SkinImageList::AssignButtonOut, &CSkinSettings::m_nAssignOutImage},
    };
    for (const Row& row : rows) {
        const int last = skinImageListLength(row.list) - 1;
        ASSERT_GT(last, 0) << row.line;
        struct Case {
            const char* text;
            int expected;
        };
        const Case cases[] = {{"1", 1}, {"0", 0}, {"-4", 0}, {"255", last}, {"100000", last}};
        for (const Case& c : cases) {
            CSettingsFile settings(getVelkariDataFolder());
            ASSERT_TRUE(settings.setSettingsLine(row.line, c.text)) << row.line << " " << c.text;
            EXPECT_EQ(settings.m_SkinSettings.*row.member, c.expected) << "line " << row.line << ": " << c.text;
        }
        // The last entry itself stays.
        CSettingsFile settings(getVelkariDataFolder());
        ASSERT_TRUE(settings.setSettingsLine(row.line, CString(std::to_string(last).c_str())));
        EXPECT_EQ(settings.m_SkinSettings.*row.member, last);
    }
}

TEST(SkinSettings, EveryListIsLongEnoughForTheIndexesTheBlackAndWhiteSkinUses)
{
    // B&W: radio IN 11, OUT 0, push-button IN 4, OUT 2.
    EXPECT_GT(skinImageListLength(SkinImageList::RadioButtonOn), 11);
    EXPECT_GT(skinImageListLength(SkinImageList::RadioButtonOff), 0);
    EXPECT_GT(skinImageListLength(SkinImageList::AssignButtonIn), 4);
    EXPECT_GT(skinImageListLength(SkinImageList::AssignButtonOut), 2);
    // Index 0 is the theme's default of each list; every entry names a picture.
    EXPECT_EQ(skinImageId(SkinImageList::RackKnobFace, 0), 489u);
    EXPECT_EQ(skinImageId(SkinImageList::RadioButtonOff, 0), 522u);
    for (int l = 0; l < kSkinImageListCount; ++l) {
        const auto list = static_cast<SkinImageList>(l);
        for (int i = 0; i < skinImageListLength(list); ++i)
            EXPECT_NE(skinImageId(list, i), 0u) << l << " " << i;
    }
}

TEST(SkinSettings, ClampingARecordHoldsEveryIndexToItsList)
{
    CSkinSettings s;
    s.m_nAlphaWheelFace = 9999;
    s.m_nLCDKnobDot = -1;
    s.m_nAssignOutImage = 3;
    s.clampImageIndexes();
    EXPECT_EQ(s.m_nAlphaWheelFace, skinImageListLength(SkinImageList::RackKnobFace) - 1);
    EXPECT_EQ(s.m_nLCDKnobDot, 0);
    EXPECT_EQ(s.m_nAssignOutImage, 3);
}

}  // namespace
