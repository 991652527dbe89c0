// The designer writes only what it shows, and Quit discards what it says it
// discards, walked as the user does with the GUI test plug-in loaded: a
// "Knob Group A" dragged from the Templates palette and released over the
// panel leaves nothing behind; one released over the GUI shows its group
// where the button came up and Update writes it; Quit after an Undo, after a typed GUI size
// and after the "Auto" box leaves the description on disk as the tab opened
// it (or as Update last saved it).
#include "gui_designer_fixture.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/tab_ctrl.h"
#include "platform/ui/image_list.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"
#include "vstgui/vstgui.h"

#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <cstdlib>
#include <string>

namespace velkari::test {
namespace {

using View = CVSTGUIDesignerView;

class GUIDesignerDragQuitTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadGUITestPlugIn();
        if (HasFatalFailure())
            return;
        enterTab();
        ASSERT_NE(editor(), nullptr);
    }
    void TearDown() override
    {
        unloadGUITestPlugIn();
        GUIDesignerFixture::TearDown();
    }

    std::string onDisk() const { return codegen_test::readBytes(descriptionFile); }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    int knobsInFile() const { return count(onDisk(), "\"CAnimKnob\""); }
    int knobsShown() { return editor()->viewList(CVkriVSTEditor::kKnobs).count(); }
    int hiddenKnobs()
    {
        int n = 0;
        for (VSTGUI::CView* knob : editor()->viewList(CVkriVSTEditor::kKnobs).views())
            if (!knob->isVisible() || (knob->getParentView() && !knob->getParentView()->isVisible()))
                ++n;
        return n;
    }
    void click(int id)
    {
        auto* button = dynamic_cast<CButton*>(designer()->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->Click();
        pumpEvents();
    }
    void showTemplatesTab()
    {
        auto* tabs = dynamic_cast<CTabCtrl*>(designer()->GetDlgItem(IDC_VGD_PALETTE_TABS));
        ASSERT_NE(tabs, nullptr);
        auto* bar = tabs->widget()->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(View::kPaletteTemplates).center());
        pumpEvents();
        ASSERT_EQ(designer()->getPaletteTab(), View::kPaletteTemplates);
        ASSERT_EQ(designer()->getPaletteGrid().getCellText(0, 0), "Knob Group A");
    }
    // The "Knob Group A" row pressed and dragged out of the list: its group
    // waits hidden and the row's picture follows the pointer.
    QPoint startDrag()
    {
        auto* list = static_cast<QTreeWidget*>(designer()->getPaletteGrid().widget());
        QWidget* rows = list->viewport();
        const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, inWindow(rows, row));
        for (int dx = 5; dx <= 60; dx += 5)
            QTest::mouseMove(window(), inWindow(rows, row + QPoint(dx, 0)));
        pumpEvents();
        EXPECT_TRUE(designer()->hasPaletteDragImage());
        return inWindow(rows, row + QPoint(60, 0));
    }
    // The dragged picture brought into the GUI, moved on over it to a frame
    // point and the button let go there.
    void dragIntoGui(QPoint release)
    {
        startDrag();
        const QPoint entry = inWindow(frameWidget(), QPoint(10, 10));
        QTest::mouseMove(window(), entry);
        pumpEvents();
        EXPECT_FALSE(designer()->hasPaletteDragImage()) << "the group itself shows over the GUI";
        EXPECT_TRUE(designer()->isPaletteDragInGUI());
        const QPoint at = inWindow(frameWidget(), release);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window(), entry + (at - entry) * step / 4);
        pumpEvents();
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
        pumpEvents();
        EXPECT_FALSE(designer()->isPaletteDragInGUI());
    }
    // The group container last made (the newest knob's parent).
    VSTGUI::CView* newestKnobGroup()
    {
        const auto& knobs = editor()->viewList(CVkriVSTEditor::kKnobs).views();
        return knobs.empty() ? nullptr : knobs.back()->getParentView();
    }
    void quit()
    {
        prompts->queueAnswer(IDYES);
        designer()->GetDlgItem(IDC_VGD_QUIT)->SendMessage(BM_CLICK);
        pumpEvents();
        ASSERT_EQ(frame->GetActiveView(), static_cast<CView*>(view));
    }
    void typeWidth(const char* text)
    {
        designer()->SetDlgItemText(IDC_VGD_GUI_WIDTH, text);
        designer()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VGD_GUI_WIDTH, EN_KILLFOCUS),
                                reinterpret_cast<LPARAM>(designer()->GetDlgItem(IDC_VGD_GUI_WIDTH)->GetSafeHwnd()));
        pumpEvents();
    }
};

TEST_F(GUIDesignerDragQuitTest, OnlyPlacedGroupsAreWrittenAndQuitPutsTheDescriptionBack)
{
    const std::string opened = onDisk();
    const int knobs = knobsShown();
    ASSERT_EQ(knobsInFile(), knobs);
    showTemplatesTab();

    // A drag released over the panel, before it reached the GUI: nothing is left.
    const QPoint panel = startDrag();
    ASSERT_EQ(knobsShown(), knobs + 1) << "the group is made when the drag starts";
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, panel);
    pumpEvents();
    EXPECT_FALSE(designer()->hasPaletteDragImage());
    EXPECT_FALSE(CImageList::dragImageShown());
    EXPECT_EQ(editor()->getVkriFrame()->getDragView(), nullptr);
    EXPECT_FALSE(editor()->getVkriFrame()->isPlacingNewGroup());
    EXPECT_EQ(knobsShown(), knobs) << "the given-up group is gone";
    click(IDC_VGD_UPDATE);
    EXPECT_EQ(knobsInFile(), knobs) << "Update writes no group that was never shown";

    // A drag released over the GUI shows its group there at once, with no
    // further press, and Update writes it.
    dragIntoGui(QPoint(140, 60));
    EXPECT_EQ(hiddenKnobs(), 0);
    EXPECT_EQ(knobsShown(), knobs + 1);
    EXPECT_EQ(editor()->getVkriFrame()->getDragView(), nullptr) << "nothing waits for a press";
    click(IDC_VGD_UPDATE);
    EXPECT_EQ(knobsInFile(), knobs + 1);
    const std::string updated = onDisk();

    // Undo writes the older snapshot into the file; Quit puts back what
    // Update saved.
    click(IDC_VGD_UNDO);
    ASSERT_NE(onDisk(), updated) << "Undo rewrote the description";
    quit();
    EXPECT_EQ(onDisk(), updated);

    // A typed GUI size is written at once; Quit takes it back.
    enterTab();
    ASSERT_NE(editor(), nullptr);
    designer()->CheckDlgButton(IDC_VGD_AUTO, BST_UNCHECKED);
    typeWidth("333");
    ASSERT_NE(count(onDisk(), "333"), count(updated, "333")) << "the size was written";
    quit();
    EXPECT_EQ(onDisk(), updated);

    // So is the "Auto" box.
    enterTab();
    ASSERT_NE(editor(), nullptr);
    const bool autoOn = designer()->IsDlgButtonChecked(IDC_VGD_AUTO) == BST_CHECKED;
    click(IDC_VGD_AUTO);
    ASSERT_NE(designer()->IsDlgButtonChecked(IDC_VGD_AUTO) == BST_CHECKED, autoOn);
    ASSERT_NE(onDisk(), updated) << "the Auto box rewrote the description";
    quit();
    EXPECT_EQ(onDisk(), updated);
    EXPECT_NE(updated, opened);
}

// The user drags a group from the palette into the GUI and lets the button
// go: the group shows there at once, centred under the pointer (to the
// grid), at each place of the table, with nothing left waiting for a press.
TEST_F(GUIDesignerDragQuitTest, AGroupDraggedFromThePaletteAppearsWhereTheButtonComesUp)
{
    showTemplatesTab();
    const int knobs = knobsShown();
    const int grid = editor()->getVkriFrame()->getGridSize();
    const QPoint releases[] = {QPoint(140, 60), QPoint(60, 150), QPoint(220, 120)};
    int placed = 0;
    for (const QPoint& at : releases) {
        SCOPED_TRACE(testing::Message() << "released at " << at.x() << ", " << at.y());
        dragIntoGui(at);
        ++placed;
        EXPECT_EQ(knobsShown(), knobs + placed);
        EXPECT_EQ(hiddenKnobs(), 0) << "the group shows on release";
        EXPECT_EQ(editor()->getVkriFrame()->getDragView(), nullptr);
        EXPECT_FALSE(editor()->getVkriFrame()->isPlacingNewGroup());
        VSTGUI::CView* group = newestKnobGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isVisible());
        const VSTGUI::CRect r = group->getViewSize();
        VSTGUI::CPoint centre = r.getCenter();
        if (VSTGUI::CView* parent = group->getParentView())
            if (parent != editor()->getVkriFrame())
                parent->localToFrame(centre);
        EXPECT_LE(std::abs(centre.x - at.x()), grid) << "left " << r.left << " width " << r.getWidth();
        EXPECT_LE(std::abs(centre.y - at.y()), grid) << "top " << r.top << " height " << r.getHeight();
    }
}

}  // namespace
}  // namespace velkari::test
