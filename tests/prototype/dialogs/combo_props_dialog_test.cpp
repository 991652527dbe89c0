// The combo properties dialog, run as the opener runs it and edited through
// the grid's in-place editors: a new combo's rows, every row read back, the
// preview that follows typing, a fixed name, the checks with the combo's own
// words, the warning on a list that shares an item, Remove, Cancel and a
// picture.
#include "prototype/dialogs/combo_props_dialog.h"

#include "platform/ui/ui_prompts.h"
#include "prototype/dialogs/property_grid.h"
#include "resources/dialogs/combo_props_dialog.h"

#include "grid_editing.h"
#include "project_dialog_test_support.h"

#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;
using namespace velkari::dialogs;

constexpr const char* kComboRepeatedCommas =
    "Enumerated Variable list has multiple commas in it (e.g. ,,) please remove alrepeated commas.";
constexpr const char* kSharedItemsWarning =
    "Warning: Altering an existing enumerated string list. Check to make sure you do not have duplicate strings.";

CComboPropsDialog& comboDialog(CDialog& d) { return static_cast<CComboPropsDialog&>(d); }

std::vector<CString> previewEntries(CDialog& d)
{
    std::vector<CString> entries;
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_COMBO_PREVIEW));
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}

int previewSelection(CDialog& d)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_COMBO_PREVIEW));
    return combo ? combo->GetCurSel() : -2;
}

void typeList(CDialog& d, const char* list)
{
    auto* edit = dynamic_cast<CEdit*>(d.GetDlgItem(IDC_ENUM_LIST_EDIT));
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    edit->SetSel(0, -1);
    QTest::keyClick(edit->widget(), Qt::Key_Delete);
    typeInto(d, IDC_ENUM_LIST_EDIT, list);
}

class ComboPropsDialogTest : public UiTest {
protected:
    void newCombo(CComboPropsDialog& dlg)
    {
        dlg.m_UICtrl.uControlId = 71;
        dlg.m_sUsedVariableNames = "m_uPreset m_fGain";
        dlg.m_saEnumLists.Add("A,B");
        dlg.m_saEnumLists.Add("C,D");
    }
};

TEST_F(ComboPropsDialogTest, ANewComboShowsItsDefaultsAndFocusesTheVariableName)
{
    CComboPropsDialog dlg;
    newCombo(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CComboPropsDialog& c = comboDialog(d);
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Combo Properties");
        EXPECT_EQ(d.GetTemplate()->id, 256u);
        EXPECT_EQ(gridNames(c.m_Grid), (std::vector<CString>{"uControlType", "uControlID", "Control Name", "DataType",
                                                             "Variable Name", "Control Method"}));
        EXPECT_EQ(gridValues(c.m_Grid), (std::vector<CString>{"Combo Box", "71", "Control Name", "enum",
                                                              "m_uMyComboVariable", "automatic (recommended)"}));
        // A third column, empty and of no width.
        ASSERT_EQ(c.m_Grid.getColumnCount(), 3);
        EXPECT_EQ(c.m_Grid.getColumnHeading(2), "");
        EXPECT_EQ(c.m_Grid.getColumnWidthValue(2), 0);
        EXPECT_EQ(c.m_Grid.getFocusRow(), CComboPropsDialog::kVariableRow);
        EXPECT_EQ(CWnd::GetFocus(), &c.m_Grid);
        EXPECT_TRUE(previewEntries(d).empty());
        EXPECT_FALSE(isVisible(d, IDC_USE_EXISTING_LIST));
        typeList(d, "Grand_Piano,Electric_Piano,Organ");
        savePicture(d, "combo_properties");
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ComboPropsDialogTest, ThePreviewFollowsTypingAndTheListIsStoredWithItsUnderscores)
{
    ScopedUiResponder prompts;
    CComboPropsDialog dlg;
    newCombo(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CComboPropsDialog& c = comboDialog(d);
        typeIntoGridCell(c.m_Grid, CComboPropsDialog::kNameRow, "Instrument");
        typeIntoGridCell(c.m_Grid, CComboPropsDialog::kVariableRow, "m_uInstrument");
        chooseInGridCell(c.m_Grid, CComboPropsDialog::kMethodRow, kOwnerMethod);
        typeList(d, "Grand_Piano,Electric_Piano");
        EXPECT_EQ(previewEntries(d), (std::vector<CString>{"Grand Piano", "Electric Piano"}));
        EXPECT_EQ(previewSelection(d), 0);
        // An empty item ends the preview while it is typed.
        typeList(d, "a,,b");
        EXPECT_EQ(previewEntries(d), (std::vector<CString>{"a"}));
        typeList(d, "Grand_Piano,Electric_Piano");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.prompts().empty());
    const CUICtrl& c = dlg.m_UICtrl;
    EXPECT_EQ(c.uControlType, static_cast<UINT>(FILTER_CONTROL_COMBO_VARIABLE));
    EXPECT_STREQ(c.cControlName, "Instrument");
    EXPECT_STREQ(c.cVariableName, "m_uInstrument");
    EXPECT_TRUE(c.bOwnerControl);
    EXPECT_EQ(c.uUserDataType, static_cast<UINT>(UINTData));
    EXPECT_STREQ(c.cEnumeratedList, "Grand_Piano,Electric_Piano");
    EXPECT_EQ(c.fUserDisplayDataLoLimit, 0.0f);
    EXPECT_EQ(c.fUserDisplayDataHiLimit, 1.0f);
    EXPECT_EQ(c.fInitUserUINTValue, 0.0f);
}

TEST_F(ComboPropsDialogTest, RefusalsUseTheCombosWords)
{
    struct Case {
        const char* variable;
        const char* list;
        const char* message;
        bool onGrid;
    };
    const Case cases[] = {
        {"m_uPreset", "a,b", kVariableNameInUse, true},
        {"9lives", "a,b", kVariableNameChars, true},
        {"new", "a,b", kVariableNameChars, true},
        {"m_uSel", "a,,b", kComboRepeatedCommas, false},
        {"m_uSel", "single", kEnumNoCommas, false},
        {"m_uSel", "this_one,that", kEnumReservedWord, false},
        {"m_uSel", "Hi-Fi,Lo-Fi", kVariableNameChars, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.variable << "] [" << c.list << "]");
        ScopedUiResponder prompts;
        CComboPropsDialog dlg;
        newCombo(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            CComboPropsDialog& combo = comboDialog(d);
            typeIntoGridCell(combo.m_Grid, CComboPropsDialog::kVariableRow, c.variable);
            typeList(d, c.list);
            click(d, IDOK);
            const auto boxes = prompts.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            if (c.onGrid) {
                EXPECT_EQ(CWnd::GetFocus(), &combo.m_Grid);
                EXPECT_EQ(combo.m_Grid.getFocusRow(), CComboPropsDialog::kVariableRow);
                EXPECT_EQ(combo.m_Grid.getNextSelectedItem(-1), CComboPropsDialog::kVariableRow);
            } else {
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_ENUM_LIST_EDIT));
                const auto [start, end] = selectionOf(d, IDC_ENUM_LIST_EDIT);
                EXPECT_EQ(start, end) << "no selection";
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(ComboPropsDialogTest, AFixedNameCannotBeEdited)
{
    CComboPropsDialog dlg;
    newCombo(dlg);
    dlg.m_bNameEditable = false;
    setRecordText(dlg.m_UICtrl.m_cControlNameText, "Joystick A");
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CComboPropsDialog& c = comboDialog(d);
        EXPECT_EQ(c.m_Grid.getCellText(CComboPropsDialog::kNameRow, 1), "Joystick A");
        EXPECT_TRUE(c.m_Grid.isCellRefused(CComboPropsDialog::kNameRow, 1));
        clickGridCell(c.m_Grid, CComboPropsDialog::kNameRow, 1);
        QTest::keyClicks(c.m_Grid.widget(), "x");
        pumpEvents();
        EXPECT_EQ(c.m_Grid.getInPlaceEdit(), nullptr) << "no edit box for a fixed name";
        typeIntoGridCell(c.m_Grid, CComboPropsDialog::kVariableRow, "m_uJoystickA");
        typeList(d, "Off,On");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(dlg.m_UICtrl.cControlName, "Joystick A");
    EXPECT_STREQ(dlg.m_UICtrl.cVariableName, "m_uJoystickA");
}

TEST_F(ComboPropsDialogTest, AListSharingAnItemIsWarnedOfAndStored)
{
    struct Case {
        int doubleClicked;  // the line taken first, -1 none
        const char* list;
        bool warned;
    };
    const Case cases[] = {
        {-1, "A,X", true},    // shares A with A,B
        {-1, "X,Y", false},
        {-1, "C,D", false},   // an existing list unchanged
        {0, "A,B,E", false},  // the line taken last is passed over
        {0, "C,E", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ScopedUiResponder prompts;
        CComboPropsDialog dlg;
        newCombo(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            if (c.doubleClicked >= 0) {
                doubleClickListLine(comboDialog(d).m_EnumListBox, c.doubleClicked);
                EXPECT_EQ(comboDialog(d).m_nSelectedEnumList, c.doubleClicked);
                EXPECT_EQ(previewEntries(d), (std::vector<CString>{"A", "B"}));
            }
            typeList(d, c.list);
            click(d, IDOK);
        });
        EXPECT_EQ(result, IDOK) << "the warning does not stop OK";
        const auto boxes = prompts.promptsOf(Kind::MessageBox);
        ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(boxes[0].text, kSharedItemsWarning);
        }
        EXPECT_STREQ(dlg.m_UICtrl.cEnumeratedList, c.list);
    }
}

TEST_F(ComboPropsDialogTest, RemoveAndImportAndCancel)
{
    ScopedUiResponder prompts;
    CComboPropsDialog removed;
    newCombo(removed);
    EXPECT_EQ(runModal(removed,
                       [](CDialog& d) {
                           typeList(d, "no comma");
                           click(d, IDC_COMBO_IMPORT_TXT);
                           EXPECT_TRUE(d.IsWindowVisible()) << "Import .txt does nothing";
                           EXPECT_EQ(itemText(d, IDC_ENUM_LIST_EDIT), "no comma");
                           click(d, IDC_REMOVE_CONTROL);
                       }),
              IDOK);
    EXPECT_TRUE(removed.m_bRemoveControl);
    EXPECT_TRUE(prompts.prompts().empty());

    CComboPropsDialog cancelled;
    newCombo(cancelled);
    EXPECT_EQ(runModal(cancelled,
                       [](CDialog& d) {
                           typeList(d, "x,y");
                           click(d, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_FALSE(cancelled.m_bRemoveControl);
    EXPECT_STREQ(cancelled.m_UICtrl.cEnumeratedList, "") << "the list is taken only by OK";
}

}  // namespace
}  // namespace velkari::test
