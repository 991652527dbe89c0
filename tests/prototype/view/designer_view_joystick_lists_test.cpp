// The vector joystick's assignment lists A-D on the prototype view: in run
// mode they offer the plug-in's enumerated items (blanks for underscores)
// and a choice writes the index into the plug-in's UINT variable and tells
// the plug-in; no selection writes nothing; in design mode a setup item
// opens the combo set-up for the list's control and label, after which the
// lists refill; the rack's combo boxes CMBO1-CMBO4 stay empty.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "recording_midi_plugin.h"
#include "test_environment.h"

#include "audio/host/user_dsp_filter.h"
#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/combo_props_dialog.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/rack/rack_ids.h"

#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {

// The view of these tests: the project's IDE counts as running.
class CListsTestView : public CTestDesignerView {
    DECLARE_DYNCREATE(CListsTestView)
public:
    bool isIDEWindowOpen(const CString&) override { return true; }
};
IMPLEMENT_DYNCREATE(CListsTestView, CTestDesignerView)

namespace {

using Texts = std::vector<std::string>;

class DesignerViewJoystickListsTest : public ProgramTest<CListsTestView> {
protected:
    DesignerViewJoystickListsTest()
        : ProgramTest(RUNTIME_CLASS(CListsTestView), RUNTIME_CLASS(CQuovinDoc), {1560, 800})
    {
    }
    void SetUp() override
    {
        CTestDesignerView::s_bHasProject = false;
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        frame->ShowWindow(SW_SHOW);
        pumpEvents();
    }
    void TearDown() override
    {
        if (view && view->getModule() == &module)
            view->forgetModule();
        CTestDesignerView::s_bHasProject = false;
        ProgramTest::TearDown();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    // A plug-in with list B (61) as "LOW_PASS,HIGH_PASS" and list D (63)
    // as "ONE,TWO,THREE" (starting on THREE) on UINT variables; A and C
    // have no control.
    CRecordingMIDIPlugIn* attachPlugIn()
    {
        auto* plugIn = new CRecordingMIDIPlugIn;
        auto list = [&](UINT id, const char* items, UINT* pVariable, float fInit) {
            CUICtrl c;
            c.uControlType = FILTER_CONTROL_COMBO_VARIABLE;
            c.uControlId = id;
            c.uUserDataType = UINTData;
            c.m_pUserCookedUINTData = pVariable;
            c.fInitUserUINTValue = fInit;
            c.cEnumeratedList = const_cast<char*>(items);
            c.cControlName = const_cast<char*>("List");
            plugIn->m_UIControlList.append(c);
        };
        list(61, "LOW_PASS,HIGH_PASS", &m_uFilter, 0.0f);
        list(63, "ONE,TWO,THREE", &m_uCount, 2.0f);
        module.setPlugIn(plugIn);
        module.createControls();
        view->attachModule(&module);
        return plugIn;
    }
    CDropButton* dropList(int n) { return view->getJoystickDropList(n); }
    Texts dropItems(int n)
    {
        Texts out;
        CDropList* list = dropList(n)->getDropList();
        for (int i = 0; i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            out.emplace_back(text.GetString());
        }
        return out;
    }
    CComboBox* combo(int id) { return dynamic_cast<CComboBox*>(view->GetDlgItem(id)); }
    Texts comboItems(int id)
    {
        Texts out;
        for (int i = 0; i < combo(id)->GetCount(); ++i) {
            CString text;
            combo(id)->GetLBText(i, text);
            out.emplace_back(text.GetString());
        }
        return out;
    }
    // A choice in a drop list's popup, as the popup hands it to its button.
    void chooseInDropList(int n, int index)
    {
        dropList(n)->getDropList()->SetCurSel(index);
        dropList(n)->getDropList()->setCurrentIndex(index);
        dropList(n)->SendMessage(WM_DROPLIST_CHOICE, static_cast<WPARAM>(index), 0);
        pumpEvents();
    }
    void chooseInCombo(int id, int index)
    {
        combo(id)->SetCurSel(index);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo(id)->GetSafeHwnd()));
    }
    CString caption(int n)
    {
        CString text;
        dropList(n)->GetWindowText(text);
        return text;
    }

    CUserDSPFilter module;
    UINT m_uFilter = 0;
    UINT m_uCount = 0;
};

TEST_F(DesignerViewJoystickListsTest, RunModeListsOfferThePlugInsItemsAndAChoiceWritesTheIndexAndNotifies)
{
    CRecordingMIDIPlugIn* plugIn = attachPlugIn();
    const int comboB = rack::kJoystickListComboIds[1];
    EXPECT_EQ(dropItems(1), (Texts{"LOW PASS", "HIGH PASS"}));
    EXPECT_EQ(caption(1), CString("LOW PASS"));
    EXPECT_EQ(dropItems(3), (Texts{"ONE", "TWO", "THREE"}));
    EXPECT_EQ(caption(3), CString("THREE")) << "the variable's value chosen";
    EXPECT_TRUE(dropItems(0).empty()) << "no control 60";
    EXPECT_EQ(comboItems(comboB), (Texts{"LOW PASS", "HIGH PASS"}));
    EXPECT_EQ(combo(rack::kJoystickListComboIds[3])->GetCurSel(), 2);
    EXPECT_EQ(combo(rack::kJoystickListComboIds[0])->GetCount(), 0);
    for (int id : rack::kComboBoxIds)
        EXPECT_EQ(combo(id)->GetCount(), 0) << "CMBO " << id;

    plugIn->m_changedControls.clear();
    chooseInDropList(1, 1);
    EXPECT_EQ(m_uFilter, 1u);
    EXPECT_EQ(plugIn->m_changedControls, (std::vector<int>{61}));
    EXPECT_EQ(caption(1), CString("HIGH PASS")) << "the caption follows the choice";

    chooseInCombo(rack::kJoystickListComboIds[3], 0);
    EXPECT_EQ(m_uCount, 0u);
    EXPECT_EQ(plugIn->m_changedControls, (std::vector<int>{61, 63}));

    // No selection writes nothing (not 0xFFFFFFFF) and tells nobody.
    chooseInCombo(comboB, -1);
    dropList(3)->getDropList()->SetCurSel(-1);
    EXPECT_FALSE(view->onJoystickDropListChoice(rack::kJoystickDropListIds[3]));
    EXPECT_EQ(m_uFilter, 1u);
    EXPECT_EQ(m_uCount, 0u);
    EXPECT_EQ(plugIn->m_changedControls, (std::vector<int>{61, 63}));

    // The "Joystick" pane with the puck moved and the lists filled.
    QTest::mouseClick(view->m_GraphButtons[3].widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_TRUE(dropList(1)->IsWindowVisible());
    view->m_VectorJoystick.m_ptPuck.Offset(-15, -20);
    view->m_VectorJoystick.updateMix();
    view->updateJoystickMixText();
    view->m_VectorJoystick.Invalidate(FALSE);
    const std::string picture = screenshotFile("prototype_joystick_pane.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(frame, picture.c_str()));
    // Another pane hides the lists again.
    QTest::mouseClick(view->m_GraphButtons[0].widget(), Qt::LeftButton);
    pumpEvents();
    EXPECT_FALSE(dropList(1)->IsWindowVisible());
}

TEST_F(DesignerViewJoystickListsTest, DesignModeSetupItemsOpenTheComboSetupAndTheListsRefill)
{
    const std::filesystem::path folder = std::filesystem::path(testRoot()) / "ListsProject";
    std::filesystem::create_directories(folder);
    auto* project = new CDSPProject;
    project->m_sProjectName = "ListsProject";
    project->m_sProjectFolder = folder.string().c_str();
    project->m_sProjectFile = (folder / "ListsProject.prj").string().c_str();
    CUICtrl c;
    c.uControlType = FILTER_CONTROL_COMBO_VARIABLE;
    c.uControlId = 62;
    c.uUserDataType = UINTData;
    velkari::dialogs::ownRecordTexts(c);
    velkari::dialogs::setRecordText(c.cEnumeratedList, "SAW,SQUARE_WAVE");
    velkari::dialogs::setRecordText(c.cVariableName, "m_uShape");
    project->m_UIControlList.append(c);
    CTestDesignerView::s_bHasProject = true;
    view->setProject(project);
    view->fillJoystickAssignLists();

    EXPECT_EQ(dropItems(2), (Texts{"Select to Setup", "SAW", "SQUARE WAVE"}));
    EXPECT_EQ(dropItems(0), (Texts{"Select to Setup"}));
    EXPECT_EQ(comboItems(rack::kJoystickListComboIds[2]), (Texts{"Click to Setup", "SAW", "SQUARE WAVE"}));
    EXPECT_EQ(combo(rack::kJoystickListComboIds[2])->GetCurSel(), 0);

    // Any other item does nothing.
    int opened = 0;
    {
        CDialog::ScopedModalDriver driver([&](CDialog&) { ++opened; });
        chooseInDropList(2, 1);
        EXPECT_EQ(opened, 0);
    }
    // The setup item of list C: the combo set-up for control 62, named "C".
    UINT shownId = 0;
    CString shownName;
    bool bNameEditable = true;
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto* dlg = dynamic_cast<CComboPropsDialog*>(&d);
            ASSERT_NE(dlg, nullptr);
            ++opened;
            shownId = dlg->m_UICtrl.uControlId;
            shownName = dlg->m_UICtrl.cControlName;
            bNameEditable = dlg->m_bNameEditable;
            velkari::dialogs::setRecordText(dlg->m_UICtrl.cEnumeratedList, "SINE,TRI");
            dlg->EndDialog(IDOK);
        });
        chooseInDropList(2, 0);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shownId, 62u);
    EXPECT_EQ(shownName, CString("C"));
    EXPECT_FALSE(bNameEditable);
    EXPECT_EQ(CString(project->getControlById(62)->cEnumeratedList), CString("SINE,TRI"));
    EXPECT_TRUE(std::filesystem::exists(folder / "ListsProject.prj")) << "the project was saved";
    EXPECT_EQ(dropItems(2), (Texts{"Select to Setup", "SINE", "TRI"})) << "the lists refill";

    // The combo's setup item opens the set-up of a new control for list A.
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            auto* dlg = dynamic_cast<CComboPropsDialog*>(&d);
            ASSERT_NE(dlg, nullptr);
            shownId = dlg->m_UICtrl.uControlId;
            shownName = dlg->m_UICtrl.cControlName;
            dlg->EndDialog(IDCANCEL);
        });
        chooseInCombo(rack::kJoystickListComboIds[0], 0);
    }
    EXPECT_EQ(shownId, 60u);
    EXPECT_EQ(shownName, CString("A"));
    EXPECT_EQ(project->getControlById(60), nullptr) << "Cancel adds nothing";
}

}  // namespace
}  // namespace velkari::test
