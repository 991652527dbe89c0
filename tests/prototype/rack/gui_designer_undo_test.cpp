// Undo and Redo on the designer tab, and the recovery when the project's
// description does not open on entry: the buttons restore the snapshots
// into the open GUI, the settings panel follows and the host window is
// seated again; a settings change is undone; a broken description
// is replaced by the last visit's newest snapshot, and the user is told so.
#include "gui_designer_fixture.h"

#include "descgui/designer/vstgui_designer_view.h"
#include "descgui/runtime/snapshot_folder.h"
#include "descgui/runtime/vkri_editor.h"
#include "platform/ui/controls/button.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// The default description with two knobs on the main view.
std::string descriptionWithKnobs()
{
    return defaultDescriptionWith(
        "<view class=\"CAnimKnob\" origin=\"40, 70\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
        "height-of-one-image=\"42\"/>"
        "<view class=\"CAnimKnob\" origin=\"120, 70\" size=\"42, 42\" bitmap=\"knob\" sub-pixmaps=\"80\" "
        "height-of-one-image=\"42\"/>");
}

class GUIDesignerUndoTest : public GUIDesignerFixture {
protected:
    void SetUp() override
    {
        GUIDesignerFixture::SetUp();
        if (HasFatalFailure())
            return;
        cache = folder / "xmlcache";
        writeDescription(descriptionWithKnobs());
    }
    void enterTab()
    {
        GUIDesignerFixture::enterTab();
        ASSERT_NE(designer()->getEditor().editor(), nullptr);
    }
    void click(int id)
    {
        auto* button = dynamic_cast<CButton*>(designer()->GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        button->Click();
        pumpEvents();
    }
    // An edit that takes its snapshot when it is done, as a drop does.
    void edit(int grid)
    {
        ASSERT_TRUE(designer()->getEditor().setGridSize(grid));
        ASSERT_TRUE(designer()->getEditor().saveSnapshot(true));
    }
    // The GUI shows that grid size, rebuilt from the description file, in
    // the host window seated right of the panel.
    void expectShown(int grid)
    {
        CVkriVSTEditor* editor = designer()->getEditor().editor();
        EXPECT_EQ(editor->getGridSize(), grid);
        EXPECT_NE(codegen_test::readBytes(descriptionFile).find("VKRIGridSize=\"" + std::to_string(grid) + "\""),
                  std::string::npos);
        EXPECT_EQ(editor->viewList(CVkriVSTEditor::kKnobs).count(), 2);
        CRect panel, seat;
        designer()->GetDlgItem(IDC_VGD_PANEL_FRAME)->GetWindowRect(&panel);
        designer()->getGUIWnd()->GetWindowRect(&seat);
        EXPECT_EQ(seat.left, panel.right + 6);
        EXPECT_EQ(seat.top, panel.top + 2);
    }
    int snapshots() const { return static_cast<int>(descgui::listSnapshots(cache.string()).size()); }

    fs::path cache;
};

TEST_F(GUIDesignerUndoTest, UndoAndRedoButtonsStepThroughTheEdits)
{
    enterTab();
    const int entered = designer()->getEditor().getGridSize();
    // Nothing to undo or redo right after entering.
    click(IDC_VGD_UNDO);
    click(IDC_VGD_REDO);
    EXPECT_EQ(snapshots(), 1);
    edit(entered + 10);
    edit(entered + 20);
    click(IDC_VGD_UNDO);
    expectShown(entered + 10);
    click(IDC_VGD_UNDO);
    expectShown(entered);
    click(IDC_VGD_UNDO);
    expectShown(entered);
    click(IDC_VGD_REDO);
    expectShown(entered + 10);
    click(IDC_VGD_REDO);
    expectShown(entered + 20);
    click(IDC_VGD_REDO);
    expectShown(entered + 20);
    EXPECT_TRUE(prompts->prompts().empty());
}

TEST_F(GUIDesignerUndoTest, AGridSizeTypedIntoThePanelIsUndoneButNotRedone)
{
    enterTab();
    const int entered = designer()->getEditor().getGridSize();
    const std::string typed = std::to_string(entered + 7);
    designer()->SetDlgItemText(IDC_VGD_GRID_SIZE, typed.c_str());
    designer()->OnEnKillfocusGridSize();  // the snapshot comes before the change
    EXPECT_EQ(designer()->getEditor().getGridSize(), entered + 7);
    CString field;
    click(IDC_VGD_UNDO);
    expectShown(entered);
    designer()->GetDlgItemText(IDC_VGD_GRID_SIZE, field);
    EXPECT_EQ(field, std::to_string(entered).c_str()) << "the panel follows the restored description";
    // The newest snapshot is the state before the change.
    click(IDC_VGD_REDO);
    expectShown(entered);
    designer()->GetDlgItemText(IDC_VGD_GRID_SIZE, field);
    EXPECT_EQ(field, std::to_string(entered).c_str());
}

TEST_F(GUIDesignerUndoTest, ABrokenDescriptionIsRecoveredFromTheLastVisitsNewestSnapshot)
{
    enterTab();
    edit(17);
    edit(23);
    // Leaving the tab saves; then the description breaks behind the program's back.
    frame->getTabCtrl().Click(0);
    pumpEvents();
    EXPECT_EQ(snapshots(), 3);
    codegen_test::writeBytes(descriptionFile, "<vstgui-ui-description version=\"1\"><fonts>");
    prompts->clear();
    enterTab();
    ASSERT_EQ(prompts->prompts().size(), 1u);
    EXPECT_EQ(prompts->prompts()[0].text.str(),
              "Could not open the Velkari.uisdesc XML file for parsing; it may be corrupt or ill-formed. This file "
              "has been copied as Velkari.uisdesc.corrupt for bug reporting.\n\nHowever, Velkari was able to "
              "recover a backup GUI file.");
    EXPECT_EQ(codegen_test::readBytes(folder / "Velkari.uidesc.corrupt"), "<vstgui-ui-description version=\"1\"><fonts>");
    expectShown(23);
    // The control tags come from the project again, and a new history began.
    EXPECT_TRUE(designer()->getEditor().editor()->isOpen());
    EXPECT_EQ(snapshots(), 1);
}

}  // namespace
}  // namespace velkari::test
