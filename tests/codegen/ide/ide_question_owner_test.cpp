// Whose a "Reload file?" of the IDE is: the program's only for a file it
// rewrote itself, still as it wrote it and while the write is fresh; read
// from the question's text where the desktop gives it, else only while no
// other hand changed a file the IDE holds.
#include "codegen/ide/ide_question_owner.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// As the IDE names a file: its whole resolved path.
CString questionText(const fs::path& file)
{
    return ("File " + fs::weakly_canonical(file).string() + " is modified outside the IDE...").c_str();
}

TEST(IDEQuestionOwnerTest, OnlyAFreshRewriteOfTheProgramsOwnIsItsToAnswer)
{
    const fs::path folder = fs::path(testRoot()) / "QuestionOwner";
    fs::create_directories(folder);
    const fs::path own = folder / "Echo.h";
    const fs::path other = folder / "Echo.cpp";
    const DWORD writtenAt = 1000;
    const struct {
        const char* what;
        std::vector<CString> texts;
        bool foreignChange;
        bool changedAgain;  // another program wrote the rewritten file after the program
        DWORD askedAfterMs;
        bool programs;
    } cases[] = {
        {"its text names the program's rewrite", {"", questionText(own)}, false, false, 100, true},
        {"its text names a file another program changed", {questionText(other)}, false, false, 100, false},
        {"its text names a longer path that holds the rewrite's", {questionText(folder / "Echo.hpp")}, false, false,
         100, false},
        {"its text names a file another program changed, another hand known", {questionText(other)}, true, false,
         100, false},
        {"the rewrite was changed again on disk", {questionText(own)}, false, true, 100, false},
        {"asked after the write has gone stale", {questionText(own)}, false, false, CIDEQuestionOwner::kClaimMs,
         false},
        {"unread, nothing changed by another hand", {}, false, false, 100, true},
        {"unread, with empty texts", {"", ""}, false, false, 100, true},
        {"texts that name no file (buttons)", {"&Yes", "&No"}, false, false, 100, true},
        {"texts that name no file, another hand known", {"&Yes", "&No"}, true, false, 100, false},
        {"unread, another hand changed a file the IDE holds", {}, true, false, 100, false},
        {"unread and stale", {}, false, false, CIDEQuestionOwner::kClaimMs + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(own) << "// rewritten by the program\n";
        CIDEQuestionOwner owner;
        // The program may reach the file by another path than the IDE's.
        owner.noteRewrite((folder / ".." / "QuestionOwner" / "Echo.h").c_str(), writtenAt);
        if (c.changedAgain)
            std::ofstream(own, std::ios::app) << "// and by another program\n";
        EXPECT_EQ(owner.isProgramsQuestion(c.texts, c.foreignChange, writtenAt + c.askedAfterMs), c.programs);
    }
}

// Each fresh rewrite has one question: once it is answered, a further
// unread question is no longer the program's; a file written again is
// claimed anew.
TEST(IDEQuestionOwnerTest, EachRewriteAnswersOneQuestion)
{
    const fs::path folder = fs::path(testRoot()) / "QuestionOwnerAnswers";
    fs::create_directories(folder);
    const fs::path header = folder / "Echo.h";
    const fs::path source = folder / "Echo.cpp";
    std::ofstream(header) << "// header\n";
    std::ofstream(source) << "// source\n";
    CIDEQuestionOwner owner;
    owner.noteRewrite(header.c_str(), 0);
    owner.noteRewrite(source.c_str(), 0);
    EXPECT_EQ(owner.pendingClaims(10), 2);
    owner.questionAnswered({questionText(source)}, 10);
    EXPECT_EQ(owner.pendingClaims(10), 1);
    EXPECT_FALSE(owner.isProgramsQuestion({questionText(source)}, false, 10)) << "answered already";
    EXPECT_TRUE(owner.isProgramsQuestion({questionText(header)}, false, 10));
    owner.questionAnswered({}, 10);
    EXPECT_EQ(owner.pendingClaims(10), 0);
    EXPECT_FALSE(owner.isProgramsQuestion({}, false, 10)) << "more questions than rewrites";
    std::ofstream(source) << "// source, rewritten again\n";
    owner.noteRewrite(source.c_str(), 20);
    EXPECT_TRUE(owner.isProgramsQuestion({questionText(source)}, false, 30));
    owner.forget();
    EXPECT_FALSE(owner.isProgramsQuestion({questionText(source)}, false, 30));
}

// A rewrite held for the IDE's next look stays the program's however late
// that look comes, until the IDE's editor shows text typed since: from then
// on it counts by its time. Let go (the IDE is made to look), it counts from
// then.
TEST(IDEQuestionOwnerTest, AHeldRewriteStaysFreshUntilTheEditorShowsTypedText)
{
    const fs::path folder = fs::path(testRoot()) / "QuestionOwnerHolds";
    fs::create_directories(folder);
    const fs::path source = folder / "Echo.cpp";
    std::ofstream(source) << "// source\n";
    const DWORD claimMs = CIDEQuestionOwner::kClaimMs;
    CIDEQuestionOwner owner;
    owner.noteRewrite(source.c_str(), 0);
    owner.hold({source.c_str()});
    EXPECT_EQ(owner.heldClaims(), std::vector<CString>{source.c_str()});
    EXPECT_TRUE(owner.isProgramsQuestion({questionText(source)}, false, 10 * claimMs)) << "held past its time";
    EXPECT_TRUE(owner.isProgramsQuestion({}, false, 10 * claimMs));
    // Text typed into the editor shows: the claim counts from then.
    owner.setEditorModified(true, 10 * claimMs);
    EXPECT_TRUE(owner.isProgramsQuestion({questionText(source)}, false, 10 * claimMs + claimMs - 1));
    EXPECT_FALSE(owner.isProgramsQuestion({questionText(source)}, false, 11 * claimMs));
    // Saved in the IDE again (clean): held once more.
    owner.setEditorModified(false, 12 * claimMs);
    EXPECT_TRUE(owner.isProgramsQuestion({questionText(source)}, false, 20 * claimMs));
    // The IDE is made to look: let go, the claim counts from now.
    owner.release(20 * claimMs);
    EXPECT_TRUE(owner.heldClaims().empty());
    EXPECT_TRUE(owner.isProgramsQuestion({questionText(source)}, false, 20 * claimMs + claimMs - 1));
    EXPECT_FALSE(owner.isProgramsQuestion({questionText(source)}, false, 21 * claimMs));
    // A held file that another hand writes again is no longer held.
    owner.noteRewrite(source.c_str(), 30 * claimMs);
    owner.hold({source.c_str()});
    std::ofstream(source, std::ios::app) << "// and by another program\n";
    EXPECT_TRUE(owner.heldClaims().empty());
    EXPECT_FALSE(owner.isProgramsQuestion({questionText(source)}, false, 30 * claimMs + 1));
}

}  // namespace
}  // namespace velkari::test
