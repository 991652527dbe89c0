// The IDE the program starts comes up behind the program's windows, on the
// road on which users met it in front: a set-up window open, File > Open
// Project, and the message box that says the set-up window closed with the
// old project still up when the new project's Code::Blocks, loading for a
// long while, shows its maximised window. A window manager (openbox, as
// tried with Code::Blocks 20.03) lists that window a moment before it gives
// it the keyboard and puts it on top; on a loaded machine that moment is
// long. The program's windows, the message box on top, keep the keyboard
// and lie above the IDE's; a click of the user's on the IDE leaves the IDE
// in front.
#include "build_cycle_fixture.h"

#include "codegen/ide/ide_activation_gate.h"
#include "codegen/ide/ide_focus_owner.h"
#include "prototype/dialogs/slider_control_props.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velkari::test {
namespace {

const DWORD kSelf = static_cast<DWORD>(getpid());

// The program's shown top-level windows as the desktop has them: each with
// its title and the program's process; a window that comes up goes on top
// with the keyboard (as the manager gives a new window of the program the
// user works in), one that goes leaves the keyboard to the main window.
class ProgramWindowsOnDesktop {
public:
    ProgramWindowsOnDesktop(CFakeDesktop& desktop, CWnd* pMain) : m_desktop(desktop), m_main(pMain->widget()->window())
    {
    }
    void sync()
    {
        for (auto it = m_windows.begin(); it != m_windows.end();) {
            if (it->first && it->first->isVisible()) {
                m_desktop.window(it->second)->text = titleOf(it->first);
                ++it;
                continue;
            }
            const bool hadKeyboard = m_desktop.foregroundWindow() == it->second;
            m_desktop.removeWindow(it->second);
            it = m_windows.erase(it);
            if (hadKeyboard && window(m_main))
                m_desktop.focus(window(m_main));
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip ||
                window(widget))
                continue;
            const DesktopWindow shown = m_desktop.addWindow(titleOf(widget), "velkari", kSelf);
            m_windows.emplace_back(QPointer<QWidget>(widget), shown);
            m_desktop.focus(shown);
        }
    }
    DesktopWindow window(const QWidget* widget) const
    {
        for (const auto& [w, shown] : m_windows)
            if (w == widget)
                return shown;
        return 0;
    }

private:
    static CString titleOf(const QWidget* widget) { return CString(widget->windowTitle().toUtf8().constData()); }
    CFakeDesktop& m_desktop;
    QWidget* m_main;
    std::vector<std::pair<QPointer<QWidget>, DesktopWindow>> m_windows;
};

class IDELaunchFrontTest : public BuildCycleTest {
protected:
    void SetUp() override
    {
        BuildCycleTest::SetUp();
        if (HasFatalFailure())
            return;
        // The IDE's program: a process that runs until it is ended.
        const fs::path programFolder = fs::path(testRoot()) / "ide-program";
        fs::create_directories(programFolder);
        std::ofstream(programFolder / "codeblocks") << "#!/bin/sh\nexec sleep 600\n";
        ::chmod((programFolder / "codeblocks").c_str(), 0755);
        doc->m_strCodeBlocksFolder = programFolder.string().c_str();
        doc->m_bShowCompiler = true;
        // The old project's IDE is left open when another project opens
        // (the preference is off).
        doc->m_bCloseCompiler = false;
        // The hand-back is the program's own, on the desktop.
        view->m_compiler.setForegroundReturn(nullptr);
        frame->ShowWindow(SW_SHOW);
        pumpEvents();
        m_windows = std::make_unique<ProgramWindowsOnDesktop>(m_desktop, frame);
        m_desktop.beforeList = [this] { m_windows->sync(); };
        m_windows->sync();
        m_desktop.focus(m_windows->window(frame->widget()->window()));
    }
    void TearDown() override
    {
        if (m_ideProcessId) {
            if (m_ideWindow)
                m_desktop.removeWindow(m_ideWindow);
            if (HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, m_ideProcessId)) {
                TerminateProcess(process, 1);
                WaitForSingleObject(process, 10000);
                CloseHandle(process);
            }
        }
        BuildCycleTest::TearDown();
    }
    // Until the program has looked at the desktop a few times (its watches
    // poll on its timer), boundedly.
    void awaitLooks()
    {
        const int reads = m_desktop.listReads;
        const DWORD start = GetTickCount();
        pumpUntil([&] {
            return m_desktop.listReads >= reads + 8 &&
                   GetTickCount() - start >= 3 * CDesignerView::kForegroundPollMs;
        }, 10000);
    }
    bool above(DesktopWindow over, DesktopWindow under)
    {
        const std::vector<DesktopWindow> windows = m_desktop.topLevelWindows();
        const auto o = std::find(windows.begin(), windows.end(), over);
        const auto u = std::find(windows.begin(), windows.end(), under);
        return o != windows.end() && u != windows.end() && o < u;
    }

    // The user's order: a set-up window open, File > Open Project, the box
    // about the set-up window up, the IDE's window late and maximised.
    // The user's click on the IDE at the end: where the keyboard follows
    // late, the manager raises the IDE at once and gives it the keyboard
    // only after the program has looked a few times.
    void walkTheRoad(bool terminalAbove, bool keyboardFollowsLate = false);

    std::unique_ptr<ProgramWindowsOnDesktop> m_windows;
    DWORD m_ideProcessId = 0;
    DesktopWindow m_ideWindow = 0;
};

void IDELaunchFrontTest::walkTheRoad(bool terminalAbove, bool keyboardFollowsLate)
{
    ScopedUiResponder responder;
    CDSPProject other;
    ASSERT_NO_FATAL_FAILURE(makeOther(other));
    other.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
    other.m_uPlugInEx[1] = kCurrentVSTGUILevel;
    ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));
    openEcho();
    // Echo's Code::Blocks is open, behind the program's window, which has
    // the keyboard.
    openIDE();
    view->m_compiler.adoptIDE("Echo");
    const DesktopWindow main = m_windows->window(frame->widget()->window());
    ASSERT_NE(main, 0u);
    m_desktop.raiseOnItsOwn(main);
    m_desktop.focus(main);
    if (terminalAbove) {
        // A terminal of the user's beside the program, stacked over its
        // main window; the manager carries a request for the keyboard out
        // before the restack that goes with it.
        const DesktopWindow terminal = m_desktop.addWindow("user@host: ~", "xterm", 999999);
        auto before = m_desktop.afterForeground;
        m_desktop.afterForeground = [this, before, terminal](DesktopWindow window) {
            if (before)
                before(window);
            if (m_desktop.windowProcessId(window) == kSelf)
                m_desktop.raiseOnItsOwn(terminal);
        };
    }

    // The user sets up a slider of Echo's: Slider Properties has the keyboard.
    view->OnRButtonDown(MK_RBUTTON, centreOf(velkari::rack::slotSliderId(9)));
    pumpEvents();
    CSliderControlProps* pSetup = view->getSliderPropsDialog();
    ASSERT_TRUE(pSetup && pSetup->GetSafeHwnd() && pSetup->IsWindowVisible());
    m_windows->sync();
    ASSERT_EQ(m_desktop.foregroundWindow(), m_windows->window(pSetup->widget()->window()));
    CString setupTitle;
    pSetup->GetWindowText(setupTitle);
    const CString told = CDesignerView::setupWindowsClosedText({setupTitle}, "Echo");

    // The message box that says the set-up window closed: a modal window of
    // the program's, up while the IDE loads, until the user presses Enter.
    bool boxShown = false;
    DesktopWindow boxWindow = 0;
    MessageBoxHandler others;
    others = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
        if (request.text != told)
            return others(request);
        boxShown = true;
        QDialog box(frame->widget()->window());
        box.setWindowTitle(QStringLiteral("Velkari"));
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        m_windows->sync();
        boxWindow = m_windows->window(&box);
        EXPECT_EQ(m_desktop.foregroundWindow(), boxWindow) << "the box has the keyboard";

        // The IDE the open started loads for long: its window shows after
        // the program's own action is long past.
        m_ideProcessId = view->m_compiler.m_dwProcessId;
        EXPECT_TRUE(view->m_compiler.m_bLaunched && CCompilerController::isProcessAlive(m_ideProcessId))
            << "the open started the IDE";
        pumpFor(static_cast<int>(CIDEFocusOwner::kOwnActionFocusMs) + 500);
        // Its maximised window is listed; the program's watch looks at the
        // desktop a few times before the manager gives that window the
        // keyboard and puts it on top.
        m_ideWindow = m_desktop.addWindow(" [Other] - Code::Blocks 20.03", "codeblocks", m_ideProcessId);
        m_desktop.window(m_ideWindow)->maximized = true;
        awaitLooks();
        m_desktop.focus(m_ideWindow);
        m_desktop.raiseOnItsOwn(m_ideWindow);

        EXPECT_TRUE(pumpUntil(
            [&] { return m_desktop.foregroundWindow() == boxWindow && above(boxWindow, m_ideWindow); }, 10000))
            << "the box has the keyboard back and lies above the IDE (foreground " << m_desktop.foregroundWindow()
            << ", box " << boxWindow << ", main " << main << ", IDE " << m_ideWindow << ")";
        EXPECT_TRUE(above(main, m_ideWindow)) << "and so does the main window under it";
        awaitLooks();
        EXPECT_EQ(m_desktop.foregroundWindow(), boxWindow) << "the box keeps the keyboard";
        EXPECT_TRUE(above(boxWindow, m_ideWindow)) << "and the top";
        // The user answers the box: the key reaches it.
        m_desktop.userTypes(VK_RETURN);
        EXPECT_EQ(m_desktop.keyEvents.back().target, boxWindow) << "Enter went to the box";
        box.hide();
        m_windows->sync();
        return IDOK;
    });

    responder.answerFile(other.m_sProjectFile);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
    EXPECT_TRUE(pumpUntil(
        [&] { return boxShown && view->getProject() && view->getProject()->m_sProjectName == "Other"; }, 60000));
    SetMessageBoxHandler(others);
    ASSERT_TRUE(boxShown) << "the box about the closed set-up window came";
    ASSERT_NE(m_ideWindow, 0u);
    EXPECT_EQ(m_desktop.foregroundWindow(), main) << "the keyboard is back in the main window";
    EXPECT_TRUE(above(main, m_ideWindow));

    // After a pause the user clicks the IDE: it keeps the keyboard and the
    // top.
    EXPECT_TRUE(pumpUntil([] { return CIDEActivationGate::userPauses(); }, 10000));
    awaitLooks();
    m_desktop.userClicks(m_ideWindow);
    if (keyboardFollowsLate) {
        m_desktop.focus(main);
        awaitLooks();
        EXPECT_TRUE(above(m_ideWindow, main)) << "the IDE the user clicked stays raised";
        m_desktop.focus(m_ideWindow);
    }
    awaitLooks();
    EXPECT_EQ(m_desktop.foregroundWindow(), m_ideWindow) << "the IDE the user clicked keeps the keyboard";
    EXPECT_TRUE(above(m_ideWindow, main));
}

TEST_F(IDELaunchFrontTest, TheIDEThatShowsLateWhileTheSetUpWindowsBoxIsUpComesUpBehindTheProgram)
{
    walkTheRoad(false);
}

// A loaded manager raises the IDE the user clicks at once and gives it the
// keyboard a while later: meanwhile the program still has the keyboard under
// the IDE, and leaves it there.
TEST_F(IDELaunchFrontTest, TheIDEClickedWhileTheManagerIsSlowToGiveItTheKeyboardStaysOnTop)
{
    walkTheRoad(false, true);
}

// The hand-back at the start waits for the manager's restack, and the
// message box comes up within that wait.
TEST_F(IDELaunchFrontTest, TheIDEComesUpBehindTheBoxThatCameUpWhileItsStartHandedTheKeyboardBack)
{
    walkTheRoad(true);
}

}  // namespace
}  // namespace velkari::test
