// Response points on a painted spectrum: the default points at the plot's
// ends, inserting on a segment within reach and not beyond it, dragging the
// end and interior points, the context menu only for interior points,
// deleting, the axis conversion, and sampling the drawn curve.
#include "analyzer/plot/frequency_graph.h"

#include "../platform/ui/ui_test_support.h"
#include "platform/ui/menu.h"
#include "resources/menus/response_point_menu.h"
#include "screenshot_file.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kW = 400;
constexpr int kH = 200;

class ResponsePointTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.CreateEx(0, nullptr, "plot", WS_POPUP | WS_VISIBLE, CRect(0, 0, kW + 20, kH + 20), nullptr, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.widget()));
        ASSERT_TRUE(graph.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kW, 10 + kH), &panel, 1001));
        graph.setGraphType(CFrequencyGraph::kTypeSpectrum);
        graph.setGraphData(512, std::vector<double>(512, -20.0).data());
        graph.m_bDesignMode = true;
        graph.m_bLinearFrequency = true;
        graph.resetDesignPoints();
        paint();
    }
    void paint(const char* name = nullptr)
    {
        graph.Invalidate(FALSE);
        velkari::test::pumpEvents();
        if (name) {
            QImage image = graph.widget()->grab().toImage();
            image.save(QString::fromStdString(
                velkari::test::screenshotFile(name, VELKARI_ANALYZER_SCREENSHOT_DIR)));
        }
    }
    int x(int row) { return static_cast<int>(graph.designPoints().getAt(row, 7)); }
    int y(int row) { return static_cast<int>(graph.designPoints().getAt(row, 8)); }
    int rows() { return graph.designPoints().getRows(); }

    CWnd panel;
    CFrequencyGraph graph;
};

TEST_F(ResponsePointTest, DefaultPointsLieAtThePlotEndsWithUnityGain)
{
    ASSERT_EQ(rows(), 2);
    const int M = graph.getLastLabelWidth();
    EXPECT_EQ(x(0), M);
    EXPECT_EQ(x(1), graph.getLastClientRect().Width());
    EXPECT_EQ(y(0), y(1));
    EXPECT_EQ(graph.designPoints().getAt(0, 1), 1.0f);
    EXPECT_EQ(graph.designPoints().getAt(1, 0), 0.5f);
    EXPECT_FALSE(graph.areDesignPointsLog());
}

TEST_F(ResponsePointTest, DoubleClickInsertsWithinReachOfASegmentOnly)
{
    const int mid = (x(0) + x(1)) / 2;
    graph.OnLButtonDblClk(0, CPoint(mid, y(0) - 10));
    EXPECT_EQ(rows(), 2);
    graph.OnLButtonDblClk(0, CPoint(mid, y(0) - 9));
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(graph.m_nSelectedPoint, 1);
    EXPECT_EQ(y(1), y(0));  // snapped onto the segment
    EXPECT_EQ(graph.designPoints().getAt(1, 6), 1.0f);
    paint("analyzer_response_points.png");
    // A double click on a point selects it.
    graph.OnLButtonDblClk(0, CPoint(x(0), y(0)));
    EXPECT_EQ(graph.m_nSelectedPoint, 0);
    EXPECT_EQ(rows(), 3);
}

TEST_F(ResponsePointTest, DraggingKeepsTheEndsAndTheNeighbourGap)
{
    const int left = x(0);
    // The first point dragged right stays at the left end; its gain follows.
    graph.selectDesignPoint(0);
    graph.dragSelectedPoint(left + 80, y(0) + 30);
    paint();
    EXPECT_EQ(x(0), left);
    EXPECT_LT(graph.designPoints().getAt(0, 1), 1.0f);
    EXPECT_EQ(graph.designPoints().getAt(0, 0), 0.0f);

    // An interior point dragged past its right neighbour stops 5 pixels short.
    const int mid = (x(0) + x(1)) / 2;
    POINT pt{mid, 0};
    pt.y = y(0) + (y(1) - y(0)) / 2;
    graph.insertDesignPoint(0, mid, static_cast<int>(pt.y), true);
    paint();
    const int right = x(2);
    graph.selectDesignPoint(1);
    graph.dragSelectedPoint(right + 40, y(1));
    EXPECT_EQ(static_cast<int>(graph.designPoints().getAt(1, 7)), right - 5);
    // The last point stays at the right end.
    graph.selectDesignPoint(2);
    graph.dragSelectedPoint(right - 100, y(2));
    EXPECT_EQ(graph.designPoints().getAt(2, 0), 0.5f);
    // Nothing selected: a drag changes nothing.
    graph.deselectDesignPoints();
    const float before = graph.designPoints().getAt(1, 0);
    graph.dragSelectedPoint(10, 10);
    EXPECT_EQ(graph.designPoints().getAt(1, 0), before);
}

TEST_F(ResponsePointTest, TheMenuIsOfferedForInteriorPointsOnlyAndDeletesThem)
{
    graph.OnLButtonDblClk(0, CPoint((x(0) + x(1)) / 2, y(0)));
    paint();
    ASSERT_EQ(rows(), 3);
    int chosen = 0;
    CMenu::ScopedPopupMenuResponder menus([&](CMenu& menu, CWnd*, POINT) {
        ++chosen;
        CString item;
        menu.GetMenuString(ID_DELETE_RESPONSE_POINT, item, MF_BYCOMMAND);
        EXPECT_EQ(item, "Delete Point");
        return static_cast<UINT>(ID_DELETE_RESPONSE_POINT);
    });
    graph.onForwardedRButtonDown(0, CPoint(x(0), y(0)), true);
    graph.onForwardedRButtonDown(0, CPoint(x(2), y(2)), true);
    EXPECT_EQ(chosen, 0);
    graph.onForwardedRButtonDown(0, CPoint(x(1), y(1)), true);
    EXPECT_EQ(chosen, 1);
    velkari::test::pumpEvents();
    EXPECT_EQ(rows(), 2);
    // Without the primary flag a point is only deselected.
    graph.onForwardedRButtonDown(0, CPoint(x(0), y(0)), false);
    EXPECT_EQ(graph.m_nSelectedPoint, -1);
    // A right click on a segment inserts a point there.
    graph.onForwardedRButtonDown(0, CPoint((x(0) + x(1)) / 2, y(0) + 3), true);
    EXPECT_EQ(rows(), 3);
    // A right double click deletes a selected point under the mouse.
    paint();
    graph.OnRButtonDblClk(0, CPoint(x(1), y(1)));
    EXPECT_EQ(rows(), 2);
}

TEST_F(ResponsePointTest, AnAxisSwitchConvertsThePositionsAtTheNextDrawing)
{
    graph.OnLButtonDblClk(0, CPoint((x(0) + x(1)) / 2, y(0)));
    paint();
    const float linear = graph.designPoints().getAt(1, 0);
    graph.m_bLinearFrequency = false;
    paint();
    EXPECT_TRUE(graph.areDesignPointsLog());
    EXPECT_NE(graph.designPoints().getAt(1, 0), linear);
    EXPECT_EQ(graph.designPoints().getAt(0, 0), 0.0f);  // the ends do not move
    EXPECT_EQ(graph.designPoints().getAt(2, 0), 0.5f);
    graph.m_bLinearFrequency = true;
    paint();
    EXPECT_FALSE(graph.areDesignPointsLog());
    EXPECT_NEAR(graph.designPoints().getAt(1, 0), linear, 0.002f);
}

TEST_F(ResponsePointTest, SamplingTheDefaultPointsGivesUnityAtEvenSteps)
{
    std::unique_ptr<CFloatArray> curve(graph.sampleDesignCurve(8));
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->getRows(), 8);
    EXPECT_EQ(curve->getAt(0, 0), 0.0f);
    EXPECT_EQ(curve->getAt(0, 1), 1.0f);
    EXPECT_EQ(curve->getAt(7, 0), 0.5f);
    EXPECT_EQ(curve->getAt(7, 1), 1.0f);
    const float W = static_cast<float>(graph.getLastClientRect().Width());
    const float M = static_cast<float>(graph.getLastLabelWidth());
    float gain = 0.0f;
    graph.pixelToDesignValue(0, y(0), nullptr, &gain);
    for (int i = 1; i < 7; ++i) {
        EXPECT_NEAR(curve->getAt(i, 0), i / 16.0f, 1.0f / (W - M)) << i;  // whole pixels
        EXPECT_EQ(curve->getAt(i, 1), gain) << i;  // read back from the segment's pixel row
    }
    // Fewer than two points give nothing.
    graph.deleteDesignPoint(1);
    EXPECT_EQ(graph.sampleDesignCurve(8), nullptr);
}

}  // namespace
