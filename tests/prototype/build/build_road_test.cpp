// The build road end to end, in a user's order: the program runs on the
// private JACK server's device; New Project makes "Echo" and starts the
// real Code::Blocks on it under the test's own Xvfb (its configuration
// holds only the first start's compiler choice); a "Gain" slider is added
// in design mode (a right click on a slot, "Slider Properties", OK) while
// the IDE holds the files the program rewrites, the user's processing line
// uses it, Synchronize Code; "Rebuild" from the program's window (the IDE
// asks to reload the rewritten files, and the program answers) builds
// "Echo.so" into the data folder's PlugIns; "Load" loads it; the rack shows
// the slider; a file plays through the plug-in and a drag of the slider
// changes the output level. Then a second slider, Edit Project and the
// template designer's Update, each followed by a Rebuild that builds; a
// slider added while the IDE compiles waits for the build's end and is in
// the next one. Exit closes the IDE, which quits by itself; its next start
// asks nothing. The times of the road and of each Rebuild to the loaded
// plug-in are logged; pictures of the panel after Load are taken.
#include "app/main_frame.h"
#include "app/quovin_app.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "codegen/ide/build_inputs.h"
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/ide_front_guard.h"
#include "codegen/ide/keystroke_engine.h"
#include "codegen/project/ide_project_entries.h"
#include "codegen/source/text_file.h"
#include "controls/bitmap_slider.h"
#include "platform/desktop/x11_desktop.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "platform/prompt.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_project.h"
#include "project/units_field.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "prototype/dialogs/slider_control_props.h"
#include "templategui/gui_designer_form.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/edit_project_dialog.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "../../app/jack_program_fixture.h"
#include "../../app/quovin_app_test_support.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../codegen/ide/ide_test_support.h"
#include "../dialogs/grid_editing.h"
#include "../../platform/ui/ui_test_support.h"
#include "accessibility_bus.h"
#include "codeblocks_session.h"
#include "ide_project_tree.h"
#include "file_bytes.h"
#include "run_program.h"
#include "screenshot_file.h"
#include "test_environment.h"
#include "window_manager.h"
#include "x11_test_display.h"
#include "x11_typist.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <functional>
#include <thread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <map>
#include <mutex>
#include <unistd.h>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// The most one build (a Rebuild to its result, a close that awaits one) is
// waited for: far longer than a build takes on a loaded machine, and well
// within the test's own bound, so that a build that never comes fails with
// what the program showed rather than with the test killed.
constexpr int kOneBuildMs = 150000;
constexpr UINT kPlayCommand = 132;
constexpr UINT kStopCommand = 134;

// Code of the user's that the compiler takes a few seconds over: curves
// worked out at compile time, each entry a long series.
constexpr const char* kSlowToCompileUserCode = R"(
#include <array>

// Soft-clipping curves of the user's, worked out by the compiler.
constexpr int kCurveSteps = 512;
constexpr std::array<float, kCurveSteps> makeCurve(double drive, int terms)
{
    std::array<float, kCurveSteps> curve{};
    for (int step = 0; step < kCurveSteps; ++step) {
        const double x = drive * step / kCurveSteps;
        double sum = 0.0, term = 1.0;
        for (int n = 1; n <= terms; ++n) {
            term *= x / n;
            sum += term;
        }
        curve[step] = static_cast<float>(sum / (1.0 + sum));
    }
    return curve;
}
constexpr auto kSoftCurve = makeCurve(1.0, 1500);
constexpr auto kHotCurve = makeCurve(4.0, 1500);
float userCurve(bool hot, int step)
{
    const int at = step & (kCurveSteps - 1);
    return hot ? kHotCurve[at] : kSoftCurve[at];
}
)";

// The loudest sample of the last full block of 2048 frames that reached the device.
struct OutputLevel {
    static constexpr unsigned long kBlock = 2048;
    std::atomic<float> peak{0.0f};
    std::atomic<unsigned long> blocks{0};
    float running = 0.0f;
    unsigned long frames = 0;
};

void measureOutput(void* pUser, int nStream, const float* pSamples, unsigned long frames, int channels)
{
    auto* level = static_cast<OutputLevel*>(pUser);
    if (nStream != CAudioEngine::kTapWave)
        return;
    for (unsigned long i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            level->running = std::max(level->running,
                                      std::fabs(pSamples[i * static_cast<unsigned long>(channels) +
                                                         static_cast<unsigned long>(c)]));
        if (++level->frames == OutputLevel::kBlock) {
            level->peak.store(level->running, std::memory_order_relaxed);
            level->blocks.fetch_add(1, std::memory_order_relaxed);
            level->running = 0.0f;
            level->frames = 0;
        }
    }
}

CString itemText(CWnd* pParent, int nID)
{
    CString text;
    if (CWnd* w = pParent->GetDlgItem(nID))
        w->GetWindowText(text);
    return text;
}

class BuildRoadTest : public JackDeviceTest {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(access("/usr/bin/codeblocks", X_OK), 0) << "Code::Blocks is missing: run scripts/install-deps.sh";
        std::string reason;
        if (!m_session.acquire(900, reason))
            GTEST_SKIP() << reason;
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        const fs::path home = fs::path(testRoot()) / "home";
        writeCodeBlocksConfiguration(home / ".config");
        // The IDE inherits the program's environment: its HOME, its
        // configuration and its display are the test's own.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "DISPLAY"}) {
            const char* old = std::getenv(name);
            m_environment[name] = {old ? old : "", old != nullptr};
        }
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        // The user has a Code::Blocks of their own open for other work, on
        // another display, with the same HOME: the program's IDE starts
        // beside it and leaves it as it is.
        std::string bystanderReason;
        ASSERT_TRUE(m_bystander.start(fs::path(testRoot()) / "other-work", bystanderReason)) << bystanderReason;
        setenv("DISPLAY", m_xvfb.displayName().c_str(), 1);
        // A window manager decides the focus, as on users' desktops.
        if (WindowManager::isInstalled())
            ASSERT_TRUE(m_manager.start(m_xvfb.displayName())) << m_manager.error();
        else
            std::cout << "openbox is not installed: the road runs without a window manager" << std::endl;
        // The desktop's accessibility bus, as users' desktops have it: the
        // program drives its Code::Blocks through the IDE's menus there.
        if (withAccessibilityBus()) {
            ASSERT_TRUE(m_bus.start(m_xvfb.displayName())) << m_bus.error();
        } else {
            // Nor does the IDE reach the bus of the desktop the tests run on.
            for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"}) {
                const char* old = std::getenv(name);
                m_environment[name] = {old ? old : "", old != nullptr};
                unsetenv(name);
            }
        }
        m_desktop = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_desktop->isOpen());
        m_scope = std::make_unique<CScopedDesktop>(*m_desktop);
    }
    void TearDown() override
    {
        // Whatever failed, the IDE does not outlive the test. (A test that
        // stopped early has closed the program as its end came: the view is
        // gone then, and the program's close ended the IDE.)
        auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
        if (!frame || frame->getDesignerView() != m_pView)
            m_pView = nullptr;
        if (m_pView && m_pView->m_compiler.m_hProcess) {
            TerminateProcess(m_pView->m_compiler.m_hProcess, 1);
            WaitForSingleObject(m_pView->m_compiler.m_hProcess, 10000);
            m_pView->m_compiler.reset();
        }
        m_scope.reset();
        m_bus.stop();
        if (m_bystander.processId() > 0) {
            EXPECT_EQ(m_bystander.changes(), "") << "the user's own Code::Blocks was not left as it was";
        }
        for (const auto& [name, old] : m_environment) {
            if (old.second)
                setenv(name.c_str(), old.first.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        JackDeviceTest::TearDown();
    }

    bool titled(const char* text)
    {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find(text) >= 0)
                return true;
        return false;
    }
    std::string windowTitles()
    {
        std::string titles;
        for (DesktopWindow w : m_desktop->topLevelWindows())
            titles += "\"" + m_desktop->windowText(w).str() + "\" ";
        return titles;
    }
    // The active windows of the last half minute, oldest first, each with
    // why it became active (as the desktop's record has it).
    // Why a window became active, in words.
    static std::string causeName(DesktopActivation cause)
    {
        static const char* const causes[] = {"unknown", "user's click", "pager", "user's keys",
                                             "its own request", "new window", "this program"};
        return causes[static_cast<int>(cause)];
    }
    std::string focusHistory()
    {
        const DWORD now = GetTickCount();
        std::string text;
        for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(now - 30000)) {
            text += "  -" + std::to_string((now - span.from) / 1000.0).substr(0, 5) + " s: \"" +
                    (span.window ? m_desktop->windowText(span.window).str() : std::string("(none)")) + "\" (" +
                    causeName(span.cause) + ")\n";
        }
        return text;
    }
    // Where the program stands, for a road that waits in vain: the desktop's
    // windows, the LCD, the end of the status window and what the program
    // asked the user.
    std::string whereItStands(const ScopedPromptResponder& prompts)
    {
        std::string text = "windows: " + windowTitles();
        if (m_pView) {
            text += "; LCD: \"" + std::string(m_pView->getLCD().GetText().str()) + "\"";
            const CString log = m_pView->getStatusWindow().getLogText();
            text += "; the status window ends: \"" + std::string(log.Right(800).str()) + "\"";
            text += "; rewrites held for the visit:";
            for (const CString& path : m_pView->m_compiler.heldRewrites())
                text += " " + path.str();
            text += "; changed by another program:";
            for (const std::string& path : m_pView->m_compiler.filesChangedByAnotherProgram())
                text += " " + path;
        }
        for (const auto& prompt : prompts.prompts())
            text += "; asked: \"" + std::string(prompt.text.str()) + "\"";
        return text;
    }
    void grab(CWnd* pWnd, const char* name)
    {
        const std::string path = screenshotFile(name, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        EXPECT_TRUE(AfxGrabWindowToPng(pWnd, path.c_str())) << path;
        AfxGrabWindowToPng(pWnd, (fs::path(VELKARI_PROTOTYPE_TEST_DIR) / name).c_str());
    }

    // The program started, its window shown at a fixed size; the projects
    // folder is the test's own and Code::Blocks the compiler.
    void startProgram(StartedApp& s)
    {
        ASSERT_TRUE(s.started);
        m_pFrame = dynamic_cast<CMainFrame*>(s.mainWnd());
        ASSERT_NE(m_pFrame, nullptr);
        m_pDoc = s.doc();
        ASSERT_NE(m_pDoc, nullptr);
        m_pView = dynamic_cast<CDesignerView*>(m_pFrame->viewAt(0));
        ASSERT_NE(m_pView, nullptr);
        m_pFrame->MoveWindow(0, 0, 1560, 800);
        m_pFrame->ShowWindow(SW_SHOW);
        pumpEvents();
        m_projects = fs::path(testRoot()) / "Projects";
        fs::create_directories(m_projects);
        m_pDoc->m_strProjectFolder = m_projects.string().c_str();
        ASSERT_EQ(m_pDoc->m_nCompiler, 4001) << "Linux builds with Code::Blocks";
        m_pView->m_compiler.m_bLaunched = false;
    }
    // New Project with the given name, company "Quiet Rooms", no reverb and
    // no FFT, answered through the edit-project dialog.
    void newProject(const char* name)
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_EDITPROJ_NAME, name);
            d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Quiet Rooms");
            d.CheckDlgButton(IDC_EDITPROJ_REVERB, BST_UNCHECKED);
            d.CheckDlgButton(IDC_EDITPROJ_FFT, BST_UNCHECKED);
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NEW_PROJECT, BN_CLICKED), 0);
    }
    // Waits until Code::Blocks shows the named project with a source open
    // and the IDE poll has seen it.
    void waitForIde(const std::string& name)
    {
        ASSERT_TRUE(m_pView->m_compiler.m_bLaunched) << windowTitles();
        const std::string project = "[" + name + "] - Code::Blocks";
        ASSERT_TRUE(pumpUntil([&] { return titled(project.c_str()); }, 180000)) << windowTitles();
        ASSERT_TRUE(pumpUntil([&] { return titled((".cpp " + project).c_str()) || titled((".h " + project).c_str()); },
                              60000))
            << windowTitles();
        EXPECT_TRUE(pumpUntil([&] { return m_pView->getLCD().GetText().Find("Ready") >= 0; }, 10000))
            << "the poll saw the IDE: " << m_pView->getLCD().GetText().str();
    }
    // "Rebuild", then waits for the named plug-in in PlugIns.
    void rebuild(const std::string& name)
    {
        const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / (name + ".so");
        ASSERT_FALSE(fs::exists(built));
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        ASSERT_TRUE(pumpUntil([&] { return fs::exists(built) && fs::file_size(built) > 0; }, kOneBuildMs))
            << "no " << built << "; windows: " << windowTitles();
        // The linker writes the file whole before the IDE is idle again: the
        // view's build watch has ended (it saw the file unchanged), and the
        // IDE runs no compiler or linker any more.
        EXPECT_TRUE(pumpUntil(
            [&] {
                return !m_pView->m_buildOutputWatch.isActive() &&
                       GetChildProcessIds(m_pView->m_compiler.m_dwProcessId).empty();
            },
            120000))
            << "LCD: " << m_pView->getLCD().GetText().str() << "; windows: " << windowTitles();
    }
    // A right click on a slot of the rack in design mode opens "Slider
    // Properties"; the control is typed into its grid and OK stores it
    // (the plug-in's files are rewritten).
    // onShown runs as the dialog has come up, before anything is typed into
    // its grid.
    void addSliderInDesignMode(UINT slot, const char* name, const char* variable,
                               const std::function<void()>& beforeOK = nullptr,
                               const std::function<void()>& onShown = nullptr)
    {
        m_pFrame->ShowWindow(SW_SHOW);
        pumpEvents();
        CWnd* pSlider = m_pView->GetDlgItem(m_pView->slotSliderId(slot));
        ASSERT_NE(pSlider, nullptr);
        QTest::mouseClick(pSlider->widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 20));
        ASSERT_TRUE(pumpUntil(
            [&] { return m_pView->getSliderPropsDialog() && m_pView->getSliderPropsDialog()->IsWindowVisible(); }))
            << "the right click opened the slider dialog";
        CSliderControlProps& dialog = *m_pView->getSliderPropsDialog();
        if (onShown)
            onShown();
        activateGridWindow(dialog.m_Grid);
        const auto type = [&](int row, const std::string& text) {
            typeIntoGridCell(dialog.m_Grid, row, text);
            pumpEvents();
            if (CComboBox* combo = dialog.m_Grid.getInPlaceCombo()) {
                std::weak_ptr<bool> open = combo->lifeToken();
                combo->SetFocus();
                keyInFocus(Qt::Key_Escape);
                ASSERT_TRUE(pumpUntil([&] { return open.expired(); }));
                pumpEvents();
            }
        };
        using Row = CSliderControlProps::Row;
        type(Row::kNameRow, name);
        type(Row::kVariableRow, variable);
        type(Row::kLowLimitRow, "0");
        type(Row::kHighLimitRow, "2");
        type(Row::kInitialValueRow, "1");
        if (beforeOK)
            beforeOK();
        QTest::mouseClick(dialog.GetDlgItem(IDOK)->widget(), Qt::LeftButton);
        pumpEvents();
        ASSERT_FALSE(dialog.IsWindowVisible());
        const CUICtrl* pControl = m_pView->getProject()->getControlById(slot);
        ASSERT_NE(pControl, nullptr);
        EXPECT_STREQ(pControl->cVariableName, variable);
    }
    // "Rebuild" clicked while the program's window has the focus, then
    // "Load" once the IDE has built a new plug-in (the LCD says so); the
    // seconds from the click to the loaded plug-in.
    double rebuildAndLoad(const std::string& name, ScopedPromptResponder& prompts,
                          const std::function<void()>& beforeClick = nullptr)
    {
        const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / (name + ".so");
        std::error_code error;
        const auto before = fs::last_write_time(built, error);
        const bool existed = !error;
        // The user clicks in the program's window: the IDE is no longer active.
        if (m_display && m_program)
            m_display->focus(m_program);
        if (beforeClick)
            beforeClick();
        const auto clicked = std::chrono::steady_clock::now();
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        // By keys, the Rebuild's steps answer what the IDE asks about the
        // files the program wrote (a question the IDE raised late, after an
        // earlier command, among them): none is left once they have run. On
        // the bus the IDE looks at its files as it comes up by itself for
        // its build, and the program answers its question there.
        EXPECT_TRUE(pumpUntil([&] { return !m_pView->isRebuilding(); }, 60000)) << "the Rebuild's steps end";
        if (!withAccessibilityBus()) {
            EXPECT_FALSE(titled("Reload file?")) << "the IDE's question was answered";
        }
        const bool seen = pumpUntil(
            [&] {
                std::error_code e;
                const auto now = fs::last_write_time(built, e);
                // This Rebuild's end, not the last one's result still on the
                // LCD while the linker writes: its steps and its build watch
                // are over (the watch saw the library whole).
                return !e && (!existed || now != before) && !m_pView->isRebuilding() &&
                       !m_pView->m_buildOutputWatch.isActive() &&
                       m_pView->getLCD().GetText().Find("Succeeded!") >= 0;
            },
            kOneBuildMs);
        EXPECT_TRUE(seen) << "no new " << built << "; LCD: " << m_pView->getLCD().GetText().str()
                          << "; status: " << m_pView->getStatusWindow().getLogText().str()
                          << "; windows: " << windowTitles();
        if (!seen)
            return -1.0;
        EXPECT_TRUE(pumpUntil([&] { return !titled("Reload file?"); }, 10000))
            << "the IDE's question about the program's files was answered";
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        EXPECT_TRUE(m_pView->isProjectPlugInLoaded())
            << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text.str());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
    }
    // ---- A Slider Properties OK while the IDE builds ----------------------
    // The user's code holds curves the compiler works out itself, so that a
    // build takes it a few seconds. Rebuild; while the IDE compiles, a slider
    // is added from the rack's slot menu. No key goes to the IDE and no
    // source is written while the build runs; the project file holds the
    // slider at once; when the build has ended the sources take it and the
    // LCD says the library lacks it; the next Rebuild builds it in and Load
    // shows it on the rack. The seconds of the next Rebuild to the loaded
    // plug-in, or -1.
    double sliderPropertiesOKDuringABuild(ScopedPromptResponder& prompts)
    {
        CDesignerView* view = m_pView;
        CDSPProject* pProject = view->getProject();
        EXPECT_NE(pProject, nullptr);
        if (!pProject)
            return -1.0;
        // Design mode works on the project without its plug-in.
        if (view->isProjectPlugInLoaded())
            view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        EXPECT_FALSE(view->isProjectPlugInLoaded());
        const fs::path folder(pProject->m_sProjectFolder.GetString());
        const CString sourcePath = joinPath(pProject->m_sProjectFolder, "Echo.cpp");
        {
            CString source;
            EXPECT_TRUE(readTextFile(sourcePath, source, false, 0));
            source += kSlowToCompileUserCode;
            EXPECT_TRUE(writeTextFile(sourcePath, source));
        }
        userReloadsInIDE("Echo");
        if (HasFatalFailure())
            return -1.0;

        // Every key the program plays goes through this desktop. From the
        // moment the IDE is seen building (the Rebuild's own keys sent) until
        // the change has reached the code, a key sent while the IDE runs a
        // compiler or linker, or while the view follows the build, is one
        // into the running build.
        const DWORD idePid = view->m_compiler.m_dwProcessId;
        const auto compilerRuns = [idePid] { return !GetChildProcessIds(idePid).empty(); };
        HookedDesktop keys(*m_desktop);
        bool watchingBuild = false;
        std::string keysIntoBuild;
        keys.afterKey = [&](BYTE vk, DWORD flags) {
            if (watchingBuild &&
                (compilerRuns() || view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding))
                keysIntoBuild += ((flags & KEYEVENTF_KEYUP) ? " -" : " +") + keyName(vk);
        };
        CScopedDesktop scope(keys);

        // The sources as the build found them: their texts and write times.
        using Sources = std::map<std::string, std::pair<std::string, fs::file_time_type>>;
        const auto sources = [&folder] {
            Sources found;
            for (const auto& entry : fs::directory_iterator(folder))
                if (CBuildOutputWatch::isSourceFile(entry.path()))
                    found[entry.path().filename().string()] = {readBytes(entry.path()),
                                                               fs::last_write_time(entry.path())};
            return found;
        };

        // Rebuild from the program's window; the IDE is caught compiling.
        m_display->focus(m_program);
        const auto clicked = std::chrono::steady_clock::now();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        const bool caught = pumpUntil(
            [&] { return view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding && !view->isRebuilding(); },
            120000);
        EXPECT_TRUE(caught) << "the IDE began the build; LCD: " << view->getLCD().GetText().str()
                            << "; status: " << view->getStatusWindow().getLogText().str();
        if (!caught)
            return -1.0;
        const auto caughtAt = std::chrono::steady_clock::now();
        watchingBuild = true;
        const Sources built = sources();
        const int keysBeforeOK = keys.keysSent;

        const auto okAt = std::chrono::steady_clock::now();
        addSliderInDesignMode(2, "Depth", "m_fDepth");
        if (HasFatalFailure())
            return -1.0;
        const auto seconds = [](auto from, auto to) { return std::chrono::duration<double>(to - from).count(); };
        const double okSeconds = seconds(okAt, std::chrono::steady_clock::now());
        const double okIntoBuild = seconds(caughtAt, std::chrono::steady_clock::now());
        EXPECT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::Rebuilding)
            << "the OK ended " << okIntoBuild << " s into the build, after its end: the user's code compiles too fast";
        EXPECT_EQ(keys.keysSent, keysBeforeOK) << "no key went to the IDE for the OK";
        EXPECT_TRUE(sources() == built) << "no source was written under the compiler";
        EXPECT_TRUE(view->isSynchronizationOwed());
        EXPECT_EQ(view->getLCD().GetLineText(2), CString("Change kept"));
        EXPECT_EQ(view->getLCD().GetLineText(3), CString("Sync after build"));
        {
            CDSPProject onDisk;
            EXPECT_TRUE(onDisk.loadProjectFile(pProject->m_sProjectFile));
            const CUICtrl* pControl = onDisk.getControlById(2);
            EXPECT_TRUE(pControl && CString(pControl->cVariableName) == "m_fDepth") << "the project file holds the slider";
        }

        // The build runs to its end with the sources as it found them.
        bool writtenUnderCompiler = false;
        const bool ended = pumpUntil(
            [&] {
                if (compilerRuns() && sources() != built)
                    writtenUnderCompiler = true;
                return !view->m_buildOutputWatch.isActive() &&
                       view->ideBusyReason() != CDesignerView::IDEBusyReason::Rebuilding;
            },
            kOneBuildMs);
        EXPECT_TRUE(ended) << "LCD: " << view->getLCD().GetText().str() << "; windows: " << windowTitles();
        EXPECT_FALSE(writtenUnderCompiler) << "a source was written while the compiler ran";
        const double buildSeconds = seconds(clicked, std::chrono::steady_clock::now());
        // Then the sources take the slider, and the LCD says the library lacks it.
        EXPECT_TRUE(pumpUntil([&] { return !view->isSynchronizationOwed(); }, 60000))
            << "status: " << view->getStatusWindow().getLogText().str();
        CString header;
        EXPECT_TRUE(readTextFile(joinPath(pProject->m_sProjectFolder, "Echo.h"), header, false, 0));
        EXPECT_GE(header.Find("m_fDepth"), 0) << "the slider's variable is declared once the build has ended";
        EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Rebuild again"); }, 10000))
            << "LCD: " << view->getLCD().GetText().str();
        EXPECT_EQ(view->getLCD().GetLineText(2), CString("Change not built"));
        watchingBuild = false;
        EXPECT_EQ(keysIntoBuild, "") << "keys sent into the running build";

        // The next Rebuild builds it in: the loaded plug-in shows the slider.
        const double nextRebuild = rebuildAndLoad("Echo", prompts);
        if (nextRebuild < 0.0)
            return -1.0;
        EXPECT_EQ(view->sliderBindings().GetCount(), 3) << "the plug-in built after the OK has its slider";
        EXPECT_EQ(itemText(view, view->slotNameId(2)), CString("Depth"));
        EXPECT_EQ(itemText(view, view->slotEditId(2)), CString("1.00 Units"));
        std::cout << "slider OK during a build: the OK took " << okSeconds << " s and ended " << okIntoBuild
                  << " s into the build; the build ended " << buildSeconds << " s after Rebuild; the next Rebuild "
                  << "to the loaded plug-in " << nextRebuild << " s" << std::endl;
        return nextRebuild;
    }
    // ---- end of the Slider Properties OK while the IDE builds -------------

    // Unloads the plug-in, reports any prompt shown and ends the IDE before
    // the program closes.
    void finish(StartedApp& s, ScopedPromptResponder& prompts)
    {
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        EXPECT_FALSE(m_pView->isProjectPlugInLoaded());
        endRoad(s, prompts);
    }
    // Reports any prompt shown and ends the IDE before the program closes.
    void endRoad(StartedApp& s, ScopedPromptResponder& prompts)
    {
        for (const MessageBoxRequest& r : prompts.prompts())
            ADD_FAILURE() << "prompt: " << r.text.str();
        if (m_pView->m_compiler.m_hProcess) {
            TerminateProcess(m_pView->m_compiler.m_hProcess, 1);
            WaitForSingleObject(m_pView->m_compiler.m_hProcess, 10000);
            m_pView->m_compiler.reset();
        }
        m_pView = nullptr;
        s.close();
    }

    // Whether the road's desktop has an accessibility bus (its own D-Bus
    // session and at-spi-bus-launcher beside the test's Xvfb), as users'
    // desktops have: the program drives its IDE through the IDE's menus
    // there. The roads by keys walk a desktop without one.
    virtual bool withAccessibilityBus() const { return true; }

    CodeBlocksSession m_session;
    CodeBlocksBystander m_bystander;
    XvfbServer m_xvfb;
    AccessibilityBus m_bus;
    WindowManager m_manager;
    std::unique_ptr<X11TestDisplay> m_display;
    XWindowId m_program = 0;
    std::map<std::string, std::pair<std::string, bool>> m_environment;
    std::unique_ptr<CX11Desktop> m_desktop;
    std::unique_ptr<CScopedDesktop> m_scope;
    CDesignerView* m_pView = nullptr;
    CMainFrame* m_pFrame = nullptr;
    CQuovinDoc* m_pDoc = nullptr;
    fs::path m_projects;

    // A desktop through which the next Save All chords (Ctrl+Shift+S) the
    // program plays are lost on their way, as keys Code::Blocks drops while
    // it still finishes something else; every other key passes.
    class SaveAllDroppingDesktop : public HookedDesktop {
    public:
        using HookedDesktop::HookedDesktop;
        int dropsLeft = 0;
        int dropped = 0;
        bool sendKeyEvent(BYTE vk, BYTE scanCode, DWORD flags) override
        {
            const bool up = (flags & KEYEVENTF_KEYUP) != 0;
            if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL)
                m_bControl = !up;
            if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT)
                m_bShift = !up;
            if (vk == 'S' && !up && m_bControl && m_bShift && dropsLeft > 0) {
                --dropsLeft;
                ++dropped;
                m_bDropRelease = true;
                return true;
            }
            if (vk == 'S' && up && m_bDropRelease) {
                m_bDropRelease = false;
                return true;
            }
            return HookedDesktop::sendKeyEvent(vk, scanCode, flags);
        }

    private:
        bool m_bControl = false;
        bool m_bShift = false;
        bool m_bDropRelease = false;
    };
    // Whether an object of the named source was written into the project's
    // object folder since the time.
    static bool objectWrittenSince(const fs::path& folder, const std::string& stem, fs::file_time_type since)
    {
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder / CBuildOutputWatch::kObjectFolderName, error), end;
             !error && it != end; it.increment(error))
            if (it->path().filename() == stem + ".o" && fs::last_write_time(it->path(), error) >= since)
                return true;
        return false;
    }

    // The IDE's window that asks about its project ("Reload project?" in
    // any case); 0 when none shows.
    DesktopWindow projectReloadQuestion()
    {
        for (DesktopWindow w : m_desktop->topLevelWindows()) {
            CString title = m_desktop->windowText(w);
            title.MakeLower();
            if (title.Find("reload") >= 0 && title.Find("project") >= 0)
                return w;
        }
        return 0;
    }
    // The user answers the question about the project with the keys (as
    // typed into its window); true when it has gone.
    bool answerProjectReload(const CString& keys)
    {
        const DesktopWindow question = projectReloadQuestion();
        if (!question)
            return false;
        playKeysAt(question, keys);
        return pumpUntil([&] { return projectReloadQuestion() == 0; }, 5000);
    }

    // The project's Code::Blocks window; 0 when none.
    DesktopWindow projectIDEWindow(const std::string& name)
    {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find(("[" + name + "] - Code::Blocks").c_str()) >= 0)
                return w;
        return 0;
    }
    // The user goes to a window and types keys there, as through the
    // keyboard; false when the window did not come to the front or the keys
    // could not all be played.
    bool playKeysAt(DesktopWindow window, const CString& keys)
    {
        bool inFront = goTo(window);
        // Nothing is typed at a window that went before the user reached it.
        if (!inFront && !m_desktop->windowExists(window))
            return false;
        // On a desktop with a bus the IDE looks at its files as it comes up,
        // and asks about the program's rewrites then (the program answers):
        // the user types into its editor once it stays in front with no
        // question up, as one waits for a window that has just asked
        // something.
        if (inFront && withAccessibilityBus() && m_desktop->windowText(window).Find("Code::Blocks") >= 0) {
            std::string fronts;
            DesktopWindow lastFront = 0;
            const DWORD clickedAt = GetTickCount();
            const auto settled = [&] {
                const DesktopWindow front = m_desktop->foregroundWindow();
                if (front != lastFront) {
                    lastFront = front;
                    fronts += " \"" + m_desktop->windowText(front).str() + "\" (" +
                              std::to_string(GetTickCount() - clickedAt) + " ms after the click)";
                }
                return front == window && !titled("Reload file?");
            };
            inFront = pumpUntil(
                [&] {
                    if (!settled())
                        return false;
                    const auto since = std::chrono::steady_clock::now();
                    while (settled() && std::chrono::steady_clock::now() - since < std::chrono::milliseconds(1500))
                        pumpFor(50);
                    return settled();
                },
                20000);
            EXPECT_TRUE(inFront) << "the IDE stays in front with nothing asked: " << windowTitles()
                                 << "; in front by turns:" << fronts << "; the program's last actions, "
                                 << GetTickCount() - clickedAt << " ms after the click:\n"
                                 << m_pView->m_compiler.recentFocusActions().str();
        }
        // The engine keeps the title's pointer: the text lives as long as it.
        const CString title = m_desktop->windowText(window);
        CKeystrokeEngine engine(keys);
        engine.setWindowTitle(title.GetString());
        engine.setCheckWindow(false);
        engine.setKeyDelay(true, 20);
        return engine.run(false) && inFront;
    }
    void typeAtWindow(DesktopWindow window, const CString& keys) { ASSERT_TRUE(playKeysAt(window, keys)); }
    // The user goes to the project's IDE (as a click on its window would).
    void userGoesToIDE(const std::string& name)
    {
        const DesktopWindow ide = projectIDEWindow(name);
        ASSERT_NE(ide, 0u) << windowTitles();
        goTo(ide);
    }
    // The user goes to a window; true once it is in front and the keys
    // typed next reach it. On a desktop with a bus, by a click on its title
    // bar, as users do (the program tells the user's click from the IDE's
    // own coming up, which it undoes while the IDE starts, and lets go of
    // the keyboard it held through its build for the program); the roads by
    // keys ask the window manager for it, as a pager does.
    bool goTo(DesktopWindow window)
    {
        RECT frame{};
        if (withAccessibilityBus() && m_display && m_desktop->getWindowRect(window, frame)) {
            // A question is answered where the user sees it: once the
            // manager has placed it (it centres it over the IDE after it
            // shows), and only when it is the window in front.
            const bool question = window == reloadFileQuestion() || window == projectReloadQuestion();
            // (The IDE may ask something at once as it comes up: its
            // question is in front then.)
            const DWORD owner = m_desktop->windowProcessId(window);
            const auto arrived = [&] {
                const DesktopWindow front = m_desktop->foregroundWindow();
                if (question)
                    return front == window;
                return front == window || (owner != 0 && m_desktop->windowProcessId(front) == owner) ||
                       (front != 0 && (front == reloadFileQuestion() || front == projectReloadQuestion()));
            };
            bool inFront = false;
            for (int click = 0; click < 3 && !inFront; ++click) {
                pumpUntil(
                    [&] {
                        const RECT before = frame;
                        pumpFor(200);
                        return m_desktop->getWindowRect(window, frame) && std::memcmp(&before, &frame, sizeof frame) == 0;
                    },
                    3000);
                const int width = static_cast<int>(frame.right - frame.left);
                // The manager's title bar lies just above the window's own area.
                m_display->clickAt(static_cast<int>(frame.left) + std::min(120, width / 2),
                                   static_cast<int>(frame.top) - 8);
                inFront = pumpUntil(arrived, 5000);
            }
            // A question that went meanwhile (the program answered it as
            // its own as the user came, and the IDE may ask the next) is
            // no window to go to: the caller looks again.
            if (!inFront && question && !m_desktop->windowExists(window))
                return false;
            EXPECT_TRUE(inFront) << "the click at " << frame.left << "," << frame.top << " put \""
                                 << m_desktop->windowText(m_desktop->foregroundWindow()).str() << "\" in front, not \""
                                 << m_desktop->windowText(window).str() << "\"; the program's last moves of the focus:\n"
                                 << (m_pView ? m_pView->m_compiler.recentFocusActions().str() : std::string())
                                 << "\nthe active windows:\n" << focusHistory();
            return inFront;
        }
        m_desktop->setForegroundWindow(window);
        return pumpUntil([&] { return m_desktop->foregroundWindow() == window; }, 5000);
    }
    // The IDE's "Reload file?" on the desktop, if it asks.
    DesktopWindow reloadFileQuestion() const
    {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find("Reload file?") >= 0)
                return w;
        return 0;
    }
    // The user changed a file that the IDE holds with another program: at
    // the IDE, which asks "Reload file?" about it (when an editor of it holds
    // the file), the user answers Yes (each question, while they come), then
    // clicks back in the program.
    void userReloadsInIDE(const std::string& name, int* answered = nullptr)
    {
        if (answered)
            *answered = 0;
        const DesktopWindow ide = projectIDEWindow(name);
        ASSERT_NE(ide, 0u) << windowTitles();
        goTo(ide);
        pumpUntil([&] { return reloadFileQuestion() != 0; }, 10000);
        while (const DesktopWindow asked = reloadFileQuestion()) {
            if (!playKeysAt(asked, "<ENTER>")) {
                // It went before the user's answer: the next one is taken.
                ASSERT_FALSE(m_desktop->windowExists(asked)) << "the question stands: " << windowTitles();
                continue;
            }
            ASSERT_TRUE(pumpUntil([&] { return reloadFileQuestion() != asked; }, 10000)) << windowTitles();
            if (answered)
                ++*answered;
            pumpUntil([&] { return reloadFileQuestion() != 0; }, 1000);
        }
        if (m_display && m_program)
            m_display->focus(m_program);
    }
    // The user clicks Rebuild at the program until the IDE has begun its
    // build ('begun' tells). A loaded Code::Blocks may ask "Reload file?"
    // about a file changed outside it only now, after the user's visits:
    // the program leaves that question to the user and builds nothing, and
    // the user answers it at the IDE and clicks Rebuild again. A question
    // the program left for any other reason (one about its own rewrite is
    // the program's to settle) ends the clicks.
    bool userRebuildsUntilBegun(const std::string& name, const std::function<bool()>& begun, int ms)
    {
        size_t logBefore = 0;
        const auto leftToUser = [&] {
            const std::string log = m_pView->getStatusWindow().getLogText().str();
            return !m_pView->isRebuilding() && m_pView->getLCD().GetText().Find("Answer") >= 0 &&
                   reloadFileQuestion() != 0 &&
                   log.find("the question is yours", std::min(logBefore, log.size())) !=
                       std::string::npos;
        };
        for (int click = 0; click < 3; ++click) {
            logBefore = m_pView->getStatusWindow().getLogText().str().size();
            m_display->focus(m_program);
            m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
            pumpUntil([&] { return begun() || leftToUser(); }, ms);
            if (begun())
                return true;
            if (!leftToUser())
                return false;
            userReloadsInIDE(name);
            if (HasFatalFailure())
                return false;
        }
        return false;
    }

    // The program started, a new project of the name made, its IDE up; the
    // program's window stands in the display as a window of the test's own.
    void startWithNewProject(StartedApp& s, const char* name)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram(s));
        if (!m_display)
            m_display = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        ASSERT_TRUE(m_display->isOpen());
        m_program = m_display->createWindow("Velkari", "velkari", {}, 0, 0, 400, 300);
        m_pView->m_compiler.setForegroundReturn([this] { m_desktop->setForegroundWindow(m_program); });
        m_pDoc->m_bCodeControl = true;
        newProject(name);
        ASSERT_NE(m_pView->getProject(), nullptr);
        ASSERT_NO_FATAL_FAILURE(waitForIde(name));
    }
    // What a road works with once its new project's IDE is up.
    struct RoadProject {
        CDesignerView* view = nullptr;
        CDSPProject* project = nullptr;
        fs::path folder;
        fs::path built;  // the plug-in the IDE builds
        DesktopWindow ide = 0;
        DWORD idePid = 0;
    };
    // startWithNewProject, and what the road then works with.
    void startRoadProject(StartedApp& s, const char* name, RoadProject& road)
    {
        ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, name));
        road.view = m_pView;
        road.project = m_pView->getProject();
        road.folder = fs::path(road.project->m_sProjectFolder.GetString());
        road.built = fs::path(CCodeCentralServices::plugInsFolder().str()) / (std::string(name) + ".so");
        road.ide = projectIDEWindow(name);
        ASSERT_NE(road.ide, 0u) << windowTitles();
        road.idePid = m_pView->m_compiler.m_dwProcessId;
    }
    // The user types into the IDE's front editor, through the X server, and
    // leaves the text unsaved; the name of the file that editor holds.
    std::string typeIntoFrontEditor(const std::string& name, const CString& keys)
    {
        const DesktopWindow ide = projectIDEWindow(name);
        EXPECT_NE(ide, 0u) << windowTitles();
        if (!ide)
            return std::string();
        const std::string title = m_desktop->windowText(ide).str();
        EXPECT_TRUE(playKeysAt(ide, keys));
        EXPECT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find("*") == 0; }, 10000))
            << "the editor holds unsaved text: " << m_desktop->windowText(ide).str();
        return title.substr(0, title.find(" ["));
    }
    // File > Exit as the user chooses it; true once the IDE's close that it
    // runs first is over (bounded by timeoutMs). The program has ended then.
    bool exitProgram(StartedApp& s, DWORD timeoutMs)
    {
        m_pView = nullptr;
        if (CWnd* w = AfxGetMainWnd())
            w->SendMessage(WM_CLOSE);
        const bool over = pumpUntil(
            [] {
                auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
                CDesignerView* view =
                    frame && frame->GetSafeHwnd() ? dynamic_cast<CDesignerView*>(frame->viewAt(0)) : nullptr;
                return !view || !view->isClosingCompiler();
            },
            timeoutMs);
        s.close();
        return over;
    }
};

// The roads of a desktop without an accessibility bus: the program drives
// its IDE by the IDE's keys, and guards them.
class BuildRoadByKeysTest : public BuildRoadTest {
protected:
    bool withAccessibilityBus() const override { return false; }
};

TEST_F(BuildRoadTest, NewProjectRebuildLoadAndTheSliderMovesTheSound)
{
    const auto start = std::chrono::steady_clock::now();
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startProgram(s));
    CMainFrame* frame = m_pFrame;
    CQuovinDoc* doc = m_pDoc;
    CDesignerView* view = m_pView;
    ASSERT_EQ(doc->m_strCodeBlocksFolder, CString("/usr/bin"));
    ASSERT_TRUE(doc->m_bCloseCompiler) << "Exit closes the IDE";
    // The program's window stands in the X display as a window of the
    // test's own (the program itself draws offscreen): the user's clicks
    // give it the focus, and the IDE hands the focus back to it.
    m_display = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
    ASSERT_TRUE(m_display->isOpen());
    m_program = m_display->createWindow("Velkari", "velkari", {}, 0, 0, 400, 300);
    view->m_compiler.setForegroundReturn([this] { m_display->focus(m_program); });

    // New Project "Echo": Code::Blocks starts on it at once and opens its files.
    doc->m_bCodeControl = true;
    newProject("Echo");
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    ASSERT_EQ(pProject->m_sProjectName, CString("Echo"));
    const fs::path folder = m_projects / "Echo";
    ASSERT_TRUE(fs::exists(folder / "Echo.cbp"));
    ASSERT_NO_FATAL_FAILURE(waitForIde("Echo"));
    const DWORD idePid = view->m_compiler.m_dwProcessId;
    HANDLE ide = OpenProcess(SYNCHRONIZE, FALSE, idePid);
    ASSERT_NE(ide, nullptr);
    const auto ideUp = std::chrono::steady_clock::now();

    // Design mode: a right click on the first slot, "Slider Properties"
    // filled in, OK: the program rewrites the files the IDE has open.
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(0, "Gain", "m_fGain"));
    // The user's processing line uses it (as typed in the IDE and saved).
    const CString sourcePath = joinPath(pProject->m_sProjectFolder, "Echo.cpp");
    CString source;
    ASSERT_TRUE(readTextFile(sourcePath, source, false, 0));
    ASSERT_GT(source.Replace("pOutputBuffer[0] = pInputBuffer[0];", "pOutputBuffer[0] = m_fGain * pInputBuffer[0];"), 0);
    ASSERT_GT(source.Replace("uNumInputChannels > 1 ? pInputBuffer[1] : pInputBuffer[0];",
                             "m_fGain * (uNumInputChannels > 1 ? pInputBuffer[1] : pInputBuffer[0]);"),
              0);
    ASSERT_TRUE(writeTextFile(sourcePath, source));
    ASSERT_NO_FATAL_FAILURE(userReloadsInIDE("Echo"));
    // Synchronize Code.
    view->SendMessage(WM_COMMAND, CDesignerView::kCmdSynchronizeCode, 0);
    CString header;
    ASSERT_TRUE(readTextFile(joinPath(pProject->m_sProjectFolder, "Echo.h"), header, false, 0));
    ASSERT_GE(header.Find("m_fGain"), 0) << "the slider's variable is declared";

    // "Rebuild" from the program's window: the IDE asks to reload the
    // rewritten files, the program answers, and Echo.so is built.
    const double firstRebuild = rebuildAndLoad("Echo", prompts);
    ASSERT_FALSE(HasFatalFailure());
    const auto builtAt = std::chrono::steady_clock::now();
    EXPECT_EQ(itemText(view, IDC_LOAD_PLUGIN), CString("Unload"));
    ASSERT_EQ(view->sliderBindings().GetCount(), 1);
    CWnd* slider = view->getSliderWindow(0);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->IsWindowVisible());
    EXPECT_EQ(itemText(view, view->slotNameId(0)), CString("Gain"));
    // The value with the units Slider Properties gave the control.
    EXPECT_EQ(itemText(view, view->slotEditId(0)), CString("1.00 Units"));
    grab(&view->getLCD(), "build_road_lcd_after_load.png");
    grab(frame, "build_road_after_load.png");

    // A file plays through the plug-in; the slider dragged down lowers the level.
    const std::string wave = testRoot() + "/work/build_road.wav";
    ASSERT_TRUE(writeTestWave(wave, kRate, 30.0));
    ASSERT_EQ(s.app->OpenDocumentFile(wave.c_str()), doc);
    OutputLevel level;
    doc->m_Engine.setOutputTap(&measureOutput, &level);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return level.blocks.load() >= 4; })) << "the file plays";
    const float unityPeak = level.peak.load();
    EXPECT_GT(unityPeak, 0.05f);

    auto* trackbar = dynamic_cast<cqzSliderCtrl*>(slider);
    ASSERT_NE(trackbar, nullptr);
    slider->UpdateWindow();
    pumpEvents();
    const CRect thumb = trackbar->getThumbRect();
    ASSERT_FALSE(thumb.IsRectEmpty());
    CRect client;
    slider->GetClientRect(&client);
    const int x = client.Width() / 2;
    const int grabAt = (thumb.top + thumb.bottom) / 2;
    const int down = std::max(4, (client.bottom - 2 - grabAt) / 2);
    slider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, grabAt));
    slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, grabAt + down));
    slider->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, grabAt + down));
    pumpEvents();
    CDSPFilterControl* control = view->getModule()->getControlByID(0);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->m_pFloatData, nullptr);
    const float gain = *control->m_pFloatData;
    EXPECT_LT(gain, 0.9f);
    const float expected = unityPeak * gain;
    EXPECT_TRUE(pumpUntil([&] { return std::fabs(level.peak.load() - expected) < 0.02f * unityPeak + 1e-4f; }))
        << "output peak " << level.peak.load() << ", expected " << expected;
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kStopCommand, 0), 0);
    doc->m_Engine.setOutputTap(nullptr, nullptr);

    // A second control through design mode, then Edit Project (it rewrites
    // the plug-in's files): Rebuild builds it.
    // Design mode works on the project without its plug-in: Unload first.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    ASSERT_FALSE(view->isProjectPlugInLoaded());
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(1, "Tone", "m_fTone"));
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) { dynamic_cast<CEditProjectDialog&>(d).OnOK(); });
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT_PROJECT, BN_CLICKED), 0);
        pumpEvents();
    }
    prompts.clear();  // the Edit Project's closing message
    ASSERT_TRUE(readTextFile(joinPath(pProject->m_sProjectFolder, "Echo.h"), header, false, 0));
    ASSERT_GE(header.Find("m_fTone"), 0) << "the second slider's variable is declared";
    const double secondRebuild = rebuildAndLoad("Echo", prompts);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(view->sliderBindings().GetCount(), 2) << "the plug-in built from the new text has both sliders";

    // The template GUI designer's Update rewrites the files again; Rebuild builds.
    CGUIDesignerForm* form = frame->getTemplateForm();
    ASSERT_NE(form, nullptr);
    frame->getTabCtrl().Click(2);
    pumpEvents();
    form->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GDF_UPDATE_CODE, BN_CLICKED), 0);
    pumpEvents();
    frame->getTabCtrl().Click(0);
    pumpEvents();
    prompts.clear();  // "Plug-In GUI Code has been updated!"
    const double thirdRebuild = rebuildAndLoad("Echo", prompts);
    ASSERT_FALSE(HasFatalFailure());
    // Rebuild again with nothing changed: the plug-in is up to date.
    const size_t logBefore = static_cast<size_t>(view->getStatusWindow().getLogText().GetLength());
    const auto unchangedClick = std::chrono::steady_clock::now();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    EXPECT_TRUE(pumpUntil(
        [&] {
            const std::string log = view->getStatusWindow().getLogText().str();
            return !view->isRebuilding() && !view->m_buildOutputWatch.isActive() &&
                   log.find("is up to date", std::min(logBefore, log.size())) != std::string::npos;
        },
        60000))
        << "status: " << view->getStatusWindow().getLogText().str();
    const double unchangedRebuild =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - unchangedClick).count();

    // The user edits the source in the IDE, saves it there (Ctrl+S) and
    // clicks Rebuild at once: the IDE's own save holds nothing back, and
    // the edit is built and loaded.
    double savedInIDE = -1.0;
    {
        const DesktopWindow ideWindow = projectIDEWindow("Echo");
        ASSERT_NE(ideWindow, 0u) << windowTitles();
        if (m_desktop->windowText(ideWindow).Find("Echo.cpp [Echo]") < 0) {
            ASSERT_TRUE(playKeysAt(ideWindow, "<F11>"));  // Code::Blocks' swap header/source
            ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ideWindow).Find("Echo.cpp [Echo]") >= 0; }, 10000))
                << m_desktop->windowText(ideWindow).str();
        }
        ASSERT_TRUE(playKeysAt(ideWindow, "<CTRL><END><ENTER>int velkariSavedInTheIDE = 1;<ENTER>"));
        ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ideWindow).Find("*Echo.cpp [Echo]") == 0; }, 10000))
            << m_desktop->windowText(ideWindow).str();
        ASSERT_TRUE(playKeysAt(ideWindow, "<CTRL>s"));
        ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ideWindow).Find("Echo.cpp [Echo]") == 0; }, 10000))
            << "saved: " << m_desktop->windowText(ideWindow).str();
        savedInIDE = rebuildAndLoad("Echo", prompts);
        ASSERT_FALSE(HasFatalFailure());
        const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so";
        EXPECT_NE(readBytes(built).find("velkariSavedInTheIDE"), std::string::npos) << "the saved edit was built";
    }

    // A slider added while the IDE compiles reaches the next build.
    const double afterBusyOK = sliderPropertiesOKDuringABuild(prompts);
    ASSERT_FALSE(HasFatalFailure());

    const auto end = std::chrono::steady_clock::now();
    using std::chrono::duration;
    std::cout << "build road: " << duration<double>(end - start).count() << " s in all (IDE up after "
              << duration<double>(ideUp - start).count() << " s, first plug-in loaded after "
              << duration<double>(builtAt - ideUp).count() << " s); Rebuild to the loaded new plug-in: "
              << firstRebuild << " s, " << secondRebuild << " s, " << thirdRebuild << " s, " << afterBusyOK
              << " s; a Rebuild with nothing changed: " << unchangedRebuild
              << " s; a Rebuild just after a save in the IDE: " << savedInIDE << " s" << std::endl;
    RecordProperty("build_road_seconds", static_cast<int>(duration<double>(end - start).count()));
    RecordProperty("rebuild_to_loaded_ms", static_cast<int>(firstRebuild * 1000.0));

    // Exit: the program closes the IDE, which answers its own questions
    // through the program and quits by itself, keeping its settings.
    m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    EXPECT_FALSE(m_pView->isProjectPlugInLoaded());
    for (const MessageBoxRequest& r : prompts.prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
    m_pView = nullptr;
    s.close();
    EXPECT_EQ(WaitForSingleObject(ide, 0), WAIT_OBJECT_0) << "Code::Blocks has ended with the program";
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(ide, &code);
    EXPECT_NE(code, STILL_ACTIVE) << "it quit by itself and was not terminated";
    CloseHandle(ide);

    // Its next start (a copy of its own, beside the user's Code::Blocks)
    // asks nothing: the project's window comes up.
    PROCESS_INFORMATION again{};
    const CString cbp = joinPath(folder.string().c_str(), "Echo.cbp");
    ASSERT_TRUE(CreateProcessWithArguments("/usr/bin/codeblocks",
                                           {"/usr/bin/codeblocks", CCodeCentralIDE::kCodeBlocksOwnInstance,
                                            CCodeCentralIDE::kCodeBlocksNoHandOver,
                                            CCodeCentralIDE::kCodeBlocksNoSplash, cbp},
                                           &again));
    EXPECT_TRUE(pumpUntil([&] { return titled("[Echo] - Code::Blocks"); }, 180000))
        << "a question holds the second start: " << windowTitles();
    for (DesktopWindow w : m_desktop->topLevelWindows()) {
        const CString title = m_desktop->windowText(w);
        if (m_desktop->windowProcessId(w) == again.dwProcessId && !title.IsEmpty() && title.Find("Code::Blocks") < 0 &&
            title != "codeblocks")
            ADD_FAILURE() << "a question at the second start: " << title.str();
    }
    TerminateProcess(again.hProcess, 1);
    WaitForSingleObject(again.hProcess, 10000);
    CloseHandle(again.hProcess);
}

// How long the windows of a process hold the focus, sampled on a thread of
// its own (as a user sees the screen) while the program works.
class ForegroundClock {
public:
    ForegroundClock(const std::string& displayName, DWORD processId)
        : m_desktop(displayName.c_str()), m_process(processId), m_thread([this] { run(); })
    {
    }
    ~ForegroundClock() { stop(); }
    ForegroundClock(const ForegroundClock&) = delete;
    ForegroundClock& operator=(const ForegroundClock&) = delete;
    // The seconds the process held the focus so far; the clock stops.
    double stop()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_seconds;
    }

private:
    void run()
    {
        auto last = std::chrono::steady_clock::now();
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = std::chrono::steady_clock::now();
            const DesktopWindow focus = m_desktop.foregroundWindow();
            if (focus && m_desktop.windowProcessId(focus) == m_process)
                m_seconds += std::chrono::duration<double>(now - last).count();
            last = now;
        }
    }

    CX11Desktop m_desktop;
    DWORD m_process;
    std::atomic<bool> m_done{false};
    double m_seconds = 0.0;
    std::thread m_thread;
};

// The IDE slowed when the program asks it to save: stopped now, continued
// a few seconds later from another thread (and continued, whatever
// happens, when the guard goes).
class SlowedIDE {
public:
    explicit SlowedIDE(pid_t process) : m_process(process) {}
    ~SlowedIDE() { resume(); }
    SlowedIDE(const SlowedIDE&) = delete;
    SlowedIDE& operator=(const SlowedIDE&) = delete;
    // False when the process has ended already (a build's short-lived
    // program may end between its listing and the stop).
    bool stopFor(std::chrono::milliseconds span)
    {
        if (kill(m_process, SIGSTOP) != 0) {
            EXPECT_EQ(errno, ESRCH) << "the process " << m_process << " could not be stopped";
            return false;
        }
        m_thread = std::thread([this, span] {
            std::this_thread::sleep_for(span);
            kill(m_process, SIGCONT);
        });
        return true;
    }
    void resume()
    {
        if (m_thread.joinable())
            m_thread.join();
        kill(m_process, SIGCONT);
    }

private:
    pid_t m_process;
    std::thread m_thread;
};

// The user's order, rounds of: a line typed into Code::Blocks' editor and
// left unsaved, then a slider added in the program (its OK rewrites the
// files the IDE holds), then Rebuild. In the second and third rounds the
// user has switched the IDE's editor to the header after typing (its title
// then marks nothing modified), and the IDE is stopped when the program
// asks it to save, at the slider's OK and at the Rebuild click, and goes
// on a few seconds later. After each round the typed lines and the sliders'
// code are in the file on disk, in the IDE's editor (its next save writes
// them again) and in the built plug-in (the typed definitions' names in the
// library, the sliders on the rack). Then the user clicks Rebuild and keeps
// typing at the program's window (the rack's first value box, then a word
// into the View menu), a key wherever the focus is whenever the program
// runs its events: every key reaches the program, none the IDE; the same
// with a second Rebuild that changes nothing. Then a typed syntax error:
// Rebuild shows "Rebuild Failed" within seconds, with the compiler's first
// error line in the status window, and the old plug-in still loads.
TEST_F(BuildRoadTest, TypedTextAndNewControlsSurviveEveryRebuild)
{
    const auto start = std::chrono::steady_clock::now();
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startProgram(s));
    CDesignerView* view = m_pView;
    m_display = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
    ASSERT_TRUE(m_display->isOpen());
    m_program = m_display->createWindow("Velkari", "velkari", {}, 0, 0, 400, 300);
    view->m_compiler.setForegroundReturn([this] { m_desktop->setForegroundWindow(m_program); });
    m_pDoc->m_bCodeControl = true;
    newProject("Echo");
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForIde("Echo"));
    const DWORD idePid = view->m_compiler.m_dwProcessId;
    const CString sourcePath = joinPath(pProject->m_sProjectFolder, "Echo.cpp");
    const CString headerPath = joinPath(pProject->m_sProjectFolder, "Echo.h");
    const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so";
    const auto ideWindow = [&] {
        DesktopWindow ide = 0;
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find("[Echo] - Code::Blocks") >= 0)
                ide = w;
        return ide;
    };
    // Keys typed into the IDE as a user types them (through the X server
    // into its window); the user has gone to the IDE's window first.
    const auto typeKeysIntoIDE = [&](DesktopWindow ide, const CString& keys) { typeAtWindow(ide, keys); };
    // The user switches the IDE's editor between the source and the header
    // (Code::Blocks' "Swap header/source" key, F11).
    const auto showInIDE = [&](const char* file) {
        const DesktopWindow ide = ideWindow();
        ASSERT_NE(ide, 0u) << windowTitles();
        const std::string front = std::string(file) + " [Echo]";
        if (m_desktop->windowText(ide).Find(front.c_str()) >= 0)
            return;
        ASSERT_NO_FATAL_FAILURE(typeKeysIntoIDE(ide, "<F11>"));
        ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find(front.c_str()) >= 0; }, 10000))
            << "the editor shows " << file << ": " << m_desktop->windowText(ide).str();
    };
    const auto ideRuns = [&] {
        unsigned long long cpuMs = 0;
        return GetProcessCpuTimeMs(idePid, cpuMs);
    };
    // The user types at the end of the source in the IDE's editor.
    const auto typeIntoIDE = [&](const CString& keys) {
        ASSERT_NO_FATAL_FAILURE(showInIDE("Echo.cpp"));
        const DesktopWindow ide = ideWindow();
        ASSERT_NO_FATAL_FAILURE(typeKeysIntoIDE(ide, keys));
        ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find("*Echo.cpp [Echo]") == 0; }, 10000))
            << "the editor holds unsaved text: \"" << m_desktop->windowText(ide).str() << "\"; the IDE "
            << (ideRuns() ? "runs" : "has gone") << "; " << whereItStands(prompts);
    };
    const auto fileText = [&](const CString& path) {
        CString text;
        EXPECT_TRUE(readTextFile(path, text, false, 0));
        return text;
    };
    std::vector<double> rebuilds;
    enum class Slowed { No, AtTheSlidersOK, AtTheRebuildClick };
    const struct {
        bool behindAnotherTab;
        Slowed slowed;
    } rounds[] = {{false, Slowed::No}, {true, Slowed::AtTheSlidersOK}, {true, Slowed::AtTheRebuildClick}};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const auto& r = rounds[round - 1];
        CString typed;
        typed.Format("int velkariTypedLine%d = %d;", round, round);
        ASSERT_NO_FATAL_FAILURE(typeIntoIDE("<CTRL><END><ENTER>" + typed + "<ENTER>"));
        if (r.behindAnotherTab) {
            ASSERT_NO_FATAL_FAILURE(showInIDE("Echo.h"));
            ASSERT_EQ(m_desktop->windowText(ideWindow()).Find("Echo.h [Echo]"), 0)
                << "the title marks nothing modified: " << m_desktop->windowText(ideWindow()).str();
        }
        // The user goes back to the program's window.
        m_display->focus(m_program);
        SlowedIDE slowed(static_cast<pid_t>(idePid));
        const std::function<void()> slowIDE = [&] { EXPECT_TRUE(slowed.stopFor(std::chrono::milliseconds(3000))); };
        const std::function<void()> none;
        CString name, variable;
        name.Format("Tone%d", round);
        variable.Format("m_fTone%d", round);
        ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(static_cast<UINT>(round - 1), name, variable,
                                                      r.slowed == Slowed::AtTheSlidersOK ? slowIDE : none));
        slowed.resume();
        // Once the IDE's save has landed, the file on disk holds the typed
        // line and the new slider's code: a save that lands after the
        // rewrite would have written the slider's code over.
        EXPECT_TRUE(pumpUntil([&] { return fileText(sourcePath).Find(typed) >= 0; }, 20000)) << "the IDE saved";
        EXPECT_GE(fileText(sourcePath).Find(variable), 0) << variable.str() << " on disk after the slider's OK";
        const double seconds =
            rebuildAndLoad("Echo", prompts, r.slowed == Slowed::AtTheRebuildClick ? slowIDE : none);
        slowed.resume();
        ASSERT_GE(seconds, 0.0);
        rebuilds.push_back(seconds);
        EXPECT_EQ(view->sliderBindings().GetCount(), round) << "the built plug-in has every slider";
        // On disk, and in the built library.
        const CString text = fileText(sourcePath);
        const std::string library = readBytes(built);
        for (int earlier = 1; earlier <= round; ++earlier) {
            CString line, control;
            line.Format("velkariTypedLine%d", earlier);
            control.Format("m_fTone%d", earlier);
            EXPECT_GE(text.Find(line), 0) << line.str() << " on disk";
            EXPECT_GE(text.Find(control), 0) << control.str() << " on disk";
            EXPECT_NE(library.find(line.str()), std::string::npos) << line.str() << " built";
        }
        // In the IDE's editor: an edit and Save All write its text again.
        ASSERT_NO_FATAL_FAILURE(typeIntoIDE("<ENTER>"));
        CString reason;
        EXPECT_TRUE(view->m_compiler.saveAllConfirmed("Echo", 0, reason)) << reason.str();
        const CString saved = fileText(sourcePath);
        for (int earlier = 1; earlier <= round; ++earlier) {
            CString line, control;
            line.Format("velkariTypedLine%d", earlier);
            control.Format("m_fTone%d", earlier);
            EXPECT_GE(saved.Find(line), 0) << line.str() << " in the editor";
            EXPECT_GE(saved.Find(control), 0) << control.str() << " in the editor";
        }
        // Design mode works on the project without its plug-in.
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        ASSERT_FALSE(view->isProjectPlugInLoaded());
        m_display->focus(m_program);
    }

    // The user clicks Rebuild and keeps typing at the program's window: the
    // first value box of the rack, Enter, then a word into the View menu,
    // Escape, over and over, a key whenever the program runs its events. A
    // key goes where the focus is. A user looks at the screen (the test
    // looks at the focus before each key): a window that has popped up in
    // front of the program's is waited for a moment (as long as a user
    // takes to see it), and a key typed after that goes into it.
    QMainWindow* mainWindow = qobject_cast<QMainWindow*>(m_pFrame->widget());
    ASSERT_NE(mainWindow, nullptr);
    QMenuBar* menuBar = mainWindow->menuBar();
    QAction* viewMenu = nullptr;
    for (QAction* a : menuBar->actions())
        if (a->text() == "&View")
            viewMenu = a;
    ASSERT_NE(viewMenu, nullptr);
    CWnd* valueBox = view->GetDlgItem(view->slotEditId(0));
    ASSERT_NE(valueBox, nullptr);
    struct Typing {
        std::string typed, reachedProgram, valueBoxText, elsewhere;
        // The program's last actions on the keyboard's place when a key
        // first went elsewhere, and how long the other window had been in front.
        std::string actionsWhenElsewhere;
        int menusOpened = 0;
        size_t step = 0;
        DWORD otherInFrontSince = 0;  // 0: the program's window is in front
    } typing;
    constexpr DWORD kUserSeesItMs = 300;
    const std::string script = "#7777zzqq\n!hurry\x1b";  // '#': click the box; '!': open the View menu
    QTimer typist;
    typist.setInterval(40);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        const bool programInFront = m_desktop->foregroundWindow() == m_program;
        if (programInFront) {
            typing.otherInFrontSince = 0;
        } else if (!typing.otherInFrontSince) {
            typing.otherInFrontSince = GetTickCount();
            return;
        } else if (GetTickCount() - typing.otherInFrontSince < kUserSeesItMs) {
            return;
        }
        const char ch = script[typing.step++ % script.size()];
        if (ch == '#' || ch == '!') {
            // A click on the program's window gives it the focus.
            m_desktop->setForegroundWindow(m_program);
            if (ch == '#')
                QTest::mouseClick(valueBox->widget(), Qt::LeftButton);
            else if (!QApplication::activePopupWidget()) {
                menuBar->setActiveAction(viewMenu);
                typing.menusOpened += QApplication::activePopupWidget() != nullptr;
            }
            return;
        }
        typing.typed += ch;
        if (programInFront) {
            typing.reachedProgram += ch;
            QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                 : QApplication::focusWidget();
            if (!target)
                return;
            if (ch == '\n') {
                CString text;
                valueBox->GetWindowText(text);
                typing.valueBoxText = text.str();
                QTest::keyClick(target, Qt::Key_Return);
            } else if (ch == '\x1b') {
                QTest::keyClick(target, Qt::Key_Escape);
            } else {
                QTest::keyClick(target, ch);
            }
            return;
        }
        // Into whatever window has the focus: the IDE's.
        if (typing.actionsWhenElsewhere.empty())
            typing.actionsWhenElsewhere = "in front for " + std::to_string(GetTickCount() - typing.otherInFrontSince) +
                                          " ms; the program's last actions:\n" +
                                          view->m_compiler.recentFocusActions().str();
        typing.elsewhere += std::string(1, ch) + " into \"" +
                            m_desktop->windowText(m_desktop->foregroundWindow()).str() + "\"; ";
        const BYTE vk = ch == '\n' ? VK_RETURN : ch == '\x1b' ? VK_ESCAPE : static_cast<BYTE>(std::toupper(ch));
        m_desktop->sendKeyEvent(vk, 0, 0);
        m_desktop->sendKeyEvent(vk, 0, KEYEVENTF_KEYUP);
    });
    // A fourth slider, then Rebuild with the user typing; then a Rebuild
    // with nothing changed, the user typing again.
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(3, "Tone4", "m_fTone4"));
    double ideInFront[2] = {0.0, 0.0};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "typing during a Rebuild that rewrites the source" : "typing during a Rebuild with nothing changed");
        m_desktop->setForegroundWindow(m_program);
        typing.step = 0;
        ForegroundClock clock(m_xvfb.displayName(), idePid);
        // The user types from the click while the Rebuild works with the
        // IDE (until the build has begun).
        bool typingStarted = false;
        const auto typeWhileRebuilding = [&] {
            if (!typingStarted && view->isRebuilding()) {
                typingStarted = true;
                typist.start();
            } else if (typingStarted && !view->isRebuilding()) {
                typist.stop();
            }
        };
        QTimer rebuildWatch;
        rebuildWatch.setInterval(1);
        QObject::connect(&rebuildWatch, &QTimer::timeout, typeWhileRebuilding);
        rebuildWatch.start();
        if (pass == 0) {
            EXPECT_GE(rebuildAndLoad("Echo", prompts), 0.0);
        } else {
            view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
            EXPECT_TRUE(pumpUntil(
                [&] {
                    return !view->isRebuilding() && !view->m_buildOutputWatch.isActive() &&
                           view->getLCD().GetText().Find("Succeeded!") >= 0;
                },
                120000))
                << "LCD: " << view->getLCD().GetText().str();
        }
        rebuildWatch.stop();
        typist.stop();
        EXPECT_TRUE(typingStarted);
        // The IDE asks for its window as its build ends: the program has it
        // back (as the user left it) once the build is over.
        EXPECT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000))
            << "in front: " << m_desktop->windowText(m_desktop->foregroundWindow()).str();
        ideInFront[pass] = clock.stop();
        std::cout << "Code::Blocks held the focus " << ideInFront[pass] << " s of the Rebuild "
                  << (pass == 0 ? "that rewrote the source" : "with nothing changed") << std::endl;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        pumpEvents();
    }
    EXPECT_GT(typing.typed.size(), 10u) << "the user typed during the Rebuilds";
    EXPECT_TRUE(typing.reachedProgram == typing.typed)
        << typing.typed.size() - typing.reachedProgram.size() << " of " << typing.typed.size()
        << " keys went to another window than the program's: " << typing.elsewhere << "\nthe first "
        << typing.actionsWhenElsewhere;
    EXPECT_NE(typing.valueBoxText.find("7777"), std::string::npos)
        << "the value box took the keys: \"" << typing.valueBoxText << "\"";
    EXPECT_GT(typing.menusOpened, 0) << "the View menu opened";
    // Nothing typed at the program reached the source: not on disk, not in
    // the IDE's editor (whose next save writes its text).
    ASSERT_NO_FATAL_FAILURE(typeIntoIDE("<ENTER>"));
    CString reason;
    EXPECT_TRUE(view->m_compiler.saveAllConfirmed("Echo", 0, reason)) << reason.str();
    for (const CString& path : {sourcePath, headerPath}) {
        const CString text = fileText(path);
        for (const char* typedWord : {"7777", "zzqq", "hurry", "HURRY"})
            EXPECT_LT(text.Find(typedWord), 0) << typedWord << " in " << path.str();
        EXPECT_GE(fileText(sourcePath).Find("m_fTone4"), 0);
    }

    // ---- Round: a Rebuild with nothing changed ---------------------------
    // The last round's edit, saved by the IDE, is built first; then a
    // Rebuild with nothing changed writes no file (so the IDE asks nothing),
    // sends no build key and says "Succeeded!" within seconds, with the
    // library as it was.
    double noChangeSeconds = -1.0;
    {
        ASSERT_GE(rebuildAndLoad("Echo", prompts), 0.0);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        ASSERT_FALSE(view->isProjectPlugInLoaded());
        // The files a build reads and the program writes, with their times.
        const auto buildInputs = [&] {
            std::map<std::string, fs::file_time_type> times;
            for (const auto& entry : fs::directory_iterator(pProject->m_sProjectFolder.str()))
                if (entry.is_regular_file() && CBuildInputs::isBuildInput(entry.path()))
                    times[entry.path().filename().string()] = entry.last_write_time();
            return times;
        };
        const auto inputs = buildInputs();
        const auto library = fs::last_write_time(built);
        m_display->focus(m_program);
        const auto clicked = std::chrono::steady_clock::now();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        bool asked = false;
        EXPECT_TRUE(pumpUntil(
            [&] {
                asked = asked || titled("Reload file?");
                return !view->isRebuilding() && view->getLCD().GetText().Find("Succeeded!") >= 0;
            },
            60000))
            << "LCD: " << view->getLCD().GetText().str();
        noChangeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
        EXPECT_FALSE(asked) << "the IDE asked about a file";
        EXPECT_EQ(buildInputs(), inputs) << "a file was written";
        EXPECT_EQ(fs::last_write_time(built), library) << "nothing was built";
        EXPECT_FALSE(view->m_buildOutputWatch.isActive()) << "no build is awaited";
        EXPECT_GE(view->getStatusWindow().getLogText().Find("Echo.so is up to date"), 0);
        // The old way awaited a build for 10 s before it took the library
        // as up to date; the time itself is logged below.
        EXPECT_LT(noChangeSeconds, 10.0);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        EXPECT_TRUE(view->isProjectPlugInLoaded());
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        ASSERT_FALSE(view->isProjectPlugInLoaded());
    }
    // ---- End of the round: a Rebuild with nothing changed ----------------

    // ---- Round: Edit Project with unsaved text in the IDE -----------------
    // The user types in the IDE and, without saving, changes the project's
    // latency in Edit Project: the typed text and the new setting are both
    // on disk afterwards, and both are built.
    {
        ASSERT_NO_FATAL_FAILURE(typeIntoIDE("<CTRL><END><ENTER>int velkariTypedBeforeEdit = 4;<ENTER>"));
        m_display->focus(m_program);
        {
            CDialog::ScopedModalDriver driver([&](CDialog& d) {
                d.SetDlgItemText(IDC_EDITPROJ_LATENCY, "64");
                dynamic_cast<CEditProjectDialog&>(d).OnOK();
            });
            view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT_PROJECT, BN_CLICKED), 0);
            pumpEvents();
        }
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, CDesignerView::editProjectClosingText({}));
        prompts.clear();
        // The IDE, brought to the front at the end, has asked about the
        // rewritten source and had its answer: no such question waits for
        // the user.
        pumpUntil([] { return false; }, 1500);
        EXPECT_FALSE(titled("Reload file?")) << windowTitles();
        const CString text = fileText(sourcePath);
        EXPECT_GE(text.Find("int velkariTypedBeforeEdit = 4;"), 0) << "the typed text is kept";
        EXPECT_GE(text.Find("m_fPlugInEx[0] = 64.000000;"), 0) << "the new latency is written";
        ASSERT_GE(rebuildAndLoad("Echo", prompts), 0.0);
        EXPECT_NE(readBytes(built).find("velkariTypedBeforeEdit"), std::string::npos) << "built";
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
        ASSERT_FALSE(view->isProjectPlugInLoaded());
    }
    // ---- End of the round: Edit Project with unsaved text in the IDE -----

    // A syntax error typed in the IDE: the failed build is said at once,
    // with the compiler's first error.
    ASSERT_NO_FATAL_FAILURE(typeIntoIDE("<CTRL><END><ENTER>int velkariBroken = ;<ENTER>"));
    m_display->focus(m_program);
    const auto clicked = std::chrono::steady_clock::now();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetText().Find("Failed") >= 0; }, 60000))
        << "LCD: " << view->getLCD().GetText().str();
    const double failedAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - clicked).count();
    EXPECT_TRUE(pumpUntil([&] { return view->getStatusWindow().getLogText().Find(": error:") >= 0; }, 30000))
        << view->getStatusWindow().getLogText().str();
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find("Rebuild failed: "), 0) << log.str();
    EXPECT_GE(log.Find("Echo.cpp:"), 0) << log.str();
    EXPECT_LT(failedAfter, 30.0) << "the failure is seen within seconds, not after the stall time";
    prompts.clear();
    // The old plug-in stays loadable.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    EXPECT_TRUE(view->isProjectPlugInLoaded());

    std::cout << "typed-text road: " << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
              << " s in all; Rebuild to the loaded plug-in: " << rebuilds[0] << " s, " << rebuilds[1] << " s, "
              << rebuilds[2] << " s; no-change Rebuild said \"Succeeded!\" after " << noChangeSeconds
              << " s; failed build said after " << failedAfter << " s" << std::endl;
    finish(s, prompts);
}

// A project folder made by New Project, moved to another folder and opened
// there: the opening records the new folder, makes the missing solution,
// starts the real Code::Blocks on the moved ".cbp", and Rebuild and Load
// give the plug-in again. Without an accessibility bus the IDE's keys are
// the way in, and the status window says so once.
TEST_F(BuildRoadTest, AMovedNewProjectOpensBuildsAndLoadsAgain)
{
    const auto start = std::chrono::steady_clock::now();
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startProgram(s));
    CQuovinDoc* doc = m_pDoc;
    CDesignerView* view = m_pView;
    const fs::path& projects = m_projects;

    // New Project "Moving" with C++ control off: no IDE, and no solution.
    doc->m_bCodeControl = false;
    {
        ScopedPromptResponder prompts;
        newProject("Moving");
    }
    ASSERT_NE(view->getProject(), nullptr);
    ASSERT_TRUE(fs::exists(projects / "Moving" / "Moving.cbp"));
    ASSERT_FALSE(fs::exists(projects / "Moving" / "Moving.sln"));

    // The folder moves elsewhere, and is opened from there.
    const fs::path folder = fs::path(testRoot()) / "Elsewhere" / "Moving";
    fs::create_directories(folder.parent_path());
    fs::rename(projects / "Moving", folder);
    doc->m_bCodeControl = true;
    std::vector<CString> boxes;
    {
        ScopedUiResponder responder;
        responder.answerFile((folder / "Moving.prj").string().c_str());
        responder.answerMessageBox(IDYES);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
        pumpEvents();
        for (const auto& p : responder.promptsOf(ScopedUiResponder::Kind::MessageBox))
            boxes.push_back(p.text);
        ASSERT_EQ(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).size(), 1u);
    }
    ASSERT_EQ(boxes.size(), 1u) << view->getProject()->m_sProjectFolder.str() << " pending "
                                << view->getPendingProjectPath().str();
    EXPECT_GE(boxes[0].Find("The Solution (.sln) File could not be found."), 0);
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    EXPECT_EQ(pProject->m_sProjectFolder, CString(folder.string().c_str()));
    EXPECT_EQ(pProject->m_sSolutionFile, CString((folder / "Moving.sln").string().c_str()));
    EXPECT_TRUE(fs::exists(folder / "Moving.sln"));

    // The opening started Code::Blocks on the moved project.
    ASSERT_NO_FATAL_FAILURE(waitForIde("Moving"));

    // "Rebuild" builds the moved sources into PlugIns; "Load" loads them.
    ScopedPromptResponder prompts;
    ASSERT_NO_FATAL_FAILURE(rebuild("Moving"));
    EXPECT_TRUE(fs::exists(folder / "obj")) << "the objects were built in the moved folder";
    EXPECT_FALSE(fs::exists(projects / "Moving")) << "nothing was built in the old folder";
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    ASSERT_TRUE(view->isProjectPlugInLoaded()) << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text.str());
    EXPECT_EQ(itemText(view, IDC_LOAD_PLUGIN), CString("Unload"));
    // Without a bus the status window says once that the IDE is driven by
    // its keys; with one it has nothing to say about it.
    const CString status = view->getStatusWindow().getLogText();
    const int told = status.Find("driven by keys");
    if (withAccessibilityBus()) {
        EXPECT_LT(told, 0) << status.str();
    } else {
        EXPECT_GE(told, 0) << status.str();
        EXPECT_LT(status.Find("driven by keys", told + 1), 0) << "said once: " << status.str();
    }

    const auto end = std::chrono::steady_clock::now();
    std::cout << "moved project road: " << std::chrono::duration<double>(end - start).count() << " s" << std::endl;
    finish(s, prompts);
}

// A Slider Properties OK near the end of a long build (its slow source
// compiled, the plug-in being linked), and Code::Blocks drops the Save All
// of the synchronisation that takes the change once the build is over: no
// "Succeeded" shows while the code lacks the change, the LCD says it is not
// built, and the next Rebuild builds it in.
TEST_F(BuildRoadByKeysTest, ASliderOKNearTheEndOfALongBuildWithADroppedSaveAllReachesTheNextBuild)
{
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startProgram(s));
    CDesignerView* view = m_pView;
    m_display = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
    ASSERT_TRUE(m_display->isOpen());
    m_program = m_display->createWindow("Velkari", "velkari", {}, 0, 0, 400, 300);
    view->m_compiler.setForegroundReturn([this] { m_display->focus(m_program); });
    m_pDoc->m_bCodeControl = true;
    newProject("Echo");
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForIde("Echo"));
    const fs::path folder(pProject->m_sProjectFolder.GetString());
    const CString sourcePath = joinPath(pProject->m_sProjectFolder, "Echo.cpp");
    const CString headerPath = joinPath(pProject->m_sProjectFolder, "Echo.h");
    {
        CString source;
        ASSERT_TRUE(readTextFile(sourcePath, source, false, 0));
        source += kSlowToCompileUserCode;
        ASSERT_TRUE(writeTextFile(sourcePath, source));
    }
    ASSERT_NO_FATAL_FAILURE(userReloadsInIDE("Echo"));
    const auto headerHasDepth = [&] {
        CString header;
        return readTextFile(headerPath, header, false, 0) && header.Find("m_fDepth") >= 0;
    };
    const auto lcd = [view](int line) { return view->getLCD().GetLineText(line); };

    {
        SaveAllDroppingDesktop keys(*m_desktop);
        CScopedDesktop scope(keys);
        // Rebuild from the program's window; near the build's end (the slow
        // source compiled) the slider is added.
        const auto clicked = fs::file_time_type::clock::now();
        ASSERT_TRUE(userRebuildsUntilBegun(
            "Echo", [&] { return objectWrittenSince(folder, "Echo", clicked); }, kOneBuildMs))
            << "LCD: " << view->getLCD().GetText().str() << "; windows: " << windowTitles();
        const bool bDuringBuild = view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding;
        keys.dropsLeft = 1;
        ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(2, "Depth", "m_fDepth"));

        // Until the build is over and the change's synchronisation has run:
        // no "Succeeded" while the code lacks the change.
        bool bHidden = false;
        const bool settled = pumpUntil(
            [&] {
                if (view->getLCD().GetText().Find("Succeeded!") >= 0 &&
                    (view->isSynchronizationOwed() || !headerHasDepth()))
                    bHidden = true;
                return !view->m_buildOutputWatch.isActive() &&
                       view->ideBusyReason() == CDesignerView::IDEBusyReason::None &&
                       !view->isViewTimerRunning(CDesignerView::kOwedSyncTimer) &&
                       lcd(2) == CString("Change not built");
            },
            kOneBuildMs);
        EXPECT_TRUE(settled) << "LCD: " << view->getLCD().GetText().str()
                             << "; status: " << view->getStatusWindow().getLogText().str();
        EXPECT_EQ(keys.dropped, 1) << "one Save All was dropped";
        EXPECT_FALSE(bHidden) << "\"Succeeded\" was shown while the code lacked the change";
        EXPECT_EQ(lcd(3), CString("Rebuild again"));
        // Either the change is in the code now (a Save All sent again was
        // proven), or it is owed and said to be.
        if (!headerHasDepth()) {
            EXPECT_TRUE(view->isSynchronizationOwed());
            EXPECT_GE(view->getStatusWindow().getLogText().Find(CDesignerView::changeOwedText("Echo")), 0);
        }
        std::cout << "slider OK " << (bDuringBuild ? "during" : "right after") << " a long build with a Save All "
                  << "dropped; the change " << (headerHasDepth() ? "reached the code" : "is owed") << std::endl;
    }

    // The next Rebuild builds it in: the loaded plug-in shows the slider.
    const double nextRebuild = rebuildAndLoad("Echo", prompts);
    ASSERT_GE(nextRebuild, 0.0);
    EXPECT_TRUE(headerHasDepth());
    EXPECT_FALSE(view->isSynchronizationOwed());
    EXPECT_EQ(itemText(view, view->slotNameId(2)), CString("Depth"));
    finish(s, prompts);
}

// The user's keys and clicks stay the user's. Rebuild; while the IDE
// compiles, a slider is added (the change is kept for after the build), and
// from that OK on the user types at the program's window without a pause
// (say into its Open Project box) until well after the build and the
// change's synchronisation after it: the IDE is never made active
// meanwhile, so none of the keys reaches its editor (the editor is never
// marked modified, and no source on disk holds them); the synchronisation
// waits and says so. Once the user pauses, the next Rebuild takes the
// change and builds it. Then, a few seconds after another slider's OK (its
// synchronisation made the IDE active for its moment and handed the
// keyboard back), the user clicks the IDE's title bar: the IDE keeps the
// focus, and what the user types there goes to its editor.
TEST_F(BuildRoadByKeysTest, KeysTypedAtTheProgramNeverReachTheIDEAndAClickOnTheIDEKeepsTheFocusThere)
{
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, "Echo"));
    CDesignerView* view = m_pView;
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    const fs::path folder(pProject->m_sProjectFolder.GetString());
    {
        CString source;
        const CString sourcePath = joinPath(pProject->m_sProjectFolder, "Echo.cpp");
        ASSERT_TRUE(readTextFile(sourcePath, source, false, 0));
        source += kSlowToCompileUserCode;
        ASSERT_TRUE(writeTextFile(sourcePath, source));
    }
    // A loaded IDE may ask late, or again at the user's next visit: the
    // user goes back to it until it asks nothing more (the program would
    // leave such a question to the user and build nothing).
    for (int visit = 0; visit < 4; ++visit) {
        int answered = 0;
        ASSERT_NO_FATAL_FAILURE(userReloadsInIDE("Echo", &answered));
        if (visit > 0 && answered == 0)
            break;
    }
    const DesktopWindow ide = projectIDEWindow("Echo");
    ASSERT_NE(ide, 0u) << windowTitles();
    // The user's key: a run of it in a source or the IDE's editor marked
    // modified is where the keys went.
    const auto sourcesHoldKeys = [&folder] {
        for (const auto& entry : fs::directory_iterator(folder))
            if (CBuildOutputWatch::isSourceFile(entry.path()) &&
                readBytes(entry.path()).find("kkk") != std::string::npos)
                return true;
        return false;
    };
    const auto ideModified = [&] { return m_desktop->windowText(ide).Find("*") == 0; };
    ASSERT_FALSE(ideModified());

    // Every key the program plays goes through this desktop.
    HookedDesktop keys(*m_desktop);
    CScopedDesktop scope(keys);
    bool saveAllSent = false;
    bool typing = false;
    int programKeysWhileTyping = 0;
    keys.afterKey = [&](BYTE vk, DWORD flags) {
        if (typing)
            ++programKeysWhileTyping;
        if (vk == 'S' && (flags & KEYEVENTF_KEYUP))
            saveAllSent = true;
    };
    X11Typist user(m_xvfb.displayName(), "k", 60);
    auto typingStart = std::chrono::steady_clock::now();

    // Rebuild; the IDE is caught compiling, and the slider's OK comes.
    ASSERT_TRUE(userRebuildsUntilBegun(
        "Echo",
        [&] { return view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding && !view->isRebuilding(); },
        120000))
        << "the IDE began the build; LCD: " << view->getLCD().GetText().str()
        << "; status: " << view->getStatusWindow().getLogText().str() << "; windows: " << windowTitles();
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(2, "Depth", "m_fDepth"));
    EXPECT_TRUE(view->isSynchronizationOwed()) << "the change is kept for after the build";

    // After the build the change's synchronisation saves (in a pause of the
    // user's); the moment the keyboard is back at the program's window, the
    // user types there without a pause, through the rewrite that follows
    // and the program's wish to have the IDE look at it.
    saveAllSent = false;
    view->m_compiler.setForegroundReturn([&] {
        m_desktop->setForegroundWindow(m_program);
        if (saveAllSent && !typing) {
            typing = true;
            typingStart = std::chrono::steady_clock::now();
            m_display->recordActivationRequests();
            user.start();
        }
    });
    ASSERT_TRUE(pumpUntil([&] { return typing; }, kOneBuildMs))
        << "the change's synchronisation after the build; LCD: " << view->getLCD().GetText().str();
    bool modifiedMeanwhile = false;
    pumpUntil(
        [&] {
            if (ideModified())
                modifiedMeanwhile = true;
            return false;
        },
        12000);
    user.stop();
    typing = false;
    const auto typedFor = std::chrono::steady_clock::now() - typingStart;
    EXPECT_GT(user.keys(), 100) << "the user typed all along";
    EXPECT_EQ(programKeysWhileTyping, 0) << "the program played keys into the IDE while the user typed";
    const auto requests = m_display->activationRequests();
    EXPECT_FALSE(std::any_of(requests.begin(), requests.end(),
                             [&](const X11ActivationRequest& r) { return r.window == ide && r.source == 2; }))
        << "the program made the IDE active while the user typed";
    EXPECT_FALSE(modifiedMeanwhile) << "the IDE's editor took keys of the user's; windows: " << windowTitles();
    EXPECT_FALSE(ideModified());
    EXPECT_FALSE(sourcesHoldKeys()) << "a source holds keys of the user's";
    // The user pauses: the IDE is made active for its moment, and the
    // question about the rewrite is answered by the program.
    EXPECT_TRUE(pumpUntil([&] { return !titled("Reload file?") && !view->isSynchronizing(); }, 60000))
        << "windows: " << windowTitles();
    std::cout << "the user typed " << user.keys() << " keys at the program for "
              << std::chrono::duration<double>(typedFor).count() << " s from the synchronisation's Save All on"
              << std::endl;
    view->m_compiler.setForegroundReturn([this] { m_desktop->setForegroundWindow(m_program); });

    // The user pauses: the next Rebuild takes the change and builds it.
    const double nextRebuild = rebuildAndLoad("Echo", prompts);
    ASSERT_GE(nextRebuild, 0.0);
    EXPECT_FALSE(view->isSynchronizationOwed());
    EXPECT_EQ(itemText(view, view->slotNameId(2)), CString("Depth"));
    EXPECT_FALSE(sourcesHoldKeys());

    // Another slider's OK, its synchronisation through the IDE, and a few
    // seconds later the user's click on the IDE's title bar.
    if (view->isProjectPlugInLoaded())
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    m_display->focus(m_program);
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(3, "Tone", "m_fTone"));
    ASSERT_TRUE(pumpUntil([&] { return !view->isSynchronizationOwed() && !view->isSynchronizing(); }, 60000))
        << "status: " << view->getStatusWindow().getLogText().str();
    pumpFor(2500);
    RECT frame{};
    ASSERT_TRUE(m_desktop->getWindowRect(ide, frame));
    // The manager's title bar lies just above the window's own area.
    m_display->clickAt(static_cast<int>(frame.left) + 120, static_cast<int>(frame.top) - 8);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == ide; }, 10000))
        << "the click gave the IDE the focus; windows: " << windowTitles();
    bool keptFocus = true;
    pumpUntil(
        [&] {
            if (m_desktop->foregroundWindow() != ide)
                keptFocus = false;
            return false;
        },
        5000);
    EXPECT_TRUE(keptFocus) << "the program took the focus the user gave the IDE";
    EXPECT_EQ(m_desktop->foregroundWindow(), ide);
    for (int key = 0; key < 3; ++key)
        m_display->typeKey("z");
    EXPECT_TRUE(pumpUntil(ideModified, 10000)) << "the keys typed for the IDE went to its editor: "
                                                 << m_desktop->windowText(ide).str();
    // The plug-in stays unloaded (design mode): the IDE ends before the
    // program closes.
    for (const MessageBoxRequest& r : prompts.prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
    if (view->m_compiler.m_hProcess) {
        TerminateProcess(view->m_compiler.m_hProcess, 1);
        WaitForSingleObject(view->m_compiler.m_hProcess, 10000);
        view->m_compiler.reset();
    }
    m_pView = nullptr;
    s.close();
}

// A user at the program's window on a desktop with an accessibility bus
// types on with pauses (a key every 1.4 s) all through a Rebuild, a slider's
// OK while the IDE compiles (the change kept for after the build), the
// rewrite that takes it once the build is over, and the next Rebuild made
// while the pointer moves over the program's window every 50 ms; as Slider
// Properties comes up after its wait, the user types a word at once. Every
// key reaches the program's window: none lands in the IDE's editor or on
// disk, the program never asks for the IDE to be made active, and both
// Rebuilds build (the IDE asks for the front by itself as its build log
// comes up, and the program keeps the keyboard meanwhile). Then, after
// another slider's OK, the user clicks the IDE's
// title bar: the IDE keeps the focus, and what the user types there goes to
// its editor.
TEST_F(BuildRoadTest, ATypistAndAMovingPointerAtTheProgramNeverReachTheIDEAndAClickOnTheIDEKeepsTheFocusThere)
{
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, "Echo"));
    CDesignerView* view = m_pView;
    CDSPProject* pProject = view->getProject();
    ASSERT_NE(pProject, nullptr);
    const fs::path folder(pProject->m_sProjectFolder.GetString());
    {
        CString source;
        const CString sourcePath = joinPath(pProject->m_sProjectFolder, "Echo.cpp");
        ASSERT_TRUE(readTextFile(sourcePath, source, false, 0));
        source += kSlowToCompileUserCode;
        ASSERT_TRUE(writeTextFile(sourcePath, source));
    }
    // A loaded IDE may ask late, or again at the user's next visit: the
    // user goes back to it until it asks nothing more.
    for (int visit = 0; visit < 4; ++visit) {
        int answered = 0;
        ASSERT_NO_FATAL_FAILURE(userReloadsInIDE("Echo", &answered));
        if (visit > 0 && answered == 0)
            break;
    }
    const DesktopWindow ide = projectIDEWindow("Echo");
    ASSERT_NE(ide, 0u) << windowTitles();
    const DWORD idePid = view->m_compiler.m_dwProcessId;
    // Where the user's keys went: a run of the typed letters in a source, or
    // the IDE's editor marked modified.
    const auto sourcesHold = [&folder](const std::string& text) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (CBuildOutputWatch::isSourceFile(entry.path()) &&
                readBytes(entry.path()).find(text) != std::string::npos)
                return true;
        return false;
    };
    const auto ideModified = [&] { return m_desktop->windowText(ide).Find("*") == 0; };
    ASSERT_FALSE(ideModified());
    bool modifiedMeanwhile = false;
    const auto watching = [&](const std::function<bool()>& until) {
        return [&, until] {
            if (ideModified())
                modifiedMeanwhile = true;
            return until();
        };
    };

    // From here on the user types at the program's window.
    m_display->focus(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000));
    m_display->takeKeys();
    m_display->recordActivationRequests();
    ForegroundClock ideFocus(m_xvfb.displayName(), idePid);
    X11Typist user(m_xvfb.displayName(), "k", 1400);
    int typed = 0;
    std::string programKeys;
    const auto collectKeys = [&] {
        for (const X11KeyRecord& key : m_display->takeKeys())
            if (key.press && key.window == m_program)
                programKeys += key.key;
    };
    user.start();

    // Rebuild; the IDE is caught compiling.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    ASSERT_TRUE(pumpUntil(watching([&] {
                              return view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding &&
                                     !view->isRebuilding();
                          }),
                          120000))
        << "the IDE began the build; LCD: " << view->getLCD().GetText().str()
        << "; status: " << view->getStatusWindow().getLogText().str() << "; windows: " << windowTitles();
    // A right click on a slot; as Slider Properties comes up, the user types
    // a word at once (at the program, where the dialog is).
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(2, "Depth", "m_fDepth", nullptr, [&] {
        for (const char* key : {"w", "e", "t"})
            m_display->typeKey(key);
        typed += 3;
    }));
    EXPECT_TRUE(view->isSynchronizationOwed()) << "the change is kept for after the build";
    // The build ends; the change's synchronisation rewrites the sources.
    EXPECT_TRUE(pumpUntil(watching([&] {
                              return !view->m_buildOutputWatch.isActive() && !view->isSynchronizationOwed() &&
                                     !view->isSynchronizing();
                          }),
                          kOneBuildMs))
        << "the change's synchronisation after the build; LCD: " << view->getLCD().GetText().str()
        << "; status: " << view->getStatusWindow().getLogText().str();
    CString header;
    EXPECT_TRUE(readTextFile(joinPath(pProject->m_sProjectFolder, "Echo.h"), header, false, 0));
    EXPECT_GE(header.Find("m_fDepth"), 0) << "the slider's variable is declared once the build has ended";
    // The user types on through the rewrite for a few keys.
    pumpUntil(watching([] { return false; }), 5000);

    // The next Rebuild, the pointer moving over the program's window.
    RECT programRect{};
    ASSERT_TRUE(m_desktop->getWindowRect(m_program, programRect));
    X11PointerMover pointer(m_xvfb.displayName(), static_cast<int>(programRect.left) + 100,
                            static_cast<int>(programRect.top) + 100, 50);
    pointer.start();
    const double nextRebuild = rebuildAndLoad("Echo", prompts, [&] { pumpUntil([] { return false; }, 300); });
    pointer.stop();
    ASSERT_GE(nextRebuild, 0.0);
    EXPECT_GT(pointer.moves(), 10) << "the pointer moved all through the Rebuild";
    EXPECT_EQ(itemText(view, view->slotNameId(2)), CString("Depth"));
    EXPECT_FALSE(view->isSynchronizationOwed());
    pumpUntil(watching([] { return false; }), 1500);
    user.stop();
    typed += user.keys();
    const double ideFocusSeconds = ideFocus.stop();
    collectKeys();

    EXPECT_FALSE(modifiedMeanwhile) << "the IDE's editor took keys of the user's; windows: " << windowTitles();
    EXPECT_FALSE(ideModified());
    EXPECT_FALSE(sourcesHold("kk") || sourcesHold("wet")) << "a source holds keys of the user's";
    EXPECT_EQ(static_cast<int>(programKeys.size()), typed)
        << "every key the user typed reached the program's window: " << programKeys;
    EXPECT_NE(programKeys.find("wet"), std::string::npos) << programKeys;
    const auto requests = m_display->activationRequests();
    EXPECT_FALSE(std::any_of(requests.begin(), requests.end(),
                             [&](const X11ActivationRequest& r) { return r.window == ide && r.source == 2; }))
        << "the program asked for the IDE to be made active";
    // (Code::Blocks asks for the front by itself as its build log comes up
    // and as it reloads a file; the window manager gives it, the program
    // hands it back and holds the keyboard meanwhile.)
    std::cout << "the user typed " << typed << " keys at the program; the pointer moved " << pointer.moves()
              << " times; the Rebuild with the moving pointer to the loaded plug-in: " << nextRebuild
              << " s; the IDE held the front it asked for " << ideFocusSeconds << " s in all" << std::endl;

    // Another slider's OK, and a few seconds later the user's click on the
    // IDE's title bar.
    if (view->isProjectPlugInLoaded())
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    m_display->focus(m_program);
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(3, "Tone", "m_fTone"));
    ASSERT_TRUE(pumpUntil([&] { return !view->isSynchronizationOwed() && !view->isSynchronizing(); }, 60000))
        << "status: " << view->getStatusWindow().getLogText().str();
    pumpFor(2500);
    RECT frame{};
    ASSERT_TRUE(m_desktop->getWindowRect(ide, frame));
    // The manager's title bar lies just above the window's own area.
    m_display->clickAt(static_cast<int>(frame.left) + 120, static_cast<int>(frame.top) - 8);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == ide; }, 10000))
        << "the click gave the IDE the focus; windows: " << windowTitles();
    // The IDE looks at the rewrite as it comes up: the program answers its
    // question, and the IDE keeps the focus.
    // (Its questions name no process on the desktop.)
    std::string tookFocus;
    pumpUntil(
        [&] {
            const DesktopWindow focus = m_desktop->foregroundWindow();
            const CString title = m_desktop->windowText(focus);
            if (focus != ide && m_desktop->windowProcessId(focus) != idePid && title != "Reload file?")
                tookFocus = title.str();
            return false;
        },
        5000);
    EXPECT_EQ(tookFocus, "") << "the program took the focus the user gave the IDE";
    EXPECT_FALSE(titled("Reload file?")) << "the program answered the IDE's question about its rewrite; "
                                         << whereItStands(prompts);
    EXPECT_EQ(m_desktop->foregroundWindow(), ide);
    for (int key = 0; key < 3; ++key)
        m_display->typeKey("z");
    EXPECT_TRUE(pumpUntil(ideModified, 10000)) << "the keys typed for the IDE went to its editor: "
                                                 << m_desktop->windowText(ide).str();
    for (const MessageBoxRequest& r : prompts.prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
    if (view->m_compiler.m_hProcess) {
        TerminateProcess(view->m_compiler.m_hProcess, 1);
        WaitForSingleObject(view->m_compiler.m_hProcess, 10000);
        view->m_compiler.reset();
    }
    m_pView = nullptr;
    s.close();
}

// Edit Project adds the reverb and FFT objects: the project file lists their
// sources. The user answers Code::Blocks' "Reload Project?" with No and
// clicks Rebuild; the IDE's save writes its older project without them. The
// Rebuild puts them back, says so on the LCD and in the status window, and
// builds nothing from the older project. So does a second Rebuild made
// before the user has been to the IDE: never "Succeeded!" without the
// objects built. The user goes to the IDE, which asks about its project
// (the entries put back are a change to it), and answers Yes: the next
// Rebuild builds the objects. Then the user removes FFT.cpp from the
// project in Code::Blocks and saves it there: two Rebuilds both succeed,
// and the entry stays removed.
TEST_F(BuildRoadTest, ADeclinedProjectReloadLosesNoEntryAndNothingIsBuiltWithoutThem)
{
    const auto start = std::chrono::steady_clock::now();
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, "Echo"));
    CDesignerView* view = m_pView;
    CDSPProject* pProject = view->getProject();
    ASSERT_NO_FATAL_FAILURE(rebuild("Echo"));
    const fs::path folder(pProject->m_sProjectFolder.str());
    const auto lists = [&](const char* name) {
        return readBytes(folder / "Echo.cbp").find("\"" + std::string(name) + "\"") != std::string::npos;
    };
    const auto listed = [&] { return lists("CombFilter.cpp") && lists("FFT.cpp"); };
    // Beside each object the compiler wrote the files it read: the next
    // Rebuild knows all that this build read.
    {
        fs::path dependencies;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "obj"))
            if (entry.path().filename() == "Echo.d")
                dependencies = entry.path();
        std::vector<fs::path> read;
        EXPECT_TRUE(CBuildInputs::readDependencyFile(dependencies, folder, read)) << dependencies;
        EXPECT_NE(std::find(read.begin(), read.end(), (folder / "Echo.h").lexically_normal()), read.end());
        EXPECT_TRUE(CBuildInputs::capture(folder.string().c_str(), CCodeCentralServices::plugInsFolder() + "/Echo.so")
                        .knowsEveryInput());
    }
    const auto objectBuilt = [&](const std::string& stem) {
        for (const auto& entry : fs::recursive_directory_iterator(folder / "obj"))
            if (entry.path().filename() == stem + ".o")
                return true;
        return false;
    };
    const auto addedObjectsBuilt = [&] { return objectBuilt("CombFilter") && objectBuilt("FFT"); };
    const auto lcdSays = [&](const char* first, const char* second) {
        return view->getLCD().GetLineText(2) == CString(first) && view->getLCD().GetLineText(3) == CString(second);
    };
    // The LCD sends the user to the IDE: to reload the project there, or to
    // answer the IDE's question.
    const auto lcdSendsToIDE = [&] {
        return lcdSays(CIDEProjectEntries::kLCDFirst, CIDEProjectEntries::kLCDSecond) ||
               lcdSays(CDesignerView::kAnswerIDEFirstLine, CDesignerView::kAnswerIDESecondLine);
    };
    // Rebuild from the program's window, until its steps and its build (if
    // any) are over and the LCD shows how it went; what it told the status
    // window.
    const auto rebuildFromProgram = [&]() -> CString {
        m_display->focus(m_program);
        const CString logBefore = view->getStatusWindow().getLogText();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        EXPECT_TRUE(pumpUntil([&] { return !view->isRebuilding(); }, 60000)) << "the Rebuild's steps end";
        EXPECT_TRUE(pumpUntil(
            [&] {
                return !view->isRebuilding() && !view->m_buildOutputWatch.isActive() &&
                       GetChildProcessIds(view->m_compiler.m_dwProcessId).empty() &&
                       (view->getLCD().GetText().Find("Succeeded!") >= 0 || lcdSendsToIDE() ||
                        view->getLCD().GetText().Find("Not built") >= 0);
            },
            kOneBuildMs))
            << "LCD: " << view->getLCD().GetText().str() << "; windows: " << windowTitles();
        return view->getStatusWindow().getLogText().Mid(logBefore.GetLength());
    };

    // The user goes to the program for Edit Project (through the window
    // list, as the IDE may cover it since the build's end): the IDE is no
    // longer the active window when its project file changes, so going to
    // it later makes it look.
    m_desktop->setForegroundWindow(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000)) << windowTitles();
    m_display->focus(m_program);
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.CheckDlgButton(IDC_EDITPROJ_REVERB, BST_CHECKED);
            d.CheckDlgButton(IDC_EDITPROJ_FFT, BST_CHECKED);
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT_PROJECT, BN_CLICKED), 0);
        pumpEvents();
    }
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, CDesignerView::editProjectClosingText({}));
    prompts.clear();
    ASSERT_TRUE(listed()) << "Edit Project listed the reverb and FFT objects";
    // The IDE asks about its project (by keys it is in front after the
    // edit; on the bus the user goes to it): No.
    if (withAccessibilityBus()) {
        ASSERT_NO_FATAL_FAILURE(userGoesToIDE("Echo"));
    }
    ASSERT_TRUE(pumpUntil([&] { return projectReloadQuestion() != 0; }, 30000)) << windowTitles();
    bool declined = answerProjectReload("<ALT>n");
    if (!declined)
        declined = answerProjectReload("<ESC>");
    ASSERT_TRUE(declined) << "the question took the user's No: " << windowTitles() << "; in front: \""
                          << m_desktop->windowText(m_desktop->foregroundWindow()).str() << "\"";

    // Rebuild from the program's window: the IDE holds its older project,
    // so nothing is built from it, and the LCD sends the user to the IDE.
    const CString firstLog = rebuildFromProgram();
    EXPECT_TRUE(listed()) << "the entries are in the project file";
    const bool restored = firstLog.Find("without CombFilter.cpp") >= 0;
    std::cout << "declined reload road: the IDE " << (restored ? "wrote" : "did not write")
              << " its older project on the Rebuild's save" << std::endl;
    EXPECT_EQ(view->getLCD().GetText().Find("Succeeded!"), -1) << view->getLCD().GetText().str();
    EXPECT_TRUE(lcdSendsToIDE()) << view->getLCD().GetText().str();
    EXPECT_FALSE(objectBuilt("CombFilter")) << "the IDE holds its older project";
    EXPECT_GE(firstLog.Find("\"Reload Project?\""), 0) << firstLog.str();

    // The user clicks Rebuild once more without going to the IDE: the IDE,
    // made active for the Save All, finds its project file newer than the
    // project it holds and asks about it (the question is the user's), or
    // builds its older project. Either way nothing is said to have
    // succeeded and the objects are not built.
    const CString secondLog = rebuildFromProgram();
    std::cout << "declined reload road: a Rebuild before the user went to the IDE: LCD "
              << view->getLCD().GetText().str() << ", the IDE " << (projectReloadQuestion() ? "asks" : "does not ask")
              << " about its project" << std::endl;
    EXPECT_EQ(view->getLCD().GetText().Find("Succeeded!"), -1) << view->getLCD().GetText().str();
    EXPECT_FALSE(objectBuilt("CombFilter")) << "the IDE holds its older project";
    EXPECT_TRUE(listed());

    // The user goes to the IDE, as the LCD and the status window say. Its
    // question is up already (asked at the Save All), or it asks as it
    // becomes the active window. Yes: it closes the project (writing its
    // layout file) and opens it again, with its editor.
    const fs::path layout = folder / "Echo.layout";
    const auto layoutTime = [&] {
        std::error_code error;
        const auto time = fs::last_write_time(layout, error);
        return error ? fs::file_time_type{} : time;
    };
    const auto layoutBefore = layoutTime();
    if (!projectReloadQuestion()) {
        ASSERT_NO_FATAL_FAILURE(userGoesToIDE("Echo"));
    }
    ASSERT_TRUE(pumpUntil([&] { return projectReloadQuestion() != 0; }, 30000))
        << "the IDE asks about its project: " << windowTitles();
    ASSERT_TRUE(answerProjectReload("<ENTER>")) << windowTitles();
    EXPECT_TRUE(pumpUntil([&] { return layoutTime() != layoutBefore; }, 30000))
        << "the IDE closed the project, writing its layout file";
    pumpUntil([&] { return !titled("[Echo] - Code::Blocks"); }, 10000);
    ASSERT_TRUE(pumpUntil([&] { return titled("Echo.cpp [Echo] - Code::Blocks") || titled("Echo.h [Echo] - Code::Blocks"); },
                          60000))
        << windowTitles();
    EXPECT_EQ(projectReloadQuestion(), 0u) << windowTitles();

    // The next Rebuild builds the objects, with nothing put back.
    const CString thirdLog = rebuildFromProgram();
    EXPECT_GE(view->getLCD().GetText().Find("Succeeded!"), 0)
        << "LCD: " << view->getLCD().GetText().str() << "; status: " << thirdLog.str();
    EXPECT_TRUE(addedObjectsBuilt()) << "the reverb and FFT objects are built";
    EXPECT_EQ(thirdLog.Find("without"), -1) << thirdLog.str();
    EXPECT_TRUE(listed());
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    EXPECT_TRUE(view->isProjectPlugInLoaded()) << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text.str());

    // The project is the user's: in Code::Blocks the user removes FFT.cpp
    // from it (Project > Remove files..., with only FFT.cpp ticked through
    // the list's wildcard, and confirmed) and saves it there. Two Rebuilds
    // both succeed, and the entry stays removed.
    std::vector<CString> withoutFFT = CIDEProjectEntries::listedFiles(readBytes(folder / "Echo.cbp").c_str());
    ASSERT_EQ(std::erase(withoutFFT, CString("FFT.cpp")), 1u);
    ASSERT_NO_FATAL_FAILURE(userGoesToIDE("Echo"));
    const DesktopWindow ide = projectIDEWindow("Echo");
    ASSERT_NE(ide, 0u) << windowTitles();
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == ide; }, 10000)) << windowTitles();
    std::string reason;
    ASSERT_TRUE(clickIDEProjectNode(m_xvfb.displayName(), static_cast<unsigned long>(ide), reason)) << reason;
    pumpUntil([] { return false; }, 500);
    ASSERT_TRUE(playKeysAt(ide, "<ALT>p<DELAY 800><DOWN><DELAY 300><DOWN><DELAY 300><ENTER>"));
    const auto titledWindow = [&](const char* title) -> DesktopWindow {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w) == title)
                return w;
        return 0;
    };
    ASSERT_TRUE(pumpUntil([&] { return titledWindow("Multiple selection") != 0; }, 10000)) << windowTitles();
    // Every file of the project is ticked there at first: "Deselect All",
    // then "Wildcard select" with FFT.cpp ticks that one alone; OK.
    ASSERT_TRUE(playKeysAt(titledWindow("Multiple selection"), "<ALT>d<DELAY 300><ALT>w"));
    ASSERT_TRUE(pumpUntil([&] { return titledWindow("Wildcard selection") != 0; }, 10000)) << windowTitles();
    ASSERT_TRUE(playKeysAt(titledWindow("Wildcard selection"), "FFT.cpp<ENTER>"));
    ASSERT_TRUE(pumpUntil([&] { return titledWindow("Wildcard selection") == 0; }, 10000)) << windowTitles();
    ASSERT_TRUE(playKeysAt(titledWindow("Multiple selection"), "<ALT>o"));
    ASSERT_TRUE(pumpUntil([&] { return titledWindow("Confirmation") != 0; }, 10000)) << windowTitles();
    ASSERT_TRUE(playKeysAt(titledWindow("Confirmation"), "<ALT>y"));
    ASSERT_TRUE(pumpUntil([&] { return titledWindow("Confirmation") == 0; }, 10000)) << windowTitles();
    // The user saves there (Save All), again when the IDE, still busy with
    // the removal, dropped the key.
    const DesktopWindow ideNow = projectIDEWindow("Echo");
    ASSERT_NE(ideNow, 0u) << windowTitles();
    bool savedThere = false;
    for (int saves = 0; saves < 3 && !savedThere; ++saves) {
        ASSERT_TRUE(playKeysAt(ideNow, "<CTRL+SHIFT>s"));
        savedThere = pumpUntil([&] { return !lists("FFT.cpp"); }, 10000);
    }
    ASSERT_TRUE(savedThere) << "the IDE saved the project without FFT.cpp";
    std::vector<CString> listedNow = CIDEProjectEntries::listedFiles(readBytes(folder / "Echo.cbp").c_str());
    std::sort(listedNow.begin(), listedNow.end());
    std::sort(withoutFFT.begin(), withoutFFT.end());
    ASSERT_EQ(listedNow, withoutFFT) << "only FFT.cpp was removed";
    const std::string saved = readBytes(folder / "Echo.cbp");
    for (int rebuilds = 1; rebuilds <= 2; ++rebuilds) {
        SCOPED_TRACE(rebuilds);
        const CString told = rebuildFromProgram();
        EXPECT_GE(view->getLCD().GetText().Find("Succeeded!"), 0)
            << "LCD: " << view->getLCD().GetText().str() << "; status: " << told.str();
        EXPECT_EQ(told.Find("FFT.cpp"), -1) << told.str();
        EXPECT_FALSE(lists("FFT.cpp")) << "the user's removal stands";
        EXPECT_TRUE(readBytes(folder / "Echo.cbp") == saved) << "the project file is as the user saved it";
    }
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    EXPECT_TRUE(view->isProjectPlugInLoaded()) << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text.str());

    std::cout << "declined reload road: "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s" << std::endl;
    finish(s, prompts);
}

// The user typed a line into Echo.cpp in Code::Blocks and left it unsaved;
// a pull (another program) appended a line to the same file; the user clicks
// Rebuild at once. Code::Blocks looks for changed files only a moment after
// it is made active: a Save All (or the build key, which saves too) reaching
// it first would save its editor over the pulled line, unasked. So the IDE
// looks first and asks "Reload file?", whose "Yes" would throw the typed
// line away: the question is the user's. It is left in front, the LCD says
// to answer the IDE, no key goes to the IDE, the pulled line stays on disk,
// the editor keeps the typed text, nothing is built and nothing says
// "Succeeded". The race is the IDE's: the round is walked a few times, the
// user keeping the editor's text ("No") each time. Then the user saves in
// the IDE (Ctrl+S) and types one more line: that change on disk is the
// IDE's own, it asks nothing, and the next Rebuild saves the line and
// builds every typed line.
TEST_F(BuildRoadTest, AReloadQuestionAboutAPulledFileIsLeftToTheUserAndTheTypedTextIsKept)
{
    const auto start = std::chrono::steady_clock::now();
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, "Echo"));
    CDSPProject* pProject = m_pView->getProject();
    const fs::path source = fs::path(joinPath(pProject->m_sProjectFolder, "Echo.cpp").str());
    const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so";

    DesktopWindow ide = projectIDEWindow("Echo");
    ASSERT_NE(ide, 0u) << windowTitles();
    if (m_desktop->windowText(ide).Find("Echo.cpp [Echo]") < 0) {
        ASSERT_NO_FATAL_FAILURE(typeAtWindow(ide, "<F11>"));  // Code::Blocks' swap header/source
        ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find("Echo.cpp [Echo]") >= 0; }, 10000))
            << m_desktop->windowText(ide).str();
    }
    const auto lcdAsksForTheAnswer = [&] {
        const CString lcd = m_pView->getLCD().GetText();
        return lcd.Find(CDesignerView::kAnswerIDEFirstLine) >= 0 && lcd.Find(CDesignerView::kAnswerIDESecondLine) >= 0;
    };
    // Every key the program plays goes through this desktop.
    HookedDesktop keys(*m_desktop);
    std::string keysSent;
    keys.afterKey = [&](BYTE vk, DWORD flags) { keysSent += ((flags & KEYEVENTF_KEYUP) ? " -" : " +") + keyName(vk); };
    CScopedDesktop scope(keys);

    constexpr int kRounds = 3;
    std::vector<std::string> typedNames;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The typed line, unsaved, in the source's editor.
        const std::string name = "velkariTypedBeforeThePull" + std::to_string(round);
        typedNames.push_back(name);
        ASSERT_NO_FATAL_FAILURE(typeAtWindow(ide, ("<CTRL><END><ENTER>int " + name + " = 1;<ENTER>").c_str()));
        ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find("*Echo.cpp [Echo]") == 0; }, 10000))
            << "the editor holds unsaved text: " << m_desktop->windowText(ide).str();
        m_display->focus(m_program);

        // The pull: the file on disk gets a line, a whole second later than
        // the IDE read it; Rebuild at once.
        std::ofstream(source, std::ios::app) << "// pulled from the team's repository, " << round << "\n";
        fs::last_write_time(source, fs::file_time_type::clock::now() + std::chrono::seconds(2));
        const std::string pulled = readBytes(source);
        keysSent.clear();
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        if (withAccessibilityBus()) {
            // The program makes nothing active: the IDE has not looked at
            // the pulled file, and the Rebuild stops before any save, saying
            // which file it is and sending the user to the IDE, which asks
            // about it there.
            EXPECT_TRUE(pumpUntil([&] { return !m_pView->isRebuilding(); }, 60000)) << "the Rebuild's steps end";
            EXPECT_EQ(m_pView->getLCD().GetLineText(2), CString("Echo.cpp changed")) << m_pView->getLCD().GetText().str();
            EXPECT_EQ(m_pView->getLCD().GetLineText(3), CString("Go to the IDE")) << m_pView->getLCD().GetText().str();
            const CString told = m_pView->getStatusWindow().getLogText();
            const int reason = told.Find(CString(source.string().c_str()) + " changed on disk since the IDE last read it");
            EXPECT_GE(reason, 0) << told.str();
            EXPECT_GE(told.Find("Go to the IDE: if it asks \"Reload file?\"", reason), 0) << told.str();
            // (Saving in the IDE now would write its editor over the change.)
            EXPECT_EQ(told.Find("Save the files in the IDE", reason), -1) << told.str();
            EXPECT_EQ(m_desktop->foregroundWindow(), m_program) << windowTitles();
            EXPECT_FALSE(titled("Reload file?")) << "the IDE was not made active: " << windowTitles();
            // The user goes to the IDE, which looks at the file and asks.
            ASSERT_TRUE(goTo(ide));
        }
        EXPECT_TRUE(pumpUntil([&] { return titled("Reload file?"); }, 60000)) << windowTitles();        // A while later it is all still so: the question waits for the user.
        pumpUntil([] { return false; }, 3000);
        EXPECT_TRUE(titled("Reload file?")) << "the question was not answered: " << windowTitles();
        const DesktopWindow question = m_desktop->foregroundWindow();
        EXPECT_EQ(m_desktop->windowText(question), CString("Reload file?")) << "it is in front: " << windowTitles();
        EXPECT_TRUE(lcdAsksForTheAnswer()) << "LCD: " << m_pView->getLCD().GetText().str();
        EXPECT_EQ(m_pView->getLCD().GetText().Find("Succeeded"), -1) << m_pView->getLCD().GetText().str();
        EXPECT_EQ(keysSent, "") << "no key went to the IDE (no Save All, no build key)";
        EXPECT_EQ(m_desktop->windowText(ide).Find("*Echo.cpp [Echo]"), 0)
            << "the editor still holds the typed text: " << m_desktop->windowText(ide).str();
        EXPECT_TRUE(readBytes(source) == pulled) << "nothing was written over the pulled file";
        EXPECT_FALSE(fs::exists(built)) << "nothing was built";
        const CString status = m_pView->getStatusWindow().getLogText();
        EXPECT_GE(status.Find("Reload file?"), 0) << status.str();
        EXPECT_EQ(status.Find("no text typed in the IDE is lost"), -1) << status.str();

        // The user keeps the editor's text ("No", Alt+N).
        ASSERT_EQ(m_desktop->windowText(question), CString("Reload file?")) << windowTitles();
        ASSERT_NO_FATAL_FAILURE(typeAtWindow(question, "<ALT>n"));
        ASSERT_TRUE(pumpUntil([&] { return !titled("Reload file?"); }, 10000)) << windowTitles();
        EXPECT_EQ(m_desktop->windowText(ide).Find("*Echo.cpp [Echo]"), 0)
            << "the typed text is still there: " << m_desktop->windowText(ide).str();
    }

    // The user saves in the IDE (Ctrl+S), types one more line, and clicks
    // Rebuild: every typed line is saved and built.
    ASSERT_NO_FATAL_FAILURE(typeAtWindow(ide, "<CTRL>s"));
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find("Echo.cpp [Echo]") == 0; }, 10000))
        << "saved: " << m_desktop->windowText(ide).str();
    typedNames.push_back("velkariTypedAfterTheSave");
    ASSERT_NO_FATAL_FAILURE(typeAtWindow(ide, "<CTRL><END><ENTER>int velkariTypedAfterTheSave = 1;<ENTER>"));
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowText(ide).Find("*Echo.cpp [Echo]") == 0; }, 10000))
        << m_desktop->windowText(ide).str();
    const double seconds = rebuildAndLoad("Echo", prompts);
    EXPECT_GE(seconds, 0.0);
    for (const std::string& name : typedNames) {
        EXPECT_NE(readBytes(source).find("int " + name + " = 1;"), std::string::npos) << name << " was saved";
        EXPECT_NE(readBytes(built).find(name), std::string::npos) << name << " was built";
    }

    const auto end = std::chrono::steady_clock::now();
    std::cout << "pulled file road: " << std::chrono::duration<double>(end - start).count() << " s" << std::endl;
    finish(s, prompts);
}

// Another client of the desktop that takes the keyboard now and then, as a
// screen locker or a program's menu does: from a thread with a connection of
// its own, while armed, it grabs the keyboard (XGrabKeyboard on the window
// given) and lets it go at once, every gapMs. A refusal means that someone
// holds the keyboard at that moment.
class KeyboardGrabProbe {
public:
    KeyboardGrabProbe(const std::string& displayName, XWindowId window, int gapMs)
        : m_displayName(displayName), m_window(window), m_gapMs(gapMs), m_thread([this] { run(); })
    {
    }
    ~KeyboardGrabProbe()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    KeyboardGrabProbe(const KeyboardGrabProbe&) = delete;
    KeyboardGrabProbe& operator=(const KeyboardGrabProbe&) = delete;
    // Armed, it grabs on; disarmed, it has let go when this returns.
    void arm(bool on)
    {
        m_armed = on;
        if (!on)
            std::lock_guard<std::mutex> settled(m_grabbing);
    }
    int grabs() const { return m_grabs.load(); }
    int refusals() const { return m_refusals.load(); }
    bool isOpen() const { return m_open.load(); }

private:
    void run()
    {
        X11TestDisplay display(m_displayName);
        m_open = display.isOpen();
        while (!m_done) {
            {
                std::lock_guard<std::mutex> grabbing(m_grabbing);
                if (m_armed && m_open) {
                    if (display.holdKeyboard(m_window)) {
                        display.releaseKeyboard();
                        ++m_grabs;
                    } else {
                        ++m_refusals;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(m_gapMs));
        }
    }
    std::string m_displayName;
    XWindowId m_window;
    int m_gapMs;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_open{false};
    std::atomic<int> m_grabs{0};
    std::atomic<int> m_refusals{0};
    std::mutex m_grabbing;
    std::thread m_thread;
};

// The user at the program while the IDE holds its editors. plugin.cpp, which
// no editor of the IDE holds, is changed by another program (a line added,
// and code of the user's that the compiler takes a few seconds over), and
// the user clicks Rebuild: it builds the file as it is on disk, with nothing
// refused. While it builds, another program of the user's takes the keyboard
// again and again (it always can: the program holds no grab), and the user
// clicks a window of another program and types there: every key arrives in
// that window, none in the IDE or on disk. Then the user puts the IDE's
// caret at the start of its editor and comes back; a slider's OK (a key
// typed right after it changes nothing stored, and the keyboard can still be
// taken all through its rewrite); and at once after the rewrite the user
// clicks the IDE's title bar and types a word: no letter of it lands inside
// code the program wrote. The IDE is never active but by the user's clicks.
TEST_F(BuildRoadTest, KeysAroundABuildAndARewriteGoWhereTheUserPutsThemAndNoGrabHoldsTheKeyboard)
{
    const auto start = std::chrono::steady_clock::now();
    const auto secondsSince = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    };
    ScopedPromptResponder prompts;
    StartedApp s;
    RoadProject road;
    ASSERT_NO_FATAL_FAILURE(startRoadProject(s, "Echo", road));
    CDesignerView* view = road.view;
    CDSPProject* pProject = road.project;
    const fs::path& folder = road.folder;
    const fs::path& built = road.built;
    const DesktopWindow ide = road.ide;
    const DWORD idePid = road.idePid;
    const DWORD roadTick = GetTickCount();
    m_desktop->watchWindowTitle(ide);
    const auto ideModified = [&] { return m_desktop->windowText(ide).Find("*") == 0; };
    bool modifiedMeanwhile = false;
    // The LCD and the status window never send the user to the IDE.
    std::string sentToIDE;
    const auto watching = [&](const std::function<bool()>& until) {
        return [&, until] {
            if (ideModified())
                modifiedMeanwhile = true;
            const CString lcd = view->getLCD().GetText();
            if (sentToIDE.empty() && (lcd.Find("Go to the IDE") >= 0 || lcd.Find("Answer") >= 0))
                sentToIDE = lcd.str();
            return until();
        };
    };
    const auto sourcesHold = [&folder](const std::string& text) {
        for (const auto& entry : fs::directory_iterator(folder))
            if (CBuildOutputWatch::isSourceFile(entry.path()) &&
                readBytes(entry.path()).find(text) != std::string::npos)
                return true;
        return false;
    };
    // The IDE's times as the active window since the tick, and why.
    const auto ideSpans = [&](DWORD since) {
        std::string text;
        for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(since))
            if (span.processId == idePid) {
                const DWORD to = span.to ? span.to : GetTickCount();
                text += " " + std::to_string((to - span.from) / 1000.0) + " s (" + causeName(span.cause) + ", " +
                        (isUsersActivation(span.cause) ? "the user's" : "not the user's") + ")";
            }
        return text;
    };
    // (A window of the IDE's that takes over from another of its own, as
    // its question does, goes on from the user's move.)
    const auto ideActiveNotByUser = [&](DWORD since) {
        DWORD before = 0;
        for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(since)) {
            if (span.window == 0)
                continue;
            if (span.processId == idePid && before != idePid && !isUsersActivation(span.cause))
                return true;
            before = span.processId;
        }
        return false;
    };

    // Another program of the user's: a window of its own, beside the
    // program's; and a client that takes the keyboard now and then.
    X11TestDisplay other(m_xvfb.displayName());
    ASSERT_TRUE(other.isOpen());
    const XWindowId notes = other.createWindow("Notes", "notes", {}, 420, 40, 320, 220);
    ASSERT_TRUE(other.waitForWindowManager(10000));
    KeyboardGrabProbe grabber(m_xvfb.displayName(), m_program, 40);
    m_display->focus(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000)) << windowTitles();

    // ---- plugin.cpp changed by another program, then Rebuild -------------
    const std::string frontTitle = m_desktop->windowText(ide).str();
    ASSERT_EQ(frontTitle.find("plugin.cpp"), std::string::npos) << "no editor of the IDE shows plugin.cpp";
    const fs::path plugin = folder / "plugin.cpp";
    ASSERT_TRUE(fs::exists(plugin));
    {
        std::ofstream pulled(plugin, std::ios::app);
        pulled << "\nint velkariPulledMarker = 1;\n" << kSlowToCompileUserCode;
    }
    const std::string pluginOnDisk = readBytes(plugin);
    const DWORD buildTick = GetTickCount();
    const auto clicked = std::chrono::steady_clock::now();
    grabber.arm(true);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    const auto compilerRuns = [idePid] { return !GetChildProcessIds(idePid).empty(); };
    ASSERT_TRUE(pumpUntil(watching([&] {
                              return view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding &&
                                     !view->isRebuilding() && compilerRuns();
                          }),
                          120000))
        << "the IDE compiles; " << whereItStands(prompts);
    const double caughtAfter = secondsSince(clicked);
    // A second of the build with the keyboard taken again and again.
    pumpUntil(watching([] { return false; }), 1000);
    grabber.arm(false);
    const int grabsInBuild = grabber.grabs();

    // The user clicks the other program's window and types there.
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(other.windowRect(notes, x, y, width, height));
    other.takeKeys();
    m_display->clickAt(x + width / 2, y + height / 2);
    ASSERT_TRUE(pumpUntil(watching([&] { return m_desktop->foregroundWindow() == notes; }), 10000))
        << "the click made the notes window active; windows: " << windowTitles();
    const bool buildingAtFirstKey = compilerRuns() || view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding;
    const std::string notesWord = "jxqjxq";
    for (const char c : notesWord) {
        const char key[2] = {c, 0};
        m_display->typeKey(key);
        pumpFor(150);
    }
    const bool buildingAtLastKey = compilerRuns() || view->ideBusyReason() == CDesignerView::IDEBusyReason::Rebuilding;
    std::string notesKeys;
    EXPECT_TRUE(pumpUntil(watching([&] {
                              for (const X11KeyRecord& key : other.takeKeys())
                                  if (key.press && key.window == notes)
                                      notesKeys += key.key;
                              return notesKeys.size() >= notesWord.size();
                          }),
                          10000));
    EXPECT_EQ(notesKeys, notesWord) << "every key typed after the click arrived in the notes window";
    EXPECT_TRUE(buildingAtFirstKey) << "the user typed at the other window during the build";
    EXPECT_EQ(m_desktop->foregroundWindow(), notes) << "the notes window keeps the keyboard: " << windowTitles();

    // The build ends: it built plugin.cpp as it is on disk.
    m_display->focus(m_program);
    grabber.arm(true);
    const bool ended = pumpUntil(watching([&] {
                                     return !view->isRebuilding() && !view->m_buildOutputWatch.isActive() &&
                                            view->ideBusyReason() != CDesignerView::IDEBusyReason::Rebuilding &&
                                            view->getLCD().GetText().Find("Succeeded!") >= 0;
                                 }),
                                 kOneBuildMs);
    grabber.arm(false);
    const double buildSeconds = secondsSince(clicked);
    EXPECT_TRUE(ended) << whereItStands(prompts);
    EXPECT_TRUE(fs::exists(built) && readBytes(built).find("velkariPulledMarker") != std::string::npos)
        << "the plug-in was built from plugin.cpp as on disk";
    EXPECT_TRUE(readBytes(plugin) == pluginOnDisk) << "plugin.cpp was left as the other program wrote it";
    EXPECT_EQ(sentToIDE, "") << "the LCD sent the user to the IDE";
    const CString status = view->getStatusWindow().getLogText();
    EXPECT_EQ(status.Find("another program changed"), -1) << status.str();
    EXPECT_FALSE(modifiedMeanwhile) << "the IDE's editor took keys; windows: " << windowTitles();
    EXPECT_FALSE(sourcesHold("jxq")) << "a source holds keys typed at the notes window";
    EXPECT_EQ(grabber.refusals(), 0) << "another client could not take the keyboard during the build";
    EXPECT_GT(grabber.grabs(), 10) << "the keyboard was taken all through the build";
    EXPECT_FALSE(ideActiveNotByUser(buildTick)) << "the IDE was active:" << ideSpans(buildTick);
    std::cout << "plugin.cpp changed on disk: the Rebuild compiled " << caughtAfter << " s after the click and "
              << "ended after " << buildSeconds << " s; the keyboard was taken " << grabber.grabs()
              << " times during the build (" << grabsInBuild << " before the click elsewhere), refused "
              << grabber.refusals() << " times; " << notesKeys.size() << " keys typed at the notes window arrived "
              << "there, the build " << (buildingAtLastKey ? "still ran" : "had ended") << " at the last one; "
              << "the IDE active:" << (ideSpans(buildTick).empty() ? " never" : ideSpans(buildTick)) << std::endl;

    // The user is done with the other program's window.
    other.destroyWindow(notes);
    ASSERT_TRUE(other.waitForWindowManager(10000));

    // ---- the caret at the start of the IDE's editor ----------------------
    // The user's first visit to the IDE: it looks at the files the program
    // wrote since it started, and asks about those it holds (unless the
    // program answered first); the user answers and comes back for the
    // caret.
    ASSERT_NO_FATAL_FAILURE(userReloadsInIDE("Echo"));
    ASSERT_TRUE(goTo(ide));
    m_display->pressKey("Control_L");
    m_display->typeKey("Home");
    m_display->releaseKey("Control_L");
    pumpFor(300);
    const std::string editorTitle = m_desktop->windowText(ide).str();
    const std::string editorFile = editorTitle.substr(0, editorTitle.find(" ["));
    ASSERT_TRUE(editorFile == "Echo.cpp" || editorFile == "Echo.h") << editorTitle;
    ASSERT_FALSE(ideModified()) << editorTitle;
    m_display->focus(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000)) << windowTitles();

    // ---- a slider's OK, a key right after it -----------------------------
    const DWORD okTick = GetTickCount();
    const int grabsBeforeOK = grabber.grabs();
    const int refusalsBeforeOK = grabber.refusals();
    CString unitsShown, nameShown;
    bool keyWhileRewriting = false;
    bool keyReachedDialog = false;
    m_display->takeKeys();
    ASSERT_NO_FATAL_FAILURE(addSliderInDesignMode(1, "Mix", "m_fMix", [&] {
        CSliderControlProps& dialog = *view->getSliderPropsDialog();
        // The Units row chosen: a key typed at the dialog now would open its
        // cell with that letter.
        clickGridCell(dialog.m_Grid, CSliderControlProps::Row::kUnitsRow, 1);
        unitsShown = gridValues(dialog.m_Grid)[CSliderControlProps::Row::kUnitsRow];
        nameShown = gridValues(dialog.m_Grid)[CSliderControlProps::Row::kNameRow];
        grabber.arm(true);
        // Right after the click on OK, the user's "v" and Enter at the
        // dialog, and a "v" at the program's window.
        QTimer::singleShot(0, [&] {
            keyWhileRewriting = view->isSynchronizing();
            QWidget* grid = dialog.m_Grid.widget();
            keyReachedDialog = grid->isVisible() && grid->isEnabled();
            QTest::keyClick(grid, 'v');
            if (CEdit* edit = dialog.m_Grid.getInPlaceEdit())
                QTest::keyClick(edit->widget(), Qt::Key_Return);
            grabber.arm(false);
            m_display->typeKey("v");
            grabber.arm(true);
        });
    }));
    EXPECT_TRUE(pumpUntil(watching([&] { return !view->isSynchronizationOwed() && !view->isSynchronizing(); }), 60000))
        << whereItStands(prompts);
    grabber.arm(false);
    const double okSeconds = (GetTickCount() - okTick) / 1000.0;
    const CUICtrl* pControl = view->getProject()->getControlById(1);
    ASSERT_NE(pControl, nullptr);
    EXPECT_EQ(getUnitsPart(pControl->cControlUnits), unitsShown) << "the units as the dialog showed them at OK";
    EXPECT_EQ(CString(pControl->cControlName), nameShown);
    EXPECT_EQ(nameShown, CString("Mix"));
    {
        CDSPProject onDisk;
        EXPECT_TRUE(onDisk.loadProjectFile(pProject->m_sProjectFile));
        const CUICtrl* pStored = onDisk.getControlById(1);
        EXPECT_TRUE(pStored && getUnitsPart(pStored->cControlUnits) == unitsShown && CString(pStored->cControlName) == "Mix")
            << "the project file holds the slider as shown";
    }
    EXPECT_FALSE(keyReachedDialog) << "the dialog took input after its OK";
    std::string programKeys;
    for (const X11KeyRecord& key : m_display->takeKeys())
        if (key.press && key.window == m_program)
            programKeys += key.key;
    EXPECT_EQ(programKeys, "v") << "the key at the program's window arrived there";
    EXPECT_EQ(grabber.refusals(), refusalsBeforeOK) << "another client could not take the keyboard during the OK";
    EXPECT_GT(grabber.grabs(), grabsBeforeOK) << "the keyboard was taken during the OK's rewrite";
    CString header;
    EXPECT_TRUE(readTextFile(joinPath(pProject->m_sProjectFolder, "Echo.h"), header, false, 0));
    EXPECT_GE(header.Find("m_fMix"), 0) << "the rewrite declared the slider";
    std::cout << "slider OK: its rewrite over after " << okSeconds << " s; the key after OK came "
              << (keyWhileRewriting ? "while the program rewrote" : "after the rewrite") << "; the keyboard was taken "
              << grabber.grabs() - grabsBeforeOK << " times meanwhile" << std::endl;

    // ---- at once after the rewrite, a click on the IDE and a word --------
    const fs::path editorPath = folder / editorFile;
    const std::string rewritten = readBytes(editorPath);
    const std::string otherFile = editorFile == "Echo.cpp" ? "Echo.h" : "Echo.cpp";
    const std::string otherRewritten = readBytes(folder / otherFile);
    const std::string word = "qxzqxz";
    RECT frame{};
    ASSERT_TRUE(m_desktop->getWindowRect(ide, frame));
    const DWORD clickTick = GetTickCount();
    const size_t statusBefore = view->getStatusWindow().getLogText().str().size();
    m_display->takeKeys();
    m_display->clickAt(static_cast<int>(frame.left) + 120, static_cast<int>(frame.top) - 8);
    for (const char c : word) {
        const char key[2] = {c, 0};
        m_display->typeKey(key);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    // Where the word went: the question (if the IDE asks and the program has
    // not answered it before the first key) or the editor.
    bool asked = false;
    pumpUntil([&] {
        asked = asked || titled("Reload file?");
        return false;
    }, 5000);
    const std::string told = view->getStatusWindow().getLogText().str().substr(statusBefore);
    const bool questionStands = titled("Reload file?");
    // The active windows since the click, and why each became so.
    std::string actives;
    for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(clickTick))
        actives += " \"" + m_desktop->windowText(span.window).str() + "\" from " +
                   std::to_string(static_cast<long>(span.from - clickTick)) + " ms (" + causeName(span.cause) + ")";
    const bool editorTookKeys = ideModified();
    size_t keysAtProgram = 0;
    for (const X11KeyRecord& key : m_display->takeKeys())
        if (key.press && key.window == m_program)
            ++keysAtProgram;
    std::string where;
    if (questionStands) {
        // The question took the keys: it is the user's, and the program says so.
        where = "the IDE's question, left to the user";
        EXPECT_NE(told.find("Reload file?"), std::string::npos) << "the program says the question is the user's: " << told
                                                        << "; active since the click:" << actives;
        // The user answers it where it stands in front: "Yes", the
        // program's text (Alt+Y), each question while they come.
        for (int question = 0; question < 4; ++question) {
            const DesktopWindow asking = reloadFileQuestion();
            if (!asking)
                break;
            // (The manager calls the question active, over the IDE's window;
            // the user sees it there before pressing a key.)
            ASSERT_TRUE(pumpUntil([&] { return m_desktop->windowProcessId(m_desktop->foregroundWindow()) == idePid; },
                                  10000))
                << "the IDE is in front; windows: " << windowTitles() << "; active since the click:" << actives
                << "; in front now: \"" << m_desktop->windowText(m_desktop->foregroundWindow()).str() << "\"";
            m_display->pressKey("Alt_L");
            m_display->typeKey("y");
            m_display->releaseKey("Alt_L");
            EXPECT_TRUE(pumpUntil([&] { return !m_desktop->windowExists(asking); }, 10000)) << windowTitles();
            pumpUntil([&] { return reloadFileQuestion() != 0; }, 1000);
        }
    } else {
        where = editorTookKeys ? "the editor, at the user's caret" : "nowhere in the IDE";
    }
    // The user saves what the IDE holds (Ctrl+S at its editor).
    ASSERT_TRUE(goTo(ide));
    m_display->pressKey("Control_L");
    m_display->typeKey("s");
    m_display->releaseKey("Control_L");
    EXPECT_TRUE(pumpUntil([&] { return !ideModified(); }, 10000)) << m_desktop->windowText(ide).str();
    pumpFor(500);
    const std::string saved = readBytes(editorPath);
    // No letter of the word inside the program's code: the file is the
    // rewrite as it was, or the typed letters before its first character
    // (where the user left the caret).
    const bool asRewritten = saved == rewritten;
    const bool atTheCaret = saved.size() > rewritten.size() &&
                            saved.compare(saved.size() - rewritten.size(), rewritten.size(), rewritten) == 0 &&
                            saved.substr(0, saved.size() - rewritten.size()).find_first_not_of(word) == std::string::npos;
    EXPECT_TRUE(asRewritten || atTheCaret) << "letters typed at the IDE landed inside the program's code of "
                                           << editorFile << ":\n" << saved.substr(0, 400);
    const size_t keysInEditor = atTheCaret ? saved.size() - rewritten.size() : 0;
    // A question that went by itself was the program's to answer: only
    // before any key of the user's reached it.
    if (asked && !questionStands) {
        EXPECT_EQ(keysAtProgram + keysInEditor, word.size())
            << "the program answered a question the user had typed at: " << keysAtProgram << " keys at the program, "
            << keysInEditor << " in the editor";
    }
    EXPECT_TRUE(readBytes(folder / otherFile) == otherRewritten) << otherFile << " holds no typed letter";
    EXPECT_FALSE(ideActiveNotByUser(roadTick)) << "the IDE was active:" << ideSpans(roadTick);
    std::cout << "the word \"" << word << "\" typed at once after a click on the IDE " << (GetTickCount() - clickTick)
              << " ms ago went to " << where << " (the IDE " << (asked ? "asked" : "did not ask")
              << " \"Reload file?\"; active since the click:" << actives << "); of its letters " << keysAtProgram << " reached the program (before the click took), "
              << keysInEditor << " the editor; " << editorFile << " on disk after the user's save: "
              << (asRewritten ? "the program's text" : "the typed letters before the program's text") << "; the IDE "
              << "active all road long:" << ideSpans(roadTick) << "; the road took " << secondsSince(start) << " s"
              << std::endl;
    endRoad(s, prompts);
}

// Debug as a user does it: the project's host application is a small
// program of the user's that loads the plug-in (set in the project's file,
// which the IDE reloads at the user's "Yes"), and the plug-in stops a
// debugger as it loads (a trap in plugin.cpp). Debug at the program starts
// Code::Blocks' debugger, which builds first: while the debugger stands at
// the stop, the IDE comes forward by itself (its gate is open). The user
// goes on at the IDE (Continue): the host ends, the debugger ends, the gate
// closes, and the IDE's own requests for the front are held again: a
// Rebuild's start and end do not make it active.
TEST_F(BuildRoadTest, DebugsStopBringsTheIDEForwardAndTheGuardHoldsItAgainAfterwards)
{
    const auto start = std::chrono::steady_clock::now();
    ScopedPromptResponder prompts;
    StartedApp s;
    // The guard's decisions, one line each.
    const fs::path trace = fs::path(testRoot()) / "front-guard-trace.txt";
    constexpr const char* kTraceVariable = "VELKARI_IDE_FRONT_GUARD_TRACE";
    const char* oldTrace = std::getenv(kTraceVariable);
    m_environment[kTraceVariable] = {oldTrace ? oldTrace : "", oldTrace != nullptr};
    setenv(kTraceVariable, trace.c_str(), 1);
    RoadProject road;
    ASSERT_NO_FATAL_FAILURE(startRoadProject(s, "Echo", road));
    CDesignerView* view = road.view;
    const fs::path& folder = road.folder;
    const fs::path& built = road.built;
    const DesktopWindow ide = road.ide;
    const DWORD idePid = road.idePid;
    CIDEFrontGuard& guard = view->m_compiler.frontGuard();
    ASSERT_FALSE(guard.gatePath().IsEmpty()) << "the IDE started with its front guard";
    const auto ideActive = [&] { return m_desktop->windowProcessId(m_desktop->foregroundWindow()) == idePid; };
    const auto traced = [&](const char* decision) {
        const std::string lines = readBytes(trace);
        size_t count = 0;
        for (size_t at = lines.find(decision); at != std::string::npos; at = lines.find(decision, at + 1))
            ++count;
        return count;
    };

    // The user's host: a program that loads the plug-in and ends.
    const fs::path hostSource = fs::path(testRoot()) / "load_plugin.c";
    const fs::path host = fs::path(testRoot()) / "load_plugin";
    {
        std::ofstream code(hostSource);
        code << "#include <dlfcn.h>\n#include <stdio.h>\n"
             << "int main(void)\n{\n    void* plugIn = dlopen(\"" << built.string() << "\", RTLD_NOW);\n"
             << "    if (!plugIn) {\n        fprintf(stderr, \"%s\\n\", dlerror());\n        return 1;\n    }\n"
             << "    dlclose(plugIn);\n    return 0;\n}\n";
    }
    ASSERT_EQ(runProgram({"/usr/bin/cc", "-o", host.string(), hostSource.string(), "-ldl"},
                         fs::path(testRoot()) / "load_plugin.log"),
              0)
        << readBytes(fs::path(testRoot()) / "load_plugin.log");
    // The plug-in stops a debugger as it loads.
    {
        std::ofstream code(folder / "plugin.cpp", std::ios::app);
        code << "\n#include <csignal>\n"
             << "// Stops the debugger as the plug-in loads, as a breakpoint would.\n"
             << "static int stopOnLoad()\n{\n#if defined(__x86_64__) || defined(__i386__)\n"
             << "    __asm__ volatile(\"int3\");\n#else\n    std::raise(SIGTRAP);\n#endif\n    return 1;\n}\n"
             << "static const int velkariStoppedOnLoad = stopOnLoad();\n";
    }
    // The project's host application is the user's program; the IDE reloads
    // the project at the user's "Yes" (it looks at its project as it becomes
    // active after a visit of the user's).
    ASSERT_NO_FATAL_FAILURE(userGoesToIDE("Echo"));
    m_display->focus(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000)) << windowTitles();
    {
        const fs::path cbp = folder / "Echo.cbp";
        std::string text = readBytes(cbp);
        const std::string key = "<Option host_application=\"";
        int set = 0;
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            const size_t from = at + key.size();
            text.replace(from, text.find('"', from) - from, host.string());
            ++set;
        }
        ASSERT_EQ(set, 2) << text;
        std::ofstream(cbp, std::ios::trunc | std::ios::binary) << text;
    }
    ASSERT_NO_FATAL_FAILURE(userGoesToIDE("Echo"));
    ASSERT_TRUE(pumpUntil([&] { return projectReloadQuestion() != 0; }, 30000)) << windowTitles();
    ASSERT_TRUE(answerProjectReload("<ALT>y")) << windowTitles();
    ASSERT_TRUE(pumpUntil([&] { return projectIDEWindow("Echo") != 0; }, 30000)) << windowTitles();
    // Whatever the IDE asks about the files once more, the user answers.
    pumpUntil([&] { return reloadFileQuestion() != 0; }, 3000);
    ASSERT_NO_FATAL_FAILURE(userReloadsInIDE("Echo"));
    m_display->focus(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000)) << windowTitles();

    // Debug at the program: the IDE builds, starts its debugger, and comes
    // forward at the stop by itself.
    const DWORD debugTick = GetTickCount();
    const size_t throughBefore = traced("through");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DEBUG, BN_CLICKED), 0);
    EXPECT_TRUE(guard.isGateOpen()) << "the Debug command opened the gate";
    bool debuggerSeen = false;
    const bool forward = pumpUntil(
        [&] {
            debuggerSeen = debuggerSeen || CIDEFrontGuard::runsDebugger(idePid);
            return debuggerSeen && ideActive();
        },
        kOneBuildMs);
    const double forwardAfter = (GetTickCount() - debugTick) / 1000.0;
    EXPECT_TRUE(debuggerSeen) << "the IDE's debugger ran; " << whereItStands(prompts);
    ASSERT_TRUE(forward) << "the IDE came forward at the stop; " << whereItStands(prompts)
                         << "; the guard's trace:\n" << readBytes(trace);
    const DesktopWindow front = m_desktop->foregroundWindow();
    const std::string frontTitle = m_desktop->windowText(front).str();
    EXPECT_TRUE(guard.isGateOpen()) << "the gate is open while the debugger stands";
    EXPECT_TRUE(CIDEFrontGuard::runsDebugger(idePid));
    std::string cause;
    for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(debugTick))
        if (span.processId == idePid)
            cause += " " + causeName(span.cause);
    // It stays in front while the debugger stands there.
    pumpUntil([] { return false; }, 2000);
    EXPECT_TRUE(ideActive()) << "the IDE stays in front at the stop: " << windowTitles();
    EXPECT_TRUE(CIDEFrontGuard::runsDebugger(idePid)) << "the debugger stands at the stop";

    // The user goes on in the IDE (any question of its answered first): the
    // host ends, and so does the debugger.
    std::string asked;
    const bool ended = pumpUntil(
        [&] {
            if (!CIDEFrontGuard::runsDebugger(idePid))
                return true;
            const DesktopWindow now = m_desktop->foregroundWindow();
            if (m_desktop->windowProcessId(now) == idePid && now != ide && m_desktop->windowText(now).Find("Code::Blocks") < 0) {
                asked += " \"" + m_desktop->windowText(now).str() + "\"";
                m_display->typeKey("Return");
            } else if (now == ide || m_desktop->windowProcessId(now) == idePid) {
                m_display->typeKey("F8");  // Debug > Start / Continue
            } else {
                goTo(ide);
            }
            pumpFor(1500);
            return !CIDEFrontGuard::runsDebugger(idePid);
        },
        60000);
    EXPECT_TRUE(ended) << "the debugger ended; windows: " << windowTitles();
    EXPECT_TRUE(pumpUntil([&] { return !guard.isGateOpen() && !guard.isFollowingDebugSession(); }, 30000))
        << "the gate closed once the debugger had ended";
    const double sessionSeconds = (GetTickCount() - debugTick) / 1000.0;
    const size_t throughInSession = traced("through") - throughBefore;

    // The IDE may ask about its layout as the session ends, once or more
    // (late on a loaded machine): the user keeps the saved one ("No") each
    // time, and goes on once the IDE has asked nothing for a while.
    auto quietSince = std::chrono::steady_clock::now();
    pumpUntil(
        [&] {
            if (titled("Layout changed") && ideActive()) {
                asked += " \"Layout changed\"";
                m_display->pressKey("Alt_L");
                m_display->typeKey("n");
                m_display->releaseKey("Alt_L");
                EXPECT_TRUE(pumpUntil([&] { return !titled("Layout changed"); }, 10000)) << windowTitles();
                quietSince = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - quietSince > std::chrono::seconds(3);
        },
        60000);

    // The guard holds again: the user in the program, a change on disk to a
    // file no editor holds (the debugger's stop opened plugin.cpp), and a
    // Rebuild whose start and end do not make the IDE active.
    std::ofstream(folder / "VelkariDLL.cpp", std::ios::app) << "// after the debug session\n";
    m_display->focus(m_program);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop->foregroundWindow() == m_program; }, 10000)) << windowTitles();
    const DWORD rebuildTick = GetTickCount();
    const size_t heldBefore = traced("held");
    const size_t traceBefore = readBytes(trace).size();
    std::error_code error;
    const auto before = fs::last_write_time(built, error);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    bool activeMeanwhile = false;
    const bool rebuilt = pumpUntil(
        [&] {
            activeMeanwhile = activeMeanwhile || ideActive();
            std::error_code e;
            return !view->isRebuilding() && !view->m_buildOutputWatch.isActive() &&
                   view->ideBusyReason() != CDesignerView::IDEBusyReason::Rebuilding &&
                   fs::last_write_time(built, e) != before && view->getLCD().GetText().Find("Succeeded!") >= 0;
        },
        kOneBuildMs);
    EXPECT_TRUE(rebuilt) << whereItStands(prompts);
    pumpUntil([&] {
        activeMeanwhile = activeMeanwhile || ideActive();
        return false;
    }, 3000);
    EXPECT_FALSE(activeMeanwhile) << "the IDE came forward during the Rebuild after the debug session: \""
                                  << m_desktop->windowText(m_desktop->foregroundWindow()).str()
                                  << "\" in front; windows: " << windowTitles() << "; the guard's trace since:\n"
                                  << readBytes(trace).substr(traceBefore);
    // (The span in which the user left the IDE for the program ends at or
    // just after the click: only those that begin after it count.)
    for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(rebuildTick))
        EXPECT_TRUE(span.processId != idePid || span.from < rebuildTick) << "the IDE was active " << ((span.to ? span.to : GetTickCount()) - span.from)
                                          << " ms during the Rebuild (" << causeName(span.cause) << ")";
    EXPECT_FALSE(guard.isGateOpen());
    EXPECT_EQ(m_desktop->foregroundWindow(), m_program);
    const size_t heldInRebuild = traced("held") - heldBefore;
    std::cout << "Debug: the IDE came forward " << forwardAfter << " s after the command (\"" << frontTitle
              << "\", causes:" << cause << "), the guard let " << throughInSession
              << " requests through in the session; the debugger ended " << sessionSeconds << " s after the command"
              << (asked.empty() ? "" : "; the IDE asked" + asked) << "; the next Rebuild: the guard held "
              << heldInRebuild << " requests of the IDE's, the IDE " << (activeMeanwhile ? "came" : "never came")
              << " forward; the road took "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s" << std::endl;
    endRoad(s, prompts);
}

}  // namespace

// Exit while Code::Blocks builds (its build's programs held still longer
// than the close waits for the IDE to quit): the program awaits the build,
// saves with proof and closes the IDE, which quits by itself (its settings
// kept), the plug-in built whole. Exit after the user typed into the IDE while the IDE
// handles no Save All (it is stopped, as a loaded machine may hold it): the
// IDE is never ended, the program says it left it open and ends; once the
// IDE goes on, the typed text reaches the file, and the IDE stays open on
// its project: it was not asked to close, so no question of its ("Layout
// changed") waits for a program that has gone.
TEST_F(BuildRoadTest, ExitNeverEndsAnIDEThatMayHoldTheUsersText)
{
    ScopedPromptResponder prompts;
    {
        StartedApp s;
        ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, "Echo"));
        const DWORD pid = m_pView->m_compiler.m_dwProcessId;
        HANDLE ide = OpenProcess(SYNCHRONIZE, FALSE, pid);
        ASSERT_NE(ide, nullptr);
        const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so";
        m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        ASSERT_TRUE(pumpUntil([&] { return !GetChildProcessIds(pid).empty(); }, 120000))
            << "the IDE's build began: " << whereItStands(prompts);
        // A loaded machine: the build's programs stand still for a while,
        // longer than the IDE's close would wait for the IDE to quit.
        std::vector<std::unique_ptr<SlowedIDE>> slowed;
        std::vector<DWORD> builders = GetChildProcessIds(pid);
        for (size_t i = 0; i < builders.size(); ++i) {
            const std::vector<DWORD> below = GetChildProcessIds(builders[i]);
            builders.insert(builders.end(), below.begin(), below.end());
        }
        int stopped = 0;
        for (DWORD builder : builders) {
            slowed.push_back(std::make_unique<SlowedIDE>(static_cast<pid_t>(builder)));
            stopped += slowed.back()->stopFor(std::chrono::seconds(25)) ? 1 : 0;
        }
        EXPECT_GT(stopped, 0) << "the build's programs stand still";
        EXPECT_TRUE(exitProgram(s, kOneBuildMs)) << "the close ended";
        slowed.clear();
        EXPECT_EQ(WaitForSingleObject(ide, 0), WAIT_OBJECT_0) << "Code::Blocks has ended with the program";
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(ide, &code);
        EXPECT_NE(code, STILL_ACTIVE) << "it quit by itself and was not terminated";
        CloseHandle(ide);
        EXPECT_TRUE(fs::exists(built) && fs::file_size(built) > 0) << "the build was awaited to its end";
        for (const MessageBoxRequest& r : prompts.prompts())
            ADD_FAILURE() << "prompt: " << r.text.str();
    }
    prompts.clear();
    {
        StartedApp s;
        ASSERT_NO_FATAL_FAILURE(startWithNewProject(s, "Tone"));
        const CString folder = m_pView->getProject()->m_sProjectFolder;
        const pid_t pid = static_cast<pid_t>(m_pView->m_compiler.m_dwProcessId);
        HANDLE ide = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
        ASSERT_NE(ide, nullptr);
        const std::string file = typeIntoFrontEditor("Tone", "<CTRL><END><ENTER>int velkariTypedBeforeExit = 1;<ENTER>");
        ASSERT_FALSE(file.empty());
        const CString path = joinPath(folder, file.c_str());
        m_display->focus(m_program);
        // The IDE handles nothing for now: Save All goes unproven.
        ASSERT_EQ(kill(pid, SIGSTOP), 0);
        const bool over = exitProgram(s, 120000);
        const bool runsOn = WaitForSingleObject(ide, 0) == WAIT_TIMEOUT;
        kill(pid, SIGCONT);
        EXPECT_TRUE(over) << "the close ended";
        EXPECT_TRUE(runsOn) << "the IDE that may hold the typed text was not ended";
        bool told = false;
        for (const MessageBoxRequest& r : prompts.prompts())
            told = told || r.text.Find("The IDE was left open") == 0;
        EXPECT_TRUE(told) << "the user was told the IDE was left open";
        // Going on, the IDE holds the typed text: saved where the save went
        // to it (keys wait in its queue), else still in its editor, which its
        // title marks modified (nothing is sent to an IDE that does not
        // answer on its bus).
        const auto kept = [&] {
            CString text;
            if (readTextFile(path, text, false, 0) && text.Find("velkariTypedBeforeExit") >= 0)
                return true;
            const DesktopWindow window = projectIDEWindow("Tone");
            return window != 0 && m_desktop->windowText(window).Find("*") == 0;
        };
        pumpUntil([] { return false; }, 3000);
        EXPECT_TRUE(runsOn && pumpUntil(kept, 60000))
            << "the typed text is on disk at " << path.str() << " or in the IDE's editor: " << windowTitles();
        // A while later it is all still so: the IDE runs on its project and
        // asks nothing.
        pumpUntil([] { return false; }, 5000);
        EXPECT_FALSE(titled("Layout changed")) << windowTitles();
        EXPECT_NE(projectIDEWindow("Tone"), 0u) << windowTitles();
        EXPECT_EQ(WaitForSingleObject(ide, 0), WAIT_TIMEOUT) << "the IDE runs on";
        if (WaitForSingleObject(ide, 0) == WAIT_TIMEOUT)
            kill(pid, SIGTERM);
        WaitForSingleObject(ide, 10000);
        CloseHandle(ide);
    }
}

// Code::Blocks' Run key starts the host program with the plug-in (here a
// stand-in that runs until it is ended, in the project's host program's
// place): a child of the IDE that is no build. File > Exit while it runs
// does not wait for it as for a build (a close that did would wait the
// whole build wait, set far longer than the test's bound): the IDE saves
// with proof and is asked to close. Code::Blocks then asks whether to end
// the program it runs: that question is the user's, and the IDE is left
// open with it in front, the user told; nothing is ended by the program.
TEST_F(BuildRoadTest, ExitDoesNotWaitForAProgramRunFromTheIDE)
{
    ScopedPromptResponder prompts;
    StartedApp s;
    ASSERT_NO_FATAL_FAILURE(startProgram(s));
    m_display = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
    ASSERT_TRUE(m_display->isOpen());
    m_program = m_display->createWindow("Velkari", "velkari", {}, 0, 0, 400, 300);
    m_pView->m_compiler.setForegroundReturn([this] { m_desktop->setForegroundWindow(m_program); });
    // The project is made before its IDE starts, so that the IDE reads
    // the stand-in as the host program of both targets.
    m_pDoc->m_bCodeControl = false;
    newProject("Echo");
    ASSERT_NE(m_pView->getProject(), nullptr);
    const fs::path folder(m_pView->getProject()->m_sProjectFolder.str());
    const fs::path host = fs::path(testRoot()) / "host" / "velkari-host";
    const fs::path hostPid = fs::path(testRoot()) / "host" / "pid";
    fs::create_directories(host.parent_path());
    std::ofstream(host) << "#!/bin/sh\necho $$ > '" << hostPid.string() << ".new' && mv '" << hostPid.string()
                        << ".new' '" << hostPid.string() << "'\nexec sleep 600\n";
    fs::permissions(host, fs::perms::owner_all);
    {
        std::string project = readBytes(folder / "Echo.cbp");
        const std::string attribute = "host_application=\"";
        int replaced = 0;
        for (size_t at = project.find(attribute); at != std::string::npos; at = project.find(attribute, at + 1)) {
            const size_t value = at + attribute.size();
            project.replace(value, project.find('"', value) - value, host.string());
            ++replaced;
        }
        ASSERT_EQ(replaced, 2) << "both targets name the host program";
        std::ofstream(folder / "Echo.cbp", std::ios::binary | std::ios::trunc) << project;
    }
    m_pDoc->m_bCodeControl = true;
    ASSERT_TRUE(m_pView->launchCompiler());
    ASSERT_NO_FATAL_FAILURE(waitForIde("Echo"));
    const DWORD pid = m_pView->m_compiler.m_dwProcessId;
    HANDLE ide = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(ide, nullptr);
    struct EndIDE {
        HANDLE process;
        pid_t pid;
        ~EndIDE()
        {
            if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
                kill(pid, SIGTERM);
            if (WaitForSingleObject(process, 10000) == WAIT_TIMEOUT)
                kill(pid, SIGKILL);
            WaitForSingleObject(process, 10000);
            CloseHandle(process);
        }
    } endIDE{ide, static_cast<pid_t>(pid)};
    // The plug-in is there, as after a build (the IDE would ask to build
    // it first; the stand-in host never loads it).
    const fs::path built = fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so";
    fs::create_directories(built.parent_path());
    std::ofstream(built) << "built";

    // Build > Run in the IDE.
    const DesktopWindow window = projectIDEWindow("Echo");
    ASSERT_NE(window, 0u) << windowTitles();
    ASSERT_NO_FATAL_FAILURE(typeAtWindow(window, "<CTRL><F10>"));
    pid_t running = 0;
    const auto below = [](DWORD parent, DWORD child) {
        std::vector<DWORD> all = GetChildProcessIds(parent);
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] == child)
                return true;
            const std::vector<DWORD> more = GetChildProcessIds(all[i]);
            all.insert(all.end(), more.begin(), more.end());
        }
        return false;
    };
    ASSERT_TRUE(pumpUntil(
        [&] {
            std::ifstream(hostPid) >> running;
            return running > 0;
        },
        60000))
        << "the IDE ran the host program: " << windowTitles();
    struct EndHost {
        pid_t pid;
        ~EndHost() { kill(pid, SIGKILL); }
    } endHost{running};
    EXPECT_TRUE(below(pid, static_cast<DWORD>(running))) << "the host program runs below the IDE";
    m_display->focus(m_program);

    m_pView->m_dwBuildWaitMs = 3600000;
    EXPECT_TRUE(exitProgram(s, 150000)) << "the close ended without waiting for the program run from the IDE";
    EXPECT_EQ(kill(running, 0), 0) << "the program run from the IDE was not ended";
    EXPECT_EQ(WaitForSingleObject(ide, 0), WAIT_TIMEOUT) << "the IDE that asks the user was not ended";
    bool told = false;
    for (const MessageBoxRequest& r : prompts.prompts()) {
        EXPECT_EQ(r.text.Find(CCodeCentralIDE::ideLeftBuildingText()), -1) << r.text.str();
        told = told || r.text.Find("The IDE was left open: it asks") == 0;
    }
    EXPECT_TRUE(told) << "the user was told of the IDE's question";
    const DesktopWindow front = m_desktop->foregroundWindow();
    EXPECT_TRUE(front != 0 && m_desktop->windowProcessId(front) == pid && front != projectIDEWindow("Echo"))
        << "the IDE's question is in front: " << windowTitles();
}

}  // namespace velkari::test
