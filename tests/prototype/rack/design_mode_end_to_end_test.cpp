// Design mode from the user's side: a project (its ".prj" and its plug-in
// source with the marker regions) is open with its plug-in not loaded and
// its IDE (faked) running. A real right click on an empty slot of the
// offscreen window opens "Slider Properties"; the control is typed into the
// grid's in-place editors; OK stores the project on disk and the control in
// the source's regions, and the rack previews it. A later rename of the
// variable asks once and renames it in the source.
#include "design_mode_fixture.h"

#include "codegen/source/code_synchronizer.h"
#include "platform/ui/controls/button.h"
#include "prototype/dialogs/slider_control_props.h"

#include "../dialogs/grid_editing.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;
using Row = CSliderControlProps::Row;

class DesignModeEndToEndTest : public DesignModeTest {
protected:
    // A right click on the trackbar of a slot, as the mouse gives it.
    void rightClickSlot(UINT slot)
    {
        CWnd* pSlider = view->GetDlgItem(rack::slotSliderId(slot));
        ASSERT_NE(pSlider, nullptr);
        QTest::mouseClick(pSlider->widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 20));
        ASSERT_TRUE(pumpUntil([&] { return view->getSliderPropsDialog() && view->getSliderPropsDialog()->IsWindowVisible(); }))
            << "the right click opened the slider dialog";
    }
    CSliderControlProps& dialog() { return *view->getSliderPropsDialog(); }
    void type(int row, const std::string& text)
    {
        typeIntoGridCell(dialog().m_Grid, row, text);
        pumpEvents();
        if (CComboBox* combo = dialog().m_Grid.getInPlaceCombo()) {
            // Enter moved down onto a drop-list cell, whose list opened:
            // Escape gives the cell its text back (the grid then moves on).
            std::weak_ptr<bool> open = combo->lifeToken();
            combo->SetFocus();
            keyInFocus(Qt::Key_Escape);
            ASSERT_TRUE(pumpUntil([&] { return open.expired(); }));
            pumpEvents();
        }
    }
    void clickOK()
    {
        CWnd* pOK = dialog().GetDlgItem(IDOK);
        QTest::mouseClick(pOK->widget(), Qt::LeftButton);
        pumpEvents();
    }
};

TEST_F(DesignModeEndToEndTest, ARightClickDefinesAControlThatReachesProjectSourceAndRack)
{
    frame->ShowWindow(SW_SHOW);
    view->resetRackToDefaults();
    view->showAllRackControls();
    view->resetRackControls();
    view->loadRackFromProject(project);
    pumpEvents();

    rightClickSlot(14);
    CString title;
    dialog().GetWindowText(title);
    EXPECT_EQ(title, "Slider Properties");
    EXPECT_EQ(dialog().m_nControlId, 14);
    EXPECT_EQ(dialog().m_Grid.getCellText(Row::kNameRow, 1), "Control Name");
    activateGridWindow(dialog().m_Grid);
    type(Row::kNameRow, "Cutoff");
    type(Row::kUnitsRow, "Hz");
    type(Row::kVariableRow, "m_fCutoff");
    type(Row::kLowLimitRow, "20");
    type(Row::kHighLimitRow, "20020");
    type(Row::kInitialValueRow, "5020");
    EXPECT_EQ(dialog().m_UICtrl.fInitUserFloatValue, 5020.0f);
    clickOK();
    EXPECT_FALSE(dialog().IsWindowVisible());
    EXPECT_TRUE(prompts->prompts().empty());

    // The project on disk holds the control.
    const auto disk = projectOnDisk();
    const CUICtrl* pStored = disk->getControlById(14);
    ASSERT_NE(pStored, nullptr);
    EXPECT_STREQ(pStored->cControlName, "Cutoff");
    EXPECT_STREQ(pStored->cVariableName, "m_fCutoff");
    EXPECT_EQ(getUnitsPart(pStored->cControlUnits), "Hz");
    EXPECT_EQ(pStored->fUserDisplayDataLoLimit, 20.0f);
    EXPECT_EQ(pStored->fUserDisplayDataHiLimit, 20020.0f);
    EXPECT_EQ(pStored->fInitUserFloatValue, 5020.0f);

    // The plug-in's regions declare and create it.
    const std::string header = headerText();
    EXPECT_NE(codegen_test::between(header, kDeclarationsStartMarker, kDeclarationsEndMarker).find("float m_fCutoff;"),
              std::string::npos);
    const std::string creation =
        codegen_test::between(sourceText(), kControlCreationStartMarker, kControlCreationEndMarker);
    EXPECT_NE(creation.find("m_fCutoff = 5020.000000;"), std::string::npos);
    EXPECT_NE(creation.find("&m_fCutoff"), std::string::npos);

    // The rack shows it: name, value and units, and the place of the value.
    EXPECT_EQ(text(rack::slotNameId(14)), "Cutoff");
    EXPECT_EQ(text(rack::slotEditId(14)), "5020.00 Hz");
    EXPECT_EQ(text(rack::slotUnitsId(14)), "Hz");
    EXPECT_EQ(sliderPos(14), 192) << "5020 is a quarter of the way from 20 to 20020";
    EXPECT_TRUE(enabled(rack::slotSliderId(14)));

    // A later rename of the variable: asked once, renamed in the source.
    const std::string userCode = "\nfloat userCode() { return m_fCutoff + m_fCutoffHz; }\n";
    codegen_test::writeBytes(folder / "DesignTest.cpp", sourceText() + userCode);
    // The main window active again, as after the user's click on it.
    frame->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->widget()));
    rightClickSlot(14);
    EXPECT_TRUE(dialog().m_bExistingControl);
    EXPECT_EQ(dialog().m_Grid.getCellText(Row::kVariableRow, 1), "m_fCutoff");
    activateGridWindow(dialog().m_Grid);
    type(Row::kVariableRow, "m_fFrequency");
    prompts->clear();
    prompts->queueAnswer(IDYES);
    clickOK();
    ASSERT_EQ(prompts->prompts().size(), 1u) << "the rename asked once";
    EXPECT_NE(prompts->prompts()[0].text.Find("The variable name has changed."), -1);
    const std::string source = sourceText();
    EXPECT_NE(source.find("return m_fFrequency + m_fCutoffHz;"), std::string::npos);
    EXPECT_EQ(source.find("m_fCutoff "), std::string::npos);
    EXPECT_NE(headerText().find("float m_fFrequency;"), std::string::npos);
    EXPECT_STREQ(projectOnDisk()->getControlById(14)->cVariableName, "m_fFrequency");
}

// Every new slider proposes "m_fMyVariable". Once a control holds that
// name, OK on a second new slider refuses it with its message and keeps the
// dialog and all that was typed, the project unchanged; another name then
// passes. An existing slider is not given another control's name either:
// the source would declare it twice.
TEST_F(DesignModeEndToEndTest, ATakenVariableNameIsRefusedAndNothingTypedIsLost)
{
    frame->ShowWindow(SW_SHOW);
    view->resetRackToDefaults();
    view->showAllRackControls();
    view->resetRackControls();
    view->loadRackFromProject(project);
    pumpEvents();
    auto declarations = [&](const std::string& declaration) {
        const std::string regions = codegen_test::between(headerText(), kDeclarationsStartMarker, kDeclarationsEndMarker);
        int count = 0;
        for (size_t at = regions.find(declaration); at != std::string::npos; at = regions.find(declaration, at + 1))
            ++count;
        return count;
    };

    // The first slider takes the proposal as it is.
    rightClickSlot(3);
    EXPECT_EQ(dialog().m_Grid.getCellText(Row::kVariableRow, 1), "m_fMyVariable");
    clickOK();
    ASSERT_FALSE(dialog().IsWindowVisible());
    ASSERT_TRUE(prompts->prompts().empty());
    EXPECT_EQ(declarations("float m_fMyVariable;"), 1);

    // The second proposes it again; OK says it is taken and loses nothing.
    frame->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->widget()));
    rightClickSlot(14);
    EXPECT_FALSE(dialog().m_bExistingControl);
    EXPECT_EQ(dialog().m_Grid.getCellText(Row::kVariableRow, 1), "m_fMyVariable");
    activateGridWindow(dialog().m_Grid);
    type(Row::kNameRow, "Cutoff");
    type(Row::kUnitsRow, "Hz");
    type(Row::kLowLimitRow, "20");
    type(Row::kHighLimitRow, "20020");
    type(Row::kInitialValueRow, "5020");
    prompts->clear();
    clickOK();
    ASSERT_EQ(prompts->prompts().size(), 1u);
    EXPECT_EQ(prompts->prompts()[0].text, "Variable name is already in use.");
    EXPECT_TRUE(dialog().IsWindowVisible());
    EXPECT_EQ(dialog().m_Grid.getFocusRow(), Row::kVariableRow);
    const std::pair<int, const char*> kept[] = {
        {Row::kNameRow, "Cutoff"}, {Row::kUnitsRow, "Hz"}, {Row::kLowLimitRow, "20"}, {Row::kHighLimitRow, "20020"},
        {Row::kInitialValueRow, "5020.000000"}, {Row::kVariableRow, "m_fMyVariable"}};
    for (const auto& [row, value] : kept)
        EXPECT_EQ(dialog().m_Grid.getCellText(row, 1), value) << row;
    EXPECT_EQ(dialog().m_UICtrl.fUserDisplayDataLoLimit, 20.0f);
    EXPECT_EQ(dialog().m_UICtrl.fUserDisplayDataHiLimit, 20020.0f);
    EXPECT_EQ(dialog().m_UICtrl.fInitUserFloatValue, 5020.0f);
    EXPECT_EQ(projectOnDisk()->getControlById(14), nullptr);
    EXPECT_EQ(declarations("float m_fMyVariable;"), 1);

    type(Row::kVariableRow, "m_fCutoff");
    prompts->clear();
    clickOK();
    EXPECT_TRUE(prompts->prompts().empty());
    EXPECT_FALSE(dialog().IsWindowVisible());
    const auto disk = projectOnDisk();
    const CUICtrl* pStored = disk->getControlById(14);
    ASSERT_NE(pStored, nullptr);
    EXPECT_STREQ(pStored->cControlName, "Cutoff");
    EXPECT_STREQ(pStored->cVariableName, "m_fCutoff");
    EXPECT_EQ(pStored->fUserDisplayDataHiLimit, 20020.0f);
    EXPECT_EQ(pStored->fInitUserFloatValue, 5020.0f);
    EXPECT_EQ(declarations("float m_fMyVariable;"), 1);
    EXPECT_EQ(declarations("float m_fCutoff;"), 1);

    // The existing slider given the first one's name: refused the same way.
    frame->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->widget()));
    rightClickSlot(14);
    ASSERT_TRUE(dialog().m_bExistingControl);
    activateGridWindow(dialog().m_Grid);
    type(Row::kVariableRow, "m_fMyVariable");
    prompts->clear();
    clickOK();
    ASSERT_EQ(prompts->prompts().size(), 1u);
    EXPECT_EQ(prompts->prompts()[0].text, "Variable name is already in use.");
    EXPECT_TRUE(dialog().IsWindowVisible());
    EXPECT_STREQ(projectOnDisk()->getControlById(14)->cVariableName, "m_fCutoff");
    EXPECT_EQ(declarations("float m_fMyVariable;"), 1);
    // Its own name, or a new one, passes.
    type(Row::kVariableRow, "m_fCutoff");
    prompts->clear();
    clickOK();
    EXPECT_TRUE(prompts->prompts().empty());
    EXPECT_FALSE(dialog().IsWindowVisible());
    EXPECT_EQ(declarations("float m_fCutoff;"), 1);
}

}  // namespace
}  // namespace velkari::test
