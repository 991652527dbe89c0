// Control-tag registration: the tags and tables built from control lists of
// every kind, the description's control-tag elements rebuilt through the
// facade, and views bound by tag number past a drop list that has no tag.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/control_tag_registration.h"
#include "descgui/designer/vstgui_editor_proxy.h"

#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using descgui::ControlTag;
using Tags = std::vector<ControlTag>;
using Table = std::vector<std::int32_t>;

struct Control {
    unsigned kind;
    unsigned id;
    const char* name;
    bool lcd;
};

void fill(CPlugIn& plugIn, const std::vector<Control>& controls)
{
    for (const Control& c : controls) {
        CUICtrl ctrl;
        ctrl.uControlType = c.kind;
        ctrl.uControlId = c.id;
        std::strcpy(ctrl.cControlName, c.name);
        ctrl.uControlTheme[31] = c.lcd ? 1 : 0;
        plugIn.m_UIControlList.append(ctrl);
    }
}

// The reserved tags that follow the plug-in's.
Tags reservedTags()
{
    Tags tags;
    int number = 32768;
    for (const char* name : {"ASSIGNBUTTON_1", "ASSIGNBUTTON_2", "ASSIGNBUTTON_3", "ALPHA_WHEEL", "LCD_KNOB",
                             "JOYSTICK_X", "JOYSTICK_Y", "JOYSTICK", "TRACKPAD", "LCD_TITLE", "LCD_COUNT"})
        tags.push_back({name, number++});
    for (int k = 0; k < 32; ++k)
        tags.push_back({"TAB_CTRL_" + std::to_string(k), 65536 + k});
    return tags;
}

Tags withReserved(Tags tags)
{
    const Tags reserved = reservedTags();
    tags.insert(tags.end(), reserved.begin(), reserved.end());
    return tags;
}

struct RegistrationCase {
    const char* what;
    std::vector<Control> controls;
    Tags controlTags;  // before the reserved ones
    Table tagTable;
    Table lcdTable;
};

const RegistrationCase kCases[] = {
    {"a data-entry control between two bound ones gets neither tag nor entry",
     {{100, 1, "Gain", false}, {101, 2, "Entry", false}, {103, 3, "Meter", false}},
     {{"Gain", 0}, {"Meter", 2}},
     {0, 2},
     {}},
    {"a drop list outside the joystick's is bound but has no tag element",
     {{100, 1, "Gain", false}, {101, 2, "Entry", false}, {104, 7, "Wave", false}, {102, 4, "Mode", false}},
     {{"Gain", 0}, {"Mode", 3}},
     {0, 2, 3},
     {}},
    {"kind 106 is counted and entered like the others; 105 is not bound",
     {{106, 1, "Custom", false}, {105, 2, "User", false}, {106, 3, "Other", false}},
     {{"Custom", 0}, {"Other", 2}},
     {0, 2},
     {}},
    {"the joystick's drop lists take the names A_DROP to D_DROP",
     {{104, 61, "b", false}, {104, 60, "a", false}, {100, 9, "Cut", false}, {104, 63, "d", false},
      {104, 62, "c", false}},
     {{"B_DROP", 0}, {"A_DROP", 1}, {"Cut", 2}, {"D_DROP", 3}, {"C_DROP", 4}},
     {0, 1, 2, 3, 4},
     {}},
    {"an LCD member of an unbound kind is in the LCD table all the same",
     {{101, 1, "Entry", true}, {100, 2, "Gain", true}, {100, 3, "Pan", false}},
     {{"Gain", 1}, {"Pan", 2}},
     {1, 2},
     {0, 1}},
    {"no bound control: no tag table, only the reserved tags",
     {{101, 1, "Entry", false}, {105, 2, "User", false}},
     {},
     {},
     {}},
};

TEST(ControlTagRegistrationTest, TagsAndTablesFromTheControlList)
{
    for (const RegistrationCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CPlugIn plugIn;
        fill(plugIn, c.controls);
        const descgui::ControlRegistration r = descgui::buildControlRegistration(&plugIn);
        EXPECT_EQ(r.tags, withReserved(c.controlTags));
        EXPECT_EQ(r.tagTable, c.tagTable);
        EXPECT_EQ(r.lcdTable, c.lcdTable);
    }
    const descgui::ControlRegistration none = descgui::buildControlRegistration(nullptr);
    EXPECT_TRUE(none.tags.empty());  // not even the reserved tags
    EXPECT_TRUE(none.tagTable.empty());
    EXPECT_TRUE(none.lcdTable.empty());
}

// Through the facade on an open description that still holds the tags of
// an older control list.
class ControlTagElementsTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        proxy.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    void open(CPlugIn* plugIn)
    {
        const std::string text = velkari::test::description(
            "", "", "", "", "<control-tag name=\"Old\" tag=\"0\"/><control-tag name=\"Gone\" tag=\"1\"/>",
            "<template name=\"Editor\" class=\"CViewContainer\" size=\"120, 80\"/>");
        ASSERT_TRUE(proxy.open(m_host.GetSafeHwnd(), nullptr, text.data(), text.size(), false, -1, -1, 0, 0, plugIn,
                               nullptr));
    }
    Tags elements()
    {
        Tags tags;
        for (pugi::xml_node root : proxy.editor()->getDocument().xml().children("vstgui-ui-description"))
            for (pugi::xml_node tag : root.child("control-tags").children("control-tag"))
                tags.push_back({tag.attribute("name").value(), tag.attribute("tag").as_int()});
        return tags;
    }

    CWnd m_host;
    CVSTGUIEditorProxy proxy;
};

TEST_F(ControlTagElementsTest, ElementsRebuiltAndTablesBound)
{
    for (const RegistrationCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CPlugIn plugIn;
        fill(plugIn, c.controls);
        open(&plugIn);
        descgui::registerControlTags(proxy, &plugIn);
        EXPECT_EQ(elements(), withReserved(c.controlTags));
        CVkriVSTEditor* editor = proxy.editor();
        EXPECT_EQ(editor->hasTagTable(), !c.tagTable.empty());
        EXPECT_EQ(editor->getTagControlTable(), c.tagTable);
        EXPECT_EQ(editor->getLcdControlTable(), c.lcdTable);
        EXPECT_EQ(editor->getLcdControlCount(), static_cast<int>(c.lcdTable.size()));
        proxy.close();
    }
}

TEST_F(ControlTagElementsTest, WithoutAPlugInNoTagsAndNoTables)
{
    open(nullptr);
    descgui::registerControlTags(proxy, nullptr);
    EXPECT_TRUE(elements().empty());
    EXPECT_FALSE(proxy.editor()->hasTagTable());
    EXPECT_EQ(proxy.editor()->getLcdControlCount(), 0);
}

TEST_F(ControlTagElementsTest, TwoControlsOfOneNameKeepTheFirstElementAndBothEntries)
{
    CPlugIn plugIn;
    fill(plugIn, {{100, 1, "Gain", false}, {100, 2, "Gain", false}});
    open(&plugIn);
    descgui::registerControlTags(proxy, &plugIn);
    EXPECT_EQ(elements(), withReserved({{"Gain", 0}}));
    EXPECT_EQ(proxy.editor()->getTagControlTable(), (Table{0, 1}));
}

// A view tagged with a control after a drop list that has no tag element
// drives that control, not the one before it.
TEST_F(ControlTagElementsTest, ViewsBindByTagNumberPastAnUntaggedDropList)
{
    CPlugIn plugIn;
    fill(plugIn, {{100, 1, "Gain", false}, {104, 7, "Wave", false}, {100, 3, "Pan", false}, {102, 4, "Mode", false}});
    open(&plugIn);
    descgui::registerControlTags(proxy, &plugIn);
    CVkriVSTEditor* editor = proxy.editor();
    const CUIControlList& list = plugIn.m_UIControlList;
    EXPECT_EQ(editor->controlForTagName("Gain"), list.getAt(0));
    EXPECT_EQ(editor->controlForTagName("Pan"), list.getAt(2));
    EXPECT_EQ(editor->controlForTagName("Mode"), list.getAt(3));
    EXPECT_EQ(editor->controlIndexForTag(1), 1);   // the drop list, by its number
    EXPECT_EQ(editor->controlIndexForTag(4), -1);  // no such control
    EXPECT_EQ(editor->controlIndexForTag(32775), -1);
}

}  // namespace
