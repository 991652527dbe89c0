// Shared pieces of the application object's tests: a WAV file to open, and
// the application started as the program starts it (no display; prompts
// answered by the scripted responder; a short splash).
#pragma once

#include "app/main_frame.h"
#include "app/quovin_app.h"
#include "app/quovin_doc.h"
#include "platform/prompt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/menu.h"
#include "platform/ui/view.h"
#include "prototype/view/designer_view.h"

#include "../platform/ui/ui_test_support.h"

#include <sndfile.h>

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {

// A stereo 16-bit WAV of a 440 Hz tone; returns whether it was written.
inline bool writeTestWave(const std::string& path, int sampleRate = 48000, double seconds = 2.0)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    const int frames = static_cast<int>(sampleRate * seconds);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const float v = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / sampleRate));
        samples[static_cast<size_t>(i) * 2] = v;
        samples[static_cast<size_t>(i) * 2 + 1] = v;
    }
    const sf_count_t written = sf_writef_float(f, samples.data(), frames);
    sf_close(f);
    return written == frames;
}

// Picks an item of a menu the way the user does: the menu opens, the item
// is highlighted, the menu closes, the item's command comes.
inline void chooseMenuItem(CMenu* menu, int position)
{
    QMenu* qm = menu->qmenu();
    ASSERT_NE(qm, nullptr);
    ASSERT_LT(position, qm->actions().size());
    emit qm->aboutToShow();
    qm->actions().at(position)->hover();
    emit qm->aboutToHide();
    qm->actions().at(position)->trigger();
}

// The application object as main() runs it, up to the event loop.
struct StartedApp {
    explicit StartedApp(std::vector<CString> args = {}, DWORD splashMs = 60)
    {
        uiApp();
        app = std::make_unique<CQuovinApp>();
        app->setSplashMinTime(splashMs);
        app->m_args = std::move(args);
        started = app->InitInstance() != FALSE;
        pumpEvents();
    }
    ~StartedApp() { close(); }

    CQuovinDoc* doc() const
    {
        CDocTemplate* t = app ? app->GetFirstDocTemplate() : nullptr;
        return t ? dynamic_cast<CQuovinDoc*>(t->GetActiveDocument()) : nullptr;
    }
    CWnd* mainWnd() const { return app ? app->m_pMainWnd : nullptr; }

    // Closes the main window as the user does; the application ends.
    void close()
    {
        if (!app)
            return;
        // The window goes once the project's IDE has closed (in steps, the
        // events running meanwhile; each step of that close is bounded).
        if (CWnd* w = AfxGetMainWnd())
            w->SendMessage(WM_CLOSE);
        pumpUntil(
            [] {
                auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
                CDesignerView* view = frame ? frame->getDesignerView() : nullptr;
                return !view || !view->isClosingCompiler();
            },
            60000);
        pumpEvents();
        exitCode = app->ExitInstance();
        app.reset();
        pumpEvents();
    }

    std::unique_ptr<CQuovinApp> app;
    bool started = false;
    int exitCode = -1;
};

}  // namespace velkari::test
