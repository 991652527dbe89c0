// What the main frame's tests share: the application with the SDI
// template of the program (a recording document over CQuovinDoc and a
// prototype view whose project state the test sets), made without a display.
#pragma once

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "descgui/designer/vstgui_designer_view.h"
#include "platform/prompt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_grab.h"
#include "prototype/view/designer_view.h"
#include "program_fixture.h"
#include "quovin_doc_fixture.h"
#include "test_environment.h"

#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {

// What the recording document and view saw, in order.
inline std::vector<std::string>& frameLog()
{
    static std::vector<std::string> log;
    return log;
}

// The prototype view of the tests: the project state is the test's, and the
// tab hooks are logged.
class CFrameTestDesignerView : public CDesignerView {
    DECLARE_DYNCREATE(CFrameTestDesignerView)
public:
    static inline bool s_bHasProject = false;
    static inline bool s_bPlugInLoaded = false;
    static inline bool s_bCompilerClosed = false;

    bool hasProject() const override { return s_bHasProject; }
    bool isProjectPlugInLoaded() const override { return s_bPlugInLoaded; }
    void OnInitialUpdate() override
    {
        frameLog().push_back("prototype: initial update");
        CDesignerView::OnInitialUpdate();
    }
    void onTabLeaving() override { frameLog().push_back("prototype: tab leaving"); }
    void onTabShown() override { frameLog().push_back("prototype: tab shown"); }
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override
    {
        frameLog().push_back(bActivate ? "prototype: activated" : "prototype: deactivated");
        CDesignerView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }
    void onPresetSelected() override { frameLog().push_back("prototype: preset selected"); }
    void openSelectedMIDIDevice() override { frameLog().push_back("prototype: MIDI device"); }
    void loadSelectedAudioFile() override { frameLog().push_back("prototype: audio file"); }
    void toggleCustomGUI() override { frameLog().push_back("prototype: custom GUI"); }
    bool closeCompiler() override
    {
        s_bCompilerClosed = true;
        return true;
    }
    void newProject() override { frameLog().push_back("prototype: new project"); }
    void openProject() override { frameLog().push_back("prototype: open project"); }
    void editProject() override { frameLog().push_back("prototype: edit project"); }
    void saveProjectAs() override { frameLog().push_back("prototype: save project as"); }
    void savePreset() override { frameLog().push_back("prototype: save preset"); }
    void deletePreset() override { frameLog().push_back("prototype: delete preset"); }
};

// The document of the tests: the real hub, with its closing recorded.
class CFrameTestDoc : public CQuovinDoc {
    DECLARE_DYNCREATE(CFrameTestDoc)
public:
    // Whether any stream was open or running when the document began to close.
    bool m_bStreamSeenAtClose = false;
    static inline bool s_bLastStreamSeenAtClose = false;
    ~CFrameTestDoc() override
    {
        const bool settingsWritten = std::filesystem::exists(dataFolder() / "zuvovu.log");
        frameLog().push_back(std::string("document deleted, settings ") + (settingsWritten ? "written" : "missing"));
    }
    void OnCloseDocument() override
    {
        frameLog().push_back("document closes: mode " + std::to_string(m_nTransportMode.load()) +
                             (m_pCurrentModule ? ", a module is current" : ", no module") +
                             (AfxGetMainWnd() && AfxGetMainWnd()->m_hWnd ? ", window up" : ", window gone"));
        m_bStreamSeenAtClose = m_Engine.m_pStreamWAV || m_Engine.m_pStream || m_Engine.m_pStreamOSC ||
                               m_Engine.m_bStreamWAVRunning || m_Engine.m_bStreamRunning ||
                               m_Engine.m_bStreamOSCRunning;
        s_bLastStreamSeenAtClose = m_bStreamSeenAtClose;
        CQuovinDoc::OnCloseDocument();
    }
};

using FrameTestApp = ProgramTestApp;

inline std::string screenshotPath(const std::string& name)
{
    return screenshotFile(name, VELKARI_APP_SCREENSHOT_DIR);
}

class MainFrameTest : public ProgramTest<CFrameTestDesignerView, CFrameTestDoc> {
protected:
    MainFrameTest() : ProgramTest(RUNTIME_CLASS(CFrameTestDesignerView), RUNTIME_CLASS(CFrameTestDoc)) {}
    void SetUp() override
    {
        frameLog().clear();
        CFrameTestDesignerView::s_bHasProject = false;
        CFrameTestDesignerView::s_bPlugInLoaded = false;
        CFrameTestDesignerView::s_bCompilerClosed = false;
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        prompts->clear();
        frameLog().clear();
    }

    CFrameTestDesignerView* prototype() const
    {
        return frame ? dynamic_cast<CFrameTestDesignerView*>(frame->viewAt(0)) : nullptr;
    }
    CMenu* popup(int position) const { return frame->GetMenu()->GetSubMenu(position); }
    std::vector<std::string> itemTexts(CMenu* menu) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
            CString text;
            menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            texts.push_back(text.str());
        }
        return texts;
    }
    // The "&User Plug-Ins" menu holds only its disabled "none installed" item.
    void expectNoPlugInsItem();
    std::vector<std::string> promptTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }

};

}  // namespace velkari::test
