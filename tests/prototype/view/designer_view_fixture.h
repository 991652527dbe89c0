// The prototype view on a real main window (offscreen), for the view's and
// the rack's tests. IMPLEMENT_DYNCREATE is here: a test program's further
// source files define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED before they
// include it.
#pragma once

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "platform/prompt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_grab.h"
#include "prototype/view/designer_view.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace velkari::test {

// The view of these tests: whether a project is open is the test's.
class CTestDesignerView : public CDesignerView {
    DECLARE_DYNCREATE(CTestDesignerView)
public:
    static inline bool s_bHasProject = false;
    bool hasProject() const override { return s_bHasProject; }
    CString getProjectName() const override { return s_bHasProject ? CString("MyDelay") : CString(); }
};
#ifndef VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
IMPLEMENT_DYNCREATE(CTestDesignerView, CDesignerView)
#endif

inline CString windowText(const CWnd& w)
{
    CString text;
    w.GetWindowText(text);
    return text;
}

// A picture of the main window, shown at the size the panel needs, into
// VELKARI_SCREENSHOT_DIR (or the build's screenshot folder) and beside the
// test program.
inline void grabMainWindowPicture(CMainFrame* frame, const char* pszName)
{
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    const std::string path = screenshotFile(pszName, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    const std::string local = (std::filesystem::path(VELKARI_PROTOTYPE_TEST_DIR) / pszName).string();
    ASSERT_TRUE(AfxGrabWindowToPng(frame, local.c_str()));
}

class DesignerViewTest : public ProgramTest<CTestDesignerView> {
protected:
    DesignerViewTest() : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800}) {}
    void SetUp() override
    {
        CTestDesignerView::s_bHasProject = false;
        ProgramTest::SetUp();
    }
    void chooseBuiltInModule(int position)
    {
        doc->setChosenModule(position);
        doc->OnChooseModule();
        ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule == doc->m_BuiltInModules.getAt(position); }));
    }
    CString line(int n) { return view->getLCD().GetLineText(n); }
    // A form item of the view and what it shows.
    CWnd* item(int id) { return view->GetDlgItem(id); }
    bool visible(int id) { return item(id) && (item(id)->GetStyle() & WS_VISIBLE) != 0; }
    bool enabled(int id) { return item(id) && item(id)->IsWindowEnabled(); }
    bool checked(int id) { return item(id) && item(id)->SendMessage(BM_GETCHECK) == BST_CHECKED; }
    CString text(int id)
    {
        CString s;
        view->GetDlgItemText(id, s);
        return s;
    }
    void grabPicture(const char* pszName) { grabMainWindowPicture(frame, pszName); }
};

}  // namespace velkari::test
