// Placing the designer's groups and images on the frame and removing them:
// the elements and templates each kind and variant writes, the views and
// lists it fills, the placement defaults it leaves as it found them, the
// plug-in's LCD flag, the LCD's inner template, and a new group waiting
// hidden for the next mouse press in the frame.
#include "editor_place_fixture.h"

#include "audio/plugin/plugin.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <array>
#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace VSTGUI;
using velkari::test::attr;
using velkari::test::defaultDescription;
using velkari::test::documentText;
using velkari::test::listCounts;
using VSTGUI::CRect;
using VSTGUI::CView;

// What one member of a placed group looks like: the element's class and one
// attribute that tells it from its neighbours.
struct Member {
    const char* cls;
    const char* attribute;
    const char* value;
};

// One placement: the call, the type text, the container's size and the
// members of the instance's template in order.
struct Placement {
    const char* label;
    std::function<CViewContainer*(CVkriVSTEditor&, const std::string&)> place;
    const char* type;
    const char* size;
    std::vector<Member> members;
};

descgui::AssignButtonDescription assignButtons(const char* b1, const char* b2, const char* b3, bool latch3)
{
    descgui::AssignButtonDescription d;
    d.names = {b1, b2, b3};
    d.latching = {0, 0, static_cast<descgui::Flag>(latch3)};
    return d;
}

// The placements in the order the table test runs them in one editor: a
// variant that changes the defaults is followed by one that must find them
// as they were.
std::vector<Placement> placements()
{
    const descgui::JoystickDropLimits limits{4, 0, 1, 12};
    return {
        {"knob group with value box", [](CVkriVSTEditor& e, const std::string& n) { return e.createKnobGroup(n, 0, false); },
         "knobgroup", "75 ,85",
         {{"CTextLabel", "title", "Control Name"}, {"CAnimKnob", "bitmap", "sslblue"}, {"CTextEdit", "title", "1234.56"}}},
        {"knob group without value box", [](CVkriVSTEditor& e, const std::string& n) { return e.createKnobGroup(n, 1, false); },
         "knobgroup", "75 ,85", {{"CTextLabel", "title", "Control Name"}, {"CAnimKnob", "bitmap", "sslblue"}}},
        {"short slider group", [](CVkriVSTEditor& e, const std::string& n) { return e.createSliderGroup(n, 4, false); },
         "slidergroup", "80 ,73", {{"CTextLabel", "origin", "0, 53"}, {"CSlider", "bitmap", "vsbackshort56"}}},
        {"tall slider group with value box", [](CVkriVSTEditor& e, const std::string& n) { return e.createSliderGroup(n, 0, false); },
         "slidergroup", "75 ,138",
         {{"CTextLabel", "origin", "0, 5"}, {"CSlider", "size", "32, 96"}, {"CTextEdit", "origin", "15, 121"}}},
        {"tall slider group without value box", [](CVkriVSTEditor& e, const std::string& n) { return e.createSliderGroup(n, 1, false); },
         "slidergroup", "75 ,138", {{"CTextLabel", "origin", "0, 5"}, {"CSlider", "orientation", "vertical"}}},
        {"latching two-state switch group", [](CVkriVSTEditor& e, const std::string& n) { return e.createSwitchGroup(n, 3, false); },
         "twostateswitchgroup", "77 ,56", {{"COnOffButton", "bitmap", "medtoggleswitch"}, {"CTextLabel", "origin", "0, 40"}}},
        {"momentary two-state switch group", [](CVkriVSTEditor& e, const std::string& n) { return e.createSwitchGroup(n, 0, false); },
         "twostateswitchgroup", "75, 53", {{"COnOffButton", "bitmap", "medprophetbutton"}, {"CTextLabel", "origin", "0, 36"}}},
        {"inverted meter group", [](CVkriVSTEditor& e, const std::string& n) { return e.createMeterGroup(n, 1, 77, false); },
         "metergroup", "31 ,100", {{"CVuMeter", "custom-view-name", "InvertedMeterView"}, {"CTextLabel", "title", "MTR"}}},
        {"meter group", [](CVkriVSTEditor& e, const std::string& n) { return e.createMeterGroup(n, 0, 0, false); },
         "metergroup", "31 ,100", {{"CVuMeter", "bitmap", "vuledon"}, {"CTextLabel", "title", "MTR"}}},
        {"radio button group", [](CVkriVSTEditor& e, const std::string& n) { return e.createRadioButtonGroup(n, 5, false); },
         "radiobuttongroup", "75 ,72",
         {{"CVerticalSwitch", "bitmap", "rbstripamber2"}, {"CTextLabel", "vkrilabel-type", "radiobtnlabel"},
          {"CTextLabel", "origin", "8, 40"}, {"CTextLabel", "vkrilabel-type", ""}}},
        {"assignable buttons, the second unnamed, the third latching",
         [](CVkriVSTEditor& e, const std::string& n) {
             return e.createAssignButtonGroup(n, assignButtons("Hold", "", "Lock", true), 0, false);
         },
         "assignbuttongroup", "245, 37",
         {{"CKickButton", "custom-view-name", "VkriKickButtonU"}, {"CTextLabel", "vkrilabel-type", "assignbtn1label"},
          {"COnOffButton", "control-tag", "ASSIGNBUTTON_3"}, {"CTextLabel", "title", "Lock"}}},
        {"assignable buttons, all three", [](CVkriVSTEditor& e, const std::string& n) {
             return e.createAssignButtonGroup(n, assignButtons("B1", "B2", "B3", false), 0, false);
         },
         "assignbuttongroup", "245, 37",
         {{"CKickButton", "origin", "5, 5"}, {"CTextLabel", "title", "B1"}, {"CKickButton", "origin", "82, 5"},
          {"CTextLabel", "vkrilabel-type", "assignbtn2label"}, {"CKickButton", "control-tag", "ASSIGNBUTTON_3"},
          {"CTextLabel", "title", "B3"}}},
        {"LCD control", [](CVkriVSTEditor& e, const std::string& n) { return e.createLcdGroup(n, 0, false); },
         "lcdcontrol", "216, 96",
         {{"CAnimKnob", "control-tag", "ALPHA_WHEEL"}, {"CAnimKnob", "control-tag", "LCD_KNOB"},
          {"CViewContainer", "template", "LCDInnerContainer"}}},
        {"full joystick group", [limits](CVkriVSTEditor& e, const std::string& n) {
             return e.createJoystickGroup(n, limits, 0, false);
         },
         "joystickcontrol", "186, 110",
         {{"CXYPad", "control-tag", "JOYSTICK"}, {"COptionMenu", "max-value", "3"}, {"COptionMenu", "max-value", "0"},
          {"COptionMenu", "max-value", "0"}, {"COptionMenu", "max-value", "11"}, {"CTextLabel", "origin", "106, 12"},
          {"CTextLabel", "origin", "106, 34"}, {"CTextLabel", "origin", "106, 56"}, {"CTextLabel", "origin", "106, 78"},
          {"CTextLabel", "origin", "0, 45"}, {"CTextLabel", "origin", "45, 0"}, {"CTextLabel", "origin", "90, 45"},
          {"CTextLabel", "origin", "45, 90"}}},
        {"compact joystick group", [limits](CVkriVSTEditor& e, const std::string& n) {
             return e.createJoystickGroup(n, limits, 2, false);
         },
         "joystickcontrol", "110, 110",
         {{"CXYPad", "size", "80, 80"}, {"CTextLabel", "origin", "0, 45"}, {"CTextLabel", "origin", "45, 0"},
          {"CTextLabel", "origin", "90, 45"}, {"CTextLabel", "origin", "45, 90"}}},
        {"joystick at full size without drop lists", [limits](CVkriVSTEditor& e, const std::string& n) {
             return e.createJoystickGroup(n, limits, 1, false);
         },
         "joystickcontrol", "186, 110",
         {{"CXYPad", "size", "80, 80"}, {"CTextLabel", "origin", "0, 45"}, {"CTextLabel", "origin", "45, 0"},
          {"CTextLabel", "origin", "90, 45"}, {"CTextLabel", "origin", "45, 90"}}},
    };
}

// The element handles of a placed group, as the property dialog's group read
// leaves them in its record for a removal.
void readGroupElements(CVkriVSTEditor& editor, CView* group, descgui::TemplateRecord& r)
{
    CUidescDocument& doc = editor.getDocument();
    r.frame.element = editor.getViewNode(group);
    const pugi::xml_node instance = doc.findTemplate(attr(r.frame.element, "template").c_str());
    const std::string type = attr(r.frame.element, "vkritemplate-type");
    std::vector<pugi::xml_node> m;
    for (pugi::xml_node v = instance.child("view"); v; v = v.next_sibling("view"))
        m.push_back(v);
    auto cls = [](pugi::xml_node e) { return attr(e, "class"); };
    if (type == "knobgroup") {
        r.groupLabel.element = m[0];
        r.knob.element = m[1];
        r.knob.valueEditMissing = m.size() < 3;
        if (m.size() == 3)
            r.valueBox.element = m[2];
    } else if (type == "slidergroup") {
        r.groupLabel.element = m[0];
        r.slider.element = m[1];
        r.slider.orientation = m.size() < 3 ? 1 : 0;
        if (m.size() == 3)
            r.valueBox.element = m[2];
    } else if (type == "twostateswitchgroup") {
        r.switchButton.element = m[0];
        r.groupLabel.element = m[1];
    } else if (type == "metergroup") {
        r.meter.element = m[0];
        r.groupLabel.element = m[1];
    } else if (type == "radiobuttongroup") {
        r.radio.switchElement = m[0];
        r.radio.labelCount = 0;
        for (size_t i = 1; i + 1 < m.size(); ++i)
            r.radio.labels[r.radio.labelCount++].element = m[i];
        r.groupLabel.element = m.back();
    } else if (type == "assignbuttongroup") {
        for (size_t i = 0; i + 1 < m.size(); i += 2) {
            const int b = attr(m[i + 1], "vkrilabel-type")[9] - '1';
            r.assignButtons[b].element = m[i];
            r.assignButtons[b].latching = cls(m[i]) == "COnOffButton";
            r.assignLabels[b].element = m[i + 1];
            r.assignLabels[b].title = attr(m[i + 1], "title");
        }
    } else if (type == "lcdcontrol") {
        r.lcd.alphaWheel.element = m[0];
        r.lcd.lcdKnob.element = m[1];
        const pugi::xml_node inner = doc.findTemplate(attr(m[2], "template").c_str());
        r.lcd.nameLabel.element = doc.childViewAt(inner, 0);
        r.lcd.countLabel.element = doc.childViewAt(inner, 1);
        r.lcd.valueBox.element = doc.childViewAt(inner, 2);
    } else if (type == "joystickcontrol") {
        r.joystick.element = m[0];
        size_t next = 1;
        if (m.size() == 13) {
            for (size_t i = 0; i < 4; ++i) {
                r.joystick.dropLists[i].element = m[next];
                r.joystick.dropLists[i].size = attr(m[next++], "size");
            }
            for (size_t i = 0; i < 4; ++i) {
                r.joystick.labels[i].element = m[next];
                r.joystick.labels[i].size = attr(m[next++], "size");
            }
        }
        for (size_t i = 4; i < 8; ++i)
            r.joystick.labels[i].element = m[next++];
    }
}

using RemoveCall = bool (CVkriVSTEditor::*)(descgui::TemplateRecord&, CView*);

RemoveCall removerOf(const std::string& type)
{
    static const std::map<std::string, RemoveCall> kRemovers = {
        {"knobgroup", &CVkriVSTEditor::removeKnobGroup},
        {"slidergroup", &CVkriVSTEditor::removeSliderGroup},
        {"twostateswitchgroup", &CVkriVSTEditor::removeSwitchGroup},
        {"metergroup", &CVkriVSTEditor::removeMeterGroup},
        {"radiobuttongroup", &CVkriVSTEditor::removeRadioButtonGroup},
        {"assignbuttongroup", &CVkriVSTEditor::removeAssignButtonGroup},
        {"lcdcontrol", &CVkriVSTEditor::removeLcdGroup},
        {"joystickcontrol", &CVkriVSTEditor::removeJoystickGroup},
    };
    return kRemovers.at(type);
}

class PlaceGroupsTest : public velkari::test::PlaceOnFrameTest {
protected:
    int templatesNamed(const char* name)
    {
        int n = 0;
        for (pugi::xml_node t = doc().getRoot().child("template"); t; t = t.next_sibling("template"))
            n += attr(t, "name") == name;
        return n;
    }
};

TEST_F(PlaceGroupsTest, EachKindWritesItsInstanceTemplateAndViewsAndLeavesTheDefaultsAsItFoundThem)
{
    openDefault();
    int number = 0;
    for (const Placement& p : placements()) {
        SCOPED_TRACE(p.label);
        const std::string name = std::string("Group ") + std::to_string(number++);
        const int shownViews = doc().countChildViews(shown());
        const auto before = listCounts(editor);
        CViewContainer* group = p.place(editor, name);
        ASSERT_NE(group, nullptr);

        // One "view" element appended to the shown template names the instance.
        ASSERT_EQ(doc().countChildViews(shown()), shownViews + 1);
        const pugi::xml_node element = shown().last_child();
        EXPECT_EQ(attr(element, "class"), "CViewContainer");
        EXPECT_EQ(attr(element, "vkritemplate-type"), p.type);
        EXPECT_EQ(attr(element, "template"), name);
        EXPECT_EQ(attr(element, "size"), p.size);
        EXPECT_EQ(attr(element, "origin"), "0, 0");
        EXPECT_EQ(editor.getViewNode(group), element);

        // The instance's template, under the root, holds the members in order.
        const pugi::xml_node instance = doc().findTemplate(name.c_str());
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance.parent(), doc().getRoot());
        EXPECT_FALSE(instance.attribute("vkritemplate-type"));
        EXPECT_EQ(attr(instance, "size"), p.size);
        ASSERT_EQ(doc().countChildViews(instance), static_cast<int>(p.members.size()));
        for (size_t i = 0; i < p.members.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "member " << i);
            const pugi::xml_node m = doc().childViewAt(instance, static_cast<int>(i));
            EXPECT_EQ(attr(m, "class"), p.members[i].cls);
            EXPECT_EQ(attr(m, p.members[i].attribute), p.members[i].value);
        }

        // The live group: at the frame's top level, visible at once without
        // select, one view per member, each tied to its element, in order.
        EXPECT_EQ(group->getParentView(), vframe());
        EXPECT_TRUE(group->isVisible());
        EXPECT_EQ(group->getViewSize(), CRect(0, 0, group->getWidth(), group->getHeight()));
        EXPECT_TRUE(editor.viewList(CVkriVSTEditor::kContainers).contains(group));
        ASSERT_EQ(group->getNbViews(), static_cast<int32>(p.members.size()));
        for (size_t i = 0; i < p.members.size(); ++i) {
            // A nested container (the LCD's inner one) is made from its own template.
            pugi::xml_node expected = doc().childViewAt(instance, static_cast<int>(i));
            if (attr(expected, "class") == "CViewContainer")
                expected = doc().findTemplate(attr(expected, "template").c_str());
            EXPECT_EQ(editor.getViewNode(group->getView(static_cast<int32>(i))), expected) << "member " << i;
        }
        const auto after = listCounts(editor);
        int grown = 0;
        for (int i = 0; i < CVkriVSTEditor::kViewListCount; ++i)
            grown += after[i] - before[i];
        // The LCD's three inner members are listed too.
        const int extra = std::string(p.type) == "lcdcontrol" ? 3 : 0;
        EXPECT_EQ(grown, static_cast<int>(p.members.size()) + 1 + extra);
    }
}

TEST_F(PlaceGroupsTest, TheLcdsInnerContainerHasItsOwnTemplateHoldingTheLabelsAndTheValueBox)
{
    openDefault();
    CViewContainer* group = editor.createLcdGroup("Vkri LCDGroup 0", 0, false);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(templatesNamed("LCDInnerContainer"), 1);
    const pugi::xml_node inner = doc().findTemplate("LCDInnerContainer");
    EXPECT_EQ(attr(inner, "origin"), "55, 4");
    EXPECT_EQ(attr(inner, "size"), "160, 52");
    EXPECT_EQ(attr(inner, "transparent"), "false");
    const struct {
        const char* cls;
        const char* tag;
        const char* title;
        const char* labelType;
    } kMembers[] = {
        {"CTextLabel", "LCD_TITLE", "LCD Control Name", "LCDLabel"},
        {"CTextLabel", "LCD_COUNT", "1/N", "LCDLabel"},
        {"CTextEdit", "LCD_KNOB", "1234.56", nullptr},
    };
    ASSERT_EQ(doc().countChildViews(inner), 3);
    auto* innerView = dynamic_cast<CViewContainer*>(group->getView(2));
    ASSERT_NE(innerView, nullptr);
    EXPECT_EQ(editor.getViewNode(innerView), inner);
    EXPECT_EQ(descgui::kindCode(innerView, descgui::kContainerKindAttribute), CVkriVSTEditor::kLcdInnerContainerKind);
    ASSERT_EQ(innerView->getNbViews(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const pugi::xml_node m = doc().childViewAt(inner, i);
        EXPECT_EQ(attr(m, "class"), kMembers[i].cls);
        EXPECT_EQ(attr(m, "control-tag"), kMembers[i].tag);
        EXPECT_EQ(attr(m, "title"), kMembers[i].title);
        if (kMembers[i].labelType) {
            EXPECT_EQ(attr(m, "vkrilabel-type"), kMembers[i].labelType);
        }
        EXPECT_EQ(editor.getViewNode(innerView->getView(i)), m);
    }
}

TEST_F(PlaceGroupsTest, RemovingEachKindTakesBackExactlyWhatPlacingWrote)
{
    openDefault();
    int number = 0;
    for (const Placement& p : placements()) {
        SCOPED_TRACE(p.label);
        const std::string before = documentText(doc());
        const auto listsBefore = listCounts(editor);
        const int32 framed = vframe()->getNbViews();
        const std::string name = std::string("Removed ") + std::to_string(number++);
        CViewContainer* group = p.place(editor, name);
        ASSERT_NE(group, nullptr);
        descgui::TemplateRecord record;
        readGroupElements(editor, group, record);

        // No view: nothing happens.
        EXPECT_FALSE((editor.*removerOf(p.type))(record, nullptr));
        EXPECT_TRUE(doc().findTemplate(name.c_str()));

        EXPECT_TRUE((editor.*removerOf(p.type))(record, group));
        EXPECT_EQ(documentText(doc()), before);
        EXPECT_EQ(listCounts(editor), listsBefore);
        EXPECT_EQ(vframe()->getNbViews(), framed);
    }
}

TEST_F(PlaceGroupsTest, AnImageIsOneUntemplatedContainerAndItsRemovalDeletesJustThatElement)
{
    openDefault();
    const std::string before = documentText(doc());
    const int templates = static_cast<int>(std::distance(doc().getRoot().children("template").begin(),
                                                         doc().getRoot().children("template").end()));
    CViewContainer* image = editor.createImage("image", false);
    ASSERT_NE(image, nullptr);
    const pugi::xml_node element = shown().last_child();
    EXPECT_EQ(editor.getViewNode(image), element);
    EXPECT_EQ(velkari::test::attributesOf(element),
              "background-color= background-color-draw-style=filled and stroked bitmap= class=CViewContainer "
              "custom-view-name= mouse-enabled=true origin=0, 0 vkritemplate-type=imagecontrol size=100, 100 "
              "transparent=false");
    EXPECT_EQ(std::distance(doc().getRoot().children("template").begin(), doc().getRoot().children("template").end()),
              templates);
    EXPECT_EQ(descgui::kindCode(image, descgui::kContainerKindAttribute), CVkriVSTEditor::kImageControlKind);
    descgui::ContainerRecord record;
    record.element = element;
    EXPECT_FALSE(editor.removeImage(record, nullptr));
    EXPECT_TRUE(editor.removeImage(record, image));
    EXPECT_EQ(documentText(doc()), before);
    EXPECT_FALSE(editor.viewList(CVkriVSTEditor::kContainers).contains(image));
}

TEST_F(PlaceGroupsTest, TheLcdFlagIsSetByPlacingAnLcdAndClearedByRemovingIt)
{
    openDefault();
    plugIn.m_uControlTheme[25] = 0;
    CViewContainer* lcd = editor.createLcdGroup("Vkri LCDGroup 0", 0, true);
    ASSERT_NE(lcd, nullptr);
    EXPECT_EQ(plugIn.m_uControlTheme[25], 1u);
    descgui::TemplateRecord record;
    readGroupElements(editor, lcd, record);
    // A view without an element names no group: refused, flag kept.
    CView loose(CRect(0, 0, 10, 10));
    EXPECT_FALSE(editor.removeLcdGroup(record, &loose));
    EXPECT_EQ(plugIn.m_uControlTheme[25], 1u);
    EXPECT_TRUE(editor.removeLcdGroup(record, lcd));
    EXPECT_EQ(plugIn.m_uControlTheme[25], 0u);
    // Other groups leave the flag alone.
    plugIn.m_uControlTheme[25] = 1;
    CViewContainer* knob = editor.createKnobGroup("Vkri KnobGroup 0", 0, false);
    descgui::TemplateRecord knobRecord;
    readGroupElements(editor, knob, knobRecord);
    EXPECT_TRUE(editor.removeKnobGroup(knobRecord, knob));
    EXPECT_EQ(plugIn.m_uControlTheme[25], 1u);
}

TEST_F(PlaceGroupsTest, AnLcdRemovedAndPlacedAgainBindsItsNewInnerTemplate)
{
    // A description that an earlier removal left with a stale inner template.
    std::string text = velkari::test::readFile(defaultDescription());
    const std::string stale =
        "<template class=\"CViewContainer\" name=\"LCDInnerContainer\" origin=\"0, 0\" size=\"10, 10\">"
        "<view class=\"CTextLabel\" title=\"stale\" origin=\"0, 0\" size=\"10, 10\"/></template>\n";
    text.insert(text.rfind("</vstgui-ui-description>"), stale);
    ASSERT_TRUE(editor.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 760, 340, 0, 0, &plugIn,
                            nullptr, nullptr));
    ASSERT_EQ(templatesNamed("LCDInnerContainer"), 1);

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        CViewContainer* lcd = editor.createLcdGroup("Vkri LCDGroup " + std::to_string(round), 0, false);
        ASSERT_NE(lcd, nullptr);
        // Exactly one inner template: the one the new inner container is bound
        // to and holds the new members; the name finds it.
        ASSERT_EQ(templatesNamed("LCDInnerContainer"), 1);
        auto* inner = dynamic_cast<CViewContainer*>(lcd->getView(2));
        ASSERT_NE(inner, nullptr);
        const pugi::xml_node bound = editor.getViewNode(inner);
        EXPECT_EQ(doc().findTemplate("LCDInnerContainer"), bound);
        EXPECT_EQ(attr(doc().childViewAt(bound, 0), "title"), "LCD Control Name");
        EXPECT_EQ(editor.getViewNode(inner->getView(0)), doc().childViewAt(bound, 0));

        descgui::TemplateRecord record;
        readGroupElements(editor, lcd, record);
        ASSERT_TRUE(editor.removeLcdGroup(record, lcd));
        EXPECT_EQ(templatesNamed("LCDInnerContainer"), 0);
        // The LCD's labels went with it: the run time writes into them no more.
        EXPECT_EQ(editor.getLcdTitleLabel(), nullptr);
        EXPECT_EQ(editor.getLcdCountLabel(), nullptr);
    }

    // Saved and opened again, the placed LCD's inner container shows the
    // members of its own template.
    CViewContainer* lcd = editor.createLcdGroup("Vkri LCDGroup 9", 0, false);
    ASSERT_NE(lcd, nullptr);
    const std::string saved = documentText(doc());
    editor.close();
    ASSERT_TRUE(editor.open(m_host.GetSafeHwnd(), nullptr, saved.c_str(), saved.size(), true, 760, 340, 0, 0,
                            &plugIn, nullptr, nullptr));
    ASSERT_NE(editor.getLcdTitleLabel(), nullptr);
    EXPECT_STREQ(editor.getLcdTitleLabel()->getText(), "LCD Control Name");
    int staleLabels = 0;
    for (CView* v : editor.viewList(CVkriVSTEditor::kTextLabels).views())
        staleLabels += std::string(static_cast<CTextLabel*>(v)->getText()) == "stale";
    EXPECT_EQ(staleLabels, 0);

    // Removed after the reload (the inner container now bound to its "view"
    // element), it still takes its template along.
    CView* reloaded = nullptr;
    for (CView* c : editor.viewList(CVkriVSTEditor::kContainers).views())
        if (descgui::kindCode(c, descgui::kContainerKindAttribute) == CVkriVSTEditor::kLcdControlKind)
            reloaded = c;
    ASSERT_NE(reloaded, nullptr);
    descgui::TemplateRecord record;
    readGroupElements(editor, reloaded, record);
    ASSERT_TRUE(editor.removeLcdGroup(record, reloaded));
    EXPECT_EQ(templatesNamed("LCDInnerContainer"), 0);
    EXPECT_FALSE(doc().findTemplate("Vkri LCDGroup 9"));
    EXPECT_EQ(editor.getLcdTitleLabel(), nullptr);
}

TEST_F(PlaceGroupsTest, ASelectedGroupWaitsHiddenForThePressThatShowsItCentredUnderTheMouse)
{
    // Through the designer's facade, with real presses in the frame's window.
    CVSTGUIEditorProxy proxy;
    const std::string text = velkari::test::readFile(defaultDescription());
    ASSERT_TRUE(proxy.open(m_host.GetSafeHwnd(), nullptr, text.c_str(), text.size(), true, 760, 340, 0, 0, &plugIn,
                           nullptr, nullptr));
    CVkriVSTEditor* e = proxy.editor();
    QWindow* window = m_host.widget()->windowHandle();
    const struct {
        const char* label;
        std::function<CViewContainer*()> place;
        QPoint press;
        bool membersHidden;
    } kCases[] = {
        {"knob group", [&] { return proxy.createKnobGroup("Vkri KnobGroup 0", 0, true); }, QPoint(200, 150), true},
        {"LCD", [&] { return proxy.createLcdGroup("Vkri LCDGroup 0", 0, true); }, QPoint(400, 120), false},
        {"joystick", [&] { return proxy.createJoystickGroup("Vkri JSGroup 0", {0, 0, 0, 0}, 2, true); },
         QPoint(600, 200), true},
        {"image", [&] { return proxy.createImage("image", true); }, QPoint(100, 250), false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        CViewContainer* group = c.place();
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->isVisible());
        EXPECT_EQ(e->getVkriFrame()->getDragView(), group);
        bool anyMemberShown = false;
        group->forEachChild([&](CView* v) { anyMemberShown |= v->isVisible(); });
        EXPECT_EQ(anyMemberShown, !c.membersHidden && group->getNbViews() > 0);
        const double w = group->getWidth(), h = group->getHeight();

        // The press shows it centred under the mouse (the frame's drag that
        // follows keeps it on the grid) ...
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, c.press);
        velkari::test::pumpEvents();
        EXPECT_TRUE(group->isVisible());
        group->forEachChild([](CView* v) { EXPECT_TRUE(v->isVisible()); });
        const CRect r = group->getViewSize();
        EXPECT_LT(std::abs(r.left - (c.press.x() - w / 2)), e->getGridSize());
        EXPECT_LT(std::abs(r.top - (c.press.y() - h / 2)), e->getGridSize());
        EXPECT_DOUBLE_EQ(r.getWidth(), w);
        EXPECT_DOUBLE_EQ(r.getHeight(), h);
        // ... and the release drops it there: the group's element takes
        // the place it landed on.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, c.press);
        velkari::test::pumpEvents();
        EXPECT_EQ(CVkriVSTEditor::elementRect(e->getViewNode(group)), group->getViewSize());
        EXPECT_EQ(group->getParentView(), e->getVkriFrame());
        EXPECT_FALSE(e->getVkriFrame()->isPlacingNewGroup());
        EXPECT_FALSE(e->getVkriFrame()->isPlacingNewControl());
    }
    // Removed through the facade as the GUI host window asks for it.
    CView* knobGroup = nullptr;
    for (CView* c : e->viewList(CVkriVSTEditor::kContainers).views())
        if (descgui::kindCode(c, descgui::kContainerKindAttribute) == CVkriVSTEditor::kKnobGroupKind)
            knobGroup = c;
    ASSERT_NE(knobGroup, nullptr);
    descgui::TemplateRecord knobRecord;
    readGroupElements(*e, knobGroup, knobRecord);
    EXPECT_TRUE(proxy.removeKnobGroup(knobRecord, knobGroup));
    EXPECT_FALSE(e->getDocument().findTemplate("Vkri KnobGroup 0"));
    EXPECT_EQ(e->viewList(CVkriVSTEditor::kKnobs).count(), 2);  // the LCD's two
    proxy.close();
    // Without an editor the facade places and removes nothing.
    EXPECT_EQ(proxy.createKnobGroup("x", 0, true), nullptr);
    descgui::TemplateRecord record;
    CView loose(CRect(0, 0, 1, 1));
    EXPECT_FALSE(proxy.removeKnobGroup(record, &loose));
}

TEST_F(PlaceGroupsTest, PictureOfOneGroupOfEachKindWithASelectedGroup)
{
    openDefault();
    QWindow* window = m_host.widget()->windowHandle();
    descgui::JoystickDropLimits limits{3, 3, 3, 3};
    const struct {
        std::function<CViewContainer*()> place;
        QPoint press;
    } kGroups[] = {
        {[&] { return editor.createKnobGroup("Vkri KnobGroup 0", 0, true); }, QPoint(50, 55)},
        {[&] { return editor.createSliderGroup("Vkri SliderGroup 0", 0, true); }, QPoint(135, 80)},
        {[&] { return editor.createSwitchGroup("Vkri 2-StateSwitchGroup 0", 3, true); }, QPoint(225, 40)},
        {[&] { return editor.createMeterGroup("Vkri MeterGroup 0", 0, 0, true); }, QPoint(290, 60)},
        {[&] { return editor.createRadioButtonGroup("Vkri RadioButtonGroup 0", 0, true); }, QPoint(360, 50)},
        {[&] { return editor.createAssignButtonGroup("Vkri AssignButtonGroup 0", assignButtons("B1", "B2", "B3", true),
                                                     0, true); },
         QPoint(545, 30)},
        {[&] { return editor.createLcdGroup("Vkri LCDGroup 0", 0, true); }, QPoint(545, 120)},
        {[&] { return editor.createJoystickGroup("Vkri JSGroup 0", limits, 0, true); }, QPoint(120, 240)},
        {[&] { return editor.createImage("image", true); }, QPoint(300, 240)},
    };
    CViewContainer* last = nullptr;
    for (const auto& g : kGroups) {
        last = g.place();
        ASSERT_NE(last, nullptr);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, g.press);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, g.press);
        velkari::test::pumpEvents();
        ASSERT_TRUE(last->isVisible());
    }
    // The LCD group selected.
    CView* lcd = nullptr;
    for (CView* c : editor.viewList(CVkriVSTEditor::kContainers).views())
        if (descgui::kindCode(c, descgui::kContainerKindAttribute) == CVkriVSTEditor::kLcdControlKind)
            lcd = c;
    ASSERT_NE(lcd, nullptr);
    // The mouse over the LCD group's own background (beside its members)
    // outlines the group as the frame's selection.
    const CRect r = lcd->getViewSize();
    QTest::mouseMove(window, QPoint(static_cast<int>(r.left) + 20, static_cast<int>(r.top) + 80));
    velkari::test::pumpEvents();
    EXPECT_EQ(vframe()->getDropContainer(), lcd);
    EXPECT_EQ(vframe()->getFocusView(), lcd);
    vframe()->invalid();
    velkari::test::pumpEvents();
    const QImage picture = vframe()->getPlatformWidget()->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The outline (bluish) runs just outside the group's top edge.
    const QColor outline(picture.pixel(static_cast<int>(r.left) + 100, static_cast<int>(r.top) - 2));
    EXPECT_GT(outline.blue(), outline.red() + 50) << outline.red() << "," << outline.green() << "," << outline.blue();
    EXPECT_TRUE(picture.save(QString::fromStdString(
        velkari::test::screenshotFile("designer_placed_groups.png", VELKARI_DEFAULT_SCREENSHOT_DIR))));
}

}  // namespace
