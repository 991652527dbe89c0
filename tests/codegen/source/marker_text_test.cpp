// Editing between marker strings.
#include "codegen/source/marker_text.h"

#include <gtest/gtest.h>

TEST(MarkerTextTest, ClearMarkedRegionKeepsBothMarkers)
{
    struct Case {
        const char* text;
        bool ok;
        const char* after;
    } cases[] = {
        {"A[s]xyz[e]B", true, "A[s]\n\n[e]B"},
        {"A[s][e]B", true, "A[s]\n\n[e]B"},
        {"A[e]x[s]B", false, "A[e]x[s]B"},
        {"A[e]x[s]y[e]B", false, "A[e]x[s]y[e]B"},
        {"A[s]xyz", false, "A[s]xyz"},
        {"Axyz[e]B", false, "Axyz[e]B"},
        {"A[s]1[e]2[s]3[e]", true, "A[s]\n\n[e]2[s]3[e]"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(clearMarkedRegion(text, "[s]", "[e]"), c.ok) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

TEST(MarkerTextTest, SpliceReplacesTheRegionAndTheEndMarkersLine)
{
    CString text = "head // [s] old\nold line\n  stale // [e] tail\nrest\n";
    ASSERT_TRUE(spliceMarkedRegion(text, "[s]", "[e]", "\tnew;\n", "\t// "));
    EXPECT_EQ(text, "head // [s]\n\n\tnew;\n\n\t// [e] tail\nrest\n");
    // The same block again changes nothing.
    const CString once = text;
    ASSERT_TRUE(spliceMarkedRegion(text, "[s]", "[e]", "\tnew;\n", "\t// "));
    EXPECT_EQ(text, once);
    // An empty block leaves two empty lines between the markers.
    ASSERT_TRUE(spliceMarkedRegion(text, "[s]", "[e]", "", "\t// "));
    EXPECT_EQ(text, "head // [s]\n\n\n\t// [e] tail\nrest\n");

    for (const char* bad : {"[e] before [s]", "no markers", "[s] only", "only [e]", "[s[e]]"}) {
        CString unchanged = bad;
        EXPECT_FALSE(spliceMarkedRegion(unchanged, "[s]", "[e]", "x", "")) << bad;
        EXPECT_EQ(unchanged, bad);
    }
}

TEST(MarkerTextTest, ReplaceBetweenMarkersEditsTheList)
{
    struct Case {
        const char* text;
        const char* item;
        bool add;
        const char* after;
    } cases[] = {
        {"[m] x.lib [/m]", "y.lib", true, "[m]x.lib;y.lib[/m]"},
        {"[m] x.lib [/m]", "x.lib", true, "[m]x.lib[/m]"},
        {"[m]x.lib;y.lib[/m]", "y.lib", false, "[m]x.lib[/m]"},
        {"[m]\n\t[/m]", "y.lib", true, "[m]y.lib[/m]"},
        {"[m]y.lib;x.lib[/m]", "y.lib", false, "[m];x.lib[/m]"},
        {"[m]a;b;a;b[/m]", "b", false, "[m]a;a[/m]"},
        {"[m]a[/m] and [m]a[/m]", "b", true, "[m]a;b[/m] and [m]a;b[/m]"},
        {"[m]a;b[/m]", "c;d", true, "[m]a;b;c;d[/m]"},
        {"[m]a;b[/m]", "", false, "[m]a;b[/m]"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_TRUE(replaceBetweenMarkers(text, "[m]", "[/m]", c.item, c.add)) << c.text;
        EXPECT_EQ(text, c.after) << c.text << " / " << c.item;
    }
    CString text = "[/m] a [m]";
    EXPECT_FALSE(replaceBetweenMarkers(text, "[m]", "[/m]", "b", true));
    EXPECT_EQ(text, "[/m] a [m]");
}

TEST(MarkerTextTest, SpacedListsUseBlanksAndFindTheEndAfterTheStart)
{
    CString text = "[/m] [m] a b [/m]";
    ASSERT_TRUE(replaceBetweenMarkersSpaced(text, "[m]", "[/m]", "c", true));
    EXPECT_EQ(text, "[/m] [m]a b c[/m]");
    ASSERT_TRUE(replaceBetweenMarkersSpaced(text, "[m]", "[/m]", "b", false));
    EXPECT_EQ(text, "[/m] [m]a c[/m]");
}
