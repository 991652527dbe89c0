// The bitmap entries and the shown template's picture and colour as the
// designer's picture pages reach them: positions, types, added paths and
// nine-part offsets written from numbers.
#include "descgui_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkari::test::attr;
using velkari::test::description;

class BitmapAccessorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load(description(
            "", "", "",
            "<bitmap name=\"knob\" path=\"knob.png\" vkritype=\"knob\"/>"
            "<bitmap name=\"back\" path=\"back.png\" nineparttiled-offsets=\"1, 1, 1, 1\"/>",
            "",
            "<template name=\"Editor\" size=\"40, 30\"/>"
            "<template name=\"Blank\" size=\"40, 30\" bitmap=\"\" background-color=\"\"/>"
            "<template name=\"Dressed\" size=\"40, 30\" bitmap=\"back\" background-color=\"~ GreyCColor\"/>")));
    }
    bool load(const std::string& text) { return editor.loadDocumentBuffer(text.data(), text.size()); }
    pugi::xml_node bitmap(const char* name) { return editor.getDocument().findBitmap(name); }
    static std::string text(const char* value) { return value ? value : "<none>"; }

    CVkriVSTEditor editor;
};

TEST_F(BitmapAccessorsTest, TheShownTemplatesPictureAndColourAreNoneWhenEmptyOrMissing)
{
    const struct {
        const char* templateName;
        const char* bitmap;
        const char* color;
    } kCases[] = {
        {"Editor", "<none>", "<none>"},
        {"Blank", "<none>", "<none>"},
        {"Dressed", "back", "~ GreyCColor"},
        {"Missing", "<none>", "<none>"},
    };
    for (const auto& c : kCases) {
        editor.setTemplateName(c.templateName);
        EXPECT_EQ(text(editor.getTemplateBitmap()), c.bitmap) << c.templateName;
        EXPECT_EQ(text(editor.getTemplateBackgroundColor()), c.color) << c.templateName;
    }
}

TEST_F(BitmapAccessorsTest, BitmapNamesByPositionEndAfterTheLast)
{
    const struct {
        int index;
        const char* name;
    } kCases[] = {{0, "knob"}, {1, "back"}, {2, "<none>"}, {-1, "<none>"}, {1000, "<none>"}};
    for (const auto& c : kCases)
        EXPECT_EQ(text(editor.getBitmapNameAt(c.index)), c.name) << c.index;
}

TEST_F(BitmapAccessorsTest, TypesAreReadAndSetOnTheNamedBitmap)
{
    EXPECT_STREQ(editor.getBitmapType("knob"), "knob");
    EXPECT_STREQ(editor.getBitmapType("back"), "n/a");
    EXPECT_STREQ(editor.getBitmapType("missing"), "n/a");
    EXPECT_TRUE(editor.setBitmapType("back", "background"));
    EXPECT_STREQ(editor.getBitmapType("back"), "background");
    EXPECT_EQ(velkari::test::attributesOf(bitmap("back")),
              "name=back path=back.png nineparttiled-offsets=1, 1, 1, 1 vkritype=background");
    EXPECT_FALSE(editor.setBitmapType("missing", "knob"));
    EXPECT_FALSE(bitmap("missing"));
}

TEST_F(BitmapAccessorsTest, AnAddedPathIsAlwaysANewBitmapAndLookupsKeepTheFirst)
{
    EXPECT_TRUE(editor.setBitmapPath("knob", "other.png"));
    EXPECT_TRUE(editor.setBitmapPath("fresh", "fresh.png"));
    EXPECT_EQ(text(editor.getBitmapNameAt(2)), "knob");
    EXPECT_EQ(text(editor.getBitmapNameAt(3)), "fresh");
    EXPECT_STREQ(editor.getDocument().getBitmapAttribute("knob", "path"), "knob.png");
    EXPECT_STREQ(editor.getDocument().getBitmapAttribute("fresh", "path"), "fresh.png");
    const pugi::xml_node added = editor.getDocument().findBitmap("fresh");
    EXPECT_EQ(velkari::test::attributesOf(added), "name=fresh path=fresh.png");

    // A description without a bitmaps section takes none.
    ASSERT_TRUE(load("<vstgui-ui-description version=\"1\"><template name=\"Editor\" size=\"4, 3\"/>"
                     "</vstgui-ui-description>"));
    EXPECT_FALSE(editor.setBitmapPath("fresh", "fresh.png"));
    EXPECT_FALSE(editor.getBitmapNameAt(0));
}

TEST_F(BitmapAccessorsTest, NinePartOffsetsAreWrittenFromFourNumbersOrRemoved)
{
    const struct {
        bool tiled;
        int left, top, right, bottom;
        const char* expected;  // null: the attribute is gone
    } kCases[] = {
        {true, 4, 8, 4, 8, "4, 8, 4, 8"},
        {true, 0, 0, 0, 0, "0, 0, 0, 0"},
        {true, -1, 20, 300, -4000, "-1, 20, 300, -4000"},
        {false, 4, 8, 4, 8, nullptr},
        {true, 12, 0, 12, 0, "12, 0, 12, 0"},
    };
    for (const auto& c : kCases) {
        EXPECT_TRUE(editor.setNinePartOffsets("back", c.tiled, &c.left, &c.top, &c.right, &c.bottom));
        const pugi::xml_attribute offsets = bitmap("back").attribute("nineparttiled-offsets");
        if (c.expected)
            EXPECT_STREQ(offsets.value(), c.expected);
        else
            EXPECT_FALSE(offsets);
        EXPECT_EQ(editor.getDocument().isNinePartBitmap("back"), c.expected != nullptr);
    }
    // The numbers read back as the offsets the picture is cut by.
    const int four = 4, eight = 8;
    ASSERT_TRUE(editor.setNinePartOffsets("knob", true, &four, &eight, &four, &eight));
    int l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(editor.getNinePartOffsets("knob", &l, &t, &r, &b));
    EXPECT_EQ(std::vector<int>({l, t, r, b}), std::vector<int>({4, 8, 4, 8}));

    EXPECT_TRUE(editor.setNinePartOffsets("knob", true, nullptr, &eight, nullptr, &eight));
    EXPECT_EQ(attr(bitmap("knob"), "nineparttiled-offsets"), "0, 8, 0, 8");
    EXPECT_FALSE(editor.setNinePartOffsets("missing", true, &four, &four, &four, &four));
    EXPECT_FALSE(bitmap("missing"));
}

}  // namespace
