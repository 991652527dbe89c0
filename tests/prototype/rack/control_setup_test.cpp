// The per-control set-up of design mode on a real view with a project open
// (its plug-in not loaded) and a faked IDE: the right-click dispatch over
// the rack with its guards, each kind's new record (never anything of the
// control edited before), the store after OK (rename question, record,
// shared list, synchronised source, saved project, in that order), removal,
// the joystick MIDI set-up and the two MIDI-learn feeds.
#include "design_mode_fixture.h"

#include "platform/ui/controls/list_box.h"
#include "prototype/dialogs/alpha_wheel_setup_dialog.h"
#include "prototype/dialogs/assignable_button_dlg.h"
#include "prototype/dialogs/button_props_dialog.h"
#include "prototype/dialogs/combo_props_dialog.h"
#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/led_meter_props_dlg.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/slider_control_props.h"
#include "prototype/rack/new_control_records.h"
#include "resources/dialogs/assignable_button_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"
#include "resources/dialogs/property_grid_items.h"
#include "resources/dialogs/slider_control_props_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;
using velkari::dialogs::recordText;
using velkari::dialogs::setRecordText;

constexpr const char* kRenameQuestion =
    "The variable name has changed. This will change the UI control code information.\n\nDo you want Rezizido to "
    "change all instances of the variable for you? NOTE: This is risky, depending on your variable name. \n\n<Yes> "
    "= change all instances for me\n<No> = I will change them on my own";

class ControlSetupTest : public DesignModeTest {
protected:
    CPoint centreOf(int id)
    {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r.CenterPoint();
    }
    CSliderControlProps* sliderDialog() { return view->getSliderPropsDialog(); }
    bool sliderDialogShown() { return sliderDialog() && sliderDialog()->IsWindowVisible(); }
    std::vector<std::string> promptTexts()
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& r : prompts->prompts())
            texts.push_back(r.text.str());
        return texts;
    }
    // A right click at a point; the titles of the modal dialogs it opened
    // (each cancelled) come back.
    std::vector<std::string> rightClick(CPoint point)
    {
        std::vector<std::string> titles;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            CString title;
            d.GetWindowText(title);
            titles.push_back(title.str());
            d.EndDialog(IDCANCEL);
        });
        view->OnRButtonDown(MK_RBUTTON, point);
        pumpEvents();
        return titles;
    }
    // OK of the open slider dialog (as the user's click).
    void clickSliderOK()
    {
        auto* ok = dynamic_cast<CButton*>(sliderDialog()->GetDlgItem(IDOK));
        ASSERT_NE(ok, nullptr);
        ok->Click();
        pumpEvents();
    }
    void clickSliderButton(int id)
    {
        dynamic_cast<CButton*>(sliderDialog()->GetDlgItem(id))->Click();
        pumpEvents();
    }
};

TEST_F(ControlSetupTest, RightClickDispatchOverTheRackWithItsGuards)
{
    struct Place {
        const char* what;
        CPoint point;
        const char* modalTitle;  // "" for none
        int sliderId;            // the slider dialog's control, -1 for none
    };
    const Place places[] = {
        {"slot 7's trackbar", centreOf(rack::slotSliderId(7)), "", 7},
        {"slot 12's value box", centreOf(rack::slotEditId(12)), "", 12},
        {"bank 2's frame", centreOf(rack::bankFrameId(42)), "Button Properties", -1},
        {"switch 3's frame", centreOf(rack::switchFrameId(47)), "Button Properties", -1},
        {"meter 4's place", centreOf(rack::meterPlaceholderId(53)), "LED Meter Properties", -1},
    };
    struct Condition {
        const char* what;
        std::function<void()> set;
        bool bOpens;
        std::vector<std::string> prompts;
    };
    const Condition conditions[] = {
        {"design mode", [] {}, true, {}},
        {"plug-in loaded", [&] { view->setPlugInLoaded(true); }, false, {}},
        {"no IDE window", [&] { CDesignModeView::s_bIDEWindowOpen = false; }, false,
         {"Compiler is not alive/available yet."}},
    };
    for (const Condition& c : conditions) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(c.what) + ", " + p.what);
            CDesignModeView::s_bIDEWindowOpen = true;
            view->setPlugInLoaded(false);
            if (sliderDialog())
                sliderDialog()->ShowWindow(SW_HIDE);
            prompts->clear();
            c.set();
            const std::vector<std::string> titles = rightClick(p.point);
            const bool bModal = *p.modalTitle != '\0';
            EXPECT_EQ(titles, c.bOpens && bModal ? std::vector<std::string>{p.modalTitle} : std::vector<std::string>{});
            EXPECT_EQ(sliderDialogShown(), c.bOpens && p.sliderId >= 0);
            if (c.bOpens && p.sliderId >= 0) {
                EXPECT_EQ(sliderDialog()->m_nControlId, p.sliderId);
            }
            EXPECT_EQ(promptTexts(), c.prompts);
        }
    }
    // Without a project nothing opens and nothing is said.
    CDesignModeView::s_bIDEWindowOpen = true;
    view->setPlugInLoaded(false);
    sliderDialog()->ShowWindow(SW_HIDE);
    view->setProject(nullptr);
    prompts->clear();
    EXPECT_TRUE(rightClick(centreOf(rack::slotSliderId(7))).empty());
    EXPECT_FALSE(sliderDialogShown());
    EXPECT_TRUE(promptTexts().empty());
    // The openers themselves say why they cannot open.
    EXPECT_FALSE(view->openSliderSetupForSlot(3, false, -1));
    EXPECT_FALSE(view->openMeterSetup(50));
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"Open or Create a new Project first!",
                                                        "Open or Create a new Project first!"}));
    view->openJoystickMIDISetup();
    EXPECT_EQ(prompts->prompts().size(), 2u) << "the joystick's set-up returns silently";
}

TEST_F(ControlSetupTest, ARightClickOnTheShownVectorJoystickOpensItsMIDISetup)
{
    CRect joystick;
    view->m_VectorJoystick.GetWindowRect(&joystick);
    view->ScreenToClient(&joystick);
    // Hidden (another graph pane shows), the joystick is not hit.
    view->showJoystickControls(false);
    EXPECT_TRUE(rightClick(joystick.CenterPoint()).empty());
    EXPECT_EQ(view->getJoystickMIDISetupDialog(), nullptr);

    view->showJoystickControls(true);
    pumpEvents();
    CDesignModeView::s_bIDEWindowOpen = false;
    rightClick(joystick.CenterPoint());
    EXPECT_EQ(promptTexts(), std::vector<std::string>{"Compiler is not alive/available yet."});
    EXPECT_EQ(view->getJoystickMIDISetupDialog(), nullptr);
    CDesignModeView::s_bIDEWindowOpen = true;
    rightClick(joystick.CenterPoint());
    ASSERT_NE(view->getJoystickMIDISetupDialog(), nullptr);
    EXPECT_TRUE(view->getJoystickMIDISetupDialog()->IsWindowVisible());
    EXPECT_FALSE(sliderDialogShown());
}

TEST_F(ControlSetupTest, EachKindsNewRecordStartsFromNothing)
{
    struct Expect {
        const char* what;
        CUICtrl record;
        UINT type, dataType;
        const char *name, *variable, *meterVariable, *list;
        UINT flux0, flux1;
    } cases[] = {
        {"slider", rack::newSliderRecord(7, false, -1), 100, floatData, "Control Name", "m_fMyVariable",
         "m_fMeterValue", "SEL1,SEL2,SEL3", 0, 0},
        {"LCD", rack::newSliderRecord(104, true, 3), 100, floatData, "Control Name", "m_fMyVariable", "m_fMeterValue",
         "SEL1,SEL2,SEL3", 1, 3},
        {"bank", rack::newButtonRecord(43), 102, UINTData, "Control Name", "m_uMyButtonSwitch", "", "", 0, 0},
        {"joystick list", rack::newComboRecord(62, "C"), 104, UINTData, "C", "m_uMyComboVariable", "", "", 0, 0},
        {"meter", rack::newMeterRecord(55), 103, floatData, "Blurb", "m_fMyVariable", "m_fMeterValue", "", 0, 0},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.what);
        const CUICtrl& c = e.record;
        EXPECT_EQ(c.uControlType, e.type);
        EXPECT_EQ(c.uUserDataType, e.dataType);
        EXPECT_EQ(recordText(c.cControlName), e.name);
        EXPECT_EQ(getUnitsPart(c.cControlUnits), "Units");
        EXPECT_EQ(recordText(c.cVariableName), e.variable);
        EXPECT_EQ(recordText(c.cMeterVariableName), e.meterVariable);
        EXPECT_EQ(recordText(c.cEnumeratedList), e.list);
        EXPECT_EQ(c.fUserDisplayDataLoLimit, 0.0f);
        EXPECT_EQ(c.fUserDisplayDataHiLimit, 100.0f);
        EXPECT_EQ(c.fInitUserFloatValue + c.fInitUserIntValue + c.fInitUserDoubleValue + c.fInitUserUINTValue, 0.0f);
        EXPECT_EQ(c.uFluxCapControl[0], e.flux0);
        EXPECT_EQ(c.uFluxCapControl[1], e.flux1);
        EXPECT_FALSE(c.bMIDIControl || c.bLogSlider || c.bExpSlider || c.bUpsideDownMeter || c.bLogMeter ||
                     c.bOwnerControl);
        EXPECT_EQ(c.uMIDIControlCommand, 176u);
        EXPECT_EQ(c.uMIDIControlName, 3u);
        EXPECT_EQ(c.nGUIRow, -1);
    }
    EXPECT_TRUE(cases[4].record.bUseMeter);
    EXPECT_EQ(cases[4].record.uDetectorMode, 2u);
    EXPECT_EQ(cases[4].record.fMeterRelease_ms, 500.0f);
    EXPECT_NE(cases[2].record.uControlTheme[3], 0u) << "the built-in theme's caption colours";
    EXPECT_NE(cases[2].record.uControlTheme[4], 0u);

    // The slider dialog is kept between uses: a new slider after an edited
    // one takes nothing of it.
    CUICtrl edited = slider(3, "Cutoff", "m_fCutoff", doubleData, 20.0f, 20000.0f, 440.0f, "Hz");
    edited.bMIDIControl = true;
    edited.bLogSlider = true;
    edited.uMIDIControlName = 74;
    edited.uControlTheme[7] = 9;
    edited.fFluxCapData[3] = 2.5f;
    project->m_UIControlList.append(edited);
    ASSERT_TRUE(view->openSliderSetupForSlot(3, false, -1));
    EXPECT_TRUE(sliderDialog()->m_bExistingControl);
    EXPECT_STREQ(sliderDialog()->m_UICtrl.cVariableName, "m_fCutoff");
    clickSliderButton(IDCANCEL);
    EXPECT_FALSE(sliderDialogShown());
    ASSERT_TRUE(view->openSliderSetupForSlot(4, false, -1));
    const CUICtrl& fresh = sliderDialog()->m_UICtrl;
    EXPECT_FALSE(sliderDialog()->m_bExistingControl);
    EXPECT_STREQ(fresh.cControlName, "Control Name");
    EXPECT_EQ(fresh.uControlId, 4u);
    EXPECT_FALSE(fresh.bMIDIControl);
    EXPECT_FALSE(fresh.bLogSlider);
    EXPECT_EQ(fresh.uMIDIControlName, 3u);
    EXPECT_EQ(fresh.uControlTheme[7], 0u);
    EXPECT_EQ(fresh.fFluxCapData[3], 0.0f);
    EXPECT_EQ(fresh.uUserDataType, static_cast<UINT>(floatData));
}

TEST_F(ControlSetupTest, OkStoresSynchronisesAndSavesInThatOrder)
{
    ASSERT_TRUE(view->openSliderSetupForSlot(5, false, -1));
    CSliderControlProps& dlg = *sliderDialog();
    dlg.m_UICtrl = slider(5, "Level", "m_fLevel", floatData, -60.0f, 12.0f, -6.0f, "dB");
    clickSliderOK();
    EXPECT_FALSE(sliderDialogShown()) << "the view hides the dialog";
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 1", "saved 1"}));
    ASSERT_NE(project->getControlById(5), nullptr);
    EXPECT_EQ(text(rack::slotNameId(5)), "Level");
    EXPECT_EQ(text(rack::slotEditId(5)), "-6.00 dB");
    EXPECT_NE(headerText().find("\tfloat m_fLevel;"), std::string::npos);
    EXPECT_NE(sourceText().find("m_fLevel"), std::string::npos);
    const auto disk = projectOnDisk();
    ASSERT_NE(disk->getControlById(5), nullptr);
    EXPECT_STREQ(disk->getControlById(5)->cVariableName, "m_fLevel");
    EXPECT_EQ(promptTexts(), std::vector<std::string>{}) << "a new control: no rename question";

    // Cancel changes nothing.
    view->steps.clear();
    ASSERT_TRUE(view->openSliderSetupForSlot(5, false, -1));
    setRecordText(sliderDialog()->m_UICtrl.cControlName, "Changed");
    clickSliderButton(IDCANCEL);
    EXPECT_TRUE(view->steps.empty());
    EXPECT_STREQ(project->getControlById(5)->cControlName, "Level");
}

TEST_F(ControlSetupTest, RenameIsAskedOnlyWhenTheNameChangedAndRenamesWholeIdentifiers)
{
    CUICtrl gain = slider(2, "Gain", "m_fGain", floatData, 0.0f, 1.0f, 0.5f);
    CUICtrl gainDB = slider(3, "GainDB", "m_fGainDB", floatData, -60.0f, 0.0f, 0.0f);
    project->m_UIControlList.append(gain);
    project->m_UIControlList.append(gainDB);
    ASSERT_TRUE(view->synchronizeCode());
    // The user's own code uses both.
    const std::string userCode = "\nfloat userCode() { return m_fGain * m_fGainDB + m_fGain2; } // m_fGain\n";
    codegen_test::writeBytes(folder / "DesignTest.cpp", sourceText() + userCode);

    struct Case {
        const char* what;
        const char* newName;
        int answer;
        bool bAsked;
        const char* expectedUserCode;
    } cases[] = {
        {"unchanged", "m_fGain", 0, false, "m_fGain * m_fGainDB + m_fGain2"},
        {"changed, No", "m_fLevel", IDNO, true, "m_fGain * m_fGainDB + m_fGain2"},
        {"changed back, Yes", "m_fGain", IDYES, true, "m_fGain * m_fGainDB + m_fGain2"},
        {"changed, Yes", "m_fLevel", IDYES, true, "m_fLevel * m_fGainDB + m_fGain2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts->clear();
        if (c.bAsked)
            prompts->queueAnswer(c.answer);
        view->steps.clear();
        ASSERT_TRUE(view->openSliderSetupForSlot(2, false, -1));
        setRecordText(sliderDialog()->m_UICtrl.cVariableName, c.newName);
        clickSliderOK();
        if (c.bAsked) {
            EXPECT_EQ(promptTexts(), std::vector<std::string>{kRenameQuestion});
        } else {
            EXPECT_TRUE(promptTexts().empty());
        }
        EXPECT_NE(sourceText().find(c.expectedUserCode), std::string::npos);
        EXPECT_STREQ(project->getControlById(2)->cVariableName, c.newName);
        EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 2", "saved 2"}));
    }
}

TEST_F(ControlSetupTest, RemoveClearsAndDisablesTheSlotAndStoresTheProject)
{
    project->m_UIControlList.append(slider(6, "Gone", "m_fGone", floatData, 0.0f, 10.0f, 5.0f));
    project->m_UIControlList.append(slider(8, "Kept", "m_fKept", floatData, 0.0f, 10.0f, 5.0f));
    view->loadRackFromProject(project);
    EXPECT_EQ(text(rack::slotNameId(6)), "Gone");
    ASSERT_TRUE(view->openSliderSetupForSlot(6, false, -1));
    clickSliderButton(IDC_REMOVE_CONTROL);
    EXPECT_FALSE(sliderDialogShown());
    EXPECT_EQ(projectIds(), std::vector<UINT>{8});
    EXPECT_EQ(text(rack::slotNameId(6)), "Control 6");
    EXPECT_EQ(text(rack::slotEditId(6)), "");
    EXPECT_EQ(sliderPos(6), 256);
    EXPECT_FALSE(enabled(rack::slotEditId(6)));
    EXPECT_FALSE(enabled(rack::slotSliderId(6)));
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 1", "saved 1"}));
    EXPECT_EQ(projectOnDisk()->getControlById(6), nullptr);
    EXPECT_EQ(headerText().find("m_fGone"), std::string::npos);
}

TEST_F(ControlSetupTest, AnAlteredSharedListIsReplacedInEveryEnumeratedControl)
{
    auto enumControl = [](UINT id, UINT type, UINT dataType, const char* variable) {
        CUICtrl c = codegen_test::control(type, id, dataType, variable, variable);
        codegen_test::setEnumeration(c, "LOW,HIGH");
        c.fUserDisplayDataHiLimit = 1.0f;
        return c;
    };
    project->m_UIControlList.append(enumControl(41, FILTER_CONTROL_RADIO_SWITCH_VARIABLE, UINTData, "m_uBank"));
    project->m_UIControlList.append(enumControl(2, FILTER_CONTROL_CONTINUOUSLY_VARIABLE, UINTData, "m_uSlider"));
    project->m_UIControlList.append(enumControl(70, FILTER_CONTROL_COMBO_VARIABLE, UINTData, "m_uCombo"));
    project->m_UIControlList.append(enumControl(3, FILTER_CONTROL_CONTINUOUSLY_VARIABLE, floatData, "m_fFloat"));

    ASSERT_TRUE(view->openSliderSetupForSlot(2, false, -1));
    ASSERT_EQ(sliderDialog()->m_saEnumLists.GetSize(), 1)
        << "the lists of the UINT controls, once each: " << sliderDialog()->m_saEnumLists.GetAt(0).GetString() << " / "
        << sliderDialog()->m_saEnumLists.GetAt(sliderDialog()->m_saEnumLists.GetSize() - 1).GetString();
    sliderDialog()->SetDlgItemText(IDC_ENUM_LIST_EDIT, "LOW,HIGH,TOP");
    prompts->queueAnswer(IDYES);
    clickSliderOK();
    ASSERT_EQ(prompts->prompts().size(), 1u) << "the shared-list question";
    for (UINT id : {41u, 2u, 70u})
        EXPECT_STREQ(project->getControlById(static_cast<int>(id))->cEnumeratedList, "LOW,HIGH,TOP") << id;
    EXPECT_STREQ(project->getControlById(3)->cEnumeratedList, "LOW,HIGH") << "not an enumerated control";
    EXPECT_STREQ(projectOnDisk()->getControlById(70)->cEnumeratedList, "LOW,HIGH,TOP");
}

TEST_F(ControlSetupTest, ModalKindsStoreTheirRecordsWithTheirExtras)
{
    // A bank through its dialog: the list into the record, the bank labelled.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            auto& b = dynamic_cast<CButtonPropsDialog&>(d);
            EXPECT_FALSE(b.m_bSwitchMode);
            setRecordText(b.m_UICtrl.cControlName, "Filter");
            setRecordText(b.m_UICtrl.cVariableName, "m_uFilter");
            b.SetDlgItemText(IDC_ENUM_LIST_EDIT, "LPF,HPF,BPF");
            dynamic_cast<CButton*>(b.GetDlgItem(IDOK))->Click();
        });
        EXPECT_TRUE(view->openButtonSetup(43));
    }
    ASSERT_NE(project->getControlById(43), nullptr);
    EXPECT_STREQ(project->getControlById(43)->cEnumeratedList, "LPF,HPF,BPF");
    EXPECT_EQ(text(rack::bankLabelId(43)), "Filter");
    EXPECT_EQ(text(rack::kBankIds[2].buttons[1]), "HPF");
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 1", "saved 1"}));

    // Its removal: the captions back to their defaults.
    view->steps.clear();
    {
        CDialog::ScopedModalDriver driver(
            [](CDialog& d) { dynamic_cast<CButton*>(d.GetDlgItem(IDC_REMOVE_CONTROL))->Click(); });
        EXPECT_FALSE(view->openButtonSetup(43));
    }
    EXPECT_EQ(project->getControlById(43), nullptr);
    EXPECT_EQ(text(rack::bankLabelId(43)), "Bank 2");
    EXPECT_EQ(text(rack::kBankIds[2].buttons[1]), "RB 28");
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 0", "saved 0"}));

    // A meter: synchronised, then the meter bank, then saved.
    view->steps.clear();
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            auto& m = dynamic_cast<CLEDMeterPropsDlg&>(d);
            setRecordText(m.m_UICtrl.cMeterVariableName, "m_fOutLevel");
            dynamic_cast<CButton*>(m.GetDlgItem(IDOK))->Click();
        });
        EXPECT_TRUE(view->openMeterSetup(52));
    }
    ASSERT_NE(project->getControlById(52), nullptr);
    EXPECT_EQ(project->getControlById(52)->uControlType, static_cast<UINT>(FILTER_CONTROL_LED_METER));
    EXPECT_NE(headerText().find("m_fOutLevel"), std::string::npos);
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 1", "saved 1"}));

    // A joystick list keeps the name of its label, new or existing.
    for (int round = 0; round < 2; ++round) {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            auto& c = dynamic_cast<CComboPropsDialog&>(d);
            EXPECT_FALSE(c.m_bNameEditable);
            setRecordText(c.m_UICtrl.cVariableName, "m_uVoice");
            c.SetDlgItemText(IDC_ENUM_LIST_EDIT, "SAW,SQUARE");
            dynamic_cast<CButton*>(c.GetDlgItem(IDOK))->Click();
        });
        if (round == 1)
            setRecordText(project->getControlById(61)->cControlName, "Other");
        EXPECT_TRUE(view->openComboSetup(61, "B", true));
        ASSERT_NE(project->getControlById(61), nullptr);
        EXPECT_STREQ(project->getControlById(61)->cControlName, "B");
    }
}

TEST_F(ControlSetupTest, TheAssignableButtonsSetUpStoresCaptionsAndLatchingInTheProject)
{
    CWnd* pFrame = view->GetDlgItem(IDC_ASSIGN_FRAME);
    ASSERT_NE(pFrame, nullptr);
    const auto doubleClickFrame = [&] {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_FRAME, BN_DOUBLECLICKED),
                          reinterpret_cast<LPARAM>(pFrame->m_hWnd));
    };
    // Cancel changes nothing: no store, no source, no save.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            d.SetDlgItemText(IDC_ASSIGNABLE_NAME1, "Never");
            dynamic_cast<CButton*>(d.GetDlgItem(IDCANCEL))->Click();
        });
        doubleClickFrame();
    }
    EXPECT_EQ(project->m_AssignButton1Name, "B1");
    EXPECT_TRUE(view->steps.empty());
    // OK: the project takes the names and flags, the source follows, the
    // rack's buttons show them and the project is saved.
    {
        CDialog::ScopedModalDriver driver([](CDialog& d) {
            auto& dlg = dynamic_cast<CAssignableButtonDlg&>(d);
            EXPECT_EQ(dlg.m_sButton2Name, "B2");
            d.SetDlgItemText(IDC_ASSIGNABLE_NAME1, "Tap");
            d.SetDlgItemText(IDC_ASSIGNABLE_NAME3, "Dump");
            d.CheckDlgButton(IDC_ASSIGNABLE_LATCHING3, BST_CHECKED);
            dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
        });
        doubleClickFrame();
    }
    EXPECT_EQ(project->m_AssignButton1Name, "Tap");
    EXPECT_EQ(project->m_AssignButton2Name, "B2");
    EXPECT_EQ(project->m_AssignButton3Name, "Dump");
    EXPECT_FALSE(project->m_bLatchingAssignButton1);
    EXPECT_TRUE(project->m_bLatchingAssignButton3);
    EXPECT_EQ(text(IDC_ASSIGN_B1), "Tap");
    EXPECT_EQ(text(IDC_ASSIGN_B3), "Dump");
    EXPECT_NE(sourceText().find("m_AssignButton3Name = \"Dump\""), std::string::npos);
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 0", "saved 0"}));
}

TEST_F(ControlSetupTest, JoystickMIDISetupAndTheTwoLearnFeeds)
{
    // The slider dialog learns from the view's MIDI input, shown or hidden.
    ASSERT_TRUE(view->openSliderSetupForSlot(9, false, -1));
    CSliderControlProps& slider = *sliderDialog();
    slider.m_UICtrl.bMIDIControl = true;
    slider.fillGrid();
    clickSliderButton(IDC_SLIDER_LEARN_MIDI);
    ASSERT_TRUE(slider.m_bLearningMIDI);
    // Control change 74 on channel 3 (status 0xB2).
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, 0x007F4AB2, 0);
    EXPECT_EQ(slider.m_UICtrl.uMIDIControlChannel, 2u);
    EXPECT_EQ(slider.m_UICtrl.uMIDIControlCommand, 176u);
    EXPECT_EQ(slider.m_UICtrl.uMIDIControlName, 74u);
    clickSliderButton(IDCANCEL);

    // The joystick's set-up: X learns, OK synchronises and saves, Cancel
    // brings the records back.
    project->m_JS_XCtrl.bMIDIControl = true;
    view->openJoystickMIDISetup();
    CJoystickMIDISetupDlg* pJoystick = view->getJoystickMIDISetupDialog();
    ASSERT_NE(pJoystick, nullptr);
    EXPECT_TRUE(pJoystick->IsWindowVisible());
    EXPECT_EQ(pJoystick->m_pMIDIControlX, &project->m_JS_XCtrl);
    dynamic_cast<CButton*>(pJoystick->GetDlgItem(IDC_JS_LEARN_X))->Click();
    view->SendMessage(CDesignerView::WM_VIEW_MIDI_SHORT_MSG, 0x00401BB5, 0);
    EXPECT_EQ(project->m_JS_XCtrl.uMIDIControlChannel, 5u);
    EXPECT_EQ(project->m_JS_XCtrl.uMIDIControlName, 27u);
    view->steps.clear();
    dynamic_cast<CButton*>(pJoystick->GetDlgItem(IDOK))->Click();
    pumpEvents();
    EXPECT_FALSE(pJoystick->IsWindowVisible());
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 0", "saved 0"}));
    EXPECT_EQ(projectOnDisk()->m_JS_XCtrl.uMIDIControlName, 27u);

    view->openJoystickMIDISetup();
    project->m_JS_YCtrl.uMIDIControlName = 99;
    view->steps.clear();
    dynamic_cast<CButton*>(pJoystick->GetDlgItem(IDCANCEL))->Click();
    pumpEvents();
    EXPECT_EQ(project->m_JS_YCtrl.uMIDIControlName, 17u);
    EXPECT_TRUE(view->steps.empty());
}

TEST_F(ControlSetupTest, OrderChangeSavesAndAMenuGroupRenameReachesEveryControl)
{
    CUICtrl a = slider(100, "A", "m_fA", floatData, 0, 1, 0);
    CUICtrl b = slider(101, "B", "m_fB", floatData, 0, 1, 0);
    packUnitsAndMenuGroup(a, "Hz", "Filter");
    packUnitsAndMenuGroup(b, "dB", "Filter");
    project->m_UIControlList.append(a);
    project->m_UIControlList.append(b);
    view->SendMessage(CDesignerView::WM_VIEW_LCD_ORDER_CHANGED, 1, 0);
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 2", "saved 2"}));

    ASSERT_TRUE(view->openSliderSetupForSlot(100, true, 0));
    sliderDialog()->m_sOldMenuGroup = "Filter";
    sliderDialog()->m_sNewMenuGroup = "Tone";
    view->SendMessage(CDesignerView::WM_VIEW_RENAME_MENU_GROUP, 0, 0);
    for (int id : {100, 101})
        EXPECT_EQ(getMenuGroupPart(project->getControlById(id)->cControlUnits), "Tone");
    EXPECT_EQ(getUnitsPart(project->getControlById(101)->cControlUnits), "dB");
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

class LCDSetupTest : public ControlSetupTest {
protected:
    CAlphaWheelSetupDialog& wheelSetup() { return view->m_AlphaWheelSetupDlg; }
    CUICtrl lcdControl(UINT id, UINT position, const char* name)
    {
        CUICtrl c = slider(id, name, std::string("m_f") + name, floatData, 0.0f, 1.0f, 0.0f);
        c.uFluxCapControl[0] = 1;
        c.uFluxCapControl[1] = position;
        return c;
    }
    std::vector<std::pair<UINT, UINT>> wheel()
    {
        std::vector<std::pair<UINT, UINT>> positions;
        for (int p = 0; const CUICtrl* c = project->getLCDControl(p); ++p)
            positions.emplace_back(c->uControlId, c->uFluxCapControl[1]);
        return positions;
    }
};

TEST_F(LCDSetupTest, TheWheelListOpensBesideTheKnobAndEditsAndRemovesThroughTheSliderDialog)
{
    for (auto [id, position, name] : {std::tuple<UINT, UINT, const char*>{100, 0, "A"}, {101, 1, "B"}, {102, 2, "C"},
                                      {103, 3, "D"}})
        project->m_UIControlList.append(lcdControl(id, position, name));
    frame->ShowWindow(SW_SHOW);
    pumpEvents();

    // A right click inside the LCD's frame: the list beside the wheel knob.
    view->OnRButtonDown(MK_RBUTTON, centreOf(rack::kLCDFrameId));
    pumpEvents();
    ASSERT_TRUE(wheelSetup().IsWindowVisible());
    EXPECT_EQ(wheelSetup().m_pProject, project);
    EXPECT_EQ(wheelSetup().listBox()->GetCount(), 4);
    CRect setup, knob;
    wheelSetup().GetWindowRect(&setup);
    view->m_AlphaWheel.GetWindowRect(&knob);
    EXPECT_EQ(setup.right, knob.left);
    EXPECT_EQ(setup.top, knob.top);

    // "New" (2080 with a free id at the end): the slider dialog for an LCD
    // control, the list hidden; OK stores it on the wheel and shows the list.
    view->SendMessage(CDesignerView::WM_VIEW_EDIT_LCD_CONTROL, 104, 4);
    ASSERT_TRUE(sliderDialogShown());
    EXPECT_FALSE(wheelSetup().IsWindowVisible());
    EXPECT_TRUE(sliderDialog()->m_bAlphaWheelControl);
    EXPECT_FALSE(sliderDialog()->GetDlgItem(IDC_REMOVE_CONTROL)->IsWindowVisible());
    setRecordText(sliderDialog()->m_UICtrl.cControlName, "E");
    setRecordText(sliderDialog()->m_UICtrl.cVariableName, "m_fE");
    clickSliderOK();
    ASSERT_NE(project->getControlById(104), nullptr);
    EXPECT_EQ(project->getControlById(104)->uFluxCapControl[0], 1u);
    EXPECT_EQ(project->getControlById(104)->uFluxCapControl[1], 4u);
    EXPECT_TRUE(wheelSetup().IsWindowVisible());
    EXPECT_EQ(wheelSetup().listBox()->GetCount(), 5);
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 5", "saved 5"}));

    // Cancel of an edit shows the list again and stores nothing.
    view->steps.clear();
    view->SendMessage(CDesignerView::WM_VIEW_EDIT_LCD_CONTROL, 101, 1);
    EXPECT_FALSE(wheelSetup().IsWindowVisible());
    clickSliderButton(IDCANCEL);
    EXPECT_TRUE(wheelSetup().IsWindowVisible());
    EXPECT_TRUE(view->steps.empty());

    // "Remove" of the control at position 2: the wheel renumbered without a gap.
    view->SendMessage(CDesignerView::WM_VIEW_REMOVE_LCD_CONTROL, 102, 2);
    EXPECT_EQ(project->getControlById(104), nullptr) << "the ids close up too";
    EXPECT_EQ(wheel(), (std::vector<std::pair<UINT, UINT>>{{100, 0}, {101, 1}, {102, 2}, {103, 3}}));
    EXPECT_STREQ(project->getLCDControl(2)->cControlName, "D");
    EXPECT_EQ(wheelSetup().listBox()->GetCount(), 4);
    EXPECT_FALSE(sliderDialogShown());
    EXPECT_EQ(view->steps, (std::vector<std::string>{"synchronised 4", "saved 4"}));
}

TEST_F(LCDSetupTest, WithoutAnIDEWindowTheWheelListStillOpensButItsEditsDoNot)
{
    CDesignModeView::s_bIDEWindowOpen = false;
    EXPECT_TRUE(view->openAlphaWheelSetup());
    EXPECT_TRUE(wheelSetup().IsWindowVisible());
    EXPECT_FALSE(view->removeAlphaWheelControl(100));
    EXPECT_EQ(promptTexts(), std::vector<std::string>{"Compiler is not alive/available yet."});
    view->setProject(nullptr);
    prompts->clear();
    EXPECT_FALSE(view->openAlphaWheelSetup());
    EXPECT_EQ(promptTexts(), std::vector<std::string>{"Open or Create a new Project first!"});
}

}  // namespace
}  // namespace velkari::test
