// Switching the marked sections of a template source: the kept variant's
// markers removed with the code left live, the other variant cut to one line
// break per section, the faulty texts that end the switch with false (and
// what they hold then), and the near-miss markers that are not recognised.
#include "export/template_sections.h"

#include <gtest/gtest.h>

namespace {

// One helper section and one section without the helper, every marker on a
// line of its own.
const char* const kBoth = "a\n"
                          "//  **--0xABCD--**\n"
                          "helper();\n"
                          "//  **--0xDCBA--**\n"
                          "b\n"
                          "/*  **--0xABAC--**\n"
                          "plain();\n"
                          "//  **--0xCABA--** */\n"
                          "c\n";

TEST(TemplateSections, EdgeCases)
{
    struct Case {
        const char* what;
        const char* text;
        bool addUIHelper;
        const char* expected;
        bool result;
    };
    const Case cases[] = {
        {"helper on: helper code live between two empty lines, the plain section leaves two empty lines", kBoth,
         true, "a\n\nhelper();\n\nb\n\n\nc\n", true},
        {"helper off: helper section gone the same way, the plain code made live", kBoth, false,
         "a\n\n\nb\n\nplain();\n\nc\n", true},
        {"several sections cut, first to last",
         "1\n//  **--0xABCD--**\nx\n//  **--0xDCBA--**\n2\n//  **--0xABCD--**\ny\n//  **--0xDCBA--**\n3\n", false,
         "1\n\n\n2\n\n\n3\n", true},
        {"a section inside one line", "f(/*  **--0xABAC--** old //  **--0xCABA--** */);", true, "f(\n);", true},
        {"kept markers anywhere in a line keep the rest of it", "int a; //  **--0xABCD--** note\n", true,
         "int a;  note\n", true},
        {"no markers: unchanged", "int x = 1;\n", true, "int x = 1;\n", true},
        {"empty text", "", false, "", true},
        {"cut start without end: false, kept markers already removed",
         "/*  **--0xABAC--**\nkeep\n//  **--0xCABA--** */\n//  **--0xABCD--**\ncut\n", false, "\nkeep\n\n//  **--0xABCD--**\ncut\n",
         false},
        {"stray cut end before the first cut start: false at once, though a proper end follows",
         "//  **--0xDCBA--**\n//  **--0xABCD--**\nx\n//  **--0xDCBA--**\n", false,
         "//  **--0xDCBA--**\n//  **--0xABCD--**\nx\n//  **--0xDCBA--**\n", false},
        {"the sections before a faulty one are cut",
         "//  **--0xABCD--**\nx\n//  **--0xDCBA--**\nmid\n//  **--0xABCD--**\ny\n", false, "\n\nmid\n//  **--0xABCD--**\ny\n",
         false},
        {"cut end without any start: left in the text, true", "a\n//  **--0xCABA--** */\nb\n", true,
         "a\n//  **--0xCABA--** */\nb\n", true},
        {"one blank after the comment opener is no marker", "/* **--0xABAC--**\nz\n// **--0xDCBA--**\n", true,
         "/* **--0xABAC--**\nz\n// **--0xDCBA--**\n", true},
        {"the plain end without its closer is no end marker: the cut fails",
         "/*  **--0xABAC--**\nz\n//  **--0xCABA--**\n", true, "/*  **--0xABAC--**\nz\n//  **--0xCABA--**\n", false},
        {"the plain end without its closer is not removed as a kept marker either", "//  **--0xCABA--**\n", false,
         "//  **--0xCABA--**\n", true},
        {"case matters", "//  **--0xabcd--**\n", true, "//  **--0xabcd--**\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString text = c.text;
        EXPECT_EQ(toggleTemplateSections(text, c.addUIHelper), c.result);
        EXPECT_EQ(text, CString(c.expected));
    }
}

}  // namespace
