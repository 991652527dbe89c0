// The open project's menu commands that the view carries out, driven from
// the main menu: PlugIn > Add/Remove User Variable (ids, the records of each
// type, Cancel, a removal of a name that has gone; the source synchronised
// and the project saved) and File > Open Current Project Folder (the folder
// handed to the desktop as it is, a refusal named). The wrapper exports
// without a project say so.
#include "design_mode_fixture.h"

#include "../../app/command_state.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/shell.h"
#include "prototype/dialogs/user_variable_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/user_variable_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;

constexpr UINT kCmdAddRemove = 32889;
constexpr UINT kCmdOpenFolder = 32885;

class UserVariableCommandTest : public DesignModeTest {
protected:
    void menu(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // The command with the dialog filled in for an addition, then OK.
    void addVariable(int type, const char* name, const char* initialValue)
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_USERVAR_DATATYPE))->SetCurSel(type);
            d.SetDlgItemText(IDC_USERVAR_NAME, name);
            d.SetDlgItemText(IDC_USERVAR_INITIAL_VALUE, initialValue);
            dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        });
        menu(kCmdAddRemove);
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    // The command with a removal of the named variable chosen; before OK
    // the test may change the project (what the user could not see).
    void removeVariable(const char* name, const std::function<void()>& beforeOK = {})
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.CheckDlgButton(IDC_USERVAR_ADD, BST_UNCHECKED);
            d.CheckDlgButton(IDC_USERVAR_REMOVE, BST_CHECKED);
            auto* names = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_USERVAR_REMOVE_LIST));
            names->SetCurSel(names->FindStringExact(-1, name));
            if (beforeOK)
                beforeOK();
            dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        });
        menu(kCmdAddRemove);
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    std::vector<std::string> promptTexts()
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    void addUserVariableRecord(UINT id, const char* variable)
    {
        project->m_UIControlList.append(
            codegen_test::control(FILTER_CONTROL_USER_VARIABLE, id, floatData, "User", variable));
    }
    const CUICtrl* byVariable(const char* variable)
    {
        for (int i = 0; const CUICtrl* c = project->getControlAt(i); ++i)
            if (CString(variable) == c->cVariableName)
                return c;
        return nullptr;
    }
};

TEST_F(UserVariableCommandTest, ANewVariableTakesTheLowestFreeIdAndAFreedIdIsTakenAgain)
{
    addUserVariableRecord(65536, "m_fFirst");
    addUserVariableRecord(65537, "m_fSecond");
    EXPECT_EQ(project->findFreeUserVariableId(), 65538);

    addVariable(1, "m_fThird", "0.5");
    ASSERT_NE(byVariable("m_fThird"), nullptr);
    EXPECT_EQ(byVariable("m_fThird")->uControlId, 65538u);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"User-variable was added."}));
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 3", "saved 3"}));
    EXPECT_NE(projectOnDisk()->getControlById(65538), nullptr) << "the project was stored with it";

    prompts->clear();
    view->steps.clear();
    removeVariable("m_fFirst");
    EXPECT_EQ(byVariable("m_fFirst"), nullptr);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"User-variable was removed."}));
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 2", "saved 2"}));

    addVariable(0, "m_nFourth", "3");
    ASSERT_NE(byVariable("m_nFourth"), nullptr);
    EXPECT_EQ(byVariable("m_nFourth")->uControlId, 65536u) << "the freed id is the lowest free one";
    // The rack never shows a user variable: no slot took its name.
    for (UINT slot = 0; slot < 40; ++slot)
        EXPECT_NE(text(rack::slotNameId(slot)), CString("User")) << slot;
}

struct RecordCase {
    int type;  // the dialog's type list: integer, float, double, UINT, VSTGUI
    const char* typed;
    UINT kind;
    UINT dataType;
    bool nameIsVariable;  // else "User"
    float initial;        // in all four initial fields
};

const RecordCase kRecordCases[] = {
    {0, "2.7", FILTER_CONTROL_USER_VARIABLE, intData, false, 2.7f},
    {1, "-1.25", FILTER_CONTROL_USER_VARIABLE, floatData, false, -1.25f},
    {2, "1e3", FILTER_CONTROL_USER_VARIABLE, doubleData, false, 1000.0f},
    {3, "7", FILTER_CONTROL_USER_VARIABLE, UINTData, false, 7.0f},
    {4, "42", FILTER_CONTROL_USER_VSTGUI_VARIABLE, floatData, true, 0.0f},
};

TEST_F(UserVariableCommandTest, EachTypeIsStoredWithItsKindDataTypeLimitsAndInitialValues)
{
    for (const RecordCase& c : kRecordCases) {
        const std::string name = "m_Var" + std::to_string(c.type);
        SCOPED_TRACE(name);
        addVariable(c.type, name.c_str(), c.typed);
        const CUICtrl* r = byVariable(name.c_str());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->uControlType, c.kind);
        EXPECT_EQ(r->uUserDataType, c.dataType);
        EXPECT_STREQ(r->cControlName, c.nameIsVariable ? name.c_str() : "User");
        // Every number type has the limits 0 and 1, as the VSTGUI type has.
        EXPECT_EQ(r->fUserDisplayDataLoLimit, 0.0f);
        EXPECT_EQ(r->fUserDisplayDataHiLimit, 1.0f);
        EXPECT_FLOAT_EQ(r->fInitUserIntValue, c.initial);
        EXPECT_FLOAT_EQ(r->fInitUserFloatValue, c.initial);
        EXPECT_FLOAT_EQ(r->fInitUserDoubleValue, c.initial);
        EXPECT_FLOAT_EQ(r->fInitUserUINTValue, c.initial);
    }
    // The stored project holds them too, and the source declares them.
    const auto stored = projectOnDisk();
    EXPECT_EQ(stored->getControlCount(), 5);
    EXPECT_NE(headerText().find("m_Var0"), std::string::npos);
}

TEST_F(UserVariableCommandTest, CancelChangesNothingAndAGoneNameStillSynchronisesAndSaves)
{
    addUserVariableRecord(65536, "m_fKept");
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_USERVAR_NAME, "m_fNever");
            dynamic_cast<CButton*>(d.GetDlgItem(IDCANCEL))->Click();
        });
        menu(kCmdAddRemove);
        EXPECT_EQ(driver.dialogsShown(), 1);
    }
    EXPECT_EQ(project->getControlCount(), 1);
    EXPECT_TRUE(view->steps.empty()) << "neither synchronised nor saved";
    EXPECT_TRUE(promptTexts().empty());

    // The name goes from the project while the dialog is open.
    removeVariable("m_fKept", [&] { EXPECT_TRUE(view->removeProjectControlByName("m_fKept")); });
    EXPECT_TRUE(promptTexts().empty()) << "nothing was removed by the command";
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 0", "saved 0"}));
}

TEST_F(UserVariableCommandTest, TheDialogGetsTheUserAndTheControlVariableNames)
{
    project->m_UIControlList.append(codegen_test::control(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, 3, floatData, "Gain",
                                                          "m_fGain"));
    addUserVariableRecord(65540, "m_fUser");
    project->m_UIControlList.append(codegen_test::control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 41, UINTData, "Mode",
                                                          "m_uMode"));
    CDialog::ScopedModalDriver driver([](CDialog& d) {
        auto& dlg = dynamic_cast<CUserVariableDialog&>(d);
        ASSERT_EQ(dlg.m_UserVariableNames.GetSize(), 1);
        EXPECT_EQ(dlg.m_UserVariableNames.GetAt(0), "m_fUser");
        ASSERT_EQ(dlg.m_ControlVariableNames.GetSize(), 2);
        EXPECT_EQ(dlg.m_ControlVariableNames.GetAt(0), "m_fGain");
        EXPECT_EQ(dlg.m_ControlVariableNames.GetAt(1), "m_uMode");
        // A name of either list is refused.
        d.SetDlgItemText(IDC_USERVAR_NAME, "m_uMode");
        dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        EXPECT_TRUE(d.IsWindowVisible());
        dynamic_cast<CButton*>(d.GetDlgItem(IDCANCEL))->Click();
    });
    menu(kCmdAddRemove);
    EXPECT_EQ(driver.dialogsShown(), 1);
}

TEST_F(UserVariableCommandTest, TheProjectFolderGoesToTheDesktopUnchanged)
{
    struct Opened {
        std::string target, verb;
    };
    std::vector<Opened> opened;
    bool accepts = true;
    ShellOpenHandler previous = SetShellOpenHandler([&](const CString& target, const CString& verb) {
        opened.push_back({target.str(), verb.str()});
        return accepts;
    });
    const std::string shown = (folder / "My \"Quoted\" Plug-In's 'Folder' & $(echo no)").string();
    std::filesystem::create_directories(shown);
    project->m_sProjectFolder = shown.c_str();
    menu(kCmdOpenFolder);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].target, shown);
    EXPECT_EQ(opened[0].verb, "open");
    EXPECT_TRUE(promptTexts().empty());

    // The desktop refuses it: the user is told, as for the other folders.
    accepts = false;
    menu(kCmdOpenFolder);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"The desktop could not open this folder:\n\n" + shown}));

    // A folder that is gone is named, not handed over.
    prompts->clear();
    std::filesystem::remove_all(shown);
    menu(kCmdOpenFolder);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"This folder does not exist:\n\n" + shown}));
    SetShellOpenHandler(previous);
}

TEST_F(UserVariableCommandTest, CommandsAreOfferedWithAProjectAndTheVSTExportAlways)
{
    // The VST export has no update handler: it is offered always and only
    // says so without a project. The Audio Units export is not in this build.
    const struct {
        UINT id;
        bool withProject;
        bool withoutProject;
    } commands[] = {{kCmdAddRemove, true, false}, {kCmdOpenFolder, true, false}, {32883, true, true},
                    {32884, true, true}};
    for (const auto& c : commands)
        EXPECT_EQ(commandState(frame, c.id).enabled, c.withProject) << c.id;
    EXPECT_FALSE(enabled(IDC_MAKE_AU));
    EXPECT_FALSE(enabled(IDC_MAKE_VST));
    view->enableProjectButtons();
    EXPECT_TRUE(enabled(IDC_MAKE_AU));
    EXPECT_TRUE(enabled(IDC_MAKE_VST));

    // Without a project no command does anything; the two exports, still
    // offered, say what is missing.
    view->setProject(nullptr);
    project = nullptr;
    for (const auto& c : commands)
        EXPECT_EQ(commandState(frame, c.id).enabled, c.withoutProject) << c.id;
    CDialog::ScopedModalDriver driver([](CDialog& d) { d.EndDialog(IDCANCEL); });
    prompts->clear();
    menu(kCmdAddRemove);
    menu(32883);
    menu(32884);
    EXPECT_EQ(driver.dialogsShown(), 0);
    EXPECT_TRUE(view->steps.empty());
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Open or Create a new Project first!",
                                                       "Open or Create a new Project first!"}));
}

}  // namespace
}  // namespace velkari::test
