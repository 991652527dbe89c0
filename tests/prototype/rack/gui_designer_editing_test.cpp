// Editing on the "GUI Rezizido" tab as a user does it: the mouse over the
// GUI host window moves a knob on the grid, ESC held on the keyboard moves
// it pixel by pixel with its coordinates shown, and each drop is written
// into the project's description and kept as an undo snapshot.
#include "gui_designer_fixture.h"

#include "descgui/designer/vkri_gui_wnd.h"
#include "descgui/runtime/frame_tool_tip.h"
#include "descgui/runtime/vkri_editor.h"
#include "descgui/runtime/vkri_frame.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

class GUIDesignerEditingTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        writeDescription(defaultDescriptionWith(
            "<view class=\"CAnimKnob\" name=\"knob\" origin=\"40, 70\" size=\"42, 42\" bitmap=\"knob\" "
            "sub-pixmaps=\"80\" height-of-one-image=\"42\"/>"));
    }

    QWidget* frameWidget() const { return editor()->getVkriFrame()->getPlatformWidget(); }
    // The frame point in the top-level window that the input goes to.
    QPoint at(int x, int y) const { return frameWidget()->mapTo(frameWidget()->window(), QPoint(x, y)); }
    QWindow* window() const { return frameWidget()->window()->windowHandle(); }
    void press(int x, int y)
    {
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at(x, y));
        pumpEvents();
    }
    void move(int x, int y)
    {
        QTest::mouseMove(window(), at(x, y));
        pumpEvents();
    }
    void release(int x, int y)
    {
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at(x, y));
        pumpEvents();
    }
    int snapshots() const
    {
        const std::filesystem::path cache = designer()->getCacheFolder().str();
        return static_cast<int>(
            std::distance(std::filesystem::directory_iterator(cache), std::filesystem::directory_iterator()));
    }
    pugi::xml_node knobElement() const
    {
        return editor()->getDocument().findTemplate("Editor").find_child_by_attribute("view", "name", "knob");
    }
};

TEST_F(GUIDesignerEditingTest, AKnobDraggedOnTheGridThenPixelByPixelWithEscHeldIsWrittenAtEachDrop)
{
    enterTab();
    ASSERT_NE(editor(), nullptr);
    CVkriFrame* guiFrame = editor()->getVkriFrame();
    ASSERT_NE(guiFrame, nullptr);
    EXPECT_EQ(guiFrame->getHostWindow(), static_cast<void*>(designer()->getGUIWnd()->GetSafeHwnd()));
    VSTGUI::CView* knob = editor()->viewList(CVkriVSTEditor::kKnobs).at(0);
    ASSERT_NE(knob, nullptr);
    const int before = snapshots();

    // On the grid of 5: a drag of 13 by 7 moves the knob 10 by 5.
    move(5, 5);
    press(60, 90);
    EXPECT_EQ(guiFrame->getDragView(), knob);
    move(66, 94);
    move(73, 97);
    release(73, 97);
    EXPECT_EQ(knob->getViewSize(), VSTGUI::CRect(50, 75, 92, 117));
    EXPECT_EQ(std::string(knobElement().attribute("origin").value()), "50 ,75");
    EXPECT_EQ(snapshots(), before + 1);

    // ESC held on the keyboard: pixel by pixel, the coordinates shown.
    press(70, 95);
    QTest::keyPress(frameWidget(), Qt::Key_Escape);
    pumpEvents();
    ASSERT_TRUE(guiFrame->isEscHeld());
    move(73, 96);
    EXPECT_EQ(knob->getViewSize().getTopLeft(), VSTGUI::CPoint(53, 76));
    EXPECT_TRUE(guiFrame->getToolTip()->isVisible());
    EXPECT_EQ(guiFrame->getToolTip()->originLine(), "origin: 53, 76");
    EXPECT_EQ(guiFrame->getToolTip()->sizeLine(), "  size: 42, 42");
    release(73, 96);
    QTest::keyRelease(frameWidget(), Qt::Key_Escape);
    pumpEvents();
    EXPECT_FALSE(guiFrame->isEscHeld());
    EXPECT_EQ(std::string(knobElement().attribute("origin").value()), "53 ,76");
    EXPECT_EQ(snapshots(), before + 2);
}

}  // namespace
}  // namespace velkari::test
