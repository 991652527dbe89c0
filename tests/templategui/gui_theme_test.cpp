// The built-in theme: accessors of theme 0 and of a theme that does not
// exist, the role lists and their counts, what a stored choice selects, the
// dot radii of knob faces.
#include "templategui/gui_theme.h"

#include "platform/exception.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

template <typename F>
bool throwsInvalidArgument(F f)
{
    try {
        f();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

struct RoleCase {
    const char* name;
    GUIThemeRole role;
    UINT defaultId;
    int count;
    UINT first;
    UINT last;
};

const RoleCase kRoleCases[] = {
    {"Background", GUIThemeRole::Background, 371, 44, 343, 387},
    {"LargeKnobBack", GUIThemeRole::LargeKnobBack, 355, 3, 223, 244},
    {"LargeKnobFace", GUIThemeRole::LargeKnobFace, 489, 23, 486, 499},
    {"LargeKnobDot", GUIThemeRole::LargeKnobDot, 368, 6, 198, 502},
    {"RackKnobBack", GUIThemeRole::RackKnobBack, 355, 0, 0, 0},
    {"RackKnobFace", GUIThemeRole::RackKnobFace, 489, 16, 486, 221},
    {"RackKnobDot", GUIThemeRole::RackKnobDot, 368, 5, 222, 502},
    {"MediumKnobBack", GUIThemeRole::MediumKnobBack, 358, 0, 0, 0},
    {"MediumKnobFace", GUIThemeRole::MediumKnobFace, 490, 22, 487, 500},
    {"MediumKnobDot", GUIThemeRole::MediumKnobDot, 277, 5, 290, 503},
    {"SmallKnobBack", GUIThemeRole::SmallKnobBack, 360, 0, 0, 0},
    {"SmallKnobFace", GUIThemeRole::SmallKnobFace, 491, 22, 488, 501},
    {"SmallKnobDot", GUIThemeRole::SmallKnobDot, 291, 5, 287, 504},
    {"RadioButtonOn", GUIThemeRole::RadioButtonOn, 517, 27, 347, 523},
    {"RadioButtonOff", GUIThemeRole::RadioButtonOff, 522, 17, 403, 518},
    {"AssignButtonIn", GUIThemeRole::AssignButtonIn, 4010, 16, 435, 515},
    {"AssignButtonOut", GUIThemeRole::AssignButtonOut, 508, 6, 203, 514},
};

TEST(GUIThemeTest, EveryRoleOfThemeZeroAndOfAMissingTheme)
{
    CGUIThemeList themes;
    ASSERT_EQ(themes.count(), 1);
    for (const RoleCase& c : kRoleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(themes.getDefault(c.role, 0), c.defaultId);
        ASSERT_EQ(themes.getCount(c.role, 0), c.count);
        if (c.count > 0) {
            EXPECT_EQ(themes.getAt(c.role, 0, 0), c.first);
            EXPECT_EQ(themes.getAt(c.role, 0, c.count - 1), c.last);
        }
        // A list holds no id twice: a choice names one picture.
        std::set<UINT> ids;
        for (int j = 0; j < c.count; ++j)
            ids.insert(themes.getAt(c.role, 0, j));
        EXPECT_EQ(static_cast<int>(ids.size()), c.count);
        // Any other theme answers 0 for every bitmap and count.
        for (int other : {1, -1, 7}) {
            EXPECT_EQ(themes.getDefault(c.role, other), 0u);
            EXPECT_EQ(themes.getCount(c.role, other), 0);
            EXPECT_EQ(themes.getAt(c.role, other, 0), 0u);
        }
        // Past the list's end is a caller error the array reports.
        EXPECT_TRUE(throwsInvalidArgument([&] { themes.getAt(c.role, 0, c.count); }));
        EXPECT_TRUE(throwsInvalidArgument([&] { themes.getAt(c.role, 0, -1); }));
    }
    // The named accessors are the same lists.
    EXPECT_EQ(themes.getLargeKnobFace(0), 489u);
    EXPECT_EQ(themes.getLargeKnobFaceCount(0), 23);
    EXPECT_EQ(themes.getLargeKnobFaceAt(0, 13), 197u);
    EXPECT_EQ(themes.getSmallKnobDotAt(0, 1), 4009u);
    EXPECT_EQ(themes.getRackKnobBackCount(0), 0);
    EXPECT_EQ(themes.getMediumKnobBackCount(0), 0);
    EXPECT_EQ(themes.getSmallKnobBackCount(0), 0);
    EXPECT_EQ(themes.getRackKnobBack(0), 355u);
    EXPECT_EQ(themes.getMediumKnobBack(0), 358u);
    EXPECT_EQ(themes.getSmallKnobBack(0), 360u);
}

TEST(GUIThemeTest, ValueAccessorsOfThemeZeroAndOfThemeOne)
{
    CGUIThemeList themes;
    struct ValueCase {
        const char* name;
        long long theme0;
        long long theme1;
        long long (*read)(const CGUIThemeList&, int);
    };
    const ValueCase cases[] = {
        {"LcdLines", 4, -1, [](const CGUIThemeList& t, int n) -> long long { return t.getLcdLineCount(n); }},
        {"LcdChars", 16, -1, [](const CGUIThemeList& t, int n) -> long long { return t.getLcdCharsPerLine(n); }},
        {"LcdBack", RGB(0, 0, 0), 0, [](const CGUIThemeList& t, int n) -> long long { return t.getLcdBackColor(n); }},
        {"LcdOn", RGB(255, 255, 255), 0, [](const CGUIThemeList& t, int n) -> long long { return t.getLcdOnColor(n); }},
        {"LcdOff", RGB(139, 139, 0), 0, [](const CGUIThemeList& t, int n) -> long long { return t.getLcdOffColor(n); }},
        {"LeftLight", 248, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowLeftLight(n); }},
        {"LeftDark", 236, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowLeftDark(n); }},
        {"RightLight", 249, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowRightLight(n); }},
        {"RightDark", 239, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowRightDark(n); }},
        {"UpLight", 250, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowUpLight(n); }},
        {"UpDark", 234, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowUpDark(n); }},
        {"DownLight", 247, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowDownLight(n); }},
        {"DownDark", 241, 0, [](const CGUIThemeList& t, int n) -> long long { return t.getArrowDownDark(n); }},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(themes, 0), c.theme0);
        EXPECT_EQ(c.read(themes, 1), c.theme1);
    }
    // The colours without accessors are read from theme 0 itself.
    const CGUITheme* t = themes.getTheme(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(themes.getTheme(1), nullptr);
    EXPECT_EQ(t->m_crAssignInText, RGB(139, 0, 0));
    EXPECT_EQ(t->m_crAssignOutText, RGB(127, 127, 127));
    EXPECT_EQ(t->m_crJoystickBack, RGB(211, 211, 211));
    EXPECT_EQ(t->m_crJoystickPuck, RGB(0, 0, 255));
    EXPECT_EQ(t->m_crJoystickBorder, RGB(0, 0, 0));
    EXPECT_EQ(t->m_crEditText, RGB(255, 255, 0));
    EXPECT_EQ(t->m_crEditReadOnlyBack, RGB(169, 169, 169));
    EXPECT_EQ(t->m_crSliderHandleActive, RGB(65, 105, 225));
    EXPECT_TRUE(t->m_bSliderTransparentGroove);
    EXPECT_FALSE(t->m_bSliderSlottedGroove);
}

TEST(GUIThemeTest, StoredChoiceSelectsEntryBeforeItAndOutOfRangeTakesTheDefault)
{
    CGUIThemeList themes;
    struct ChoiceCase {
        GUIThemeRole role;
        int choice;
        UINT expected;
    };
    const ChoiceCase cases[] = {
        {GUIThemeRole::LargeKnobFace, 0, 489},   // the default
        {GUIThemeRole::LargeKnobFace, 1, 486},   // first list entry
        {GUIThemeRole::LargeKnobFace, 23, 499},  // last list entry
        {GUIThemeRole::LargeKnobFace, 24, 489},  // past the end: the default
        {GUIThemeRole::LargeKnobFace, -1, 489},  // a fresh record's -1
        {GUIThemeRole::Background, 44, 387},
        {GUIThemeRole::Background, 45, 371},
        {GUIThemeRole::SmallKnobBack, 1, 360},   // an empty list offers only the default
        {GUIThemeRole::AssignButtonOut, 3, 336},
        {GUIThemeRole::RadioButtonOff, 17, 518},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.role) << " choice " << c.choice);
        EXPECT_EQ(themes.getChosen(c.role, 0, c.choice), c.expected);
    }
    EXPECT_EQ(themes.getChosen(GUIThemeRole::LargeKnobFace, 1, 1), 0u);
}

TEST(GUIThemeTest, DotRadiusOfListedAndUnlistedFaces)
{
    const std::pair<UINT, int> cases[] = {
        {489, 21}, {486, 21}, {492, 17}, {543, 17}, {221, 16}, {416, 16}, {421, 16}, {4004, 16}, {500, 14},
        {279, 12}, {546, 12}, {491, 11}, {424, 11}, {429, 11}, {4002, 11}, {495, 9}, {539, 9}, {498, 8},
        {552, 8}, {499, 20}, {197, 20}, {4003, 20}, {0, 20}, {415, 20}, {423, 20},
    };
    for (const auto& [face, radius] : cases) {
        SCOPED_TRACE(face);
        EXPECT_EQ(CGUIThemeList::getKnobDotRadius(face), radius);
    }
}

}  // namespace
