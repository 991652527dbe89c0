// A frame that cannot be made: the template returns no frame, and the frame
// object is deleted exactly once, whether its window was never made, failed
// in WM_CREATE or lost its view.
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "ui_test_support.h"

namespace {

using velkari::test::UiTest;

int g_framesAlive = 0;
int g_framesDeleted = 0;
int g_failureMode = 0;  // 1: PreCreateWindow fails, 2: WM_CREATE fails, 3: the view fails

class FailDoc : public CDocument {
    DECLARE_DYNCREATE(FailDoc)
};
IMPLEMENT_DYNCREATE(FailDoc, CDocument)

class FailFrame : public CFrameWnd {
    DECLARE_DYNCREATE(FailFrame)
public:
    FailFrame() { ++g_framesAlive; }
    ~FailFrame() override
    {
        --g_framesAlive;
        ++g_framesDeleted;
    }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return g_failureMode == 1 ? FALSE : CFrameWnd::PreCreateWindow(cs); }
    int OnCreate(LPCREATESTRUCT) { return g_failureMode == 2 ? -1 : 0; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(FailFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(FailFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class FailView : public CView {
    DECLARE_DYNCREATE(FailView)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return g_failureMode == 3 ? FALSE : CView::PreCreateWindow(cs); }
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(FailView, CView)

class FrameFailureTest : public UiTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameFailureTest, AFrameThatCannotBeMadeIsDeletedOnce)
{
    g_failureMode = GetParam();
    g_framesAlive = g_framesDeleted = 0;
    CSingleDocTemplate tmpl(9301, RUNTIME_CLASS(FailDoc), RUNTIME_CLASS(FailFrame), RUNTIME_CLASS(FailView));
    FailDoc doc;
    EXPECT_EQ(tmpl.CreateNewFrame(&doc, nullptr), nullptr);
    EXPECT_EQ(g_framesAlive, 0);
    EXPECT_EQ(g_framesDeleted, 1);
}

INSTANTIATE_TEST_SUITE_P(Failures, FrameFailureTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("NoWindow")
                                                    : info.param == 2 ? std::string("CreateFails") : std::string("NoView");
                         });

}  // namespace
