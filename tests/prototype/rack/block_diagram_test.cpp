// The block diagram window on a real prototype view: command 177 shows it
// at the view's lower left, Enter, Escape and the view's hiding put it
// away; a built-in biquad module's coefficients with six decimals, values
// refreshed in place by a rack slider; and no coefficient address kept
// after a rebuild without coefficients, a reset or an unload. With a
// picture of the window.
#include "app/utilities.h"
#include "prototype/dialogs/block_diagram_dialog.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/block_diagram_dialog.h"

#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "screenshot_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;

constexpr int kMultiFilter = 0;  // menu position of the biquad module
constexpr int kStereoDelay = 1;  // a module without coefficients

class BlockDiagramTest : public DesignerViewTest {
protected:
    CBlockDiagramDialog& diagram() { return view->getBlockDiagram(); }
    std::vector<CString> column(int c)
    {
        std::vector<CString> texts;
        for (int row = 0; row < diagram().m_Grid.getRowCount(); ++row)
            texts.push_back(diagram().m_Grid.getCellText(row, c));
        return texts;
    }
    // The values as the window must show them: the module's own, 6 decimals.
    std::vector<CString> expectedValues()
    {
        std::vector<CString> texts;
        for (int i = 0; i < view->coeffNames().GetSize(); ++i)
            texts.push_back(floatToDecimalString(*view->coeffValues()[i], 6));
        return texts;
    }
    void showDiagram()
    {
        frame->ShowWindow(SW_SHOW);
        pumpEvents();
        view->SendMessage(WM_COMMAND, CDesignerView::kCmdBlockDiagram, 0);
        pumpEvents();
    }
    void moveSlider(UINT slot, int position)
    {
        CWnd* slider = item(rack::slotSliderId(slot));
        ASSERT_NE(slider, nullptr);
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(slider->m_hWnd));
        pumpEvents();
    }
    void expectNoCoefficients()
    {
        EXPECT_EQ(view->coeffNames().GetSize(), 0);
        EXPECT_EQ(diagram().m_pCoefficientNames, nullptr);
        EXPECT_EQ(diagram().m_ppCoefficientValues, nullptr);
        EXPECT_EQ(diagram().m_Grid.getRowCount(), 0);
        diagram().updateValues();
        EXPECT_EQ(diagram().m_Grid.getRowCount(), 0) << "and stays empty";
    }
};

TEST_F(BlockDiagramTest, CommandShowsItAtTheViewsLowerLeftAndItIsPutAwayWhereItShouldBe)
{
    ASSERT_NE(diagram().GetSafeHwnd(), nullptr) << "made when the view starts";
    EXPECT_FALSE(diagram().IsWindowVisible());
    EXPECT_EQ(diagram().GetParent(), nullptr);
    CString caption;
    diagram().GetWindowText(caption);
    EXPECT_EQ(caption, "Block Diagram");
    EXPECT_EQ(diagram().m_Grid.getColumnHeading(0), "Coefficient");
    EXPECT_EQ(diagram().m_Grid.getColumnHeading(1), "Value");
    EXPECT_EQ(diagram().m_Grid.getRowCount(), 0) << "no module's coefficients yet";
    // The command waits for a module with a block diagram.
    showDiagram();
    EXPECT_FALSE(diagram().IsWindowVisible());
    chooseBuiltInModule(kMultiFilter);

    for (int end : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(end);
        showDiagram();
        ASSERT_TRUE(diagram().IsWindowVisible());
        CRect viewRect, window;
        view->GetWindowRect(&viewRect);
        diagram().GetWindowRect(&window);
        EXPECT_EQ(window.left, viewRect.left + 50);
        EXPECT_EQ(window.bottom, viewRect.bottom - 50);
        // Enter and Escape hide it.
        diagram().SendMessage(WM_COMMAND, static_cast<WPARAM>(end), 0);
        pumpEvents();
        EXPECT_FALSE(diagram().IsWindowVisible());
        EXPECT_NE(diagram().GetSafeHwnd(), nullptr) << "hidden, not destroyed";
    }
    // The view hidden puts it away too.
    showDiagram();
    ASSERT_TRUE(diagram().IsWindowVisible());
    view->ShowWindow(SW_HIDE);
    pumpEvents();
    EXPECT_FALSE(diagram().IsWindowVisible());
}

TEST_F(BlockDiagramTest, ABiquadModuleShowsItsCoefficientsAndASliderRefreshesTheValuesInPlace)
{
    chooseBuiltInModule(kMultiFilter);
    EXPECT_EQ(column(0), (std::vector<CString>{"a0", "a1", "a2", "b1", "b2", "m", "c0", "d0", "n"}));
    ASSERT_EQ(diagram().m_ppCoefficientValues, view->coeffValues());
    const std::vector<CString> before = column(1);
    EXPECT_EQ(before, expectedValues());
    for (const CString& value : before) {
        const int point = value.Find('.');
        ASSERT_GE(point, 0) << value.GetString();
        EXPECT_EQ(value.GetLength() - point - 1, 6) << value.GetString();
    }
    showDiagram();
    const std::string path = screenshotFile("block_diagram.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(&diagram(), path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // The fc slider to its top: new coefficients, in the rows already there.
    diagram().m_Grid.setFocusCell(4, 1);
    moveSlider(0, 0);
    EXPECT_EQ(column(0), (std::vector<CString>{"a0", "a1", "a2", "b1", "b2", "m", "c0", "d0", "n"}));
    const std::vector<CString> after = column(1);
    EXPECT_EQ(after, expectedValues());
    EXPECT_NE(after, before);
    EXPECT_EQ(diagram().m_Grid.getFocusRow(), 4) << "the rows were not made anew";
}

TEST_F(BlockDiagramTest, NoCoefficientAddressOutlivesARebuildAResetOrAnUnload)
{
    // A rebuild for a module without coefficients.
    chooseBuiltInModule(kMultiFilter);
    ASSERT_EQ(diagram().m_Grid.getRowCount(), 9);
    chooseBuiltInModule(kStereoDelay);
    expectNoCoefficients();
    moveSlider(0, 10);  // the refresh after a rack change reads nothing

    // The module unloaded.
    chooseBuiltInModule(kMultiFilter);
    ASSERT_EQ(diagram().m_Grid.getRowCount(), 9);
    view->forgetModule();
    expectNoCoefficients();

    // A reset of the rack.
    chooseBuiltInModule(kMultiFilter);
    ASSERT_EQ(diagram().m_Grid.getRowCount(), 9);
    view->resetRack(false);
    expectNoCoefficients();

    // And back: the rows come anew.
    chooseBuiltInModule(kMultiFilter);
    EXPECT_EQ(column(1), expectedValues());
}

}  // namespace
}  // namespace velkari::test
