// The description document: lookups that walk every root and section and
// take the first match, edits that append and never reorder, the custom
// section's settings and records, and loading and saving.
#include "descgui_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using velkari::test::attr;
using velkari::test::attributesOf;
using velkari::test::description;
using velkari::test::loadText;

CUidescDocument loaded(const std::string& text)
{
    CUidescDocument d;
    EXPECT_TRUE(loadText(d, text));
    return d;
}

const std::string kTemplates =
    "<template name=\"Editor\" size=\"400, 300\"><view class=\"CTextLabel\"/><view class=\"CViewContainer\" "
    "template=\"A\"/></template>"
    "<template name=\"A\"><view class=\"CAnimKnob\"/><view class=\"CViewContainer\" name=\"first\"/>"
    "<view class=\"CView\"/><view class=\"CViewContainer\" name=\"second\"/></template>"
    "<template name=\"Off Screen View 1\"/>"
    "<template name=\"My Off Screen View\"/>"
    "<template/>"
    "<template name=\"A\" size=\"9, 9\"/>";

TEST(UidescDocumentTest, TemplatesAreFoundByNameFirstMatchFirst)
{
    const CUidescDocument d = loaded(description("", "", "", "", "", kTemplates));
    int count = -1;
    const pugi::xml_node a = d.getTemplate("A", &count);
    ASSERT_TRUE(a);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(attr(a, "size"), "");  // the second "A" is never found
    EXPECT_TRUE(d.hasTemplate("Editor"));
    EXPECT_FALSE(d.hasTemplate("editor"));
    d.getTemplate("missing", &count);
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(d.getTemplateAttribute("Editor", "size"), "400, 300");
    EXPECT_STREQ(d.getTemplateAttribute("Editor", "missing"), "");
    EXPECT_STREQ(d.getTemplateAttribute("missing", "size"), "");
    EXPECT_EQ(d.countTemplatesWithPrefix("Off Screen View "), 1);
    EXPECT_EQ(d.countTemplatesWithPrefix("A"), 2);

    std::vector<std::string> names;
    EXPECT_TRUE(d.listTemplateNames(names, ""));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "My Off Screen View", "", "A"}));
    names.clear();
    d.listTemplateNames(names, "A");
    EXPECT_EQ(names, (std::vector<std::string>{"My Off Screen View", ""}));

    // Views by index, past the end and negative: none.
    std::unique_ptr<CUidescViewInfo> info(d.getTemplateViewInfo("A", 2));
    ASSERT_TRUE(info);
    EXPECT_EQ(attr(info->node, "class"), "CView");
    EXPECT_EQ(d.getTemplateViewInfo("A", 4), nullptr);
    EXPECT_EQ(d.getTemplateViewInfo("missing", 0), nullptr);
    EXPECT_EQ(d.countChildViews(a), 4);
    EXPECT_FALSE(d.childViewAt(a, -1));
    EXPECT_EQ(attr(d.viewAt(a, 3), "name"), "second");
    EXPECT_EQ(attr(d.childContainerAt(a, 0), "name"), "first");
    EXPECT_EQ(attr(d.childContainerAt(a, 2), "name"), "second");
    EXPECT_FALSE(d.childContainerAt(a, 4));
}

TEST(UidescDocumentTest, LookupsWalkEveryRootAndEverySectionOfTheName)
{
    const std::string text =
        "<vstgui-ui-description version=\"1\"><bitmaps><bitmap name=\"a\" path=\"a1.png\"/></bitmaps>"
        "<bitmaps><bitmap name=\"b\" path=\"b.png\"/><bitmap name=\"a\" path=\"a2.png\"/></bitmaps>"
        "<control-tags/></vstgui-ui-description>"
        "<vstgui-ui-description version=\"1\"><bitmaps><bitmap name=\"c\" path=\"c.png\"/></bitmaps>"
        "<control-tags/><template name=\"T\"/></vstgui-ui-description>";
    CUidescDocument d = loaded(text);
    EXPECT_STREQ(d.getBitmapAttribute("a", "path"), "a1.png");
    EXPECT_STREQ(d.getBitmapAttribute("c", "path"), "c.png");
    EXPECT_TRUE(d.hasTemplate("T"));
    // Positions count across sections and roots.
    EXPECT_STREQ(d.bitmapNameAt(2), "a");
    EXPECT_STREQ(d.bitmapNameAt(3), "c");
    EXPECT_EQ(d.bitmapNameAt(4), nullptr);
    EXPECT_EQ(d.bitmapNameAt(-1), nullptr);
    // A new bitmap goes into the first section; a control tag into the
    // first control-tags element of every root.
    EXPECT_TRUE(d.addBitmap("new", "new.png"));
    EXPECT_STREQ(d.bitmapNameAt(1), "new");
    EXPECT_TRUE(d.addControlTag("X", "7"));
    EXPECT_EQ(d.indexOfControlTag("X"), 0);
    EXPECT_STREQ(d.controlTagNameAt(1), "X");
    EXPECT_EQ(d.controlTagNameAt(2), nullptr);
}

TEST(UidescDocumentTest, BitmapsKeepTheirTypeAndNinePartOffsets)
{
    CUidescDocument d = loaded(description(
        "", "", "", "<bitmap name=\"k\" path=\"k.png\" vkritype=\"knob\"/><bitmap name=\"e\" vkritype=\"\"/>"
                    "<bitmap name=\"h\" vkritype=\"vsliderhand\"/><bitmap name=\"k2\" vkritype=\"knob\"/>",
        "", ""));
    struct Case {
        const char* name;
        const char* type;
    };
    for (const Case& c : {Case{"k", "knob"}, Case{"e", "n/a"}, Case{"missing", "n/a"}, Case{"h", "vsliderhand"}})
        EXPECT_STREQ(d.getBitmapType(c.name), c.type) << c.name;
    EXPECT_TRUE(d.setBitmapType("e", "userimage"));
    EXPECT_STREQ(d.getBitmapType("e"), "userimage");
    EXPECT_FALSE(d.setBitmapType("missing", "knob"));

    // Every knob, one after the other from cursor 0.
    int cursor = 0;
    std::vector<std::string> knobs;
    while (const char* name = d.nextBitmapOfType(cursor, "knob"))
        knobs.push_back(name);
    EXPECT_EQ(knobs, (std::vector<std::string>{"k", "k2"}));
    EXPECT_EQ(cursor, 4);

    EXPECT_FALSE(d.isNinePartBitmap("k"));
    EXPECT_TRUE(d.setNinePartOffsets("k", true, "1, 2, 3, 4"));
    EXPECT_TRUE(d.setNinePartOffsets("k", true, "25, 25, 25, 25"));
    EXPECT_TRUE(d.isNinePartBitmap("k"));
    EXPECT_EQ(attributesOf(d.findBitmap("k")), "name=k path=k.png vkritype=knob nineparttiled-offsets=25, 25, 25, 25");
    EXPECT_TRUE(d.setNinePartOffsets("k", false, ""));
    EXPECT_FALSE(d.isNinePartBitmap("k"));
    EXPECT_FALSE(d.setNinePartOffsets("missing", true, "1, 1, 1, 1"));
    EXPECT_TRUE(d.setNinePartOffsets("e", true, ""));
    EXPECT_FALSE(d.isNinePartBitmap("e"));
}

TEST(UidescDocumentTest, FontsAndColoursAreAppendedInTheFormatsOrder)
{
    CUidescDocument d = loaded(description("<font name=\"Title\" font-name=\"Arial\" size=\"14\"/>",
                                           "<color name=\"amber\" rgba=\"#ffa028ff\"/>", "", "", "", ""));
    const pugi::xml_node font = d.addFont("Label", "", "10", "true", "false");
    ASSERT_TRUE(font);
    EXPECT_EQ(attributesOf(font), "bold=true font-name=Label italic=false name=Label size=10");
    EXPECT_EQ(attributesOf(d.addFont("Value", "Courier", "9", "false", "true")),
              "bold=false font-name=Courier italic=true name=Value size=9");
    EXPECT_STREQ(d.fontNameAt(1), "Label");
    EXPECT_STREQ(d.getFontAttribute("Title", "size"), "14");
    EXPECT_TRUE(d.setFontAttribute("Title", "underline", "true"));
    EXPECT_STREQ(d.getFontAttribute("Title", "underline"), "true");
    EXPECT_FALSE(d.setFontAttribute("missing", "size", "1"));
    EXPECT_TRUE(d.removeFont("Label"));
    EXPECT_FALSE(d.removeFont("Label"));
    EXPECT_STREQ(d.fontNameAt(1), "Value");

    EXPECT_TRUE(d.addColor("cyan", "#00ffffff"));
    EXPECT_TRUE(d.hasColor("cyan"));
    EXPECT_STREQ(d.colorNameAt(1), "cyan");
    EXPECT_STREQ(d.getColorAttribute("amber", "rgba"), "#ffa028ff");
    EXPECT_EQ(attributesOf(d.findColor("cyan")), "name=cyan rgba=#00ffffff");

    // Without their sections nothing can be added.
    CUidescDocument bare = loaded("<vstgui-ui-description version=\"1\"/>");
    EXPECT_FALSE(bare.addFont("f", "", "1", "false", "false"));
    EXPECT_FALSE(bare.addColor("c", "#000000ff"));
    EXPECT_FALSE(bare.addBitmap("b", "b.png"));
    EXPECT_TRUE(bare.addControlTag("t", "1"));
    EXPECT_FALSE(bare.hasControlTag("t"));
}

TEST(UidescDocumentTest, ControlTagsKeepTheirFirstNumberAndAreFoundByTextualTag)
{
    CUidescDocument d = loaded(description("", "", "", "",
                                           "<control-tag name=\"Gain\" tag=\"05\"/><control-tag name=\"Cut\" "
                                           "tag=\"5\"/>",
                                           ""));
    EXPECT_EQ(d.tagToIndex(5), 1);
    EXPECT_EQ(d.tagToIndex(6), -1);
    EXPECT_TRUE(d.addControlTag("Gain", "9"));
    EXPECT_STREQ(d.getControlTagAttribute("Gain", "tag"), "05");
    EXPECT_TRUE(d.addControlTag("Res", "9"));
    EXPECT_EQ(d.indexOfControlTag("Res"), 2);
    EXPECT_EQ(d.indexOfControlTag("res"), -1);
    EXPECT_EQ(d.tagToIndex(9), 2);

    for (int i = 0; i < 42; ++i)
        d.addControlTag(("T" + std::to_string(i)).c_str(), std::to_string(100 + i).c_str());
    ASSERT_STREQ(d.controlTagNameAt(44), "T41");
    d.removeAllControlTags();
    EXPECT_EQ(d.controlTagNameAt(0), nullptr);
    EXPECT_TRUE(d.getRoot().child("control-tags"));
}

TEST(UidescDocumentTest, UserTemplatesCountByTypeButAreFoundByNameWhateverTheirType)
{
    CUidescDocument d = loaded(description(
        "", "", "<template name=\"Mine\" vkritemplate-type=\"VkriUserTemplate\"><view/><view/></template>"
                "<template name=\"Untyped\"/>"
                "<template name=\"Other\" vkritemplate-type=\"VkriUserTemplate\"/>",
        "", "", ""));
    EXPECT_EQ(d.countUserTemplates(), 2);
    EXPECT_STREQ(d.userTemplateNameAt(1), "Other");
    EXPECT_EQ(d.userTemplateNameAt(2), nullptr);
    EXPECT_TRUE(d.hasUserTemplate("Untyped"));
    EXPECT_FALSE(d.hasTemplate("Mine"));
    int count = 0;
    EXPECT_TRUE(d.getUserTemplate("Mine", &count));
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(d.getUserTemplate("missing", &count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(d.renameUserTemplate("Untyped", "Renamed"));
    EXPECT_TRUE(d.findUserTemplate("Renamed"));
    EXPECT_FALSE(d.renameUserTemplate("Untyped", "Again"));
}

TEST(UidescDocumentTest, CustomSettingsAreReadFromTheFirstNonEmptyHolderAndWrittenThere)
{
    CUidescDocument d = loaded(description(
        "", "", "<attributes VKRIGridSize=\"\" KnobAction=\"1\"/><attributes VKRIGridSize=\"10\"/>", "", "", ""));
    pugi::xml_node holder;
    EXPECT_STREQ(d.getCustomAttribute("VKRIGridSize", &holder), "10");
    EXPECT_EQ(attributesOf(holder), "VKRIGridSize=10");
    EXPECT_EQ(d.findCustomAttribute("VKRIShowGrid"), nullptr);
    EXPECT_EQ(d.getCustomAttribute("VKRIShowGrid", &holder), nullptr);
    EXPECT_FALSE(holder);

    EXPECT_TRUE(d.setCustomAttribute("VKRIGridSize", "20"));
    EXPECT_STREQ(d.findCustomAttribute("VKRIGridSize"), "20");
    EXPECT_EQ(attributesOf(d.getCustomSection().first_child()), "VKRIGridSize= KnobAction=1");
    // A new key gets an element of its own, at the end.
    EXPECT_TRUE(d.setCustomAttribute("VKRIShowGrid", "true"));
    EXPECT_TRUE(d.setCustomAttribute("VKRIAutosize", "false"));
    EXPECT_EQ(attributesOf(d.getCustomSection().last_child()), "VKRIAutosize=false");
    EXPECT_EQ(d.getCustomSection().select_nodes("attributes").size(), 4u);

    CUidescDocument bare = loaded("<vstgui-ui-description version=\"1\"><fonts/></vstgui-ui-description>");
    EXPECT_FALSE(bare.setCustomAttribute("VKRIGridSize", "5"));
    EXPECT_EQ(bare.getRoot().select_nodes("*").size(), 1u);
}

TEST(UidescDocumentTest, RegistryRecordsAreAddedPairedReadAndRemovedTogether)
{
    CUidescDocument d = loaded("<vstgui-ui-description version=\"1\"><custom/><custom/></vstgui-ui-description>");
    EXPECT_TRUE(d.addCustomRecord("vkri-template-name", "KG 0"));
    EXPECT_EQ(d.getRoot().select_nodes("custom/attributes").size(), 2u);
    EXPECT_TRUE(d.setCustomRecordValue("vkri-template-name", "KG 0", "vkritemplate-type", "knobgroup"));
    EXPECT_FALSE(d.setCustomRecordValue("vkri-template-name", "missing", "vkritemplate-type", "x"));
    EXPECT_STREQ(d.getCustomRecordValue("vkri-template-name", "KG 0", "vkritemplate-type"), "knobgroup");
    EXPECT_STREQ(d.getCustomRecordValue("vkri-template-name", "KG 0", "missing"), "");
    EXPECT_STREQ(d.getCustomRecordValue("vkri-template-name", "missing", "vkritemplate-type"), "");
    d.addCustomRecord("vkri-label-subcontroller", "LCDControllerIndexCount");
    d.addCustomRecord("vkri-template-name", "KG 1");
    d.removeCustomRecords("vkri-template-name");
    EXPECT_EQ(d.getRoot().select_nodes("custom/attributes").size(), 2u);
    EXPECT_STREQ(d.findCustomAttribute("vkri-label-subcontroller"), "LCDControllerIndexCount");
}

TEST(UidescDocumentTest, AttributesAreSetInPlaceOrAppendedAndReadEmptyWhenMissing)
{
    CUidescDocument d = loaded("<vstgui-ui-description version=\"1\"><template name=\"T\" b=\"1\"/>"
                               "</vstgui-ui-description>");
    pugi::xml_node t = d.findTemplate("T");
    EXPECT_TRUE(CUidescDocument::setAttribute(t, "b", "2"));
    EXPECT_TRUE(CUidescDocument::setAttribute(t, "a", "3"));
    EXPECT_TRUE(CUidescDocument::appendAttribute(t, "b", "4"));
    EXPECT_EQ(attributesOf(t), "name=T b=2 a=3 b=4");
    EXPECT_STREQ(CUidescDocument::getAttribute(t, "b"), "2");
    EXPECT_STREQ(CUidescDocument::getAttribute(t, "missing"), "");
    EXPECT_STREQ(CUidescDocument::getAttribute(pugi::xml_node(), "b"), "");
    EXPECT_FALSE(CUidescDocument::setAttribute(pugi::xml_node(), "b", "1"));
}

TEST(UidescDocumentTest, LoadAndSaveKeepOrderAndWriteTabIndentation)
{
    const fs::path folder = velkari::test::testRoot();
    const fs::path source = folder / "in.uidesc";
    const fs::path saved = folder / "out.uidesc";
    // pugixml's own layout: its declaration, a tab per level, " />".
    const std::string text = "<?xml version=\"1.0\"?>\n"
                             "<vstgui-ui-description version=\"1\">\n"
                             "\t<fonts />\n"
                             "\t<colors>\n"
                             "\t\t<color rgba=\"#ffffffff\" name=\"z\" />\n"
                             "\t\t<color name=\"a\" rgba=\"#000000ff\" />\n"
                             "\t</colors>\n"
                             "\t<custom>\n"
                             "\t\t<attributes VKRIGridSize=\"5\" KnobAction=\"3\" />\n"
                             "\t</custom>\n"
                             "\t<template size=\"10, 10\" name=\"Editor\">\n"
                             "\t\t<view title=\"a &amp; b &lt; c\" class=\"CTextLabel\" />\n"
                             "\t</template>\n"
                             "</vstgui-ui-description>\n";
    std::ofstream(source, std::ios::binary) << text;
    CUidescDocument d;
    ASSERT_TRUE(d.loadFile(source.c_str()));
    EXPECT_STREQ(d.childViewAt(d.findTemplate("Editor"), 0).attribute("title").value(), "a & b < c");
    ASSERT_TRUE(d.saveFile(saved.c_str()));
    EXPECT_EQ(velkari::test::readFile(saved), text);

    // An edit appends; nothing moves.
    d.addColor("m", "#ff00ffff");
    d.setCustomAttribute("KnobAction", "1");
    ASSERT_TRUE(d.saveFile(saved.c_str()));
    const std::string edited = velkari::test::readFile(saved);
    EXPECT_NE(edited.find("\t\t<color name=\"a\" rgba=\"#000000ff\" />\n\t\t<color name=\"m\" rgba=\"#ff00ffff\" />"),
              std::string::npos);
    EXPECT_NE(edited.find("<attributes VKRIGridSize=\"5\" KnobAction=\"1\" />"), std::string::npos);

    // A declaration of the file's own gives way to pugixml's.
    std::ofstream(source, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><vstgui-ui-description version=\"1\"/>";
    ASSERT_TRUE(d.loadFile(source.c_str()));
    ASSERT_TRUE(d.saveFile(saved.c_str()));
    EXPECT_EQ(velkari::test::readFile(saved), "<?xml version=\"1.0\"?>\n<vstgui-ui-description version=\"1\" />\n");

    // A file that is not XML fails and leaves nothing of the old content.
    std::ofstream(source, std::ios::binary) << "<vstgui-ui-description><unclosed>";
    EXPECT_FALSE(d.loadFile(source.c_str()));
    EXPECT_FALSE(d.getRoot());
    EXPECT_FALSE(d.loadFile((folder / "missing.uidesc").c_str()));
    // Saving into a folder that does not exist fails.
    EXPECT_FALSE(d.saveFile((folder / "no" / "such" / "x.uidesc").c_str()));
}

// The plain grey editor of a new project's description designs no GUI; a
// view in it, or a background picture, does.
TEST(UidescDocumentTest, AnEditorWithNoViewAndNoPictureDesignsNoGUI)
{
    struct Case {
        const char* what;
        const char* text;
        bool designsNothing;
    };
    const Case cases[] = {
        {"the plain editor",
         "<vstgui-ui-description version=\"1\"><template bitmap=\"\" class=\"CViewContainer\" name=\"Editor\" "
         "size=\"800, 500\"/></vstgui-ui-description>",
         true},
        {"no editor at all", "<vstgui-ui-description version=\"1\"><template name=\"Other\"/></vstgui-ui-description>",
         true},
        {"a knob in the editor",
         "<vstgui-ui-description version=\"1\"><template bitmap=\"\" name=\"Editor\"><view class=\"CAnimKnob\"/>"
         "</template></vstgui-ui-description>",
         false},
        {"a background picture",
         "<vstgui-ui-description version=\"1\"><template bitmap=\"back\" name=\"Editor\"/></vstgui-ui-description>",
         false},
        {"views only in another template",
         "<vstgui-ui-description version=\"1\"><template name=\"Other\"><view class=\"CAnimKnob\"/></template>"
         "<template name=\"Editor\"/></vstgui-ui-description>",
         true},
    };
    for (const Case& c : cases) {
        CUidescDocument d;
        ASSERT_TRUE(d.loadBuffer(c.text, std::strlen(c.text))) << c.what;
        EXPECT_EQ(d.designsNoEditor(), c.designsNothing) << c.what;
    }
}

}  // namespace
