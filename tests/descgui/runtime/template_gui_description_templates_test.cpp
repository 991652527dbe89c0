// The template-GUI description writer's templates: a group template per
// placed control (knob, slider, two-state switch, radio-button and meter
// groups), the assignable buttons, the LCD control, the joystick, and the
// template "Editor" with its reference views and measured text labels.
#include "template_gui_project.h"

#include "../../platform/ui/ui_test_support.h"

#include "finishes_within.h"
#include "platform/ui/text_metrics.h"
#include "project/units_field.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QFont>
#include <QFontMetrics>

namespace {

using namespace velkari::test::tgui;
using Writer = CTemplateGUIDescriptionWriter;

std::string attr(pugi::xml_node n, const char* name) { return n.attribute(name).value(); }

class DescriptionTemplatesTest : public velkari::test::UiTest {
protected:
    // The group templates, parsed.
    pugi::xml_node groups()
    {
        EXPECT_TRUE(writer.writeGroupTemplates(lines));
        EXPECT_TRUE(parseLines(groupDoc, lines));
        return groupDoc.child("root");
    }
    pugi::xml_node editor()
    {
        EXPECT_TRUE(writer.writeEditorTemplate(lines));
        EXPECT_TRUE(parseLines(editorDoc, lines));
        return editorDoc.child("root").child("template");
    }
    pugi::xml_node groupTemplate(const char* name) { return groups().find_child_by_attribute("template", "name", name); }
    // The views of a template, in order.
    static std::vector<pugi::xml_node> views(pugi::xml_node t)
    {
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node v : t.children("view"))
            out.push_back(v);
        return out;
    }
    // The templates the reference views of "Editor" name, in order.
    std::vector<std::string> referencedTemplates()
    {
        std::vector<std::string> out;
        for (pugi::xml_node v : editor().children("view"))
            if (v.attribute("template"))
                out.push_back(attr(v, "template"));
        return out;
    }
    std::vector<std::string> groupNames()
    {
        std::vector<std::string> out;
        for (pugi::xml_node t : groups().children("template"))
            out.push_back(attr(t, "name"));
        return out;
    }

    CDSPProject project;
    Writer writer{&project};
    CStringArray lines;
    pugi::xml_document groupDoc, editorDoc;
};

TEST_F(DescriptionTemplatesTest, RadioStripsFollowTheirLists)
{
    const struct {
        const char* list;
        const char* bitmap;
        int count;
        std::vector<std::string> titles;
    } cases[] = {
        {"LP,HP,BP", "rbstripamber3", 3, {"LP", "HP", "BP"}},
        {"a,b", "rbstripamber2", 2, {"a", "b"}},
        {"1,2,3,4,5,6,7,8", "rbstripamber8", 8, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"only", "", 1, {"only"}},
        {"1,2,3,4,5,6,7,8,9", "", 9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"", "", 0, {}},
        {"a,,c", "rbstripamber3", 3, {"a", "Button", "c"}},
        {"switch_off,switch_on", "rbstripamber2", 2, {"switch_off", "switch_on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        project.m_UIControlList.removeAll();
        project.m_UIControlList.append(radio("Mode", c.list));
        const pugi::xml_node t = groupTemplate("Mode RBG");
        ASSERT_TRUE(t);
        EXPECT_EQ(attr(t, "size"), "75, 166");
        const std::vector<pugi::xml_node> v = views(t);
        ASSERT_EQ(v.size(), 2u + c.titles.size());
        const pugi::xml_node strip = v[0];
        const std::string h = std::to_string(18 * c.count);
        EXPECT_EQ(attr(strip, "class"), "CVerticalSwitch");
        EXPECT_EQ(attr(strip, "bitmap"), c.bitmap);
        EXPECT_EQ(attr(strip, "height-of-one-image"), h);
        EXPECT_EQ(attr(strip, "size"), "58, " + h);
        EXPECT_EQ(attr(strip, "sub-pixmaps"), std::to_string(c.count));
        EXPECT_EQ(attr(strip, "max-value"), std::to_string(c.count - 1));
        EXPECT_EQ(attr(strip, "control-tag"), "Mode");
        EXPECT_EQ(attr(v[1], "title"), "Mode");
        EXPECT_EQ(attr(v[1], "origin"), "0, 5");
        for (size_t k = 0; k < c.titles.size(); ++k) {
            EXPECT_EQ(attr(v[2 + k], "title"), c.titles[k]);
            EXPECT_EQ(attr(v[2 + k], "origin"), "8, " + std::to_string(22 + 18 * k));
            EXPECT_EQ(attr(v[2 + k], "size"), "58, 15");
        }
    }
}

TEST_F(DescriptionTemplatesTest, TheTwoStateListMakesASwitchWithItsDefault)
{
    const struct {
        float initial;
        const char* defaultValue;
    } cases[] = {{1.0f, "1"}, {0.0f, "0"}, {0.5f, "0"}};
    for (const auto& c : cases) {
        project.m_UIControlList.removeAll();
        CUICtrl s = radio("Bypass", "SWITCH_OFF,SWITCH_ON", 30, 40);
        s.fInitUserUINTValue = c.initial;
        s.uControlTheme[4] = 255;
        project.m_UIControlList.append(s);
        const pugi::xml_node t = groupTemplate("Bypass 2SSW");
        ASSERT_TRUE(t) << c.initial;
        EXPECT_EQ(attr(t, "size"), "60, 20");
        EXPECT_EQ(attr(t, "transparent"), "false");
        const std::vector<pugi::xml_node> v = views(t);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(attr(v[0], "class"), "COnOffButton");
        EXPECT_EQ(attr(v[0], "bitmap"), "twossamber");
        EXPECT_EQ(attr(v[0], "default-value"), c.defaultValue);
        EXPECT_EQ(attr(v[1], "class"), "CTextLabel");
        EXPECT_EQ(attr(v[1], "font-color"), "255");
        const pugi::xml_node ref = editor().find_child_by_attribute("view", "template", "Bypass 2SSW");
        ASSERT_TRUE(ref);
        EXPECT_EQ(attr(ref, "origin"), "30, 40");
        EXPECT_EQ(attr(ref, "size"), "60, 20");
        EXPECT_EQ(attr(ref, "transparent"), "false");
    }
}

TEST_F(DescriptionTemplatesTest, KnobAndSliderGroupsHoldTheirValueBoxWhenWordFiveIsSet)
{
    const struct {
        UINT shape;
        bool box;
        UINT transparentWord;
        const char* name;
        std::vector<std::string> classes;
        const char* boxOrigin;
        const char* boxTransparent;
    } cases[] = {
        {0, false, 0, "G KG", {"CTextLabel", "CAnimKnob"}, nullptr, nullptr},
        {0, true, 0, "G KG", {"CTextLabel", "CAnimKnob", "CTextEdit"}, "15, 67", "false"},
        {0, true, 1, "G KG", {"CTextLabel", "CAnimKnob", "CTextEdit"}, "15, 67", "true"},
        {1, false, 0, "G SLG", {"CTextLabel", "CSlider"}, nullptr, nullptr},
        {1, true, 0, "G SLG", {"CTextLabel", "CSlider", "CTextEdit"}, "15, 121", "false"},
        {2, true, 0, nullptr, {}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape) + (c.box ? " box" : "") + std::to_string(c.transparentWord));
        project.m_UIControlList.removeAll();
        CUICtrl g = continuous("G", c.shape, 5, 6, c.box);
        g.uControlTheme[20] = c.transparentWord;
        g.uControlTheme[7] = 0x0000FFFF;
        g.uControlTheme[8] = 0x00010203;
        project.m_UIControlList.append(g);
        if (!c.name) {
            EXPECT_TRUE(groupNames().empty());
            EXPECT_TRUE(referencedTemplates().empty());
            continue;
        }
        const pugi::xml_node t = groupTemplate(c.name);
        ASSERT_TRUE(t);
        std::vector<std::string> classes;
        for (pugi::xml_node v : views(t))
            classes.push_back(attr(v, "class"));
        EXPECT_EQ(classes, c.classes);
        const pugi::xml_node control = views(t)[1];
        EXPECT_EQ(attr(control, "control-tag"), "G");
        EXPECT_EQ(attr(control, "tooltip"), "dB") << "the units, trimmed";
        if (c.boxOrigin) {
            const pugi::xml_node box = views(t)[2];
            EXPECT_EQ(attr(box, "origin"), c.boxOrigin);
            EXPECT_EQ(attr(box, "transparent"), c.boxTransparent);
            EXPECT_EQ(attr(box, "font-color"), "65535");
            EXPECT_EQ(attr(box, "back-color"), "66051");
            EXPECT_EQ(attr(box, "tooltip"), "dB");
            EXPECT_FALSE(box.attribute("sub-controller"));
        }
        EXPECT_EQ(referencedTemplates(), std::vector<std::string>{c.name});
    }
    // A units field that also names an LCD menu group shows only its units.
    project.m_UIControlList.removeAll();
    CUICtrl grouped = continuous("G", 1, 0, 0, true);
    packUnitsAndMenuGroup(grouped, "Hz", "Filter Menu");
    project.m_UIControlList.append(grouped);
    for (pugi::xml_node v : views(groupTemplate("G SLG")))
        if (v.attribute("tooltip")) {
            EXPECT_EQ(attr(v, "tooltip"), "Hz") << attr(v, "class");
        }
}

TEST_F(DescriptionTemplatesTest, MetersAreNamedByTheirIndexAndTheirTagsAreNotControlTags)
{
    for (int i = 0; i < 8; ++i)
        project.m_UIControlList.append(i == 3 || i == 7 ? meter("Out", 10 * i, 0, i == 7)
                                                         : combo("C" + std::to_string(i), 0, "a"));
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"Out3 MG", "Out7 MG"}));
    const struct {
        const char* name;
        const char* on;
        const char* off;
        const char* customView;
    } cases[] = {{"Out3 MG", "vuledon", "vuledoff", ""}, {"Out7 MG", "vuledoninv", "vuledoffinv", "InvertedMeterView"}};
    for (const auto& c : cases) {
        const pugi::xml_node m = views(groupTemplate(c.name))[0];
        EXPECT_EQ(attr(m, "class"), "CVuMeter");
        EXPECT_EQ(attr(m, "bitmap"), c.on);
        EXPECT_EQ(attr(m, "off-bitmap"), c.off);
        EXPECT_EQ(attr(m, "custom-view-name"), c.customView);
        EXPECT_EQ(attr(m, "control-tag"), "Out(meter)");
    }
    EXPECT_EQ(referencedTemplates(), (std::vector<std::string>{"Out3 MG", "Out7 MG"}));
    writer.writeControlTags(lines);
    for (const std::string& line : linesOf(lines))
        EXPECT_EQ(line.find("(meter)"), std::string::npos) << line;
}

TEST_F(DescriptionTemplatesTest, AnLcdMemberGetsAReferenceViewButNoGroupTemplate)
{
    CUICtrl member = radio("Member", "a,b,c", 40, 50);
    member.uControlTheme[22] = 0;
    member.uControlTheme[31] = 1;
    project.m_UIControlList.append(member);
    EXPECT_TRUE(groupNames().empty());
    EXPECT_EQ(referencedTemplates(), std::vector<std::string>{"Member RBG"});
}

TEST_F(DescriptionTemplatesTest, TheAssignableButtonsFollowTheBarWordCaptionsAndLatching)
{
    project.m_uControlTheme[29] = 7;
    project.m_uControlTheme[30] = 8;
    project.m_uControlTheme[4] = 1;
    project.m_uControlTheme[8] = 2;
    project.m_uControlTheme[12] = 3;
    const struct {
        UINT bar;
        const char* captions[3];
        bool latching[3];
        // For each written button: class, tag, origin, label colour.
        std::vector<std::vector<std::string>> buttons;
    } cases[] = {
        {1,
         {"B1", "B2", "B3"},
         {false, true, false},
         {{"CKickButton", "ASSIGNBUTTON_1", "0, 0", "1"},
          {"COnOffButton", "ASSIGNBUTTON_2", "77, 0", "2"},
          {"CKickButton", "ASSIGNBUTTON_3", "154, 0", "3"}}},
        {1,
         {"Go", "", "Stop"},
         {false, false, true},
         {{"CKickButton", "ASSIGNBUTTON_1", "0, 0", "1"}, {"COnOffButton", "ASSIGNBUTTON_3", "154, 0", "3"}}},
        {1, {"", "", ""}, {false, false, false}, {}},
        {2, {"B1", "B2", "B3"}, {false, false, false}, {}},
        {0, {"B1", "B2", "B3"}, {false, false, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bar) + c.captions[0] + c.captions[1] + c.captions[2]);
        project.m_uControlTheme[31] = c.bar;
        project.m_AssignButton1Name = c.captions[0];
        project.m_AssignButton2Name = c.captions[1];
        project.m_AssignButton3Name = c.captions[2];
        project.m_bLatchingAssignButton1 = c.latching[0];
        project.m_bLatchingAssignButton2 = c.latching[1];
        project.m_bLatchingAssignButton3 = c.latching[2];
        const pugi::xml_node t = groupTemplate("AssignButtons");
        const std::vector<std::string> refs = referencedTemplates();
        if (c.bar != 1) {
            EXPECT_FALSE(t);
            EXPECT_TRUE(refs.empty());
            continue;
        }
        ASSERT_TRUE(t);
        EXPECT_EQ(attr(t, "background-color"), "main_blurb_color");
        EXPECT_EQ(refs, std::vector<std::string>{"AssignButtons"});
        EXPECT_EQ(attr(editor().find_child_by_attribute("view", "template", "AssignButtons"), "origin"), "7, 8");
        const std::vector<pugi::xml_node> v = views(t);
        ASSERT_EQ(v.size(), 2 * c.buttons.size());
        for (size_t b = 0; b < c.buttons.size(); ++b) {
            EXPECT_EQ(attr(v[2 * b], "class"), c.buttons[b][0]);
            EXPECT_EQ(attr(v[2 * b], "control-tag"), c.buttons[b][1]);
            EXPECT_EQ(attr(v[2 * b], "origin"), c.buttons[b][2]);
            EXPECT_EQ(attr(v[2 * b], "bitmap"), "assignbamber");
            EXPECT_EQ(attr(v[2 * b + 1], "class"), "CTextLabel");
            EXPECT_EQ(attr(v[2 * b + 1], "origin"), c.buttons[b][2]);
            EXPECT_EQ(attr(v[2 * b + 1], "font-color"), c.buttons[b][3]);
        }
    }
}

TEST_F(DescriptionTemplatesTest, TheLcdAndJoystickTemplatesHoldTheirFixedViews)
{
    project.m_uControlTheme[25] = 1;
    project.m_uControlTheme[28] = 1;
    project.m_UIControlList.append(combo("DropA", 60, "x,y,z"));
    project.m_UIControlList.append(combo("DropC", 62, "one"));
    project.m_UIControlList.append(combo("DropD", 63, " "));  // no items
    const pugi::xml_node lcd = groupTemplate("LCD Control");
    ASSERT_TRUE(lcd);
    EXPECT_EQ(attr(lcd, "size"), "216, 96");
    std::vector<pugi::xml_node> v = views(lcd);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(attr(v[0], "control-tag"), "ALPHA_WHEEL");
    EXPECT_EQ(attr(v[0], "custom-view-name"), "AlphaWheelKnobView");
    EXPECT_EQ(attr(v[1], "control-tag"), "LCD_KNOB");
    EXPECT_FALSE(v[1].attribute("custom-view-name"));
    EXPECT_EQ(attr(v[1], "sub-controller"), "LCDController");
    std::vector<std::string> inner;
    for (pugi::xml_node n : v[2].children("view"))
        inner.push_back(attr(n, "class") + ":" + attr(n, "sub-controller") + ":" + attr(n, "title"));
    EXPECT_EQ(inner, (std::vector<std::string>{"CTextLabel:LCDControllerControlName:ControlName",
                                               "CTextLabel:LCDControllerIndexCount:IndexCount",
                                               "CTextEdit:LCDController:Value"}));
    // The inner views are two tabs in, their container's end one.
    writer.writeGroupTemplates(lines);
    const std::vector<std::string> text = linesOf(lines);
    const auto end = std::find(text.begin(), text.end(), "\t</view>");
    ASSERT_NE(end, text.end());
    EXPECT_EQ((end - 1)->rfind("\t\t<view ", 0), 0u);

    const pugi::xml_node js = groupTemplate("Joystick Control");
    ASSERT_TRUE(js);
    EXPECT_EQ(attr(js, "size"), "186, 110");
    std::vector<std::string> got;
    for (pugi::xml_node n : views(js))
        got.push_back(attr(n, "class") + ":" + attr(n, "control-tag") + attr(n, "title") + "@" + attr(n, "origin"));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "CXYPad:JOYSTICK@12, 12", "COptionMenu:m_DropA@126, 12", "CTextLabel:A:@106, 12",
                       "COptionMenu:m_DropC@126, 56", "CTextLabel:C:@106, 56", "CTextLabel:B@45, 0",
                       "CTextLabel:C@90, 45", "CTextLabel:A@0, 45", "CTextLabel:D@45, 92"}));
    EXPECT_EQ(attr(views(js)[1], "max-value"), "2");
    EXPECT_EQ(attr(views(js)[3], "max-value"), "0");
    EXPECT_EQ(referencedTemplates(), (std::vector<std::string>{"LCD Control", "Joystick Control"}));
    const pugi::xml_node ref = editor().find_child_by_attribute("view", "template", "Joystick Control");
    EXPECT_EQ(attr(ref, "size"), "216, 104");
}

// A project file's label size beyond a screen, or beyond int (negated once
// with an overflow): the label is measured at the largest height a label
// takes, and the writer comes back.
TEST_F(DescriptionTemplatesTest, FreeLabelSizesAreHeldWithinWhatAScreenShows)
{
    const struct {
        const char* size;
        int measured;  // the height measured: minus the size, held
    } cases[] = {{"40000", -kLargestLabelHeight},
                 {"-40000", kLargestLabelHeight},
                 {"-2147483648", kLargestLabelHeight},
                 {"99999999999", -kLargestLabelHeight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        project.setTextLabel(0, (std::string("Big[{[Sans}}][{[") + c.size + "}}][{[400}}]").c_str());
        ASSERT_TRUE(velkari::test::finishesWithin(std::chrono::seconds(60), [&] {
            CStringArray written;
            return writer.writeEditorTemplate(written);
        }));
        const std::vector<pugi::xml_node> v = views(editor());
        ASSERT_EQ(v.size(), 1u);
        const CSize extent = measureTextExtent("Sans", c.measured, 400, "   Big   ");
        ASSERT_GT(extent.cy, 0);
        EXPECT_EQ(attr(v[0], "size"), std::to_string(extent.cx + 10) + ", " + std::to_string(extent.cy + 10));
    }
}

TEST_F(DescriptionTemplatesTest, FreeLabelsAreMeasuredInTheirFont)
{
    project.setTextLabel(0, labelText("Velkari & Co", "Sans", 14, 700).c_str());
    project.m_uLabelCX[0] = 12;
    project.m_uLabelCY[0] = 34;
    project.setTextLabel(1, labelText("", "Sans", 14, 400).c_str());  // starts with "["
    project.setTextLabel(2, "No tokens");                              // no "["
    project.setTextLabel(3, labelText("Small", "Serif", 9, 400).c_str());
    project.m_uLabelCX[3] = 56;
    project.m_uLabelCY[3] = 78;
    const std::vector<pugi::xml_node> v = views(editor());
    ASSERT_EQ(v.size(), 2u);
    const struct {
        const char* title;
        const char* face;
        int height, weight;
        const char* origin;
    } cases[] = {{"Velkari & Co", "Sans", 14, 700, "12, 34"}, {"Small", "Serif", 9, 400, "56, 78"}};
    for (size_t i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        // Measured at the pixel size the label draws its font with.
        const CSize extent = measureTextExtent(c.face, -c.height, c.weight, CString("   ") + c.title + "   ");
        ASSERT_GT(extent.cx, 0);
        EXPECT_EQ(attr(v[i], "title"), c.title);
        EXPECT_EQ(attr(v[i], "font"), c.face);
        EXPECT_EQ(attr(v[i], "origin"), c.origin);
        EXPECT_EQ(attr(v[i], "size"), std::to_string(extent.cx + 10) + ", " + std::to_string(extent.cy + 10));
        EXPECT_EQ(attr(v[i], "font-color"), "0");
        // The title fits the box in the font the label draws with.
        QFont drawn(QString::fromUtf8(c.face));
        drawn.setPixelSize(c.height);
        drawn.setBold(c.weight > 699);
        const QFontMetrics fm(drawn);
        EXPECT_LE(fm.horizontalAdvance(QString::fromUtf8(c.title)), extent.cx + 10);
        EXPECT_LE(fm.height(), extent.cy + 10);
    }
    // The fonts section still names the face of the label without a title.
    EXPECT_EQ(writer.writeFonts(lines), 4);
    EXPECT_EQ(lines[2], "\t<font font-name=\"Sans\" name=\"Sans\" size=\"14\"/>");
}

TEST_F(DescriptionTemplatesTest, TheEditorTemplateHasTheGuiSizeAndPlacesEveryGroup)
{
    useEveryGroupKind(project);
    const pugi::xml_node e = editor();
    EXPECT_EQ(attr(e, "name"), "Editor");
    EXPECT_EQ(attr(e, "size"), "600, 330");
    EXPECT_EQ(attr(e, "minSize"), "600, 330");
    EXPECT_EQ(attr(e, "maxSize"), "600, 330");
    EXPECT_EQ(attr(e, "bitmap"), "background");
    std::vector<std::string> placed;
    for (pugi::xml_node v : e.children("view"))
        placed.push_back(attr(v, "template") + attr(v, "title") + "@" + attr(v, "origin"));
    EXPECT_EQ(placed, (std::vector<std::string>{"Volume KG@10, 10", "Cutoff SLG@95, 10", "Bypass 2SSW@180, 10",
                                                "Mode RBG@290, 10", "Level4 MG@250, 10", "AssignButtons@10, 290",
                                                "Velkari Filter@380, 20", "by the tests@380, 50",
                                                "LCD Control@10, 180", "Joystick Control@240, 180"}));
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"Volume KG", "Cutoff SLG", "Bypass 2SSW", "Mode RBG",
                                                      "Level4 MG", "AssignButtons", "LCD Control",
                                                      "Joystick Control"}));
}

}  // namespace
