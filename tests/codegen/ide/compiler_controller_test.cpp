// The compiler controller on a desktop held in memory: the IDE window per
// kind, its state, the command scripts per kind, and the foreground handed
// back to the program.
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "fake_codeblocks.h"
#include "ide_test_support.h"
#include "platform/process.h"
#include "test_environment.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program's write of a file right after a proven save: the IDE's
// "Reload file?" about it is the program's to answer.
void rewriteAsTheProgram(CCompilerController& controller, const fs::path& file, const std::string& text)
{
    std::ofstream(file) << text;
    controller.noteRewrite(file.c_str());
}
// Such a write of a file that no watched folder holds.
void rewriteAFileAsTheProgram(CCompilerController& controller)
{
    static int written = 0;
    const fs::path folder = fs::path(testRoot()) / "OwnRewrites";
    fs::create_directories(folder);
    rewriteAsTheProgram(controller, folder / ("own" + std::to_string(++written) + ".cpp"), "// own\n");
}

class CompilerControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = m_desktop.addWindow("Velkari");
        m_desktop.focus(m_program);
        m_controller.setDocumentKind(&m_documentKind);
        m_controller.m_dwQuestionWaitMs = 50;
        m_controller.setForegroundReturn([this] {
            ++m_handBacks;
            m_desktop.focus(m_program);
        });
    }

    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    CCompilerController m_controller;
    int m_documentKind = kCompilerCodeBlocks;
    DesktopWindow m_program = 0;
    int m_handBacks = 0;
};

TEST(CompilerTitleTest, WindowTitlesShowTheProjectPerKind)
{
    const struct {
        int kind;
        const char* title;
        bool shows;
        int state;
    } cases[] = {
        // Code::Blocks: the project between brackets, whatever file the editor shows.
        {4001, " [Echo] - Code::Blocks svn build", true, 0},
        {4001, "Echo.cpp [Echo] - Code::Blocks 20.03", true, 0},
        {4001, "*echo.cpp [Echo] - Code::Blocks svn build", true, 0},
        {4001, " [Echo2] - Code::Blocks 20.03", false, 0},
        {4001, " [MyEcho] - Code::Blocks 20.03", false, 0},
        {4001, "Echo - Code::Blocks 20.03", false, 0},
        {4001, " [Echo] - Some Editor", false, 0},
        {4001, " [Echo] (Running) - Code::Blocks", true, 0},
        // Visual C++ (the Express 2008/2010 kinds and any unknown code).
        {4000, "Echo - Microsoft Visual C++ 2008 Express Edition", true, 0},
        {4002, "Echo (Running) - Microsoft Visual C++ 2010 Express", true, 1},
        {4002, "Echo (Debugging) - Microsoft Visual C++ 2010 Express", true, 2},
        {0, "Echo - Microsoft Visual C++ 2010 Express", true, 0},
        {0, "Echo - Microsoft Visual Studio 2015", false, 0},
        {9999, "Echo - Microsoft Visual C++ 2010 Express", true, 0},
        {4000, "Echo2 - Microsoft Visual C++ 2008 Express Edition", false, 0},
        {4000, "My Echo - Microsoft Visual C++ 2008 Express Edition", false, 0},
        {4000, "echo - Microsoft Visual C++ 2008 Express Edition", false, 0},
        // Visual Studio (the professional kinds and the 2012/2013 Express kinds).
        {4005, "Echo - Microsoft Visual Studio Express 2012 for Windows Desktop", true, 0},
        {4007, "Echo (Running) - Microsoft Visual Studio Express 2013", true, 1},
        {4009, "Echo (Running) - Microsoft Visual Studio", true, 1},
        {4008, "Echo (Debugging) - Microsoft Visual Studio", true, 2},
        {4003, "Echo - Microsoft Visual C++ 2008", false, 0},
        {4009, "EchoX - Microsoft Visual Studio", false, 0},
        {4004, "Start Page - Microsoft Visual Studio", false, 0},
    };
    for (const auto& c : cases) {
        int state = -1;
        EXPECT_EQ(CCompilerController::matchIDETitle(c.kind, c.title, "Echo", state), c.shows)
            << c.kind << " \"" << c.title << '"';
        if (c.shows) {
            EXPECT_EQ(state, c.state) << c.title;
        }
    }
}

TEST(CompilerScriptTest, EveryKindHasItsCommandScripts)
{
    using S = std::vector<std::string>;
    const auto scripts = [](int kind, IDECommand command) {
        S texts;
        for (const IDEKeyScript& s : CCompilerController::commandScripts(kind, command))
            texts.push_back(s.keys.str() + (s.autoActivate ? " A" : " -") + (s.adjustShowState ? "S" : "-"));
        return texts;
    };
    for (int kind : {0, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009})
        EXPECT_EQ(scripts(kind, IDECommand::SaveAll), S{"<CTRL+SHIFT>S AS"}) << kind;
    for (int kind : {4000, 4002, 4003, 4004, 4005, 4006, 4007})
        EXPECT_EQ(scripts(kind, IDECommand::Build), S{"<F7> A-"}) << kind;
    for (int kind : {4008, 4009})
        EXPECT_EQ(scripts(kind, IDECommand::Build), (S{"<CTRL+SHIFT>B A-", "<F7> A-"})) << kind;
    EXPECT_EQ(scripts(0, IDECommand::Build), S{"<F7> AS"});
    EXPECT_EQ(scripts(4001, IDECommand::Build), S{"<CTRL><F9> AS"}) << "Code::Blocks' Build asks nothing";
    for (int kind : {0, 4000, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009}) {
        EXPECT_EQ(scripts(kind, IDECommand::StartDebugging), S{"<F5> AS"}) << kind;
        EXPECT_EQ(scripts(kind, IDECommand::StopDebugging), S{"<SHIFT><F5> AS"}) << kind;
    }
    EXPECT_EQ(scripts(4001, IDECommand::StartDebugging), S{"<F8> AS"});
    EXPECT_EQ(scripts(4001, IDECommand::StopDebugging), S{"<SHIFT><F8> AS"});
}

TEST_F(CompilerControllerTest, TheIDEOfTheProjectIsFoundByTheKindInUse)
{
    const DesktopWindow other = m_desktop.addWindow(" [Echo2] - Code::Blocks 20.03", "codeblocks", 4242);
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), 0u) << "Echo2's IDE is not Echo's";
    const DesktopWindow cb = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 4343);
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), 4343u) << "a hand-started IDE of the document's kind";
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo2"), 4242u);
    m_desktop.window(cb)->processId = 0;
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), CCompilerController::kUnknownProcess);

    // Before any start and without a document the search looks for Visual C++.
    m_controller.setDocumentKind(nullptr);
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), 0u);
    const DesktopWindow vs2015 = m_desktop.addWindow("Echo - Microsoft Visual Studio", "", 77);
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), 0u);
    m_desktop.addWindow("Echo - Microsoft Visual C++ 2010 Express", "", 78);
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), 78u);

    // The kind the program started wins over the document's.
    m_controller.setDocumentKind(&m_documentKind);
    m_controller.m_nIDEKind = kCompilerVC2015Professional;
    EXPECT_EQ(m_controller.searchKind(), kCompilerVC2015Professional);
    EXPECT_EQ(m_controller.isIDEWindowOpen("Echo"), 77u);
    m_desktop.window(vs2015)->text = "Echo (Running) - Microsoft Visual Studio";
    int state = -1;
    EXPECT_TRUE(m_controller.getIDEState("Echo", state));
    EXPECT_EQ(state, CCompilerController::kStateRunning);
    EXPECT_NE(other, cb);
}

TEST_F(CompilerControllerTest, WithoutAWindowTheStateTellsALoadingIDEFromNone)
{
    int state = -1;
    EXPECT_FALSE(m_controller.getIDEState("Echo", state));
    EXPECT_EQ(state, CCompilerController::kStateNoIDE);

    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &info));
    m_controller.m_dwProcessId = info.dwProcessId;
    EXPECT_TRUE(CCompilerController::isProcessAlive(info.dwProcessId));
    EXPECT_FALSE(m_controller.getIDEState("Echo", state));
    EXPECT_EQ(state, CCompilerController::kStateLoading) << "the started IDE still loads";

    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, 10000);
    CloseHandle(info.hProcess);
    EXPECT_FALSE(CCompilerController::isProcessAlive(info.dwProcessId));
    EXPECT_FALSE(m_controller.getIDEState("Echo", state));
    EXPECT_EQ(state, CCompilerController::kStateNoIDE);
    EXPECT_FALSE(CCompilerController::isProcessAlive(CCompilerController::kNoId));
}

TEST_F(CompilerControllerTest, CommandsTypeIntoTheIDEAndHandTheForegroundBack)
{
    const DesktopWindow ide = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 99);
    m_desktop.focus(m_program);

    m_controller.saveAll("Echo");
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents), "+CTRL +SHIFT +SHIFT +S -S -SHIFT -CTRL -SHIFT -CTRL -ALT -SHIFT");
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(m_desktop.keyEvents[i].target, ide) << i;
    EXPECT_EQ(m_handBacks, 1);
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);

    m_desktop.keyEvents.clear();
    m_controller.build("Echo");
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents), "+CTRL +F9 -F9 -CTRL -CTRL -ALT -SHIFT");
    EXPECT_EQ(m_desktop.keyEvents[1].target, ide);
    EXPECT_EQ(m_handBacks, 2);

    // The debugging keys, too, hand the foreground back right after them:
    // nothing waits with the IDE in front.
    m_desktop.keyEvents.clear();
    m_controller.startDebugging("Echo");
    EXPECT_EQ(m_handBacks, 3);
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
    m_controller.stopDebugging("Echo");
    EXPECT_EQ(m_handBacks, 4);
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents),
              "+F8 -F8 -CTRL -ALT -SHIFT +SHIFT +F8 -F8 -SHIFT -CTRL -ALT -SHIFT");
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
}

TEST_F(CompilerControllerTest, TheTwoBuildScriptsOfVisualStudio2013EachCheckTheWindow)
{
    m_controller.m_nIDEKind = kCompilerVC2013Professional;
    m_desktop.addWindow("Echo - Microsoft Visual Studio", "", 5);
    const int reads = m_desktop.listReads;
    m_controller.build("Echo");
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents),
              "+CTRL +SHIFT +SHIFT +B -B -SHIFT -CTRL -SHIFT -CTRL -ALT -SHIFT +F7 -F7 -CTRL -ALT -SHIFT");
    EXPECT_GE(m_desktop.listReads - reads, 2 * 4) << "per script: the search, the engine's, the check, one per key";
}

TEST_F(CompilerControllerTest, WithoutTheIDEWindowNothingIsTypedButTheForegroundComesBack)
{
    EXPECT_FALSE(m_controller.sendKeys("Echo", "<F7>", true, true));
    m_controller.build("Echo");
    EXPECT_TRUE(m_desktop.keyEvents.empty());
    EXPECT_EQ(m_handBacks, 1);
    m_controller.activateIDE("Echo");
    m_controller.minimizeIDE("Echo");
    m_controller.maximizeIDE("Echo");
    m_controller.hideIDE("Echo");
    EXPECT_TRUE(m_desktop.log.empty());
    EXPECT_FALSE(m_controller.closeExpressStartPage());
}

TEST_F(CompilerControllerTest, WindowOperationsAndTheStartPage)
{
    const DesktopWindow ide = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 99);
    m_controller.minimizeIDE("Echo");
    EXPECT_TRUE(m_desktop.window(ide)->minimized);
    m_controller.maximizeIDE("Echo");
    EXPECT_TRUE(m_desktop.window(ide)->maximized);
    m_controller.hideIDE("Echo");
    EXPECT_FALSE(m_desktop.window(ide)->visible);

    const DesktopWindow page = m_desktop.addWindow("Start Page - Microsoft Visual Studio Express 2012", "", 3);
    m_desktop.focus(m_program);
    m_desktop.keyEvents.clear();
    EXPECT_TRUE(m_controller.closeExpressStartPage());
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents), "+ALT +F4 -F4 -ALT -CTRL -ALT -SHIFT");
    EXPECT_EQ(m_desktop.keyEvents[1].target, page);
}

TEST_F(CompilerControllerTest, AHandStartedIDEIsAdoptedAndClosedThroughItsWindow)
{
    EXPECT_FALSE(m_controller.adoptIDE("Echo")) << "no window to adopt";
    const DesktopWindow ide = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 4711);
    ASSERT_TRUE(m_controller.adoptIDE("Echo"));
    EXPECT_TRUE(m_controller.isAdopted());
    EXPECT_FALSE(m_controller.m_bLaunched);
    EXPECT_EQ(m_controller.m_dwProcessId, 4711u);
    EXPECT_EQ(m_controller.m_nIDEKind, kCompilerCodeBlocks);

    m_desktop.window(ide)->closesOnRequest = false;
    EXPECT_TRUE(m_controller.closeIDEWindow("Echo"));
    EXPECT_EQ(m_desktop.window(ide)->closeRequests, 1);
    EXPECT_FALSE(m_controller.waitForIDEWindowGone("Echo", 50));
    m_desktop.removeWindow(ide);
    EXPECT_TRUE(m_controller.waitForIDEWindowGone("Echo", 50));

    m_controller.reset();
    EXPECT_FALSE(m_controller.isAdopted());
    EXPECT_EQ(m_controller.m_nIDEKind, 0);
    EXPECT_EQ(m_controller.m_dwProcessId, CCompilerController::kNoId);
    EXPECT_EQ(m_controller.m_dwThreadId, CCompilerController::kNoId);
    EXPECT_EQ(m_controller.m_hProcess, nullptr);
}

// A started IDE before its project's window is up, and after: what the
// follow leaves unsaid (its splash, its hidden windows, its main window
// still loading, another program's window of a question's title), the
// window that asks the user something (its first start's compiler choice),
// which is announced once and never brought to the front nor taken the
// focus from, and later a question the program does not answer, announced
// the same way; one it answers itself is not announced. Nothing of the
// IDE's is ever handed back: the focus stays wherever it went.
TEST_F(CompilerControllerTest, TheIDEsWindowsThatWaitForTheUserAreAnnouncedAndLeftWhereTheyAre)
{
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &process));
    const DWORD pid = process.dwProcessId;
    m_controller.m_bLaunched = true;
    m_controller.m_dwProcessId = pid;
    m_controller.m_nIDEKind = kCompilerCodeBlocks;
    m_controller.ideStarted();
    std::vector<std::string> notices;
    m_controller.setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });

    // What a loading IDE shows that asks nothing is said nothing of.
    const DesktopWindow splash = m_desktop.addWindow("", "codeblocks", pid);
    const DesktopWindow hidden = m_desktop.addWindow("codeblocks", "codeblocks", pid);
    m_desktop.window(hidden)->visible = false;
    const DesktopWindow loading = m_desktop.addWindow("Code::Blocks svn build", "codeblocks", pid);
    const DesktopWindow other = m_desktop.addWindow("Compilers auto-detection", "other", 999999);
    for (DesktopWindow focused : {splash, loading}) {
        m_desktop.focus(focused);
        m_controller.followIDE("Echo");
        EXPECT_EQ(m_desktop.foregroundWindow(), focused);
    }
    EXPECT_TRUE(notices.empty()) << "another program's window of that title is none of the IDE's";
    m_desktop.removeWindow(splash);
    m_desktop.removeWindow(other);

    // The first start's question opens behind the program's window: said,
    // and left there.
    m_desktop.focus(m_program);
    const DesktopWindow question = m_desktop.addWindow("Compilers auto-detection", "codeblocks", pid);
    m_desktop.focus(m_program);
    m_desktop.log.clear();
    m_controller.followIDE("Echo");
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program) << "not brought to the front";
    EXPECT_EQ(notices, std::vector<std::string>{"Compilers auto-detection"});
    EXPECT_EQ(m_controller.waitingQuestion(), CString("Compilers auto-detection"));
    // The user may go to it and to the program and back; nothing moves the
    // focus, nothing is said twice.
    for (DesktopWindow focused : {question, m_program, question}) {
        m_desktop.focus(focused);
        m_controller.followIDE("Echo");
        EXPECT_EQ(m_desktop.foregroundWindow(), focused);
    }
    EXPECT_TRUE(m_desktop.log.empty()) << "no window action";
    EXPECT_EQ(notices.size(), 1u);

    // Answered: the project opens, and its window takes the focus.
    m_desktop.removeWindow(question);
    m_desktop.removeWindow(loading);
    m_controller.followIDE("Echo");
    EXPECT_EQ(notices, (std::vector<std::string>{"Compilers auto-detection", ""}));
    EXPECT_TRUE(m_controller.waitingQuestion().IsEmpty());
    const DesktopWindow project = m_desktop.addWindow(" [Echo] - Code::Blocks svn build", "codeblocks", pid);
    m_desktop.focus(project);
    for (int look = 0; look < 3; ++look)
        m_controller.followIDE("Echo");
    EXPECT_EQ(m_desktop.foregroundWindow(), project) << "left with the IDE";

    // The IDE's question that the program answers itself is no question for
    // the user; one it does not answer is said and left where it is.
    rewriteAFileAsTheProgram(m_controller);
    const DesktopWindow reload = m_desktop.addWindow("Reload file?", "codeblocks", pid);
    m_desktop.focus(reload);
    m_controller.followIDE("Echo");
    EXPECT_EQ(notices.size(), 2u);
    m_desktop.removeWindow(reload);
    const DesktopWindow tip = m_desktop.addWindow("Tip of the Day", "codeblocks", pid);
    m_desktop.focus(m_program);
    m_controller.followIDE("Echo");
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
    EXPECT_EQ(notices.back(), "Tip of the Day");
    m_desktop.removeWindow(tip);
    m_controller.followIDE("Echo");
    EXPECT_EQ(notices.back(), "");
    EXPECT_EQ(m_handBacks, 0);

    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hProcess);
    m_controller.reset();
}

// Code::Blocks as a user has it: the program rewrote two files that its
// editor holds, and on its next activation it asks "Reload file?" once per
// file, in a modal window that takes the focus (and would swallow the build
// key). The build answers each question so that the files are reloaded,
// then sends the build key to the IDE window, whose title has meanwhile lost
// the mark of a changed file; another program's window of the same title is
// none of the IDE's.
TEST(IDEQuestionTest, TheReloadQuestionsOnActivationAreAnsweredBeforeTheBuildKey)
{
    // The project's folder as the program watches it, and the two files it
    // rewrote since the IDE last looked.
    const fs::path folder = fs::path(testRoot()) / "Questions";
    fs::create_directories(folder);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"Echo.h", "Echo.cpp"}) {
        std::ofstream(folder / name) << "// " << name << "\n";
        fs::last_write_time(folder / name, longAgo);
    }
    CFakeDesktop fake;
    HookedDesktop desktop(fake);
    CScopedDesktop scope(desktop);
    const DesktopWindow program = fake.addWindow("Velkari");
    const DesktopWindow stranger = fake.addWindow("Reload file?", "", 5);
    const DesktopWindow ide = fake.addWindow("*echo.cpp [Echo] - Code::Blocks svn build", "codeblocks", 99);
    fake.focus(program);
    int filesToAsk = 2;
    std::vector<DesktopWindow> questions;
    const auto ask = [&] {
        const DesktopWindow q = fake.addWindow("Reload file?", "", 99);
        questions.push_back(q);
        fake.focus(q);
        --filesToAsk;
    };
    desktop.afterForeground = [&](DesktopWindow w) {
        if (w == ide && filesToAsk > 0 && questions.empty())
            ask();
    };
    desktop.afterKey = [&](BYTE vk, DWORD flags) {
        const DesktopWindow target = fake.foregroundWindow();
        if (vk != VK_RETURN || !(flags & KEYEVENTF_KEYUP) || questions.empty() || target != questions.back())
            return;
        fake.removeWindow(target);  // "Yes": reloaded
        if (filesToAsk > 0) {
            ask();
        } else {
            fake.window(ide)->text = "echo.cpp [Echo] - Code::Blocks svn build";
            fake.focus(ide);
        }
    };

    CCompilerController controller;
    int kind = kCompilerCodeBlocks;
    controller.setDocumentKind(&kind);
    controller.m_dwQuestionWaitMs = 200;
    controller.setForegroundReturn([&] { fake.focus(program); });
    controller.watchProjectFolder(folder.c_str());
    for (const char* name : {"Echo.h", "Echo.cpp"})
        rewriteAsTheProgram(controller, folder / name, std::string("// ") + name + " rewritten\n");
    EXPECT_TRUE(controller.sendBuildKey("Echo"));

    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(fake.window(questions[0]), nullptr) << "the first question was answered";
    EXPECT_EQ(fake.window(questions[1]), nullptr) << "the second question was answered";
    EXPECT_NE(fake.window(stranger), nullptr) << "another program's window is left alone";
    EXPECT_EQ(renderKeyEvents(fake.keyEvents), "+ENTER -ENTER -CTRL -ALT -SHIFT +ENTER -ENTER -CTRL -ALT -SHIFT "
                                               "+CTRL +F9 -F9 -CTRL -CTRL -ALT -SHIFT");
    ASSERT_GE(fake.keyEvents.size(), 12u);
    EXPECT_EQ(fake.keyEvents[0].target, questions[0]);
    EXPECT_EQ(fake.keyEvents[5].target, questions[1]);
    EXPECT_EQ(fake.keyEvents[11].target, ide) << "the build key reached the IDE";
    EXPECT_EQ(fake.foregroundWindow(), program) << "the program's window came back to the front";
}

// The questions answered per kind, and how: Code::Blocks' reload question
// with its focused "Yes" (the file on disk is the newer one), its layout
// question with its focused default (its "Reload Project?" is the user's);
// Visual Studio's kinds ask nothing here.
TEST(IDEQuestionTest, OnlyCodeBlocksQuestionsAreAnswered)
{
    const auto questions = CCompilerController::ideQuestions(kCompilerCodeBlocks);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_STREQ(questions[0].title, "Reload file?");
    EXPECT_STREQ(questions[0].answer, "<ENTER>");
    EXPECT_STREQ(questions[1].title, "Layout changed");
    EXPECT_STREQ(questions[1].answer, "<ENTER>");
    for (int kind : {0, 4000, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009})
        EXPECT_TRUE(CCompilerController::ideQuestions(kind).empty()) << kind;

    // A Visual Studio IDE is not waited for: a window titled like a question stays.
    CFakeDesktop fake;
    CScopedDesktop scope(fake);
    const DesktopWindow look = fake.addWindow("Reload file?", "", 7);
    fake.addWindow("Echo - Microsoft Visual Studio", "", 7);
    CCompilerController controller;
    controller.m_nIDEKind = kCompilerVC2015Professional;
    controller.build("Echo");
    EXPECT_NE(fake.window(look), nullptr);
    EXPECT_EQ(renderKeyEvents(fake.keyEvents), "+CTRL +SHIFT +SHIFT +B -B -SHIFT -CTRL -SHIFT -CTRL -ALT -SHIFT +F7 -F7 -CTRL -ALT -SHIFT");
}

// A busy IDE shows its question before the question takes a key: the first
// answer is lost and the question stays (and would swallow the build key).
// It is answered again once its answer has had its time, a few times at
// most, each key only while the question holds the focus; one that never
// takes its answer is then left alone and the command goes on.
TEST(IDEQuestionTest, AQuestionThatLostItsAnswerIsAnsweredAgainAFewTimesAtMost)
{
    CFakeDesktop fake;
    CScopedDesktop scope(fake);
    const DesktopWindow ide = fake.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 42);
    const DesktopWindow late = fake.addWindow("Reload file?", "", 42);
    fake.focus(ide);
    int answers = 0;
    fake.afterKey = [&](const FakeKeyEvent& e) {
        if (e.vk == VK_RETURN && e.isRelease() && e.target == late && ++answers == 2)
            fake.removeWindow(late);  // the second answer is taken: reloaded
    };
    CCompilerController controller;
    controller.m_nIDEKind = kCompilerCodeBlocks;
    controller.m_dwAnswerTakesMs = 100;
    controller.setForegroundReturn([] {});
    rewriteAFileAsTheProgram(controller);
    EXPECT_EQ(controller.answerIDEQuestions(43, 0), 0) << "another process's question";
    EXPECT_TRUE(fake.keyEvents.empty());
    EXPECT_EQ(controller.answerIDEQuestions(42, 0), 1) << "one question went";
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(fake.window(late), nullptr);

    // A question that takes no answer at all.
    rewriteAFileAsTheProgram(controller);
    const DesktopWindow stuck = fake.addWindow("Reload file?", "", 42);
    fake.focus(ide);
    fake.keyEvents.clear();
    EXPECT_EQ(controller.answerIDEQuestions(42, 0), 0);
    EXPECT_NE(fake.window(stuck), nullptr);
    const std::string one = "+ENTER -ENTER -CTRL -ALT -SHIFT ";
    EXPECT_EQ(renderKeyEvents(fake.keyEvents) + " ", one + one + one)
        << CCompilerController::kMostAnswersPerQuestion << " answers, each into the question";
    for (const FakeKeyEvent& e : fake.keyEvents)
        EXPECT_EQ(e.target, stuck) << "no key reached another window";
    fake.keyEvents.clear();
    EXPECT_EQ(controller.answerIDEQuestions(42, 0), 0);
    EXPECT_TRUE(fake.keyEvents.empty()) << "nor at a later command";
}

// Under load a question is shown some time before it takes the focus. No
// key is played while another window holds it (it would go to the editor),
// and an answer that could not be played is not taken for a lost one: the
// question is answered as soon as it has the focus.
TEST(IDEQuestionTest, AQuestionIsAnsweredOnceItTakesTheFocusAndNoKeyGoesElsewhere)
{
    CFakeDesktop fake;
    HookedDesktop desktop(fake);
    CScopedDesktop scope(desktop);
    const DesktopWindow ide = fake.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 42);
    const DesktopWindow question = fake.addWindow("Reload file?", "", 42);
    fake.focus(ide);
    int refusals = 3;
    desktop.afterForeground = [&](DesktopWindow w) {
        if (w == question && refusals > 0) {
            --refusals;
            fake.focus(ide);  // the editor keeps the focus a while longer
        }
    };
    fake.afterKey = [&](const FakeKeyEvent& e) {
        if (e.vk == VK_RETURN && e.isRelease() && e.target == question)
            fake.removeWindow(question);
    };
    CCompilerController controller;
    controller.m_nIDEKind = kCompilerCodeBlocks;
    controller.m_dwAnswerTakesMs = 60000;  // a played answer that were lost would hold the test here
    controller.setForegroundReturn([] {});
    rewriteAFileAsTheProgram(controller);
    EXPECT_EQ(controller.answerIDEQuestions(42, 0), 1);
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(fake.window(question), nullptr) << "answered once it had the focus";
    for (const FakeKeyEvent& e : fake.keyEvents) {
        if (e.vk == VK_RETURN) {
            EXPECT_EQ(e.target, question) << "an answer went to another window";
        }
    }
}

// Quitting, a busy IDE shows "Layout changed" before the question can take
// a key: the first answer is lost, the question stays. It is answered again
// after a while, once, and the IDE quits by itself instead of being
// terminated with its settings unsaved.
TEST(IDEQuestionTest, AQuestionThatLostItsAnswerWhileTheIDEQuitsIsAnsweredAgain)
{
    PROCESS_INFORMATION ide{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &ide));
    CFakeDesktop fake;
    CScopedDesktop scope(fake);
    const DesktopWindow question = fake.addWindow("Layout changed", "", ide.dwProcessId);
    fake.focus(question);
    int answers = 0;
    fake.afterKey = [&](const FakeKeyEvent& e) {
        if (e.vk != VK_RETURN || !e.isRelease() || e.target != question)
            return;
        if (++answers == 2) {  // taken: the IDE saves its settings and quits
            fake.removeWindow(question);
            TerminateProcess(ide.hProcess, 0);
        }
    };
    CCompilerController controller;
    controller.m_nIDEKind = kCompilerCodeBlocks;
    EXPECT_TRUE(controller.waitForIDEToQuit(ide.hProcess, ide.dwProcessId, 60000));
    EXPECT_EQ(answers, 2);
    TerminateProcess(ide.hProcess, 1);  // whatever happened, it does not outlive the test
    WaitForSingleObject(ide.hProcess, 10000);
    CloseHandle(ide.hProcess);
}

// Code::Blocks with the project's folder watched, as the program has it
// once a project is open: a desktop whose IDE window asks its questions
// and takes its build key as the test says.
class FollowedBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(testRoot()) / "Echo";
        fs::create_directories(m_folder);
        std::ofstream(m_folder / "echo.cpp") << "int echo() { return 42; }\n";
        // The file's time lies back, as that of a file written long ago.
        fs::last_write_time(m_folder / "echo.cpp", fs::file_time_type::clock::now() - std::chrono::hours(1));
        m_program = m_fake.addWindow("Velkari");
        // No process is known for the window: only the files show a build.
        m_ide = m_fake.addWindow("echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 0);
        m_fake.focus(m_program);
        m_controller.m_nIDEKind = kCompilerCodeBlocks;
        m_controller.m_dwQuestionWaitMs = 50;
        m_controller.m_dwBuildStartMs = 300;
        m_controller.m_dwAnswerTakesMs = 100;
        m_controller.setForegroundReturn([this] { m_fake.focus(m_program); });
        m_controller.watchProjectFolder(m_folder.c_str());
        m_desktop.afterKey = [this](BYTE vk, DWORD flags) {
            if (vk == VK_F9 && (flags & KEYEVENTF_KEYUP) && m_fake.foregroundWindow() == m_ide && ++m_buildKeys == m_takenKey)
                std::ofstream(m_folder / "obj" / "Release" / "echo.o") << "object";
        };
    }
    // The program rewrites the source the IDE holds.
    void rewrite()
    {
        std::ofstream(m_folder / "echo.cpp") << "int echo() { return 43; }\n";
        fs::last_write_time(m_folder / "echo.cpp", fs::file_time_type::clock::now());
        m_controller.noteRewrite((m_folder / "echo.cpp").c_str());
    }
    // The build key that starts the build (the ones before are dropped);
    // 0: none does.
    void takeBuildKey(int n)
    {
        m_takenKey = n;
        fs::create_directories(m_folder / "obj" / "Release");
    }

    fs::path m_folder;
    CFakeDesktop m_fake;
    HookedDesktop m_desktop{m_fake};
    CScopedDesktop m_scope{m_desktop};
    CCompilerController m_controller;
    DesktopWindow m_program = 0;
    DesktopWindow m_ide = 0;
    int m_buildKeys = 0;
    int m_takenKey = 1;
};

// The program rewrote a file that the IDE holds; the IDE, busy, asks
// "Reload file?" only well after its activation (later than the short wait
// for a question nothing prompts). The build awaits that question, answers
// it, and only then sends the build key, which the question would swallow.
TEST_F(FollowedBuildTest, ALateReloadQuestionForARewrittenFileIsAwaitedBeforeTheBuildKey)
{
    takeBuildKey(1);
    rewrite();
    int readsSinceActivation = -1;
    DesktopWindow question = 0;
    m_desktop.afterForeground = [&](DesktopWindow w) {
        if (w == m_ide && readsSinceActivation < 0)
            readsSinceActivation = 0;
    };
    m_desktop.beforeList = [&] {
        // The question shows at the twentieth look after the activation
        // (a second or so of the controller's polls).
        if (readsSinceActivation >= 0 && !question && ++readsSinceActivation == 20) {
            question = m_fake.addWindow("Reload file?", "", 0);
            m_fake.focus(question);
        }
    };
    m_fake.afterKey = [&](const FakeKeyEvent& e) {
        if (e.vk == VK_RETURN && e.isRelease() && question && e.target == question) {
            m_fake.removeWindow(question);
            m_fake.focus(m_ide);
        }
    };
    EXPECT_TRUE(m_controller.build("Echo"));
    ASSERT_NE(question, 0u) << "the IDE asked";
    EXPECT_EQ(m_fake.window(question), nullptr) << "the question was answered";
    EXPECT_EQ(renderKeyEvents(m_fake.keyEvents), "+ENTER -ENTER -CTRL -ALT -SHIFT +CTRL +F9 -F9 -CTRL -CTRL -ALT -SHIFT");
    ASSERT_EQ(m_fake.keyEvents.size(), 12u);
    EXPECT_EQ(m_fake.keyEvents[0].target, question);
    EXPECT_EQ(m_fake.keyEvents[6].target, m_ide) << "the build key went to the IDE after the answer";
    EXPECT_EQ(m_buildKeys, 1) << "the build began: no second key";
    EXPECT_EQ(m_fake.foregroundWindow(), m_program);
}

// A build key that the IDE drops shows no build: it is sent once more, and
// only once; a key that starts the build is not repeated; a question that
// stays on its answer gets no second answer at the second key.
TEST_F(FollowedBuildTest, ABuildKeyThatShowsNoBuildIsSentOnceMore)
{
    takeBuildKey(2);
    EXPECT_TRUE(m_controller.build("Echo"));
    EXPECT_EQ(m_buildKeys, 2) << "the first key was dropped, the second started the build";

    m_buildKeys = 0;
    fs::remove_all(m_folder / "obj");
    takeBuildKey(1);
    EXPECT_TRUE(m_controller.build("Echo"));
    EXPECT_EQ(m_buildKeys, 1);

    m_buildKeys = 0;
    fs::remove_all(m_folder / "obj");
    takeBuildKey(0);
    rewriteAFileAsTheProgram(m_controller);
    const DesktopWindow stuck = m_fake.addWindow("Reload file?", "", 0);
    m_fake.focus(m_program);
    m_fake.keyEvents.clear();
    EXPECT_FALSE(m_controller.build("Echo")) << "no build was seen";
    EXPECT_EQ(m_buildKeys, 2) << "two keys, never a third";
    const std::string keys = renderKeyEvents(m_fake.keyEvents);
    int answers = 0;
    for (size_t at = keys.find("+ENTER"); at != std::string::npos; at = keys.find("+ENTER", at + 1))
        ++answers;
    EXPECT_EQ(answers, CCompilerController::kMostAnswersPerQuestion)
        << "the question that stayed was answered a few times, never more: " << keys;
    EXPECT_NE(m_fake.window(stuck), nullptr);
    EXPECT_EQ(m_fake.foregroundWindow(), m_program);

    // Without an IDE window nothing is sent, and nothing is awaited.
    m_fake.removeWindow(stuck);
    m_fake.removeWindow(m_ide);
    m_buildKeys = 0;
    EXPECT_FALSE(m_controller.build("Echo"));
    EXPECT_EQ(m_buildKeys, 0);
}


// The program rewrote the source in the second in which the IDE's last build
// wrote its object (the rewrite right after a build). Code::Blocks, which
// counts whole seconds, would take the object for up to date and build
// nothing: by the build key that object is gone, so the new text is built.
TEST_F(FollowedBuildTest, AnObjectOfTheRewriteSecondIsGoneByTheBuildKey)
{
    takeBuildKey(1);
    m_controller.m_dwRewriteQuestionWaitMs = 300;  // this IDE asks nothing
    const fs::path object = m_folder / "obj" / "Release" / "echo.o";
    std::ofstream(object) << "old object";
    const fs::file_time_type second =
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) - std::chrono::seconds(10);
    fs::last_write_time(object, second + std::chrono::milliseconds(100));
    rewrite();
    fs::last_write_time(m_folder / "echo.cpp", second + std::chrono::milliseconds(600));
    bool objectAtKey = true;
    // The IDE reads its files as the key comes down and writes the object
    // when it is released.
    const auto ide = m_desktop.afterKey;
    m_desktop.afterKey = [&](BYTE vk, DWORD flags) {
        if (vk == VK_F9 && !(flags & KEYEVENTF_KEYUP))
            objectAtKey = fs::exists(object);
        ide(vk, flags);
    };
    EXPECT_TRUE(m_controller.build("Echo"));
    EXPECT_FALSE(objectAtKey) << "the object the IDE would keep was removed before the build key";
    EXPECT_EQ(m_buildKeys, 1);
    std::string written;
    std::getline(std::ifstream(object), written);
    EXPECT_EQ(written, "object") << "the IDE's build wrote it anew";
}

// A Rebuild's work with Code::Blocks as a user has it, the user working in
// the program's window all along: the synchronisation's Save All (the IDE
// busy, the typed text behind another tab), the rewrite of a file the IDE
// holds, Save All again (the IDE asks "Reload file?" once it is activated,
// and re-activates itself a moment after the answer) and the build key.
// The IDE is in front only while its keys and its question's answer go:
// every wait (the save's proof, the question, the build's start) runs with
// the program's window in front, where the user's keys go.
TEST(IDEForegroundTest, EveryWaitRunsWithTheProgramsWindowInFront)
{
    const fs::path folder = fs::path(testRoot()) / "Waits";
    fs::create_directories(folder);
    for (const char* name : {"Echo.h", "Echo.cpp"})
        std::ofstream(folder / name) << "// " << name << "\n";
    CFakeDesktop fake;
    CScopedDesktop scope(fake);
    const DesktopWindow program = fake.addWindow("Velkari");
    FakeCodeBlocks ide(fake, folder, fs::path(testRoot()) / "WaitsConfig");
    ide.attach();
    ide.open("Echo.cpp");
    ide.type("Echo.cpp", "// Echo.cpp\nint typed = 1;\n");
    ide.open("Echo.h");
    ide.busyLooks = 8;
    ide.reactivateAfterLooks = 3;
    // The IDE builds on its build key: an object shows.
    const auto ideKeys = fake.afterKey;
    std::vector<DWORD> keyProcesses;
    fake.afterKey = [&](const FakeKeyEvent& e) {
        if (!e.isRelease())
            keyProcesses.push_back(fake.windowProcessId(e.target));
        ideKeys(e);
        if (e.vk == VK_F9 && !e.isRelease() && e.target == ide.window()) {
            fs::create_directories(folder / "obj" / "Release");
            std::ofstream(folder / "obj" / "Release" / "Echo.o") << "object";
        }
    };
    fake.focus(program);

    CCompilerController controller;
    int kind = kCompilerCodeBlocks;
    controller.setDocumentKind(&kind);
    controller.m_dwAnswerTakesMs = 500;
    controller.setForegroundReturn([&] { fake.focus(program); });
    controller.watchProjectFolder(folder.c_str());
    // Where the user's keys go whenever the controller waits.
    std::vector<DesktopWindow> inFrontAtWaits;
    controller.setPause([&](DWORD ms) {
        inFrontAtWaits.push_back(fake.foregroundWindow());
        Sleep(std::min<DWORD>(ms, 5));
    });

    CString reason;
    ASSERT_TRUE(controller.saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_EQ(readBytes(folder / "Echo.cpp"), "// Echo.cpp\nint typed = 1;\n") << "saved from behind its tab";
    // The program rewrites the source the IDE holds.
    std::ofstream(folder / "Echo.cpp") << "// Echo.cpp\nint typed = 1;\nfloat m_fGain;\n";
    fs::last_write_time(folder / "Echo.cpp", fs::file_time_type::clock::now() + std::chrono::seconds(1));
    controller.noteRewrite((folder / "Echo.cpp").c_str());
    controller.saveAll("Echo");
    EXPECT_TRUE(controller.build("Echo"));

    EXPECT_EQ(ide.questionsAsked, 1);
    EXPECT_EQ(ide.editorText("Echo.cpp"), "// Echo.cpp\nint typed = 1;\nfloat m_fGain;\n") << "reloaded";
    ASSERT_FALSE(inFrontAtWaits.empty());
    int idesTurns = 0;
    for (DesktopWindow w : inFrontAtWaits)
        idesTurns += w != program;
    EXPECT_EQ(idesTurns, 0) << "of " << inFrontAtWaits.size() << " waits, some ran with the IDE in front";
    EXPECT_EQ(fake.foregroundWindow(), program);
    ASSERT_FALSE(keyProcesses.empty());
    for (DWORD process : keyProcesses)
        EXPECT_EQ(process, ide.processId()) << "every key went to a window of the IDE";
    EXPECT_TRUE(ide.keysTyped.empty()) << ide.keysTyped;
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {


}  // namespace
}  // namespace velkari::test
