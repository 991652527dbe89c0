// The resource-script merge as a table: where the project's new PNG lines go
// in the template's script, which lines count, and which image names are
// refused.
#include "export/resource_merge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ResourceMerge, ProjectLinesJoinTheTemplatesFirstBlock)
{
    const char* const kTemplate = "// head\nA.PNG PNG \"a.png\"\nB.PNG PNG \"b.png\"\n\n// tail\nEND\n";
    struct Case {
        const char* name;
        const char* templateText;
        const char* projectText;
        const char* merged;
        std::vector<CString> images;
        std::vector<CString> refused;
    };
    const Case cases[] = {
        {"new line after the block, before the held-back line", kTemplate, "KNOB.PNG PNG \"knob.png\"\n",
         "// head\nA.PNG PNG \"a.png\"\nB.PNG PNG \"b.png\"\nKNOB.PNG PNG \"knob.png\"\n\n// tail\nEND\n",
         {"knob.png"}, {}},
        {"a prefix the template has is not merged", kTemplate, "x\nB.PNG PNG \"other.png\"\nC.PNG PNG \"c.png\"\n",
         "// head\nA.PNG PNG \"a.png\"\nB.PNG PNG \"b.png\"\nC.PNG PNG \"c.png\"\n\n// tail\nEND\n", {"c.png"}, {}},
        {"only the project's first block counts", kTemplate, "C.PNG x\n// gap\nD.PNG y\n",
         "// head\nA.PNG PNG \"a.png\"\nB.PNG PNG \"b.png\"\nC.PNG x\n\n// tail\nEND\n", {"c.png"}, {}},
        {"no project script adds nothing", kTemplate, "", kTemplate, {}, {}},
        {"no template script: only the new lines", "", "// p\nK.PNG k\n", "K.PNG k\n", {"k.png"}, {}},
        {"a template without a line after its block", "A.PNG a", "K.PNG k\n", "A.PNG a\nK.PNG k\n", {"k.png"}, {}},
        {"\".PNG\" at the start or in lower case is no PNG line", kTemplate, ".PNG start\nk.png lower\n", kTemplate,
         {}, {}},
        {"image names with folders or \"..\" are refused", kTemplate,
         "..\\..\\SECRET.PNG s\nSUB/X.PNG x\nA..B.PNG y\n  Wide.PNG w\n",
         "// head\nA.PNG PNG \"a.png\"\nB.PNG PNG \"b.png\"\n  Wide.PNG w\n\n// tail\nEND\n", {"wide.png"},
         {"..\\..\\SECRET.PNG s", "SUB/X.PNG x", "A..B.PNG y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceMergeResult result = mergeResourceScripts(c.templateText, c.projectText);
        EXPECT_EQ(result.text, CString(c.merged));
        EXPECT_EQ(result.images, c.images);
        EXPECT_EQ(result.refusedLines, c.refused);
    }
}

TEST(ResourceMerge, PNGLinesAndImageNames)
{
    struct Case {
        const char* line;
        bool bPNG;
        const char* prefix;
        const char* fileName;
    };
    const Case cases[] = {
        {"KNOB.PNG PNG \"resources\\\\knob.png\"", true, "KNOB.PNG", "knob.png"},
        {"A.PNG.PNG x", true, "A.PNG", "a.png"},
        {".PNG", false, "", ""},
        {"knob.png", false, "", ""},
        {"..\\KNOB.PNG", true, "..\\KNOB.PNG", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(isPNGResourceLine(c.line), c.bPNG);
        EXPECT_EQ(pngImagePrefix(c.line), CString(c.prefix));
        EXPECT_EQ(pngImageFileName(c.line), CString(c.fileName));
    }
}

}  // namespace
