// The IDE kinds and the questions asked of them, through the document's settings.
#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CompilerKindsTest, EveryPredicateIsTrueForItsKindsOnly)
{
    CSettingsFile settings(velkari::test::testRoot().c_str());
    EXPECT_EQ(settings.getCompilerID(), kCompilerCodeBlocks) << "Linux runs Code::Blocks";
    // One letter per predicate: Express, Professional, Code::Blocks, 2008,
    // 2010, 2012, 2013, 2015, then the four Express versions.
    const struct {
        int kind;
        const char* truths;
    } kinds[] = {
        {4000, "E--8----E---"}, {4001, "--C---------"}, {4002, "E---0----E--"}, {4003, "-P-8--------"},
        {4004, "-P--0-------"}, {4005, "E----2----E-"}, {4006, "-P---2------"}, {4007, "E-----3----E"},
        {4008, "-P----3-----"}, {4009, "-P-----5----"}, {0, "------------"},    {4010, "------------"},
    };
    for (const auto& k : kinds) {
        settings.m_nCompiler = k.kind;
        const bool answers[] = {settings.isExpressCompiler(), settings.isProfessionalCompiler(),
                                settings.isCodeBlocks(),      settings.isVS2008(),
                                settings.isVS2010(),          settings.isVS2012(),
                                settings.isVS2013(),          settings.isVS2015(),
                                settings.isVS2008Express(),   settings.isVS2010Express(),
                                settings.isVS2012Express(),   settings.isVS2013Express()};
        std::string truths;
        for (size_t i = 0; i < std::size(answers); ++i)
            truths += answers[i] ? k.truths[i] : '-';
        EXPECT_EQ(truths, k.truths) << k.kind;
        EXPECT_EQ(settings.getCompilerID(), k.kind);
        EXPECT_EQ(isVisualStudioKind(k.kind), settings.isExpressCompiler() || settings.isProfessionalCompiler());
    }
}

}  // namespace
