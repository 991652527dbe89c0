// The application object's start-up: the template it registers, the
// profile key, the recent-file list of four, the engine started with and
// without a file argument, the About box command, and closing.
#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/quovin_app.h"
#include "app/quovin_doc.h"
#include "app/splash_thread.h"
#include "platform/sync_clock.h"
#include "platform/ui/dialog.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/resources.h"
#include "prototype/view/designer_view.h"

#include "../platform/ui/ui_test_support.h"
#include "quovin_app_test_support.h"
#include "quovin_doc_fixture.h"
#include "test_environment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class QuovinAppStartTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        useNoAudioServer();
    }
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : m_prompts.prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    ScopedPromptResponder m_prompts;
};

TEST_F(QuovinAppStartTest, StartsTheEngineAndShowsTheMainFrame)
{
    StartedApp s;
    ASSERT_TRUE(s.started);
    CQuovinApp& app = *s.app;

    // The one template: resource 128 joining the document, the frame and the prototype view.
    CDocTemplate* t = app.GetFirstDocTemplate();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_nIDResource, 128u);
    EXPECT_EQ(t->m_pDocClass, RUNTIME_CLASS(CQuovinDoc));
    EXPECT_EQ(t->m_pFrameClass, RUNTIME_CLASS(CMainFrame));
    EXPECT_EQ(t->m_pViewClass, RUNTIME_CLASS(CDesignerView));
    EXPECT_TRUE(dynamic_cast<CSingleDocTemplate*>(t) != nullptr);
    CString docString;
    ASSERT_TRUE(AfxLoadString(t->m_nIDResource, docString));
    EXPECT_EQ(docString, CQuovinApp::kDocumentString);

    // The command line made a new document: the engine started.
    CQuovinDoc* doc = s.doc();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->isEngineStarted());
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9);
    EXPECT_TRUE(fs::exists(dataFolder() / "zuvovu.log"));

    // The main window is shown.
    auto* frame = dynamic_cast<CMainFrame*>(s.mainWnd());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(AfxGetMainWnd(), frame);
    EXPECT_NE(frame->GetActiveView(), nullptr);
    // Its title: the document's, then the first part of the document string.
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Untitled - Velkari(tm)");

    // The profile lives under the key "Velkari".
    EXPECT_STREQ(app.m_pszRegistryKey, "Velkari");
    EXPECT_NE(app.profile().GetProfileFilePath().Find("Velkari"), -1);
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    EXPECT_EQ(app.m_pRecentFileList->GetSize(), 4);

    // The splash came and went; the only prompt is the missing sound card.
    EXPECT_EQ(app.m_pSplashThread, nullptr);
    EXPECT_GE(app.splashClosedAt() - app.m_dwSplashStart, 60u);
    for (const std::string& text : promptTexts())
        EXPECT_NE(text.find("device"), std::string::npos) << text;

    // Closing the window ends the program: the document goes with it.
    s.close();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(s.exitCode, 0);
}

TEST_F(QuovinAppStartTest, AFileOnTheCommandLineStartsTheEngineToo)
{
    const std::string wave = testRoot() + "/work/tone.wav";
    ASSERT_TRUE(writeTestWave(wave));
    StartedApp s({CString(wave.c_str())});
    ASSERT_TRUE(s.started);
    CQuovinDoc* doc = s.doc();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->isEngineStarted());
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9);
    EXPECT_TRUE(doc->isPortAudioInitialized());
    EXPECT_EQ(doc->m_strLastAudioFile, CString(wave.c_str()));
    EXPECT_EQ(doc->m_nSampleRate, 48000);
    // The splash ran for this start as well.
    EXPECT_GE(s.app->splashClosedAt() - s.app->m_dwSplashStart, 60u);
    // The file is the first recent file.
    ASSERT_NE(s.app->m_pRecentFileList, nullptr);
    ASSERT_GE(s.app->m_pRecentFileList->GetCount(), 1);
    EXPECT_EQ((*s.app->m_pRecentFileList)[0], CString(wave.c_str()));
    EXPECT_TRUE(s.mainWnd() && s.mainWnd()->IsWindowVisible());
}

TEST_F(QuovinAppStartTest, TheRecentFileListKeepsFourAndReopensThroughTheDocument)
{
    std::vector<std::string> files;
    for (int i = 0; i < 5; ++i) {
        files.push_back(testRoot() + "/work/take" + std::to_string(i) + ".wav");
        ASSERT_TRUE(writeTestWave(files.back(), 44100 + i * 0, 0.2));
    }
    {
        StartedApp s;
        ASSERT_TRUE(s.started);
        for (const std::string& f : files)
            s.app->AddToRecentFileList(f.c_str());
        CRecentFileList& mru = *s.app->m_pRecentFileList;
        ASSERT_EQ(mru.GetCount(), 4);
        // Newest first; the oldest fell off.
        EXPECT_EQ(mru[0], CString(files[4].c_str()));
        EXPECT_EQ(mru[3], CString(files[1].c_str()));

        // Reopening the third entry (the menu's command) opens it through
        // the document, as an audio file.
        CQuovinDoc* doc = s.doc();
        ASSERT_NE(doc, nullptr);
        s.mainWnd()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1 + 2, 0), 0);
        EXPECT_EQ(doc->m_strLastAudioFile, CString(files[2].c_str()));
        EXPECT_EQ(s.app->m_pRecentFileList->operator[](0), CString(files[2].c_str()));
    }
    // The next start reads the four back from the profile.
    StartedApp next;
    ASSERT_TRUE(next.started);
    ASSERT_EQ(next.app->m_pRecentFileList->GetCount(), 4);
    EXPECT_EQ((*next.app->m_pRecentFileList)[0], CString(files[2].c_str()));
    EXPECT_EQ((*next.app->m_pRecentFileList)[1], CString(files[4].c_str()));
}

TEST_F(QuovinAppStartTest, TheAboutCommandShowsTheAboutBox)
{
    StartedApp s;
    ASSERT_TRUE(s.started);
    UINT shownTemplate = 0;
    bool isAboutBox = false;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        shownTemplate = d.GetTemplate() ? d.GetTemplate()->id : 0;
        isAboutBox = dynamic_cast<CAboutDlg*>(&d) != nullptr;
        d.EndDialog(IDOK);
    });
    // From the main window, as the Help menu sends it.
    s.mainWnd()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, 0), 0);
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(driver.dialogsLeftOpen(), 0);
    EXPECT_EQ(shownTemplate, 100u);
    EXPECT_TRUE(isAboutBox);
}

TEST_F(QuovinAppStartTest, TheMainWindowIsPaintedBehindTheSplashBeforeItWaitsOutItsMinimum)
{
    // What the screen holds of the main window (the pixels its last paint
    // put there, not a fresh rendering), taken while the splash is still up.
    QImage shown;
    bool mainWindowUpWithSplash = false;
    // The splash's minimum is far longer than any start-up, so the watch
    // sees the two windows together however slowly the program starts;
    // once it has its picture, it shortens the minimum to the time so far
    // and the splash closes.
    constexpr DWORD kLongMinimum = 120000;
    DWORD released = 0;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* app = dynamic_cast<CQuovinApp*>(AfxGetApp());
        CSplashThread* splash = app ? app->m_pSplashThread : nullptr;
        const HWND hSplash = splash ? splash->m_wndSplash.GetSafeHwnd() : nullptr;
        CWnd* main = app ? app->m_pMainWnd : nullptr;
        if (!hSplash || !::IsWindow(hSplash) || !::IsWindowVisible(hSplash) || !main || !main->GetSafeHwnd() ||
            !main->IsWindowVisible() || !shown.isNull())
            return;
        mainWindowUpWithSplash = true;
        // What the screen shows of a window only counts once the window
        // system has exposed it: before that nobody sees it (a timer may
        // run between the show and the window system's expose).
        QWidget* w = main->widget();
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed() || !screen)
            return;
        shown = screen->grabWindow(w->winId()).toImage();
        released = GetTickCount() - app->m_dwSplashStart;
        app->setSplashMinTime(released);
        splash->setMinimumTime(released);
    });
    watch.start();
    StartedApp s({}, kLongMinimum);
    watch.stop();
    ASSERT_TRUE(s.started);

    ASSERT_TRUE(mainWindowUpWithSplash) << "the main window was not shown while the splash was up";
    ASSERT_FALSE(shown.isNull()) << "the main window had not painted while the splash was up";
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    long long lit = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) > 48)
                ++lit;
    }
    const long long all = static_cast<long long>(rgb.width()) * rgb.height();
    ASSERT_GT(all, 0);
    // The prototype panel, its menu and frame: most of the window is not black.
    EXPECT_GT(lit * 2, all) << lit << " of " << all << " pixels lit";
    // The splash still kept its minimum (as the watch left it) from the
    // moment it was shown.
    EXPECT_GE(s.app->splashClosedAt() - s.app->m_dwSplashStart, released);
}

// Watches the start-up's windows: how often the prototype panel had painted
// when the main window first appeared.
class FirstShowWatch : public QObject {
public:
    int panelPaints = 0;
    int panelPaintsAtShow = -1;
    bool panelPaintedWhileHidden = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        CWnd* pWnd = w ? CWnd::FromWidget(w) : nullptr;
        if (!pWnd || pWnd->widget() != w)
            return false;
        if (e->type() == QEvent::Paint && dynamic_cast<CDesignerView*>(pWnd)) {
            ++panelPaints;
            if (!w->window()->isVisible())
                panelPaintedWhileHidden = true;
        } else if (e->type() == QEvent::Show && dynamic_cast<CMainFrame*>(pWnd) && panelPaintsAtShow < 0) {
            panelPaintsAtShow = panelPaints;
        }
        return false;
    }
};

TEST_F(QuovinAppStartTest, TheMainWindowHasPaintedItsPanelOffScreenBeforeItFirstAppears)
{
    // Shown before its first paint, the window would be a black area until
    // the panel's first paint (with its one-time work) were done.
    FirstShowWatch watch;
    uiApp().installEventFilter(&watch);
    StartedApp s;
    uiApp().removeEventFilter(&watch);
    ASSERT_TRUE(s.started);
    ASSERT_GE(watch.panelPaintsAtShow, 0) << "the main window never appeared";
    EXPECT_GE(watch.panelPaintsAtShow, 1);
    EXPECT_TRUE(watch.panelPaintedWhileHidden);
    // Its picture on the screen came after, as usual.
    EXPECT_GT(watch.panelPaints, watch.panelPaintsAtShow);
}

}  // namespace
}  // namespace velkari::test
