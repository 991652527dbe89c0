// The program's single-document set-up made inside a test: an application
// with the document template (a document, the main frame and a prototype
// view of the test's classes), its frame, document and first view, and the
// teardown that takes them down again. The base class chooses the audio
// world: no audio server at all (ProgramTest's default) or the private JACK
// server (jack_program_fixture.h).
#pragma once

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "platform/object.h"
#include "platform/prompt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_messages.h"
#include "prototype/view/designer_view.h"
#include "quovin_doc_fixture.h"
#include "screenshot_file.h"

#include "../platform/ui/ui_test_support.h"

#include <QMenu>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {

// A window test whose PortAudio finds no device (no server, no sound card).
class NoAudioUiTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        useNoAudioServer();
    }
};

class ProgramTestApp : public CWinApp {
public:
    ProgramTestApp() : CWinApp("Velkari") {}
};

// Where the main frame goes once the program is up; a zero width leaves it
// where the frame put itself.
struct FramePlacement {
    int width = 0;
    int height = 0;
    bool shown = false;
};

// TView and TDoc are the classes the template creates (their runtime
// classes are given to the constructor, defaulting to the program's own).
// SetUp opens the program after the base's SetUp; a fixture that must do
// something first overrides SetUp, calls TBase::SetUp() and openProgram().
template <class TView = CDesignerView, class TDoc = CQuovinDoc, class TBase = NoAudioUiTest>
class ProgramTest : public TBase {
protected:
    explicit ProgramTest(CRuntimeClass* pViewClass = RUNTIME_CLASS(CDesignerView),
                         CRuntimeClass* pDocClass = RUNTIME_CLASS(CQuovinDoc), FramePlacement where = {})
        : placement(where), m_pViewClass(pViewClass), m_pDocClass(pDocClass)
    {
    }

    void SetUp() override
    {
        TBase::SetUp();
        if (this->HasFatalFailure())
            return;
        openProgram();
    }
    void TearDown() override
    {
        closeProgram();
        TBase::TearDown();
    }

    // The application's File New: the frame, the document and the first view.
    void openProgram()
    {
        prompts = std::make_unique<ScopedPromptResponder>();
        app = makeApp();
        app->AddDocTemplate(new CSingleDocTemplate(128, m_pDocClass, RUNTIME_CLASS(CMainFrame), m_pViewClass));
        app->OnFileNew();
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        doc = dynamic_cast<TDoc*>(frame->GetActiveDocument());
        view = dynamic_cast<TView*>(frame->viewAt(0));
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(view, nullptr);
        if (placement.width > 0)
            frame->MoveWindow(0, 0, placement.width, placement.height);
        if (placement.shown)
            frame->ShowWindow(SW_SHOW);
        pumpEvents();
    }
    // The application object; a test whose application does more overrides it.
    virtual std::unique_ptr<ProgramTestApp> makeApp() { return std::make_unique<ProgramTestApp>(); }
    // The main window destroyed, the events it left handled, the application gone.
    void closeProgram()
    {
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        pumpEvents();
        app.reset();
        prompts.reset();
    }

    // The user opens the menu bar's popup captioned popupCaption (e.g.
    // "&View") and chooses the item whose text contains itemText; false when
    // there is no such item.
    bool chooseMenuItemByText(const char* popupCaption, const char* itemText)
    {
        CMenu* bar = frame->GetMenu();
        if (!bar)
            return false;
        for (int i = 0; i < static_cast<int>(bar->GetMenuItemCount()); ++i) {
            CString text;
            bar->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            if (text != popupCaption)
                continue;
            QMenu* menu = bar->GetSubMenu(i)->qmenu();
            if (!menu)
                return false;
            for (QAction* action : menu->actions())
                if (action->text().contains(QString::fromUtf8(itemText))) {
                    emit menu->aboutToShow();
                    action->hover();
                    emit menu->aboutToHide();
                    action->trigger();
                    return true;
                }
        }
        return false;
    }

    // The user opens the File menu: its recent-file entries as shown, a
    // greyed one marked " (grey)".
    std::vector<std::string> recentFileEntries()
    {
        CMenu* file = frame->GetMenu()->GetSubMenu(0);
        EXPECT_NE(file, nullptr);
        if (!file)
            return {};
        emit file->qmenu()->aboutToShow();
        pumpEvents();
        std::vector<std::string> recent;
        for (int i = 0; i < file->GetMenuItemCount(); ++i) {
            const UINT id = file->GetMenuItemID(i);
            if (id < ID_FILE_MRU_FIRST || id > ID_FILE_MRU_LAST)
                continue;
            CString text;
            file->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            const bool bGrey = (file->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
            recent.push_back(text.str() + (bGrey ? " (grey)" : ""));
        }
        emit file->qmenu()->aboutToHide();
        return recent;
    }

    FramePlacement placement;
    std::unique_ptr<ScopedPromptResponder> prompts;
    std::unique_ptr<ProgramTestApp> app;
    CMainFrame* frame = nullptr;
    TDoc* doc = nullptr;
    TView* view = nullptr;

private:
    CRuntimeClass* m_pViewClass;
    CRuntimeClass* m_pDocClass;
};

}  // namespace velkari::test
