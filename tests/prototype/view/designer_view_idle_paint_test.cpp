// The prototype panel at rest: shown on the main window with nothing
// playing, it paints once and then no more (its paint lays the meters on
// their places and asks the joystick to be drawn again over it, which must
// not ask for another paint of the panel); a real change still repaints it
// with its meters over it.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include <QEvent>
#include <QTest>

namespace velkari::test {
namespace {

class DesignerViewIdlePaintTest : public DesignerViewTest {
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        if (HasFatalFailure())
            return;
        frame->MoveWindow(0, 0, 1560, 800);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->widget()));
        ASSERT_TRUE(meter() && meter()->GetSafeHwnd());
        view->widget()->installEventFilter(&viewPaints);
        meter()->widget()->installEventFilter(&meterPaints);
    }
    void TearDown() override
    {
        if (view && view->widget() && meter() && meter()->widget()) {
            view->widget()->removeEventFilter(&viewPaints);
            meter()->widget()->removeEventFilter(&meterPaints);
        }
        DesignerViewTest::TearDown();
    }
    // The first control meter.
    CLEDMeter* meter() { return view->meterAt(0); }
    // The panel's paints over a bounded quiet interval (the assertion is
    // about a count, not about speed).
    int viewPaintsWhileQuiet(int ms = 400)
    {
        const int before = viewPaints.paints;
        pumpFor(ms);
        return viewPaints.paints - before;
    }
    // Shown and settled: the first paints are over.
    void settle()
    {
        view->Invalidate(FALSE);
        ASSERT_TRUE(pumpUntil([&] { return viewPaints.paints > 0; }));
        viewPaintsWhileQuiet(200);
    }
    PaintCounter viewPaints;
    PaintCounter meterPaints;
};

TEST_F(DesignerViewIdlePaintTest, TheShownPanelPaintsNoMoreOnceItHasPainted)
{
    struct Case {
        const char* what;
        int paneButton;  // the graph pane shown: scope, or the joystick
    };
    for (const Case& c : {Case{"scope", 0}, Case{"joystick", 3}}) {
        QTest::mouseClick(view->m_GraphButtons[c.paneButton].widget(), Qt::LeftButton);
        pumpEvents();
        if (c.paneButton == 3) {
            ASSERT_TRUE(view->m_VectorJoystick.IsWindowVisible());
        }
        settle();
        EXPECT_EQ(viewPaintsWhileQuiet(), 0) << c.what;
    }
}

TEST_F(DesignerViewIdlePaintTest, ARepaintOfThePanelStillDrawsItsMetersOverIt)
{
    settle();
    const int meterBefore = meterPaints.paints;
    const int viewBefore = viewPaints.paints;
    view->Invalidate(FALSE);
    ASSERT_TRUE(pumpUntil([&] { return viewPaints.paints > viewBefore && meterPaints.paints > meterBefore; }));
    EXPECT_EQ(viewPaintsWhileQuiet(), 0);
    // A meter repaints alone: the panel under it is not painted for it.
    const int viewAfter = viewPaints.paints;
    const int meterAfter = meterPaints.paints;
    meter()->Invalidate(FALSE);
    ASSERT_TRUE(pumpUntil([&] { return meterPaints.paints > meterAfter; }));
    EXPECT_EQ(viewPaints.paints, viewAfter);
}

}  // namespace
}  // namespace velkari::test
