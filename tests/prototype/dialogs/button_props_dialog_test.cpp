// The button properties dialog, run as the opener runs it and edited through
// the grid's own in-place editors: what a new bank and a switch show, every
// row read back, the preview captions, the checks and where they leave the
// focus, the shared-list question with both answers, Remove and Cancel, and
// pictures of a bank and a switch.
#include "prototype/dialogs/button_props_dialog.h"

#include "platform/ui/ui_prompts.h"
#include "prototype/dialogs/property_grid.h"
#include "resources/dialogs/button_props_dialog.h"

#include "grid_editing.h"
#include "project_dialog_test_support.h"

#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;
using namespace velkari::dialogs;

constexpr int kPreviewIds[8] = {IDC_BUTTON_PREVIEW1, IDC_BUTTON_PREVIEW2, IDC_BUTTON_PREVIEW3, IDC_BUTTON_PREVIEW4,
                                IDC_BUTTON_PREVIEW5, IDC_BUTTON_PREVIEW6, IDC_BUTTON_PREVIEW7, IDC_BUTTON_PREVIEW8};

CButtonPropsDialog& buttonDialog(CDialog& d) { return static_cast<CButtonPropsDialog&>(d); }

std::vector<CString> captions(CDialog& d)
{
    std::vector<CString> texts;
    for (int id : kPreviewIds)
        texts.push_back(itemText(d, id));
    return texts;
}

// Replaces the text of edit 1319 the way the user does: all selected, typed over.
void typeList(CDialog& d, const char* list)
{
    auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(IDC_ENUM_LIST_EDIT));
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    edit->SetSel(0, -1);
    QTest::keyClick(edit->widget(), Qt::Key_Delete);
    typeInto(d, IDC_ENUM_LIST_EDIT, list);
}

bool hasNoSelection(CDialog& d, int id)
{
    const auto [start, end] = selectionOf(d, id);
    return start == end;
}

class ButtonPropsDialogTest : public UiTest {
protected:
    // A new bank on the rack's first bank, in a project whose controls use
    // the variables m_uMode and m_fGain and the lists A,B and C,D.
    void newBank(CButtonPropsDialog& dlg)
    {
        dlg.m_UICtrl.uControlId = 41;
        dlg.m_sUsedVariableNames = "m_uMode m_fGain";
        dlg.m_saEnumLists.Add("A,B");
        dlg.m_saEnumLists.Add("C,D");
    }
};

TEST_F(ButtonPropsDialogTest, ANewBankShowsItsDefaults)
{
    CButtonPropsDialog dlg;
    newBank(dlg);
    // What the opener may have left in the record goes for a new control.
    setRecordText(dlg.m_UICtrl.m_cVariableNameText, "m_uStale");
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CButtonPropsDialog& b = buttonDialog(d);
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Button Properties");
        EXPECT_EQ(d.GetTemplate()->id, 190u);
        EXPECT_EQ(gridNames(b.m_Grid), (std::vector<CString>{"uControlType", "uControlID", "Control Name", "DataType",
                                                             "Variable Name", "Control Method"}));
        EXPECT_EQ(gridValues(b.m_Grid), (std::vector<CString>{"Radio Buttons", "41", "Control Name", "enum",
                                                              "m_uMySwitchVariable", "automatic (recommended)"}));
        EXPECT_EQ(b.m_Grid.getColumnHeading(0), "UI Item");
        EXPECT_EQ(b.m_Grid.getColumnHeading(1), "Property");
        EXPECT_EQ(b.m_Grid.getColumnCount(), 2);
        EXPECT_EQ(itemText(d, IDC_ENUM_LIST_EDIT), "");
        EXPECT_TRUE(d.GetDlgItem(IDC_ENUM_LIST_EDIT)->IsWindowEnabled());
        EXPECT_EQ(captions(d), std::vector<CString>(8));
        for (int id : kPreviewIds)
            EXPECT_TRUE(isVisible(d, id));
        EXPECT_FALSE(isVisible(d, IDC_SWITCH_DEFAULT_OFF));
        EXPECT_FALSE(isVisible(d, IDC_SWITCH_DEFAULT_ON));
        EXPECT_FALSE(isVisible(d, IDC_USE_EXISTING_LIST)) << "the check box has no function";
        ASSERT_EQ(b.m_EnumListBox.GetCount(), 2);
        EXPECT_EQ(b.m_nSelectedEnumList, -1);
        // The first showing gives the grid the focus on the name.
        EXPECT_EQ(b.m_Grid.getFocusRow(), CButtonPropsDialog::kNameRow);
        EXPECT_EQ(b.m_Grid.getFocusColumn(), 1);
        EXPECT_EQ(CWnd::GetFocus(), &b.m_Grid);
        EXPECT_FALSE(b.m_bFirstShow);
        typeList(d, "LOW,MID,HIGH");
        savePicture(d, "button_properties_bank");
        // Rows 0 and 1 only show.
        clickGridCell(b.m_Grid, CButtonPropsDialog::kTypeRow, 1);
        QTest::keyClicks(b.m_Grid.widget(), "x");
        EXPECT_EQ(b.m_Grid.getInPlaceEdit(), nullptr);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(dlg.m_bRemoveControl);
}

TEST_F(ButtonPropsDialogTest, EveryRowReadsBackIntoItsField)
{
    ScopedUiResponder prompts;
    CButtonPropsDialog dlg;
    newBank(dlg);
    dlg.m_UICtrl.fInitUserUINTValue = 2.0f;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CButtonPropsDialog& b = buttonDialog(d);
        typeIntoGridCell(b.m_Grid, CButtonPropsDialog::kNameRow, "Filter Mode");
        EXPECT_STREQ(b.m_UICtrl.cControlName, "Filter Mode") << "read back at the commit";
        typeIntoGridCell(b.m_Grid, CButtonPropsDialog::kVariableRow, "m_uFilterMode");
        EXPECT_STREQ(b.m_UICtrl.cVariableName, "m_uFilterMode");
        chooseInGridCell(b.m_Grid, CButtonPropsDialog::kMethodRow, kOwnerMethod);
        EXPECT_TRUE(b.m_UICtrl.bOwnerControl);
        EXPECT_EQ(dropListChoices(b.m_Grid).size(), 0u);
        clickGridCell(b.m_Grid, CButtonPropsDialog::kDataTypeRow, 1);
        EXPECT_EQ(dropListChoices(b.m_Grid), (std::vector<CString>{"enum"}));
        keyInFocus(Qt::Key_Return);
        EXPECT_EQ(b.m_UICtrl.uUserDataType, static_cast<UINT>(UINTData));
        typeList(d, " LOW , MID ,HIGH,");
        EXPECT_EQ(captions(d), (std::vector<CString>{"LOW", "MID", "HIGH", "", "", "", "", ""}));
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.prompts().empty());
    const CUICtrl& c = dlg.m_UICtrl;
    EXPECT_EQ(c.uControlType, static_cast<UINT>(FILTER_CONTROL_RADIO_SWITCH_VARIABLE));
    EXPECT_EQ(c.uControlId, 41u);
    EXPECT_STREQ(c.cControlName, "Filter Mode");
    EXPECT_STREQ(c.cVariableName, "m_uFilterMode");
    EXPECT_STREQ(c.cControlUnits, "Units");
    EXPECT_STREQ(c.cMeterVariableName, "m_fMeterValue");
    EXPECT_STREQ(c.cEnumeratedList, "LOW,MID,HIGH");
    EXPECT_EQ(c.cEnumeratedList, c.m_cEnumeratedListText);
    EXPECT_EQ(c.cControlName, c.m_cControlNameText) << "the record owns its texts";
    EXPECT_TRUE(c.bOwnerControl);
    EXPECT_EQ(c.fUserDisplayDataLoLimit, 0.0f);
    EXPECT_EQ(c.fUserDisplayDataHiLimit, 2.0f);
    EXPECT_EQ(c.fInitUserUINTValue, 0.0f) << "a new control starts from 0";
    EXPECT_FALSE(dlg.m_bSharedListChanged);
    EXPECT_FALSE(dlg.m_bRemoveControl);
}

TEST_F(ButtonPropsDialogTest, TenItemsShowEightCaptionsAndSetTheLimits)
{
    CButtonPropsDialog dlg;
    newBank(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        typeList(d, "a1,a2,a3,a4,a5,a6,a7,a8,a9,a10");
        EXPECT_EQ(captions(d), (std::vector<CString>{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}));
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(dlg.m_UICtrl.cEnumeratedList, "a1,a2,a3,a4,a5,a6,a7,a8,a9,a10");
    EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataHiLimit, 9.0f);
}

TEST_F(ButtonPropsDialogTest, RefusalsShowTheirMessageAndLeaveTheFocusOnTheField)
{
    struct Case {
        const char* variable;  // typed into the variable-name row
        const char* list;      // typed into edit 1319
        const char* message;
        bool onGrid;           // the focus on the variable-name row, else in edit 1319
    };
    const Case cases[] = {
        {"m_u Mode", "LOW,HIGH", kVariableNameChars, true},
        {"2ndMode", "LOW,HIGH", kVariableNameChars, true},
        {"", "LOW,HIGH", kVariableNameChars, true},
        {"a=b", "LOW,HIGH", kVariableNameChars, true},
        {"gr\xC3\xBCn", "LOW,HIGH", kVariableNameChars, true},
        {"switch", "LOW,HIGH", kVariableNameChars, true},
        {"m_uMode", "LOW,HIGH", kVariableNameInUse, true},
        {"m_uBand", "LOW", kEnumNoCommas, false},
        {"m_uBand", "LOW,,HIGH", kEnumRepeatedCommas, false},
        {"m_uBand", ",,LOW", kEnumRepeatedCommas, false},
        {"m_uBand", "Thistle,Rose", kEnumReservedWord, false},
        {"m_uBand", "LOW,delete", kEnumReservedWord, false},
        {"m_uBand", "1st,2nd", kVariableNameChars, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.variable << "] [" << c.list << "]");
        ScopedUiResponder prompts;
        CButtonPropsDialog dlg;
        newBank(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            CButtonPropsDialog& b = buttonDialog(d);
            typeIntoGridCell(b.m_Grid, CButtonPropsDialog::kVariableRow, c.variable);
            EXPECT_STREQ(b.m_UICtrl.cVariableName, c.variable) << "the name as typed";
            typeList(d, c.list);
            click(d, IDOK);
            const auto boxes = prompts.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].buttons(), static_cast<UINT>(MB_OK));
            EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays open";
            if (c.onGrid) {
                EXPECT_EQ(CWnd::GetFocus(), &b.m_Grid);
                EXPECT_EQ(b.m_Grid.getFocusRow(), CButtonPropsDialog::kVariableRow);
                EXPECT_EQ(b.m_Grid.getFocusColumn(), 1);
                EXPECT_EQ(b.m_Grid.getNextSelectedItem(-1), CButtonPropsDialog::kVariableRow);
            } else {
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ENUM_LIST_EDIT));
                EXPECT_TRUE(hasNoSelection(d, IDC_ENUM_LIST_EDIT));
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(ButtonPropsDialogTest, AnExistingControlMayKeepANameInUse)
{
    ScopedUiResponder prompts;
    CButtonPropsDialog dlg;
    newBank(dlg);
    dlg.m_bExistingControl = true;
    dlg.m_UICtrl = CUICtrl();
    dlg.m_UICtrl.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
    dlg.m_UICtrl.uControlId = 42;
    setRecordText(dlg.m_UICtrl.m_cControlNameText, "Mode");
    setRecordText(dlg.m_UICtrl.m_cVariableNameText, "m_uMode");
    setRecordText(dlg.m_UICtrl.m_cEnumeratedListText, "C,D");
    dlg.m_UICtrl.bOwnerControl = true;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CButtonPropsDialog& b = buttonDialog(d);
        EXPECT_EQ(gridValues(b.m_Grid), (std::vector<CString>{"Slider", "42", "Mode", "enum", "m_uMode",
                                                              "owner control (advanced)"}));
        EXPECT_EQ(itemText(d, IDC_ENUM_LIST_EDIT), "C,D");
        EXPECT_EQ(b.m_nSelectedEnumList, 1) << "the list is the second existing one";
        EXPECT_EQ(captions(d), (std::vector<CString>{"C", "D", "", "", "", "", "", ""}));
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.prompts().empty()) << "an unchanged shared list asks nothing";
    EXPECT_STREQ(dlg.m_UICtrl.cVariableName, "m_uMode");
}

TEST_F(ButtonPropsDialogTest, AnExistingControlIsNotGivenAnotherControlsName)
{
    ScopedUiResponder prompts;
    CButtonPropsDialog dlg;
    newBank(dlg);
    dlg.m_bExistingControl = true;
    setRecordText(dlg.m_UICtrl.m_cVariableNameText, "m_uMode");
    dlg.m_UICtrl.cVariableName = dlg.m_UICtrl.m_cVariableNameText;
    setRecordText(dlg.m_UICtrl.m_cEnumeratedListText, "C,D");
    dlg.m_UICtrl.cEnumeratedList = dlg.m_UICtrl.m_cEnumeratedListText;
    const INT_PTR result = runModal(dlg, [&](CDialog& d) {
        CButtonPropsDialog& b = buttonDialog(d);
        typeIntoGridCell(b.m_Grid, CButtonPropsDialog::kVariableRow, "m_fGain");
        click(d, IDOK);
        const auto boxes = prompts.promptsOf(Kind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, kVariableNameInUse);
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(b.m_Grid.getFocusRow(), CButtonPropsDialog::kVariableRow);
        typeIntoGridCell(b.m_Grid, CButtonPropsDialog::kVariableRow, "m_uBand");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(prompts.promptsOf(Kind::MessageBox).size(), 1u);
    EXPECT_STREQ(dlg.m_UICtrl.cVariableName, "m_uBand");
}

TEST_F(ButtonPropsDialogTest, AlteringASharedListIsAskedFirst)
{
    // "No" keeps the dialog open with the focus in the list; "Yes" reports
    // the list as it was.
    ScopedUiResponder prompts;
    prompts.answerMessageBox(IDNO);
    prompts.answerMessageBox(IDYES);
    CButtonPropsDialog dlg;
    newBank(dlg);
    const INT_PTR result = runModal(dlg, [&](CDialog& d) {
        typeList(d, "A,B,E");
        click(d, IDOK);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, sharedListQuestion("A,B"));
        EXPECT_EQ(prompts.prompts()[0].buttons(), static_cast<UINT>(MB_YESNO));
        EXPECT_TRUE(d.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ENUM_LIST_EDIT));
        EXPECT_TRUE(hasNoSelection(d, IDC_ENUM_LIST_EDIT));
        EXPECT_FALSE(buttonDialog(d).m_bSharedListChanged);
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(prompts.prompts().size(), 2u);
    EXPECT_TRUE(dlg.m_bSharedListChanged);
    EXPECT_EQ(dlg.m_sAlteredSharedList, "A,B");
    EXPECT_STREQ(dlg.m_UICtrl.cEnumeratedList, "A,B,E");
}

TEST_F(ButtonPropsDialogTest, ADoubleClickTakesAnExistingListUnchanged)
{
    ScopedUiResponder prompts;
    CButtonPropsDialog dlg;
    newBank(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CButtonPropsDialog& b = buttonDialog(d);
        doubleClickListLine(b.m_EnumListBox, 1);
        EXPECT_EQ(itemText(d, IDC_ENUM_LIST_EDIT), "C,D");
        EXPECT_EQ(b.m_nSelectedEnumList, 1);
        EXPECT_EQ(captions(d), (std::vector<CString>{"C", "D", "", "", "", "", "", ""}));
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_FALSE(dlg.m_bSharedListChanged);
    EXPECT_STREQ(dlg.m_UICtrl.cEnumeratedList, "C,D");
    EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataHiLimit, 1.0f);
}

TEST_F(ButtonPropsDialogTest, ASwitchChoosesItsStartingState)
{
    for (bool bOn : {true, false}) {
        SCOPED_TRACE(bOn ? "Default ON" : "Default OFF");
        ScopedUiResponder prompts;
        CButtonPropsDialog dlg;
        newBank(dlg);
        dlg.m_bSwitchMode = true;
        dlg.m_UICtrl.uControlId = 46;
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            EXPECT_EQ(itemText(d, IDC_ENUM_LIST_EDIT), "SWITCH_OFF,SWITCH_ON");
            EXPECT_FALSE(d.GetDlgItem(IDC_ENUM_LIST_EDIT)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(IDC_ENUM_LIST_BOX)->IsWindowEnabled());
            for (int id : kPreviewIds)
                EXPECT_FALSE(isVisible(d, id));
            EXPECT_TRUE(isVisible(d, IDC_SWITCH_DEFAULT_OFF));
            EXPECT_TRUE(isVisible(d, IDC_SWITCH_DEFAULT_ON));
            EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SWITCH_DEFAULT_OFF)) << "a new switch starts off";
            if (bOn) {
                click(d, IDC_SWITCH_DEFAULT_ON);
                savePicture(d, "button_properties_switch");
            }
            // A read-back leaves the list edit shut.
            typeIntoGridCell(buttonDialog(d).m_Grid, CButtonPropsDialog::kNameRow, "Bypass");
            EXPECT_FALSE(d.GetDlgItem(IDC_ENUM_LIST_EDIT)->IsWindowEnabled());
            click(d, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(prompts.prompts().empty());
        EXPECT_EQ(dlg.m_UICtrl.fInitUserUINTValue, bOn ? 1.0f : 0.0f);
        EXPECT_STREQ(dlg.m_UICtrl.cEnumeratedList, "SWITCH_OFF,SWITCH_ON");
        EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataLoLimit, 0.0f);
        EXPECT_EQ(dlg.m_UICtrl.fUserDisplayDataHiLimit, 1.0f);
        EXPECT_STREQ(dlg.m_UICtrl.cControlName, "Bypass");
    }
    // An existing switch that starts on shows "Default ON".
    CButtonPropsDialog dlg;
    dlg.m_bSwitchMode = true;
    dlg.m_bExistingControl = true;
    dlg.m_UICtrl.fInitUserUINTValue = 1.0f;
    runModal(dlg, [](CDialog& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SWITCH_DEFAULT_ON));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_SWITCH_DEFAULT_OFF));
        click(d, IDCANCEL);
    });
}

TEST_F(ButtonPropsDialogTest, RemoveEndsWithoutAnyCheck)
{
    ScopedUiResponder prompts;
    CButtonPropsDialog dlg;
    newBank(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        typeIntoGridCell(buttonDialog(d).m_Grid, CButtonPropsDialog::kVariableRow, "2 bad");
        typeList(d, "one");
        click(d, IDC_REMOVE_CONTROL);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bRemoveControl);
    EXPECT_TRUE(prompts.prompts().empty());
}

}  // namespace
}  // namespace velkari::test
