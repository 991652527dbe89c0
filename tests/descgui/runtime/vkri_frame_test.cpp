// The description GUI's frame: the design grid, the coordinate tool tip,
// selection, the drop container, the nudge and placing a palette drop.
#include "descgui_test_support.h"

#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/vkri_frame.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using namespace VSTGUI;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;

QColor rgb(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).toRgb(); }

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class VkriFrameTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.widget()));
    }
    void TearDown() override
    {
        if (frame)
            frame->forget();
        frame = nullptr;
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    CVkriFrame* make(bool design, const CRect& rect = CRect(0, 0, 400, 300))
    {
        if (frame)
            frame->forget();
        frame = new CVkriFrame(rect, m_host.GetSafeHwnd(), nullptr, design);
        return frame;
    }
    QImage picture()
    {
        frame->invalid();
        velkari::test::pumpEvents();
        return frame->getPlatformWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    CWnd m_host;
    CVkriFrame* frame = nullptr;
};

TEST_F(VkriFrameTest, GridLinesStepOverTheFrameStoppingSixPixelsAboveTheBottom)
{
    const struct {
        CRect rect;
        int step;
        std::vector<CCoord> ys, xs;
    } kCases[] = {
        {CRect(0, 0, 100, 100), 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {CRect(0, 0, 20, 20), 5, {0, 5, 10}, {0, 5, 10, 15, 20}},
        {CRect(0, 0, 20, 26), 10, {0, 10, 20}, {0, 10, 20}},
        {CRect(10, 20, 40, 50), 10, {20, 30, 40}, {10, 20, 30, 40}},
        // Steps below 1 step by 1.
        {CRect(0, 0, 3, 8), 0, {0, 1, 2}, {0, 1, 2, 3}},
        {CRect(0, 0, 3, 8), -5, {0, 1, 2}, {0, 1, 2, 3}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " bottom " << c.rect.bottom);
        std::vector<CCoord> ys{-1}, xs{-1};
        CVkriFrame::gridLines(c.rect, c.step, ys, xs);
        EXPECT_EQ(ys, c.ys);
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(VkriFrameTest, TheGridIsDrawnTranslucentInItsNamedColourOverTheBackground)
{
    const struct {
        const char* name;
        QColor onBlack;
    } kCases[] = {
        {"black", QColor(0, 0, 0)},     {"white", QColor(96, 96, 96)},   {"grey", QColor(72, 72, 72)},
        {"red", QColor(96, 0, 0)},      {"green", QColor(0, 96, 0)},     {"blue", QColor(0, 0, 96)},
        {"yellow", QColor(96, 96, 0)},  {"magenta", QColor(96, 0, 96)}, {"cyan", QColor(0, 96, 96)},
        // A name outside the list keeps the colour the background was drawn with.
        {"pink", QColor(0, 0, 0)},
    };
    make(true, CRect(0, 0, 100, 100));
    frame->setBackgroundColor(kBlackCColor);
    frame->setGridSize(10);
    frame->setShowGrid(true);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CColor color;
        EXPECT_EQ(CVkriFrame::gridColorOf(c.name, color), std::string(c.name) != "pink");
        frame->setGridColor(c.name);
        const QImage image = picture();
        EXPECT_TRUE(near(rgb(image, 5, 90), c.onBlack, 4))
            << rgb(image, 5, 90).name().toStdString();
        EXPECT_TRUE(near(rgb(image, 90, 5), c.onBlack, 4));
        // Between the lines, and below the last horizontal line.
        EXPECT_EQ(rgb(image, 5, 5), QColor(0, 0, 0));
        EXPECT_EQ(rgb(image, 5, 98), QColor(0, 0, 0));
    }
    // Without the grid flag only the background.
    frame->setGridColor("white");
    frame->setShowGrid(false);
    EXPECT_EQ(rgb(picture(), 5, 90), QColor(0, 0, 0));
}

TEST_F(VkriFrameTest, TheToolTipStaysInsideTheFrameAtEveryCorner)
{
    const struct {
        const char* where;
        CRect frameRect;
        CPoint mouse;
        CPoint topLeft;
    } kCases[] = {
        {"top left", CRect(0, 0, 400, 300), CPoint(10, 10), CPoint(25, 25)},
        {"top right", CRect(0, 0, 400, 300), CPoint(395, 5), CPoint(310, 20)},
        {"bottom left", CRect(0, 0, 400, 300), CPoint(5, 295), CPoint(20, 262)},
        {"bottom right", CRect(0, 0, 400, 300), CPoint(390, 290), CPoint(310, 262)},
        {"just fits right", CRect(0, 0, 400, 300), CPoint(295, 100), CPoint(310, 115)},
        {"one past right", CRect(0, 0, 400, 300), CPoint(296, 100), CPoint(310, 115)},
        {"just fits bottom", CRect(0, 0, 400, 300), CPoint(100, 247), CPoint(115, 262)},
        {"above and left of the frame", CRect(100, 50, 500, 350), CPoint(90, 40), CPoint(100, 50)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.where);
        const CRect r = CFrameToolTip::placement(c.mouse, c.frameRect, 90, 32);
        EXPECT_EQ(r, CRect(c.topLeft.x, c.topLeft.y, c.topLeft.x + 90, c.topLeft.y + 32));
        EXPECT_LE(r.right, c.frameRect.right);
        EXPECT_LE(r.bottom, c.frameRect.bottom - 6);
    }
}

TEST_F(VkriFrameTest, TheToolTipShowsOriginAndSizeOnTopOnlyWhileAllowed)
{
    make(true);
    CFrameToolTip* tip = frame->getToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->getViewSize(), CRect(0, 0, 90, 32));
    auto* view = new CView(CRect(0, 0, 400, 300));
    frame->addView(view);

    frame->moveToolTipTo(CPoint(390, 290));
    frame->showCoordinates(12.7, -3.2, 40, 20.9);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getViewSize(), CRect(310, 262, 400, 294));
    EXPECT_EQ(tip->originLine(), "origin: 12, -3");
    EXPECT_EQ(tip->sizeLine(), "  size: 40, 20");
    // Above every other view.
    EXPECT_EQ(frame->getViewAt(CPoint(320, 270)), tip);
    const QImage image = picture();
    EXPECT_EQ(rgb(image, 350, 263), QColor(200, 200, 200));
    EXPECT_EQ(rgb(image, 310, 280), QColor(0, 0, 0));
    frame->hideToolTip();
    EXPECT_FALSE(tip->isVisible());

    // The frame's views all taken away: the tool tip comes back when needed.
    frame->removeAll(true);
    frame->moveToolTipTo(CPoint(10, 10));
    EXPECT_TRUE(frame->isChild(tip));
    EXPECT_TRUE(tip->isVisible());
    frame->hideToolTip();

    // Never shown while the coordinates may not be shown.
    frame->setShowEscCoordinates(false);
    frame->moveToolTipTo(CPoint(10, 10));
    frame->showCoordinates(1, 2, 3, 4);
    EXPECT_FALSE(tip->isVisible());
    frame->escPressed();
    frame->moveToolTipTo(CPoint(10, 10));
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(VkriFrameTest, TheNudgeMovesTheDropContainerElseTheSelectedView)
{
    make(true);
    auto* view = new CView(CRect(10, 10, 30, 30));
    auto* box = new CViewContainer(CRect(100, 100, 200, 200));
    frame->addView(view);
    frame->addView(box);

    // Nothing selected, the frame the drop container: nothing moves.
    frame->nudgeSelection(1);
    EXPECT_EQ(view->getViewSize(), CRect(10, 10, 30, 30));
    EXPECT_EQ(frame->getViewSize(), CRect(0, 0, 400, 300));

    frame->selectView(view);
    EXPECT_EQ(frame->getSelectedView(), view);
    EXPECT_EQ(frame->getFocusView(), view);
    const struct {
        bool boxIsDropContainer;
        int direction;
        CRect view, box;
    } kSteps[] = {
        {false, 0, CRect(10, 9, 30, 29), CRect(100, 100, 200, 200)},
        {false, 3, CRect(11, 9, 31, 29), CRect(100, 100, 200, 200)},
        {true, 2, CRect(11, 9, 31, 29), CRect(99, 100, 199, 200)},
        {true, 1, CRect(11, 9, 31, 29), CRect(99, 101, 199, 201)},
        {true, 7, CRect(11, 9, 31, 29), CRect(99, 101, 199, 201)},
        {false, 1, CRect(11, 10, 31, 30), CRect(99, 101, 199, 201)},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(testing::Message() << "direction " << s.direction << (s.boxIsDropContainer ? " box" : ""));
        if (s.boxIsDropContainer)
            frame->setDropContainer(box, true);
        else
            frame->resetDropContainer();
        frame->nudgeSelection(s.direction);
        EXPECT_EQ(view->getViewSize(), s.view);
        EXPECT_EQ(view->getMouseableArea(), s.view);
        EXPECT_EQ(box->getViewSize(), s.box);
        EXPECT_EQ(box->getMouseableArea(), s.box);
    }
}

TEST_F(VkriFrameTest, SelectionAndDropContainerComeAndGoWithTheirOutline)
{
    make(true);
    EXPECT_TRUE(frame->isTypeOf("CVkriFrame"));
    EXPECT_TRUE(frame->isTypeOf("CFrame"));
    EXPECT_TRUE(frame->focusDrawingEnabled());
    EXPECT_EQ(frame->getDropContainer(), frame);
    auto* view = new CView(CRect(10, 10, 30, 30));
    auto* box = new CViewContainer(CRect(100, 100, 200, 200));
    frame->addView(view);
    frame->addView(box);

    frame->setDropContainer(box, true);
    EXPECT_TRUE(box->wantsFocus());
    EXPECT_EQ(frame->getFocusView(), box);
    frame->resetDropContainer();
    EXPECT_EQ(frame->getDropContainer(), frame);
    EXPECT_FALSE(box->wantsFocus());
    EXPECT_EQ(frame->getFocusView(), nullptr);
    frame->setDropContainer(box, false);
    EXPECT_EQ(frame->getDropContainer(), box);
    EXPECT_EQ(frame->getFocusView(), nullptr);

    frame->selectView(view);
    EXPECT_TRUE(view->wantsFocus());
    frame->clearSelection();
    EXPECT_EQ(frame->getSelectedView(), nullptr);
    EXPECT_FALSE(view->wantsFocus());
    EXPECT_EQ(frame->getFocusView(), nullptr);

    // A text edit is selected without taking the focus.
    auto* edit = new CTextEdit(CRect(50, 10, 90, 30), nullptr, 1, "text");
    frame->addView(edit);
    frame->selectView(edit);
    EXPECT_EQ(frame->getSelectedView(), edit);
    EXPECT_TRUE(edit->wantsFocus());
    EXPECT_EQ(frame->getFocusView(), nullptr);

    // Outside design mode there is no outline.
    EXPECT_FALSE(make(false)->focusDrawingEnabled());
}

TEST_F(VkriFrameTest, AViewTakenOutOfTheTreeIsNoLongerSelectedDraggedOrDroppedInto)
{
    make(true);
    auto* box = new CViewContainer(CRect(100, 100, 200, 200));
    auto* inner = new CView(CRect(10, 10, 30, 30));
    auto* dragged = new CView(CRect(0, 0, 20, 20));
    box->addView(inner);
    frame->addView(box);
    frame->addView(dragged);
    frame->selectView(inner);
    frame->setDropContainer(box, true);
    frame->setDragView(dragged);
    frame->setPlacingNewControl(true);

    frame->removeView(box, true);
    EXPECT_EQ(frame->getSelectedView(), nullptr);
    EXPECT_EQ(frame->getDropContainer(), frame);
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_EQ(frame->getDragView(), dragged);
    frame->removeView(dragged, true);
    EXPECT_EQ(frame->getDragView(), nullptr);
    EXPECT_FALSE(frame->isPlacingNewControl());
    // Nothing left to move.
    frame->nudgeSelection(0);
    CPoint where(10, 10);
    frame->onMouseDown(where, CButtonState(kLButton));
}

TEST_F(VkriFrameTest, APaletteDropAppearsCentredUnderTheNextPress)
{
    const struct {
        bool design;
        bool group;
        bool shown, childShown;
        CRect rect;
    } kCases[] = {
        {true, true, true, true, CRect(80, 70, 120, 90)},
        {true, false, true, false, CRect(80, 70, 120, 90)},
        {false, true, false, false, CRect(0, 0, 40, 20)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << (c.design ? "design" : "run") << (c.group ? " group" : " control"));
        make(c.design);
        auto* group = new CViewContainer(CRect(0, 0, 40, 20));
        auto* child = new CView(CRect(0, 0, 10, 10));
        child->setVisible(false);
        group->addView(child);
        group->setVisible(false);
        frame->addView(group);
        frame->setDragView(group);
        EXPECT_EQ(frame->getDragStart(), CRect(0, 0, 40, 20));
        if (c.group)
            frame->setPlacingNewGroup(true);
        else
            frame->setPlacingNewControl(true);
        CPoint where(100, 80);
        frame->onMouseDown(where, CButtonState(kLButton));
        EXPECT_EQ(group->isVisible(), c.shown);
        EXPECT_EQ(child->isVisible(), c.childShown);
        EXPECT_EQ(group->getViewSize(), c.rect);
        EXPECT_EQ(group->getMouseableArea(), c.design ? c.rect : group->getMouseableArea());
        EXPECT_EQ(frame->isPlacingNewGroup(), !c.design && c.group);
        EXPECT_FALSE(frame->isPlacingNewControl());
    }
}

}  // namespace
