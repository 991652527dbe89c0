// The user-variable dialog: what it shows, the order and words of its
// checks on a new variable, what it hands back for adding and for removing,
// and a picture.
#include "prototype/dialogs/user_variable_dialog.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/user_variable_dialog.h"

#include "project_dialog_test_support.h"

#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;

std::vector<CString> comboEntries(CDialog& d, int id)
{
    std::vector<CString> entries;
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}

void selectType(CDialog& d, int type)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_USERVAR_DATATYPE));
    ASSERT_NE(combo, nullptr);
    combo->SetCurSel(type);
}

class UserVariableDialogTest : public UiTest {
protected:
    // A project with one user variable and two control variables.
    void fill(CUserVariableDialog& dlg)
    {
        dlg.m_UserVariableNames.Add("Gain");
        dlg.m_ControlVariableNames.Add("m_fVolume");
        dlg.m_ControlVariableNames.Add("m_uMode");
    }
};

TEST_F(UserVariableDialogTest, WithoutDeclaredVariablesTheRemoveChoiceIsClosed)
{
    CUserVariableDialog dlg;
    EXPECT_EQ(dlg.m_Variable.m_nDataType, 0);
    EXPECT_EQ(dlg.m_Variable.m_sName, "");
    EXPECT_FALSE(dlg.m_bRemove);
    dlg.m_ControlVariableNames.Add("m_fVolume");
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Add/Remove a User Variable (Preset-stored)");
        EXPECT_EQ(d.GetTemplate()->id, 576u);
        EXPECT_EQ(comboEntries(d, IDC_USERVAR_REMOVE_LIST), (std::vector<CString>{"none yet declared"}));
        EXPECT_EQ(itemText(d, IDC_USERVAR_REMOVE_LIST), "none yet declared");
        EXPECT_EQ(comboEntries(d, IDC_USERVAR_DATATYPE),
                  (std::vector<CString>{"integer", "float", "double", "UINT", "VSTGUI"}));
        EXPECT_EQ(itemText(d, IDC_USERVAR_DATATYPE), "integer");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_USERVAR_ADD));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_USERVAR_REMOVE));
        EXPECT_FALSE(d.GetDlgItem(IDC_USERVAR_REMOVE)->IsWindowEnabled());
        EXPECT_EQ(itemText(d, IDC_USERVAR_INITIAL_VALUE), "0");
        EXPECT_EQ(itemText(d, IDC_USERVAR_NAME), "");
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(UserVariableDialogTest, ANewVariableIsCheckedInOrderAndHandedBack)
{
    struct Case {
        const char* name;
        const char* value;
        int type;
        const char* message;  // nullptr: accepted
        int selected;         // the edit whose whole text is selected (0: none)
    };
    const Case cases[] = {
        {"", "abc", 0, "Variable name can not be blank.", IDC_USERVAR_NAME},
        {"my gain", "abc", 0,
         "Variable name can only contain letters, numbers and the underscore symbol, no spaces are allowed.",
         IDC_USERVAR_NAME},
        {"gain$", "0", 0,
         "Variable name can only contain letters, numbers and the underscore symbol, no spaces are allowed.",
         IDC_USERVAR_NAME},
        {"gr\xC3\xB6\xC3\x9F" "e", "0", 0,
         "Variable name can only contain letters, numbers and the underscore symbol, no spaces are allowed.",
         IDC_USERVAR_NAME},
        {"2ndGain", "0", 0, "Variable name can not begin with a number.", IDC_USERVAR_NAME},
        {"class", "0", 0, "Variable name can not be a C++ keyword.", IDC_USERVAR_NAME},
        {"Gain", "abc", 1, "Variable name is already in use as a user-variable.", 0},
        {"m_fVolume", "abc", 1, "Variable name is already in use as a Velkari control variable.", 0},
        {"gain", "abc", 1, "Initial value must be numeric.", IDC_USERVAR_INITIAL_VALUE},
        {"gain", "2.5 x", 1, "Initial value must be numeric.", IDC_USERVAR_INITIAL_VALUE},
        {"gain", "", 1, "Initial value must be numeric.", IDC_USERVAR_INITIAL_VALUE},
        {"gain", "nan", 1, "Initial value must be numeric.", IDC_USERVAR_INITIAL_VALUE},
        {"gain", "1e40", 1, "Initial value must be numeric.", IDC_USERVAR_INITIAL_VALUE},
        {"count", "-1", 3, "Initial value must be non-negative for the UINT datatype.", IDC_USERVAR_INITIAL_VALUE},
        // A name that differs from a declared one only in case is another name.
        {"gain", " 2.5\t", 1, nullptr, 0},
        {"count", "-1", 0, nullptr, 0},
        {"m_nSteps_2", "7", 3, nullptr, 0},
        {"width", "0.25", 2, nullptr, 0},
        {"guiState", "-3", 4, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name << "' '" << c.value << "' type " << c.type);
        ScopedUiResponder responder;
        CUserVariableDialog dlg;
        fill(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_USERVAR_NAME, c.name);
            d.SetDlgItemText(IDC_USERVAR_INITIAL_VALUE, c.value);
            selectType(d, c.type);
            click(d, IDOK);
            if (!c.message)
                return;
            const auto boxes = responder.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            if (c.selected) {
                EXPECT_EQ(selectionOf(d, c.selected), std::make_pair(0, characterCount(itemText(d, c.selected))));
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.selected));
            }
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
        if (!c.message) {
            EXPECT_TRUE(responder.prompts().empty());
            EXPECT_FALSE(dlg.m_bRemove);
            EXPECT_EQ(dlg.m_Variable.m_nDataType, c.type);
            EXPECT_EQ(dlg.m_Variable.m_nReserved, 0);
            EXPECT_EQ(dlg.m_Variable.m_sName, c.name);
            EXPECT_EQ(dlg.m_Variable.m_sInitialValue, c.value);
        } else {
            EXPECT_EQ(dlg.m_Variable.m_sName, "") << "nothing handed back";
        }
    }
}

TEST_F(UserVariableDialogTest, RemoveHandsBackTheChosenNameAndLeavesTheVariableAlone)
{
    ScopedUiResponder responder;
    CUserVariableDialog dlg;
    fill(dlg);
    dlg.m_UserVariableNames.Add("Depth");
    dlg.m_UserVariableNames.Add("Attack");
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        EXPECT_EQ(comboEntries(d, IDC_USERVAR_REMOVE_LIST), (std::vector<CString>{"Attack", "Depth", "Gain"}));
        EXPECT_TRUE(d.GetDlgItem(IDC_USERVAR_REMOVE)->IsWindowEnabled());
        // A name typed for adding does not matter once removing is chosen.
        d.SetDlgItemText(IDC_USERVAR_NAME, "not checked");
        click(d, IDC_USERVAR_REMOVE);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_USERVAR_ADD));
        dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_USERVAR_REMOVE_LIST))->SetCurSel(1);
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_TRUE(dlg.m_bRemove);
    EXPECT_EQ(dlg.m_sRemoveName, "Depth");
    EXPECT_EQ(dlg.m_Variable.m_sName, "");
    EXPECT_EQ(dlg.m_Variable.m_sInitialValue, "");
}

TEST_F(UserVariableDialogTest, PictureOfTheDialog)
{
    CUserVariableDialog dlg;
    fill(dlg);
    runModal(dlg, [](CDialog& d) {
        d.SetDlgItemText(IDC_USERVAR_NAME, "m_fDepth");
        d.SetDlgItemText(IDC_USERVAR_INITIAL_VALUE, "0.5");
        selectType(d, 1);
        savePicture(d, "user_variable_dialog");
        click(d, IDCANCEL);
    });
}

}  // namespace
}  // namespace velkari::test
