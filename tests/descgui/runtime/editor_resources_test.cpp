// Colours, fonts, bitmaps and settings read from the description.
#include "descgui_test_support.h"

#include "app/quovin_doc.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>

namespace {

using namespace VSTGUI;
using VSTGUI::CBitmap;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;
using velkari::test::description;

class EditorResourcesTest : public velkari::test::EditorTest {};

TEST_F(EditorResourcesTest, ColourReferencesResolveBuiltInThenDocumentThenWhite)
{
    ASSERT_TRUE(load(description("",
                                 "<color name=\"amber\" rgba=\"#ffa028c0\"/>"
                                 "<color name=\"amber\" rgba=\"#000000ff\"/>"
                                 "<color name=\"rgb\" rgba=\"#102030\"/>"
                                 "<color name=\"short\" rgba=\"#ff\"/>"
                                 "<color name=\"empty\" rgba=\"\"/>"
                                 "<color name=\"odd\" rgba=\"#1020304\"/>"
                                 "<color name=\"long\" rgba=\"#1020304050\"/>"
                                 "<color name=\"letters\" rgba=\"#zz2030ff\"/>"
                                 "<color name=\"~ Unknown\" rgba=\"#01020304\"/>"
                                 "<color name=\"~ RedCColor\" rgba=\"#00ff00ff\"/>",
                                 "", "", "", "")));
    struct Case {
        const char* reference;
        CColor expected;
    };
    const Case cases[] = {
        {"", CColor(0, 0, 0, 1)},
        {"~ TransparentCColor", CColor(255, 255, 255, 0)},
        {"~ BlackCColor", kBlackCColor},
        {"~ GreyCColor", CColor(127, 127, 127, 255)},
        {"~ MagentaCColor", CColor(255, 0, 255, 255)},
        {"~ RedCColor", kRedCColor},                    // built-in before the document
        {"~ redccolor", kWhiteCColor},                  // names compare exactly
        {"~ Unknown", CColor(1, 2, 3, 4)},              // "~" not built in: the document's
        {"~ Nowhere", kWhiteCColor},
        {"amber", CColor(255, 160, 40, 192)},           // the first of two
        {"rgb", CColor(16, 32, 48, 255)},               // no alpha pair: 255
        {"short", kWhiteCColor},                        // too short: malformed
        {"empty", kWhiteCColor},
        {"odd", kWhiteCColor},                          // neither 7 nor 9 characters
        {"long", kWhiteCColor},
        {"letters", kWhiteCColor},                      // not hexadecimal
        {"#ff0000ff", kWhiteCColor},                    // literal colours only inside "color"
        {"missing", kWhiteCColor},
    };
    for (const Case& c : cases) {
        const CColor got = editor.resolveColor(c.reference);
        EXPECT_EQ(got, c.expected) << c.reference << ": " << int(got.red) << " " << int(got.green) << " "
                                   << int(got.blue) << " " << int(got.alpha);
    }
    CColor standard;
    EXPECT_TRUE(CVkriVSTEditor::lookupStandardColor("~ CyanCColor", standard));
    EXPECT_EQ(standard, CColor(0, 255, 255, 255));
    EXPECT_FALSE(CVkriVSTEditor::lookupStandardColor("CyanCColor", standard));
}

TEST_F(EditorResourcesTest, HexColoursParseOnlyWholePairsOfDigits)
{
    struct Case {
        const char* text;
        bool ok;
        int r, g, b, a;
    };
    const Case cases[] = {
        {"#0A0b0C0d", true, 10, 11, 12, 13}, {"#ffffff", true, 255, 255, 255, -1}, {"x01020304", true, 1, 2, 3, 4},
        {"#fffff", false, -1, -1, -1, -1},   {"#ff", false, -1, -1, -1, -1},       {"", false, -1, -1, -1, -1},
        {"#ffgfff", false, -1, -1, -1, -1},  {"#ffffff 0", false, -1, -1, -1, -1}, {"#fffffff", false, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int r = -1, g = -1, b = -1, a = -1;
        EXPECT_EQ(CVkriVSTEditor::parseHexColor(c.text, r, g, b, a), c.ok) << c.text;
        EXPECT_EQ(r, c.r) << c.text;
        EXPECT_EQ(g, c.g) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(a, c.a) << c.text;
    }
    int r = 0, g = 0, b = 0, a = 0;
    EXPECT_FALSE(CVkriVSTEditor::parseHexColor(nullptr, r, g, b, a));
}

TEST_F(EditorResourcesTest, WindowsColoursBecomeRgbaTextAndNewColoursWhenNeeded)
{
    struct Case {
        std::uint32_t colorRef;
        const char* text;
    };
    for (const Case& c : {Case{0x00010203u, "#030201ff"}, Case{0x00FFFFFFu, "#FFFFFFff"},
                          Case{0x000000FFu, "#FF0000ff"}, Case{0x00A0B0C0u, "#C0B0A0ff"}, Case{0u, "#000000ff"}})
        EXPECT_EQ(CVkriVSTEditor::colorRefToHex(c.colorRef), c.text);
    EXPECT_EQ(CVkriVSTEditor::colorRefOf(CColor(3, 2, 1, 9)), 0x00010203u);

    ASSERT_TRUE(load(description("", "<color name=\"amber\" rgba=\"#ffa028ff\"/>", "", "", "", "")));
    EXPECT_FALSE(editor.ensureColor("", 0));
    EXPECT_TRUE(editor.ensureColor("amber", 0x000000FF));
    EXPECT_TRUE(editor.ensureColor("~ RedCColor", 0));
    EXPECT_STREQ(doc().colorNameAt(1), nullptr);
    EXPECT_TRUE(editor.ensureColor("teal", 0x00808000));
    EXPECT_STREQ(doc().getColorAttribute("teal", "rgba"), "#008080ff");
    EXPECT_EQ(editor.resolveColor("teal"), CColor(0, 128, 128, 255));

    CVkriVSTEditor noColours;
    ASSERT_TRUE(velkari::test::loadText(noColours.getDocument(), "<vstgui-ui-description version=\"1\"/>"));
    EXPECT_FALSE(noColours.ensureColor("teal", 0));
}

TEST_F(EditorResourcesTest, PointsAndNinePartOffsetsReadWholeTextsOrNothing)
{
    struct Point {
        const char* text;
        CPoint expected;
    };
    for (const Point& c : {Point{"12, 30", CPoint(12, 30)}, Point{"12,30", CPoint(12, 30)},
                           Point{" 7 ,  -8", CPoint(7, -8)}, Point{"1.9, 2.9", CPoint(1, 2)},
                           Point{"75 ,85", CPoint(75, 85)}, Point{"40", CPoint(0, 0)}, Point{", 4", CPoint(0, 0)},
                           Point{"", CPoint(0, 0)}, Point{"a, b", CPoint(0, 0)}})
        EXPECT_EQ(CVkriVSTEditor::parsePointText(c.text), c.expected) << c.text;

    struct Offsets {
        const char* text;
        bool ok;
        double l, t, r, b;
    };
    for (const Offsets& c : {Offsets{"25, 25, 25, 25", true, 25, 25, 25, 25},
                             Offsets{"150, 160, 150.5, 160", true, 150, 160, 150.5, 160},
                             Offsets{"1,2,3,", true, 1, 2, 3, 0}, Offsets{"1, 2, 3", false, 0, 0, 0, 0},
                             Offsets{"1,,3,4", false, 0, 0, 0, 0}, Offsets{",1,2,3", false, 0, 0, 0, 0},
                             Offsets{"", false, 0, 0, 0, 0}}) {
        double l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(CVkriVSTEditor::parseNinePartOffsets(c.text, l, t, r, b), c.ok) << c.text;
        EXPECT_EQ(l, c.l) << c.text;
        EXPECT_EQ(t, c.t) << c.text;
        EXPECT_EQ(r, c.r) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
    }
    EXPECT_EQ(CVkriVSTEditor::makeOriginText(12, 30.5), "12, 30.5");
    EXPECT_EQ(CVkriVSTEditor::makeOriginText(1.0 / 3.0, -2), "0.333333, -2");
}

TEST_F(EditorResourcesTest, FontsResolveByNameWithTheirSizeAndStyle)
{
    ASSERT_TRUE(load(description("<font name=\"Title\" font-name=\"DejaVu Serif\" size=\"14\" bold=\"true\" "
                                 "italic=\"false\" underline=\"true\"/>"
                                 "<font name=\"~ NormalFontBig\"/>"
                                 "<font name=\"Faceless\" size=\"9\"/>",
                                 "", "", "", "", "")));
    struct Builtin {
        const char* name;
        CFontRef font;
    };
    for (const Builtin& c : {Builtin{"~ SystemFont", kSystemFont}, Builtin{"~ NormalFontVeryBig", kNormalFontVeryBig},
                             Builtin{"~ NormalFontBig", kNormalFontBig}, Builtin{"~ NormalFont", kNormalFont},
                             Builtin{"~ NormalFontSmall", kNormalFontSmall},
                             Builtin{"~ NormalFontSmaller", kNormalFontSmaller},
                             Builtin{"~ NormalFontVerySmall", kNormalFontVerySmall},
                             Builtin{"~ SymbolFont", kSymbolFont}, Builtin{"~ normalfont", nullptr},
                             Builtin{"NormalFont", nullptr}, Builtin{"~ NormalFontSmallest", nullptr}})
        EXPECT_EQ(CVkriVSTEditor::findStandardFont(c.name), c.font) << c.name;

    struct Made {
        const char* reference;
        int size;
        bool bold, italic, strike, underline;
        const char* face;
        int32 style;
    };
    const Made made[] = {
        {"Title", 11, false, true, false, false, "DejaVu Serif", kItalicFace},
        {"Title", 20, true, true, true, true, "DejaVu Serif",
         kBoldFace | kItalicFace | kStrikethroughFace | kUnderlineFace},
        {"~ NormalFontSmall", 7, true, false, false, false, "Arial", kBoldFace},
        {"~ NormalFontBig", 16, false, false, false, true, "Arial", kUnderlineFace},
    };
    for (const Made& m : made) {
        CFontDesc* font = editor.createFontDesc(m.reference, m.size, m.bold, m.italic, m.strike, m.underline);
        ASSERT_NE(font, nullptr) << m.reference;
        EXPECT_EQ(font->getName(), m.face);
        EXPECT_EQ(font->getSize(), m.size);
        EXPECT_EQ(font->getStyle(), m.style);
        font->forget();
    }
    EXPECT_EQ(editor.createFontDesc("Faceless", 9, false, false, false, false), nullptr);
    EXPECT_EQ(editor.createFontDesc("missing", 9, false, false, false, false), nullptr);
    // The shared built-in font keeps its own size and style.
    EXPECT_EQ(kNormalFontSmall->getSize(), 11);
    EXPECT_EQ(kNormalFontSmall->getStyle(), kNormalFace);

    CFontDesc* title = editor.createFontFromElement(doc().findFont("Title"));
    EXPECT_EQ(title->getName(), "DejaVu Serif");
    EXPECT_EQ(title->getSize(), 14);
    EXPECT_EQ(title->getStyle(), kBoldFace | kUnderlineFace);
    title->forget();
    EXPECT_EQ(editor.createFontFromElement(doc().findFont("~ NormalFontBig")), kNormalFontBig);
    kNormalFontBig->forget();
    EXPECT_EQ(editor.createFontFromElement(pugi::xml_node()), kNormalFont);
    kNormalFont->forget();
}

TEST_F(EditorResourcesTest, BitmapsLoadFromTheProgramsImagesAsPlainOrNinePart)
{
    ASSERT_TRUE(load(description(
        "", "", "",
        "<bitmap name=\"knob\" path=\"knob.png\"/>"
        "<bitmap name=\"frame\" path=\"groupframe.png\" nineparttiled-offsets=\"25, 25, 25, 25\"/>"
        "<bitmap name=\"broken\" path=\"groupframe.png\" nineparttiled-offsets=\"25, 25, 25\"/>"
        "<bitmap name=\"absent\" path=\"no-such-image.png\"/>",
        "",
        "<template name=\"Editor\" bitmap=\"old\"><view class=\"CView\" bitmap=\"knob\" "
        "off-bitmap=\"frame\"/></template>")));
    const pugi::xml_node view = doc().childViewAt(doc().findTemplate("Editor"), 0);

    CBitmap* knob = editor.loadBitmapForAttribute(view, "bitmap");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->getWidth(), 42);
    EXPECT_EQ(knob->getHeight(), 42 * 80);
    EXPECT_EQ(dynamic_cast<CNinePartTiledBitmap*>(knob), nullptr);
    knob->forget();
    CBitmap* frameBitmap = editor.loadBitmapForAttribute(view, "off-bitmap");
    auto* nine = dynamic_cast<CNinePartTiledBitmap*>(frameBitmap);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getPartOffsets().left, 25);
    frameBitmap->forget();
    // Malformed offsets still make a nine-part bitmap, with edges of 0.
    CBitmap* broken = editor.loadNamedBitmap("broken");
    ASSERT_NE(dynamic_cast<CNinePartTiledBitmap*>(broken), nullptr);
    EXPECT_EQ(static_cast<CNinePartTiledBitmap*>(broken)->getPartOffsets().right, 0);
    broken->forget();
    EXPECT_EQ(editor.loadNamedBitmap("absent"), nullptr);
    EXPECT_EQ(editor.loadBitmapForAttribute(view, "missing"), nullptr);

    // The frame's background by name, written into the template it shows;
    // "none" takes it away.
    editor.setViewNode(frame, doc().findTemplate("Editor"));
    EXPECT_TRUE(editor.setBackgroundBitmap("frame"));
    ASSERT_NE(frame->getBackground(), nullptr);
    EXPECT_EQ(doc().getTemplateAttribute("Editor", "bitmap"), std::string("frame"));
    EXPECT_FALSE(editor.setBackgroundBitmap("missing"));
    EXPECT_NE(frame->getBackground(), nullptr);
    EXPECT_TRUE(editor.setBackgroundBitmap("none"));
    EXPECT_EQ(frame->getBackground(), nullptr);
    EXPECT_EQ(doc().getTemplateAttribute("Editor", "bitmap"), std::string());
    // A view without element changes on screen only.
    auto* loose = new CViewContainer(CRect(0, 0, 10, 10));
    frame->addView(loose);
    EXPECT_TRUE(editor.setBackgroundBitmap("knob", loose));
    EXPECT_NE(loose->getBackground(), nullptr);
    EXPECT_EQ(doc().getTemplateAttribute("Editor", "bitmap"), std::string());
}

TEST_F(EditorResourcesTest, ImagesTheProgramLacksComeFromTheLoadedPlugInsModule)
{
    // The module gives an image of its own and one the program has too.
    static const HMODULE kModule = reinterpret_cast<HMODULE>(0xb17a);
    velkari::ui::registerModuleResources(kModule, [](const std::string& type, const std::string& name)
                                                      -> std::optional<std::vector<char>> {
        if (type != "PNG" || (name != "only-in-module.png" && name != "knob.png"))
            return std::nullopt;
        return velkari::test::pngOfSize(17, 23, Qt::magenta);
    });
    ASSERT_TRUE(load(description("", "", "",
                                 "<bitmap name=\"own\" path=\"only-in-module.png\"/>"
                                 "<bitmap name=\"knob\" path=\"knob.png\"/>"
                                 "<bitmap name=\"framed\" path=\"only-in-module.png\" "
                                 "nineparttiled-offsets=\"2, 3, 4, 5\"/>",
                                 "", "<template name=\"Editor\" size=\"10, 10\"/>")));

    // No plug-in loaded: only the program's images.
    g_hCurrentPlugInModule = nullptr;
    EXPECT_EQ(editor.loadNamedBitmap("own"), nullptr);
    EXPECT_FALSE(CVkriVSTEditor::findPngResource("only-in-module.png"));
    EXPECT_TRUE(CVkriVSTEditor::findPngResource("knob.png"));

    g_hCurrentPlugInModule = kModule;
    EXPECT_TRUE(CVkriVSTEditor::findPngResource("only-in-module.png"));
    EXPECT_FALSE(CVkriVSTEditor::findPngResource("nowhere.png"));
    CBitmap* own = editor.loadNamedBitmap("own");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getWidth(), 17);
    EXPECT_EQ(own->getHeight(), 23);
    own->forget();
    CBitmap* framed = editor.loadNamedBitmap("framed");
    ASSERT_NE(dynamic_cast<CNinePartTiledBitmap*>(framed), nullptr);
    EXPECT_EQ(framed->getWidth(), 17);
    EXPECT_EQ(static_cast<CNinePartTiledBitmap*>(framed)->getPartOffsets().bottom, 5);
    framed->forget();
    // The program's own image comes first.
    CBitmap* knob = editor.loadNamedBitmap("knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->getWidth(), 42);
    knob->forget();

    g_hCurrentPlugInModule = nullptr;
    velkari::ui::unregisterModuleResources(kModule);
}

TEST_F(EditorResourcesTest, SettingsReadWithTheirDefaults)
{
    ASSERT_TRUE(load(description("", "", "<attributes VKRIGridSize=\"5\"/>", "", "", "")));
    EXPECT_EQ(editor.getKnobAction(), 3);
    EXPECT_TRUE(editor.getAutosizeKnobs());
    EXPECT_EQ(doc().getCustomSection().select_nodes("attributes").size(), 1u);
    EXPECT_EQ(editor.getDefaultLabelColor(), "~ BlackCColor");
    EXPECT_STREQ(doc().findCustomAttribute("default-blurb-color"), "~ BlackCColor");
    doc().setCustomAttribute("default-blurb-color", "amber");
    EXPECT_EQ(editor.getDefaultLabelColor(), "amber");
    doc().setCustomAttribute("KnobAction", "1");
    doc().setCustomAttribute("VKRIAutosizeKnobs", "TRUE");
    EXPECT_EQ(editor.getKnobAction(), 1);
    EXPECT_FALSE(editor.getAutosizeKnobs());
}

}  // namespace
