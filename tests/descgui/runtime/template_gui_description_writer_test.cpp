// The template-GUI description writer's document frame and sections: the
// failure values without a project, the colours (named project colours,
// control colours once each), the fonts of the label texts, the custom
// records, the bitmaps, the control tags, escaping of every value, and a
// project that writing never changes.
#include "template_gui_project.h"

#include "../../platform/ui/ui_test_support.h"

#include "descgui/runtime/template_gui_description_writer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace velkari::test::tgui;
using Writer = CTemplateGUIDescriptionWriter;

const std::vector<std::string> kReservedTags = {
    "\t<control-tag name=\"ASSIGNBUTTON_1\" tag=\"32768\"/>", "\t<control-tag name=\"ASSIGNBUTTON_2\" tag=\"32769\"/>",
    "\t<control-tag name=\"ASSIGNBUTTON_3\" tag=\"32770\"/>", "\t<control-tag name=\"ALPHA_WHEEL\" tag=\"32771\"/>",
    "\t<control-tag name=\"LCD_KNOB\" tag=\"32772\"/>",       "\t<control-tag name=\"JOYSTICK_X\" tag=\"32773\"/>",
    "\t<control-tag name=\"JOYSTICK_Y\" tag=\"32774\"/>",     "\t<control-tag name=\"JOYSTICK\" tag=\"32775\"/>",
};

// Window-free, but the labels of "Editor" are measured in fonts, which need
// the window layer's application.
class DescriptionWriterTest : public velkari::test::UiTest {
protected:
    CDSPProject project;
    Writer writer{&project};
    CStringArray lines;
};

TEST(DescriptionWriterHelpersTest, ColoursTokensAndEscapes)
{
    const struct {
        COLORREF colour;
        const char* hex;
    } colours[] = {{65535, "FFFF00"}, {0, "000000"}, {0x00123456, "563412"}, {0x000A0B0C, "0C0B0A"},
                   {0xFF808080, "808080"}};
    for (const auto& c : colours)
        EXPECT_EQ(Writer::colorToHex(c.colour), c.hex) << c.colour;

    const struct {
        const char* text;
        std::vector<std::string> tokens;  // three calls in a row
        const char* rest;
    } tokens[] = {
        {"Title[{[Arial}}][{[14}}][{[700}}]", {"Arial", "14", "700"}, ""},
        {"Title", {"", "", ""}, "Title"},
        {"a}}]b[{[c", {"", "", ""}, "a}}]b[{[c"},  // closing before opening
        {"[{[}}]x", {"", "", ""}, "x"},           // an empty token, then none
        {"[{[Sans}}] skipped [{[9}}]", {"Sans", "9", ""}, ""},
    };
    for (const auto& t : tokens) {
        CString text(t.text);
        std::vector<std::string> got;
        for (int i = 0; i < 3; ++i)
            got.push_back(Writer::extractToken(text, "[{[", "}}]").str());
        EXPECT_EQ(got, t.tokens) << t.text;
        EXPECT_EQ(text, t.rest) << t.text;
    }

    const struct {
        const char* value;
        const char* escaped;
    } escapes[] = {{"plain", "plain"},
                   {"a\"b", "a&quot;b"},
                   {"R&D", "R&amp;D"},
                   {"<x>", "&lt;x&gt;"},
                   {"it's", "it&apos;s"},
                   {"&amp;", "&amp;amp;"},
                   {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d"}};
    for (const auto& e : escapes)
        EXPECT_EQ(Writer::escapeAttribute(e.value), e.escaped) << e.value;
}

TEST_F(DescriptionWriterTest, WithoutAProjectEveryOperationFailsAndLeavesTheArray)
{
    Writer none(nullptr);
    const struct {
        const char* operation;
        std::function<long(CStringArray&)> call;
        long failure;
    } operations[] = {
        {"writeHeader", [&](CStringArray& a) { return long(none.writeHeader(a)); }, 0},
        {"writeFooter", [&](CStringArray& a) { return long(none.writeFooter(a)); }, 0},
        {"writeFonts", [&](CStringArray& a) { return long(none.writeFonts(a)); }, -1},
        {"writeColors", [&](CStringArray& a) { return long(none.writeColors(a)); }, -1},
        {"writeCustom", [&](CStringArray& a) { return long(none.writeCustom(a, "p")); }, 0},
        {"writeBitmaps", [&](CStringArray& a) { return long(none.writeBitmaps(a)); }, 0},
        {"writeControlTags", [&](CStringArray& a) { return long(none.writeControlTags(a)); }, 0},
        {"writeGroupTemplates", [&](CStringArray& a) { return long(none.writeGroupTemplates(a)); }, 0},
        {"writeEditorTemplate", [&](CStringArray& a) { return long(none.writeEditorTemplate(a)); }, 0},
    };
    for (const auto& o : operations) {
        CStringArray kept;
        kept.Add("kept");
        EXPECT_EQ(o.call(kept), o.failure) << o.operation;
        EXPECT_EQ(linesOf(kept), std::vector<std::string>{"kept"}) << o.operation;
    }
    EXPECT_TRUE(none.writeDocument().IsEmpty());
}

TEST_F(DescriptionWriterTest, AnEmptyProjectHasTheNamedColoursAndTheReservedTags)
{
    for (int entry = 32; entry <= 38; ++entry)
        project.m_uControlTheme[entry] = 0x00010203 * static_cast<UINT>(entry - 31);
    // The seven named colours, then yellow, grey and black, which the group
    // templates name by value (the project's colours 4, 8 and 12 are black
    // here too, so written once).
    ASSERT_EQ(writer.writeColors(lines), 10);
    EXPECT_EQ(linesOf(lines), (std::vector<std::string>{
                                  "<colors>",
                                  "<color name=\"Background\" rgba=\"#a5a5a5ff\"/>",
                                  "\t<color name=\"main_blurb_color\" rgba=\"#150e07ff\"/>",
                                  "\t<color name=\"lcd_off_color\" rgba=\"#030201ff\"/>",
                                  "\t<color name=\"lcd_on_color\" rgba=\"#060402ff\"/>",
                                  "\t<color name=\"lcd_back_color\" rgba=\"#090603ff\"/>",
                                  "\t<color name=\"js_back_color\" rgba=\"#0c0804ff\"/>",
                                  "\t<color name=\"js_stick_color\" rgba=\"#0f0a05ff\"/>",
                                  "\t<color name=\"js_border_color\" rgba=\"#120c06ff\"/>",
                                  "\t<color name=\"65535\" rgba=\"#ffff00ff\"/>",
                                  "\t<color name=\"8355711\" rgba=\"#7f7f7fff\"/>",
                                  "\t<color name=\"0\" rgba=\"#000000ff\"/>",
                                  "</colors>",
                              }));
    ASSERT_EQ(writer.writeControlTags(lines), 8);
    std::vector<std::string> expected{"<control-tags>"};
    expected.insert(expected.end(), kReservedTags.begin(), kReservedTags.end());
    expected.push_back("</control-tags>");
    EXPECT_EQ(linesOf(lines), expected);
    EXPECT_EQ(writer.writeFonts(lines), 0);
    EXPECT_EQ(linesOf(lines), (std::vector<std::string>{"<fonts>", "</fonts>"}));
}

TEST_F(DescriptionWriterTest, ColourLinesAreWrittenOnceEachByTheirWholeLine)
{
    // Two named colours of one value both appear; the control colours of
    // two placed controls with the same values give one line each.
    project.m_uControlTheme[32] = project.m_uControlTheme[33] = 0x0000FF00;
    CUICtrl a = continuous("A", 0, 0, 0);
    CUICtrl b = radio("B", "x,y");
    for (CUICtrl* c : {&a, &b}) {
        c->uControlTheme[6] = 0x00FF0000;
        c->uControlTheme[7] = 0;  // a colour of value 0
    }
    CUICtrl unplaced = continuous("Off", 0, 0, 0);
    unplaced.nGUIRow = -1;
    unplaced.uControlTheme[6] = 0x00ABCDEF;
    CUICtrl hidden = radio("Hidden", "x");
    hidden.uControlTheme[22] = 0;
    hidden.uControlTheme[6] = 0x00FEDCBA;
    for (const CUICtrl& c : {a, unplaced, b, hidden})
        project.m_UIControlList.append(c);

    const int count = writer.writeColors(lines);
    const std::vector<std::string> got = linesOf(lines);
    auto occurrences = [&](const std::string& line) { return std::count(got.begin(), got.end(), line); };
    EXPECT_EQ(occurrences("\t<color name=\"lcd_off_color\" rgba=\"#00ff00ff\"/>"), 1);
    EXPECT_EQ(occurrences("\t<color name=\"lcd_on_color\" rgba=\"#00ff00ff\"/>"), 1);
    EXPECT_EQ(occurrences("\t<color name=\"16711680\" rgba=\"#0000ffff\"/>"), 1);
    EXPECT_EQ(occurrences("\t<color name=\"0\" rgba=\"#000000ff\"/>"), 1);
    EXPECT_EQ(occurrences("\t<color name=\"11259375\" rgba=\"#efcdabff\"/>"), 0) << "not placed";
    EXPECT_EQ(occurrences("\t<color name=\"16702650\" rgba=\"#badcfeff\"/>"), 0) << "word 22 clear";
    // Seven named colours; the control colours 0 (all other entries of both
    // controls and the named colours of value 0 share its line) and blue.
    EXPECT_EQ(count, static_cast<int>(got.size()) - 3);
    EXPECT_EQ(got.back(), "</colors>");
}

TEST_F(DescriptionWriterTest, FontsComeFromTheLabelTextsAndBoldFromTheWeight)
{
    const struct {
        const char* label;  // null: none
        const char* line;   // null: no line
    } cases[] = {
        {"Title[{[Arial}}][{[14}}][{[699}}]", "\t<font font-name=\"Arial\" name=\"Arial\" size=\"14\"/>"},
        {"Title[{[Arial}}][{[16}}][{[700}}]", "\t<font bold=\"true\" font-name=\"Arial\" name=\"Arial\" size=\"16\"/>"},
        {"No tokens", "\t<font font-name=\"\" name=\"\" size=\"\"/>"},
        {"[{[Sans}}][{[9}}][{[ 800 }}]", "\t<font bold=\"true\" font-name=\"Sans\" name=\"Sans\" size=\"9\"/>"},
        {"x[{[R&D \"Sans\"}}][{[9}}][{[400}}]",
         "\t<font font-name=\"R&amp;D &quot;Sans&quot;\" name=\"R&amp;D &quot;Sans&quot;\" size=\"9\"/>"},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label ? c.label : "(none)");
        project.freeTextLabels();
        if (c.label)
            project.m_TextLabels[5] = std::strcpy(new char[std::strlen(c.label) + 1], c.label);
        const int count = writer.writeFonts(lines);
        std::vector<std::string> expected{"<fonts>"};
        if (c.line)
            expected.push_back(c.line);
        expected.push_back("</fonts>");
        EXPECT_EQ(linesOf(lines), expected);
        EXPECT_EQ(count, c.line ? 1 : 0);
    }
    // Two labels of one face give two lines of the same name.
    project.freeTextLabels();
    project.setTextLabel(0, labelText("a", "Sans", 10, 400).c_str());
    project.setTextLabel(63, labelText("b", "Sans", 10, 400).c_str());
    EXPECT_EQ(writer.writeFonts(lines), 2);
    EXPECT_EQ(lines[1], lines[2]);
}

TEST_F(DescriptionWriterTest, CustomRecordsTakeThePathOrTheDefault)
{
    const struct {
        const char* path;
        std::string line;
    } cases[] = {
        {"", "\t<attributes Path=\"" + std::string(Writer::kDefaultEditorPath) + "\" name=\"VST3Editor\"/>"},
        {"/home/u/Velkari.uidesc", "\t<attributes Path=\"/home/u/Velkari.uidesc\" name=\"VST3Editor\"/>"},
        {"/R&D/<new>.uidesc", "\t<attributes Path=\"/R&amp;D/&lt;new&gt;.uidesc\" name=\"VST3Editor\"/>"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(writer.writeCustom(lines, c.path));
        ASSERT_EQ(lines.GetSize(), 13);
        EXPECT_EQ(lines[0], "<custom>");
        EXPECT_EQ(lines[1].str(), c.line);
        EXPECT_EQ(lines[2], "\t<attributes name=\"FocusDrawing\"/>");
        EXPECT_EQ(lines[11], "\t<attributes SelectedRow=\"-1\" name=\"UIFontsDataSource\"/>");
        EXPECT_EQ(lines[12], "</custom>");
    }
    EXPECT_EQ(std::string(Writer::kDefaultEditorPath).find("\\\\"), 2u) << "a Windows path, backslashes doubled";
}

TEST_F(DescriptionWriterTest, BitmapsAreTheTwentyFiveLinesWithVshandleTwice)
{
    ASSERT_EQ(writer.writeBitmaps(lines), 25);
    ASSERT_EQ(lines.GetSize(), 27);
    EXPECT_EQ(lines[0], "<bitmaps>");
    EXPECT_EQ(lines[1], "\t<bitmap name=\"amberonoff\" path=\"amberonoff.png\"/>");
    EXPECT_EQ(lines[2],
              "\t<bitmap name=\"background\" nineparttiled-offsets=\"150, 160, 150, 160\" path=\"background.png\"/>");
    EXPECT_EQ(lines[3],
              "\t<bitmap name=\"groupframe\" nineparttiled-offsets=\"25, 25, 25, 25\" path=\"groupframe.png\"/>");
    EXPECT_EQ(lines[15], "\t<bitmap name=\"vshandle\" path=\"vshandle.png\"/>");
    EXPECT_EQ(lines[16], lines[15]);
    EXPECT_EQ(lines[25], "\t<bitmap name=\"vshandsmall56\" path=\"vshandsmall56.png\"/>");
    EXPECT_EQ(lines[26], "</bitmaps>");
}

TEST_F(DescriptionWriterTest, ControlTagsNameThePlacedControlsAndTheCombos)
{
    struct Case {
        const char* what;
        CUICtrl control;
        bool tagged;
    };
    CUICtrl unplacedKnob = continuous("UnplacedKnob", 0, 0, 0);
    unplacedKnob.nGUIColumn = -1;
    CUICtrl lcdKnob = unplacedKnob;
    setText(lcdKnob.m_cControlNameText, "LcdKnob");
    lcdKnob.uControlTheme[31] = 1;
    CUICtrl hiddenRadio = radio("HiddenRadio", "a,b");
    hiddenRadio.uControlTheme[22] = 0;
    CUICtrl lcdRadio = hiddenRadio;
    setText(lcdRadio.m_cControlNameText, "LcdRadio");
    lcdRadio.uControlTheme[31] = 1;
    CUICtrl typeShit = hiddenRadio;
    setText(typeShit.m_cControlNameText, "TypeShit");
    CUICtrl typeShitLower = hiddenRadio;
    setText(typeShitLower.m_cControlNameText, "typeshit");
    const Case cases[] = {
        {"placed knob", continuous("Knob", 0, 0, 0), true},
        {"knob off the grid", unplacedKnob, false},
        {"knob on the LCD", lcdKnob, true},
        {"placed radio", radio("Radio", "a,b"), true},
        {"radio with word 22 clear", hiddenRadio, false},
        {"radio on the LCD", lcdRadio, true},
        {"unplaced combo", combo("Combo", 7, "a,b"), true},
        {"radio named TypeShit", typeShit, true},
        {"another case of that name", typeShitLower, false},
        {"placed meter", meter("Meter", 0, 0), true},
    };
    std::vector<std::string> expected{"<control-tags>"};
    for (int i = 0; const Case& c : cases) {
        project.m_UIControlList.append(c.control);
        if (c.tagged)
            expected.push_back("\t<control-tag name=\"" + std::string(c.control.cControlName) + "\" tag=\"" +
                               std::to_string(i) + "\"/>");
        ++i;
    }
    expected.insert(expected.end(), kReservedTags.begin(), kReservedTags.end());
    expected.push_back("</control-tags>");
    EXPECT_EQ(writer.writeControlTags(lines), static_cast<int>(expected.size()) - 2);
    EXPECT_EQ(linesOf(lines), expected);
    EXPECT_EQ(project.getControlAt(7)->uControlTheme[22], 0u) << "the project is left as it was";
}

// The whole document read back by an XML reader gives every control's name
// as the project holds it, white space inside the name too.
TEST_F(DescriptionWriterTest, ControlNamesComeBackWholeFromTheDocument)
{
    const char* const names[] = {"Gain", "Two\twords", "Line\nbreak", "Carriage\rreturn", "\"R&D\" <it's>"};
    for (const char* name : names)
        project.m_UIControlList.append(continuous(name, 0, 0, 0));
    const CString text = writer.writeDocument();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(text.GetString(), static_cast<size_t>(text.GetLength()), pugi::parse_default,
                                     pugi::encoding_auto));
    std::vector<std::string> read;
    for (const pugi::xml_node tag : document.child("vstgui-ui-description").child("control-tags").children())
        if (tag.attribute("tag").as_int() < 32768)
            read.push_back(tag.attribute("name").value());
    EXPECT_EQ(read, std::vector<std::string>(std::begin(names), std::end(names)));
}

// XML 1.0 cannot carry NUL or the control characters below the blank other
// than tab, line feed and carriage return: names and captions holding them
// (a project file can give a caption with NULs inside) are written without
// them, so the document still reads, and the control tags name the controls
// as the writer carries them.
TEST_F(DescriptionWriterTest, CharactersXmlCannotCarryAreLeftOut)
{
    const struct {
        CString value;
        const char* carried;
    } cases[] = {
        {CString("Ca\0pt\0\0ion", 11), "Caption"},
        {CString("\x01Gain\x08\x0b\x0c\x1a\x1f"), "Gain"},
        {CString("Keep\t\n\rall \x7f\xc3\xa9"), "Keep\t\n\rall \x7f\xc3\xa9"},
        {CString("\x01&\x02<"), "&<"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Writer::carriedText(c.value), c.carried);
        EXPECT_EQ(Writer::escapeAttribute(c.value), Writer::escapeAttribute(c.carried));
    }

    project.m_UIControlList.append(continuous("\x01Gain\x1f", 0, 0, 0));
    project.m_uControlTheme[31] = 1;  // the assignable-button bar
    project.m_AssignButton1Name = CString("B\0\0" "1\x1a", 5);
    const CString text = writer.writeDocument();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(text.GetString(), static_cast<size_t>(text.GetLength()), pugi::parse_default,
                                     pugi::encoding_auto));
    const pugi::xml_node root = document.child("vstgui-ui-description");
    EXPECT_TRUE(root.find_child_by_attribute("template", "name", "Editor"));
    EXPECT_TRUE(root.child("control-tags").find_child_by_attribute("control-tag", "name", "Gain"));
    const pugi::xml_node buttons = root.find_child_by_attribute("template", "name", "AssignButtons");
    ASSERT_TRUE(buttons);
    EXPECT_TRUE(buttons.find_child_by_attribute("view", "title", "B1"));
}

TEST_F(DescriptionWriterTest, EveryOperationTwiceOnOneArrayGivesTheSameLines)
{
    useEveryGroupKind(project);
    const struct {
        const char* operation;
        std::function<void(CStringArray&)> call;
    } operations[] = {
        {"writeHeader", [&](CStringArray& a) { writer.writeHeader(a); }},
        {"writeFooter", [&](CStringArray& a) { writer.writeFooter(a); }},
        {"writeFonts", [&](CStringArray& a) { writer.writeFonts(a); }},
        {"writeColors", [&](CStringArray& a) { writer.writeColors(a); }},
        {"writeCustom", [&](CStringArray& a) { writer.writeCustom(a, ""); }},
        {"writeBitmaps", [&](CStringArray& a) { writer.writeBitmaps(a); }},
        {"writeControlTags", [&](CStringArray& a) { writer.writeControlTags(a); }},
        {"writeGroupTemplates", [&](CStringArray& a) { writer.writeGroupTemplates(a); }},
        {"writeEditorTemplate", [&](CStringArray& a) { writer.writeEditorTemplate(a); }},
    };
    for (const auto& o : operations) {
        o.call(lines);
        const std::vector<std::string> first = linesOf(lines);
        o.call(lines);
        EXPECT_FALSE(first.empty()) << o.operation;
        EXPECT_EQ(linesOf(lines), first) << o.operation;
    }
}

TEST_F(DescriptionWriterTest, TheHeaderAndFooterFrameTheDocument)
{
    ASSERT_TRUE(writer.writeHeader(lines));
    EXPECT_EQ(linesOf(lines), (std::vector<std::string>{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                                        "<vstgui-ui-description version=\"1\">"}));
    ASSERT_TRUE(writer.writeFooter(lines));
    EXPECT_EQ(linesOf(lines), std::vector<std::string>{"</vstgui-ui-description>"});
}

}  // namespace
