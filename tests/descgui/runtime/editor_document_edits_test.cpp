// The designer's document edits and queries on the editor: nine-part
// offsets read as numbers, the frame's background colour, the default label
// colour, the knob mode, control tags and the meter flag of a bound control,
// the LCD wheel, the shown template's picture and colour.
#include "descgui_test_support.h"

#include "audio/plugin/plugin.h"
#include "descgui/runtime/vkri_controls.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using velkari::test::attr;
using velkari::test::description;

class EditorDocumentEditsTest : public velkari::test::EditorTest {
protected:
    pugi::xml_node editorTemplate() { return doc().findTemplate("Editor"); }
    CTextLabel* label(pugi::xml_node element)
    {
        auto* view = new CTextLabel(CRect(0, 0, 40, 14), "text");
        frame->addView(view);
        if (element)
            editor.setViewNode(view, element);
        editor.registerView(CVkriVSTEditor::kTextLabels, view);
        return view;
    }
};

TEST_F(EditorDocumentEditsTest, NinePartOffsetsReadAsFourTruncatedNumbersOrFourZeros)
{
    ASSERT_TRUE(load(description("", "",  "",
                                 "<bitmap name=\"tiled\" path=\"a.png\" nineparttiled-offsets=\"4, 4, 10, 10\"/>"
                                 "<bitmap name=\"fractions\" path=\"b.png\" nineparttiled-offsets=\"2.9, 3, 4.5, 5\"/>"
                                 "<bitmap name=\"plain\" path=\"c.png\"/>"
                                 "<bitmap name=\"empty\" path=\"d.png\" nineparttiled-offsets=\"\"/>"
                                 "<bitmap name=\"broken\" path=\"e.png\" nineparttiled-offsets=\"4,,5\"/>",
                                 "", "<template name=\"Editor\" size=\"10, 10\"/>")));
    const struct {
        const char* bitmap;
        bool found;
        int l, t, r, b;
    } kCases[] = {
        {"tiled", true, 4, 4, 10, 10},  {"fractions", true, 2, 3, 4, 5}, {"plain", false, 0, 0, 0, 0},
        {"empty", false, 0, 0, 0, 0},   {"broken", false, 0, 0, 0, 0},   {"missing", false, 0, 0, 0, 0},
    };
    for (const auto& c : kCases) {
        int l = 77, t = 77, r = 77, b = 77;
        EXPECT_EQ(editor.getNinePartOffsets(c.bitmap, &l, &t, &r, &b), c.found) << c.bitmap;
        EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({c.l, c.t, c.r, c.b})) << c.bitmap;
    }
}

TEST_F(EditorDocumentEditsTest, TheBackgroundColourColoursTheFrameAndNamesItInTheTemplate)
{
    const struct {
        const char* name;
        std::uint32_t value;
        bool result;
        CColor frameColor;      // what the frame shows afterwards
        const char* attribute;  // the template's "background-color" afterwards
        const char* rgba;       // the document's colour of that name afterwards
        int colours;            // how many colours the document has afterwards
    } kCases[] = {
        // A name that resolves nowhere changes nothing.
        {"", 0x00FF0000, false, CColor(1, 2, 3, 255), "~ GreyCColor", "", 1},
        // Built-in names are not added to the document.
        {"~ RedCColor", 0x00000000, true, CColor(255, 0, 0, 255), "~ RedCColor", "", 1},
        // A colour the document knows keeps its own value.
        {"Moss", 0x000000FF, true, CColor(0x40, 0x60, 0x20, 0xFF), "Moss", "#406020ff", 1},
        // A new name is added with the value given (0x00BBGGRR).
        {"Sky", 0x00EBCE87, true, CColor(0x87, 0xCE, 0xEB, 0xFF), "Sky", "#87CEEBff", 2},
    };
    for (const auto& c : kCases) {
        ASSERT_TRUE(load(description("", "<color name=\"Moss\" rgba=\"#406020ff\"/>", "", "", "",
                                     "<template name=\"Editor\" size=\"10, 10\" background-color=\"~ GreyCColor\"/>")));
        editor.setViewNode(frame, editorTemplate());
        frame->setBackgroundColor(CColor(1, 2, 3, 255));
        EXPECT_EQ(editor.setBackgroundColor(c.name, c.value), c.result) << c.name;
        EXPECT_EQ(frame->getBackgroundColor(), c.frameColor) << c.name;
        EXPECT_EQ(attr(editorTemplate(), "background-color"), c.attribute) << c.name;
        EXPECT_STREQ(doc().getColorAttribute(c.name, "rgba"), c.rgba) << c.name;
        int colours = 0;
        while (doc().colorNameAt(colours))
            ++colours;
        EXPECT_EQ(colours, c.colours) << c.name;
    }
}

TEST_F(EditorDocumentEditsTest, TheDefaultLabelColourRecoloursPlainLabelsButNotTheLcdsOrTheRadioButtons)
{
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\" size=\"10, 10\">"
                                 "<view class=\"CTextLabel\" font-color=\"~ BlackCColor\"/>"
                                 "<view class=\"CTextLabel\" font-color=\"~ BlackCColor\" vkrilabel-type=\"LCDLabel\"/>"
                                 "<view class=\"CTextLabel\" font-color=\"~ BlackCColor\" vkrilabel-type=\"radiobtnlabel\"/>"
                                 "<view class=\"CTextLabel\" font-color=\"~ BlackCColor\" vkrilabel-type=\"groupLabel\"/>"
                                 "</template>")));
    std::vector<pugi::xml_node> elements;
    for (int i = 0; i < 4; ++i)
        elements.push_back(doc().childViewAt(editorTemplate(), i));
    std::vector<CTextLabel*> labels;
    for (pugi::xml_node e : elements)
        labels.push_back(label(e));
    labels.push_back(label(pugi::xml_node()));  // a label without element
    for (CTextLabel* l : labels)
        l->setFontColor(CColor(0, 0, 0, 255));

    EXPECT_TRUE(editor.setDefaultLabelColor("Rust", 0x00104080));
    EXPECT_STREQ(doc().findCustomAttribute("default-blurb-color"), "Rust");
    EXPECT_STREQ(doc().getColorAttribute("Rust", "rgba"), "#804010ff") << "the new name is made known";
    const CColor rust(0x80, 0x40, 0x10, 0xFF);
    const CColor black(0, 0, 0, 255);
    const struct {
        int label;
        CColor color;
        const char* fontColor;
    } kExpected[] = {{0, rust, "Rust"}, {1, black, "~ BlackCColor"}, {2, black, "~ BlackCColor"},
                     {3, rust, "Rust"}, {4, rust, nullptr}};
    for (const auto& e : kExpected) {
        EXPECT_EQ(labels[static_cast<size_t>(e.label)]->getFontColor(), e.color) << e.label;
        if (e.fontColor) {
            EXPECT_EQ(attr(elements[static_cast<size_t>(e.label)], "font-color"), e.fontColor) << e.label;
        }
    }
    EXPECT_EQ(editor.getDefaultLabelColor(), "Rust");
}

TEST_F(EditorDocumentEditsTest, TheKnobModeIsWrittenAndTakenByTheKnobs)
{
    ASSERT_TRUE(load(description("", "", "", "", "", "<template name=\"Editor\" size=\"10, 10\"/>")));
    EXPECT_EQ(editor.getKnobAction(), 3);
    const struct {
        int mode;
        const char* text;
        int32_t knobMode;
    } kCases[] = {{0, "0", kCircularMode}, {1, "1", kRelativCircularMode}, {2, "2", kLinearMode},
                  {3, "3", kLinearMode}};
    for (const auto& c : kCases) {
        EXPECT_TRUE(editor.setKnobAction(c.mode));
        EXPECT_STREQ(doc().findCustomAttribute("KnobAction"), c.text);
        EXPECT_EQ(editor.getKnobAction(), c.mode);
        EXPECT_EQ(editor.getKnobMode(), c.knobMode) << c.mode;
    }
    // No custom section: nothing written, the knobs keep their mode.
    ASSERT_TRUE(load("<vstgui-ui-description version=\"1\"/>"));
    EXPECT_FALSE(editor.setKnobAction(0));
    EXPECT_EQ(editor.getKnobMode(), kLinearMode);
}

TEST_F(EditorDocumentEditsTest, ControlTagsTheMeterFlagOfABoundControlAndTheLcdWheel)
{
    ASSERT_TRUE(load(description("", "", "", "", "<control-tag name=\"Old\" tag=\"9\"/>",
                                 "<template name=\"Editor\" size=\"10, 10\"/>")));
    editor.removeAllControlTags();
    EXPECT_EQ(doc().controlTagNameAt(0), nullptr);
    EXPECT_TRUE(editor.addControlTag("Level", "0"));
    EXPECT_TRUE(editor.addControlTag("Peak", "1"));
    EXPECT_TRUE(editor.addControlTag("Level", "5")) << "a name already there is kept as it is";
    EXPECT_STREQ(doc().controlTagNameAt(1), "Peak");
    EXPECT_EQ(doc().controlTagNameAt(2), nullptr);
    EXPECT_STREQ(doc().getControlTagAttribute("Level", "tag"), "0");

    CPlugIn plugIn;
    CUICtrl controls[2]{};
    controls[0].bUpsideDownMeter = false;
    controls[1].bUpsideDownMeter = true;
    for (CUICtrl& c : controls)
        plugIn.m_UIControlList.append(c);
    EXPECT_FALSE(editor.isControlMeterInverted("Peak")) << "no plug-in";
    editor.setPlugIn(&plugIn);
    EXPECT_FALSE(editor.isControlMeterInverted("Peak")) << "no tag table";
    const std::int32_t table[] = {0, 1};
    editor.setTagControlTable(table, 2);
    EXPECT_TRUE(editor.isControlMeterInverted("Peak"));
    EXPECT_FALSE(editor.isControlMeterInverted("Level"));
    EXPECT_FALSE(editor.isControlMeterInverted("Nobody"));

    EXPECT_FALSE(editor.hasLcdControl());
    auto* knob = new CVKRIKnob(CRect(0, 0, 20, 20), &editor, 3, 1, 20, nullptr, CPoint(), false);
    frame->addView(knob);
    editor.registerView(CVkriVSTEditor::kKnobs, knob);
    EXPECT_FALSE(editor.hasLcdControl());
    auto* wheel = new CVKRIKnob(CRect(0, 0, 20, 20), &editor, CVkriVSTEditor::kTagAlphaWheel, 1, 20, nullptr,
                                CPoint(), false);
    frame->addView(wheel);
    editor.registerView(CVkriVSTEditor::kKnobs, wheel);
    EXPECT_TRUE(editor.hasLcdControl());
    editor.setPlugIn(nullptr);
}

TEST_F(EditorDocumentEditsTest, TheShownTemplatesPictureAndColourAreNoneWhenEmpty)
{
    ASSERT_TRUE(load(description("", "", "", "", "",
                                 "<template name=\"Editor\" size=\"10, 10\" bitmap=\"\" background-color=\"Moss\"/>"
                                 "<template name=\"Off Screen View 1\" size=\"10, 10\" bitmap=\"wood\"/>")));
    EXPECT_EQ(editor.getTemplateBitmap(), nullptr);
    EXPECT_STREQ(editor.getTemplateBackgroundColor(), "Moss");
    editor.setTemplateName("Off Screen View 1");
    EXPECT_STREQ(editor.getTemplateBitmap(), "wood");
    EXPECT_EQ(editor.getTemplateBackgroundColor(), nullptr);
    editor.setTemplateName("Editor");
}

TEST_F(EditorDocumentEditsTest, FontsAreAddedReadChangedAndRemovedByName)
{
    ASSERT_TRUE(load(description("", "", "", "", "", "<template name=\"Editor\" size=\"10, 10\"/>")));
    EXPECT_TRUE(editor.addFont("Title", "DejaVu Sans", "14", "true", "false"));
    EXPECT_STREQ(editor.getFontFace("Title"), "DejaVu Sans");
    EXPECT_TRUE(editor.setFontAttribute("Title", "size", "16"));
    EXPECT_STREQ(editor.getFontAttribute("Title", "size"), "16");
    EXPECT_FALSE(editor.setFontAttribute("Nobody", "size", "16"));
    EXPECT_TRUE(editor.removeFont("Title"));
    EXPECT_FALSE(editor.removeFont("Title"));
    EXPECT_STREQ(editor.getFontFace("Title"), "");
}

}  // namespace
