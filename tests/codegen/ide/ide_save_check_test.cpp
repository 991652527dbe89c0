// Whether a key that makes the IDE save may go: the sources another hand
// changed since the IDE last loaded or saved them (as the program knows it)
// have the IDE look first, and the look is over when the IDE asks (the
// question is the user's), or is idle after its activation (it holds the
// files as they are), or at the bound (no key goes). Times are given, the
// processor time is the test's.
#include "codegen/ide/ide_save_check.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// Only the files changed by a hand that is neither the IDE's proven save nor
// a fresh rewrite of the program's count; a new file no editor holds.
TEST(IDESaveCheckTest, OnlyAChangeOfAnotherHandToAFileTheIDEHoldsCounts)
{
    const fs::path folder = fs::path(testRoot()) / "SaveCheck";
    fs::create_directories(folder);
    const std::string source = (folder / "Echo.cpp").string();
    const auto write = [&](const char* text) {
        std::ofstream(source, std::ios::trunc) << text;
        return fileStampOf(source.c_str());
    };
    const FileStamp loaded = write("// as the IDE loaded it\n");
    const FileStamp saved = write("// as the IDE's proven save left it\n");
    const DWORD tick = 1000;
    const struct {
        const char* what;
        bool seen;           // the IDE saw the file as loaded
        bool proven;         // the last proven save left it as saved
        const char* now;     // the file on disk now; nullptr: as saved
        bool ownRewrite;     // the program wrote it now
        DWORD askedAfterMs;  // the check this long after that write
        bool changed;
    } cases[] = {
        {"as the proven save left it", true, true, nullptr, false, 0, false},
        {"changed by another program after the save", true, true, "// pulled\n", false, 0, true},
        {"changed by another program, no save proven yet", true, false, "// pulled\n", false, 0, true},
        {"a fresh rewrite of the program's", true, true, "// rewritten\n", true, 100, false},
        {"a rewrite of the program's gone stale", true, true, "// rewritten\n", true, CIDEQuestionOwner::kClaimMs,
         true},
        {"a new file, in neither look", false, false, "// copied in\n", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CIDESaveCheck::Stamps seen, proven, now;
        if (c.seen)
            seen[source] = c.proven ? saved : loaded;
        if (c.proven)
            proven[source] = saved;
        now[source] = c.now ? write(c.now) : saved;
        CIDEQuestionOwner owner;
        if (c.ownRewrite)
            owner.noteRewrite(source.c_str(), tick);
        const std::vector<std::string> changed =
            CIDESaveCheck::changedByAnotherHand(now, seen, proven, owner, tick + c.askedAfterMs);
        EXPECT_EQ(changed, c.changed ? std::vector<std::string>{source} : std::vector<std::string>{});
    }
}

TEST(IDESaveCheckTest, TheLookEndsWithTheIDEsQuestionOrItsIdleOrTheBound)
{
    constexpr DWORD kStart = 1000;
    const struct {
        const char* ide;
        DWORD process;
        DWORD busyUntil;   // processor time used at every poll before this
        DWORD askedAt;     // it shows its question from this on (0: never)
        DWORD waitingUntil;  // waits for a processor, using none, at every poll before this
        CIDESaveCheck::Verdict verdict;
        DWORD at;          // the first poll (every 50 ms) with a verdict
    } cases[] = {
        {"asks at once", 42, 0xFFFFFFFFu, kStart, 0, CIDESaveCheck::Verdict::UsersQuestion, kStart},
        {"asks while busy", 42, 0xFFFFFFFFu, kStart + 700, 0, CIDESaveCheck::Verdict::UsersQuestion, kStart + 700},
        {"idle all along", 42, 0, 0, 0, CIDESaveCheck::Verdict::Looked, kStart + CIDESaveCheck::kQuietMs},
        // Its last busy poll is at 1.45 s after the start.
        {"busy a while, then idle", 42, kStart + 1500, 0, 0, CIDESaveCheck::Verdict::Looked,
         kStart + 1450 + CIDESaveCheck::kQuietMs},
        {"never idle", 42, 0xFFFFFFFFu, 0, 0, CIDESaveCheck::Verdict::NotSeen, kStart + 10000},
        // On a loaded machine: it gets no processor for a while, then
        // handles its activation and asks, or finds nothing to ask.
        {"starved a while, then asks", 42, 0, kStart + 1600, kStart + 1500, CIDESaveCheck::Verdict::UsersQuestion,
         kStart + 1600},
        {"starved a while, then idle", 42, 0, 0, kStart + 1500, CIDESaveCheck::Verdict::Looked,
         kStart + 1450 + CIDESaveCheck::kQuietMs},
        {"starved all along", 42, 0, 0, 0xFFFFFFFFu, CIDESaveCheck::Verdict::NotSeen, kStart + 10000},
        {"its work cannot be seen", 0, 0xFFFFFFFFu, 0, 0, CIDESaveCheck::Verdict::Looked, kStart + 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ide);
        DWORD now = kStart;
        unsigned long long cpu = 0;
        CIDESaveCheck check;
        check.setCpuReader([&](DWORD process, unsigned long long& ms) {
            EXPECT_EQ(process, c.process);
            if (now < c.busyUntil)
                cpu += 50;
            ms = cpu;
            return true;
        });
        check.setRunnableReader([&](DWORD process) {
            EXPECT_EQ(process, c.process);
            return now < c.waitingUntil;
        });
        check.begin({"/p/Echo.cpp"}, c.process, now);
        CIDESaveCheck::Verdict verdict = CIDESaveCheck::Verdict::Looking;
        for (; now < kStart + 60000; now += 50) {
            verdict = check.poll(c.askedAt != 0 && now >= c.askedAt, now);
            if (verdict != CIDESaveCheck::Verdict::Looking)
                break;
        }
        EXPECT_EQ(verdict, c.verdict);
        EXPECT_EQ(now, c.at);
    }
}

// The reasons name the files and what the user can do.
TEST(IDESaveCheckTest, TheReasonsNameTheFilesAndTheUsersPart)
{
    CIDESaveCheck check;
    check.begin({"/p/Echo.cpp", "/p/Echo.h"}, 0, 0);
    const CString question = check.reason(CIDESaveCheck::Verdict::UsersQuestion, "Save All");
    EXPECT_GE(question.Find("\"Reload file?\""), 0) << question.str();
    EXPECT_GE(question.Find("/p/Echo.cpp and /p/Echo.h"), 0) << question.str();
    EXPECT_GE(question.Find("the question is yours"), 0) << question.str();
    const CString unseen = check.reason(CIDESaveCheck::Verdict::NotSeen, "the build key");
    EXPECT_GE(unseen.Find("/p/Echo.cpp and /p/Echo.h"), 0) << unseen.str();
    EXPECT_GE(unseen.Find("10 s"), 0) << unseen.str();
    EXPECT_GE(unseen.Find("the build key was not sent"), 0) << unseen.str();
    EXPECT_TRUE(check.reason(CIDESaveCheck::Verdict::Looked, "Save All").IsEmpty());
}

}  // namespace
}  // namespace velkari::test
