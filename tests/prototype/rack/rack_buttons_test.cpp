// The rack's radio banks, switches and assignable buttons on a real view:
// a click writes the plug-in's variable and notifies the plug-in once; a
// built-in module's bank goes through its binding; B1-B3 captions and
// latching; the routing buttons' disabling; the slot labels' style and
// visibility; the set-up without a project.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "controls/rack_binding_radio.h"
#include "modules/module_controls.h"
#include "platform/prompt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/win_app.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"

#include "../../platform/ui/ui_test_support.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace velkari::test {

// A plug-in with a UINT variable behind each bank (41-44) and switch
// (45-48); it records every control change it is told of.
class ButtonsPlugIn : public CPlugIn {
public:
    // missing: control ids the plug-in does not have.
    explicit ButtonsPlugIn(std::initializer_list<int> missing = {})
    {
        m_PlugInName = const_cast<char*>("Buttons");
        for (int i = 0; i < 8; ++i) {
            if (std::find(missing.begin(), missing.end(), 41 + i) != missing.end())
                continue;
            CUICtrl control;
            control.uControlType = FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
            control.uControlId = static_cast<UINT>(41 + i);
            control.uUserDataType = 3;
            control.fUserDisplayDataLoLimit = 0.0f;
            control.fUserDisplayDataHiLimit = i < 4 ? 7.0f : 1.0f;
            control.m_pUserCookedUINTData = i < 4 ? &uBank[i] : &uSwitch[i - 4];
            control.cControlName = const_cast<char*>(i < 4 ? "Bank" : "Switch");
            control.cEnumeratedList = const_cast<char*>(i < 4 ? "A,B,C,D,E,F,G,H" : "OFF,ON");
            m_UIControlList.append(control);
        }
        m_AssignButton1Name = const_cast<char*>("Tap");
        m_AssignButton2Name = const_cast<char*>("Reset");
        m_AssignButton3Name = const_cast<char*>("Dump");
        m_bLatchingAssignButton1 = true;
        m_bLatchingAssignButton2 = false;
        m_bLatchingAssignButton3 = true;
    }
    bool userInterfaceChange(int nControlId) override
    {
        changes.push_back(nControlId);
        return true;
    }

    UINT uBank[4] = {};
    UINT uSwitch[4] = {};
    std::vector<int> changes;
};

// A built-in module with one radio control: three choices coded 10, 20, 30.
class ChoiceModule : public CDSPFilter {
public:
    ChoiceModule()
    {
        m_Controls.AddTail(module_controls::makeRadioBank(this, 7, {{"LOW", 10}, {"MID", 20}, {"HIGH", 30}}, "Range",
                                                          &uChoice));
    }
    UINT uChoice = 10;
};


namespace {

CString windowText(const CWnd* w)
{
    CString text;
    if (w)
        w->GetWindowText(text);
    return text;
}

class RackButtonsTest : public ProgramTest<> {
protected:
    RackButtonsTest() : ProgramTest(RUNTIME_CLASS(CDesignerView), RUNTIME_CLASS(CQuovinDoc), {1260, 800, true}) {}
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        prompts->clear();  // the start-up's word on the missing sound card
        plugIn = std::make_unique<ButtonsPlugIn>();
        module = std::make_unique<CUserDSPFilter>();
        module->setPlugIn(plugIn.get());
        ASSERT_TRUE(module->createControls());
    }
    void attachPlugIn()
    {
        view->attachModule(module.get());
        pumpEvents();
        plugIn->changes.clear();
    }
    // A real left click in the middle of a control, then every message it posted.
    void click(int nID)
    {
        CWnd* pControl = view->GetDlgItem(nID);
        ASSERT_NE(pControl, nullptr) << nID;
        QTest::mouseClick(pControl->widget(), Qt::LeftButton);
        pumpEvents();
    }
    // The click notification alone, as a button the rack hid would send it.
    void clickNotification(int nID)
    {
        CWnd* pControl = view->GetDlgItem(nID);
        ASSERT_NE(pControl, nullptr) << nID;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(pControl->m_hWnd));
    }
    CxSkinButton& skinButton(int nID) { return *static_cast<CxSkinButton*>(view->GetDlgItem(nID)); }

    std::unique_ptr<ButtonsPlugIn> plugIn;
    std::unique_ptr<CUserDSPFilter> module;
};

TEST_F(RackButtonsTest, ABankClickWritesTheButtonsNumberIntoThePlugInAndNotifiesOnce)
{
    attachPlugIn();
    struct Case {
        const char* name;
        int button;
        int control;
        UINT value;
    };
    const Case cases[] = {{"RB11", 1071, 41, 0}, {"RB48", 1120, 44, 7}, {"RB31", 2085, 43, 0},
                          {"RB23", 1079, 42, 2}, {"RB35", 1113, 43, 4}, {"RB18", 1103, 41, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UINT& variable = plugIn->uBank[c.control - 41];
        variable = 5;
        plugIn->changes.clear();
        click(c.button);
        EXPECT_EQ(variable, c.value);
        EXPECT_EQ(plugIn->changes, std::vector<int>{c.control});
        EXPECT_TRUE(skinButton(c.button).isChecked());
    }
    // The other banks' variables hold what the last click in them wrote.
    EXPECT_EQ(plugIn->uBank[0], 7u);
    EXPECT_EQ(plugIn->uBank[1], 2u);
}

TEST_F(RackButtonsTest, ASwitchWritesItsOnStateAndNotifiesOncePerClick)
{
    attachPlugIn();
    struct Case {
        int button;
        int control;
    };
    for (const Case& c : {Case{1794, 45}, Case{1797, 48}}) {
        SCOPED_TRACE(c.button);
        UINT& variable = plugIn->uSwitch[c.control - 45];
        plugIn->changes.clear();
        ASSERT_FALSE(skinButton(c.button).m_bToggleOn);
        click(c.button);
        EXPECT_TRUE(skinButton(c.button).m_bToggleOn);
        EXPECT_EQ(variable, 1u);
        EXPECT_EQ(plugIn->changes, std::vector<int>{c.control});
        click(c.button);
        EXPECT_FALSE(skinButton(c.button).m_bToggleOn);
        EXPECT_EQ(variable, 0u);
        EXPECT_EQ(plugIn->changes, (std::vector<int>{c.control, c.control}));
    }
}

TEST_F(RackButtonsTest, OnThePlugInsGUIUpdateRequestBanksAndSwitchesShowItsVariables)
{
    attachPlugIn();
    click(1078);  // bank 2 on its second button
    click(1797);  // SW 4 on
    ASSERT_TRUE(skinButton(1078).isChecked());
    ASSERT_TRUE(skinButton(1797).m_bToggleOn);
    // The plug-in changes its variables itself.
    plugIn->uBank[0] = 3;
    plugIn->uBank[1] = 9;  // no ninth button: the bank stays as it is
    plugIn->uBank[2] = 0;
    plugIn->uBank[3] = 7;
    plugIn->uSwitch[0] = 1;
    plugIn->uSwitch[3] = 0;
    auto tick = [&] { view->SendMessage(WM_TIMER, CDesignerView::kDisplayTimer, 0); };
    tick();  // no request yet: nothing follows
    EXPECT_FALSE(skinButton(1076).isChecked());
    EXPECT_TRUE(skinButton(1797).m_bToggleOn);

    plugIn->changes.clear();
    plugIn->sendUpdateGUI();
    tick();
    struct Case {
        int bank;
        int checked;  // the one checked button of the bank
    };
    for (const Case& c : {Case{0, 1076}, Case{1, 1078}, Case{2, 2085}, Case{3, 1120}}) {
        for (int id : velkari::rack::kBankIds[c.bank].buttons)
            EXPECT_EQ(skinButton(id).isChecked(), id == c.checked) << "bank " << c.bank + 1 << " button " << id;
    }
    EXPECT_TRUE(skinButton(1794).m_bToggleOn);
    EXPECT_FALSE(skinButton(1795).m_bToggleOn);
    EXPECT_FALSE(skinButton(1797).m_bToggleOn);
    // Showing the plug-in's own values tells it nothing.
    EXPECT_TRUE(plugIn->changes.empty());
}

// The face a button shows now, a few pixels in from its left edge (clear of its caption).
QRgb faceOf(CWnd* pButton)
{
    pumpEvents();
    const QImage image = pButton->widget()->grab().toImage();
    return image.pixel(4, image.height() / 2);
}

// The lit face of a selected button is warm (amber), the others grey.
bool isLit(QRgb face) { return qRed(face) - qBlue(face) > 60; }

TEST_F(RackButtonsTest, TheSelectedButtonOfABankShowsItAfterAClickAndAfterThePlugInsValue)
{
    attachPlugIn();
    const velkari::rack::BankIds& bank = velkari::rack::kBankIds[1];
    auto litButtons = [&] {
        std::vector<int> lit;
        for (int id : bank.buttons)
            if (isLit(faceOf(view->GetDlgItem(id))))
                lit.push_back(id);
        return lit;
    };
    EXPECT_EQ(litButtons(), std::vector<int>{bank.buttons[0]}) << "the first choice at the start";

    click(bank.buttons[2]);
    EXPECT_EQ(plugIn->uBank[1], 2u);
    EXPECT_EQ(litButtons(), std::vector<int>{bank.buttons[2]}) << "after a click";

    // The plug-in sets its variable and tells the view which control changed.
    plugIn->uBank[1] = 5;
    view->SendMessage(CDesignerView::WM_PLUGIN_SLIDER_UPDATE, 0, 42);
    EXPECT_EQ(litButtons(), std::vector<int>{bank.buttons[5]}) << "after the plug-in's value";
    EXPECT_TRUE(skinButton(bank.buttons[5]).isChecked());
    EXPECT_TRUE(plugIn->changes.size() == 1u) << "showing the plug-in's value tells it nothing";

    // Its GUI-update request shows a new value the same way.
    plugIn->uBank[1] = 7;
    plugIn->sendUpdateGUI();
    view->SendMessage(WM_TIMER, CDesignerView::kDisplayTimer, 0);
    EXPECT_EQ(litButtons(), std::vector<int>{bank.buttons[7]});

    // A switch shows its on state the same way, after a click and after a value.
    CWnd* sw = view->GetDlgItem(1796);
    EXPECT_FALSE(isLit(faceOf(sw)));
    click(1796);
    EXPECT_TRUE(isLit(faceOf(sw)));
    plugIn->uSwitch[2] = 0;
    view->SendMessage(CDesignerView::WM_PLUGIN_SLIDER_UPDATE, 0, 47);
    EXPECT_FALSE(skinButton(1796).m_bToggleOn);
    EXPECT_FALSE(isLit(faceOf(sw)));
}

TEST_F(RackButtonsTest, ABuiltInModulesBankShowsItsChoiceLit)
{
    ChoiceModule builtIn;
    view->attachModule(&builtIn);
    pumpEvents();
    const velkari::rack::BankIds& bank = velkari::rack::kBankIds[0];
    // LOW, MID, HIGH, then the title: LOW (10) is the module's choice.
    EXPECT_TRUE(isLit(faceOf(view->GetDlgItem(bank.buttons[0]))));
    EXPECT_FALSE(isLit(faceOf(view->GetDlgItem(bank.buttons[1]))));
    click(bank.buttons[2]);
    EXPECT_EQ(builtIn.uChoice, 30u);
    EXPECT_FALSE(isLit(faceOf(view->GetDlgItem(bank.buttons[0]))));
    EXPECT_TRUE(isLit(faceOf(view->GetDlgItem(bank.buttons[2]))));
    view->forgetModule();
}

TEST_F(RackButtonsTest, AssignableButtonsAndTheTrackPadLabelSendTheirEvents)
{
    attachPlugIn();
    view->setupAssignableButtons(false);
    // Only the events, no variable: 50, 51, 52; the "Track Pad" label is B2's event.
    click(IDC_ASSIGN_B1);
    click(IDC_ASSIGN_B2);
    click(IDC_ASSIGN_B3);
    click(IDC_TRACK_PAD_LABEL);
    EXPECT_EQ(plugIn->changes, (std::vector<int>{50, 51, 52, 51}));
    EXPECT_EQ(plugIn->uBank[0], 0u);
}

TEST_F(RackButtonsTest, AssignableButtonsTakeThePlugInsCaptionsAndLatching)
{
    attachPlugIn();  // the rack build takes them from the plug-in
    const char* captions[3] = {"Tap", "Reset", "Dump"};
    const bool latching[3] = {true, false, true};
    const int ids[3] = {IDC_ASSIGN_B1, IDC_ASSIGN_B2, IDC_ASSIGN_B3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windowText(view->GetDlgItem(ids[i])), captions[i]) << i;
        EXPECT_EQ(skinButton(ids[i]).m_bToggle, latching[i]) << i;
    }
    // A latching button stays down until it is clicked again; each click is one event.
    click(IDC_ASSIGN_B1);
    EXPECT_TRUE(skinButton(IDC_ASSIGN_B1).m_bToggleOn);
    click(IDC_ASSIGN_B1);
    EXPECT_FALSE(skinButton(IDC_ASSIGN_B1).m_bToggleOn);
    click(IDC_ASSIGN_B2);
    EXPECT_FALSE(skinButton(IDC_ASSIGN_B2).m_bToggleOn);
    EXPECT_EQ(plugIn->changes, (std::vector<int>{50, 50, 51}));

    // A plug-in without names keeps the default captions; the view's release resets them.
    plugIn->m_AssignButton2Name = nullptr;
    plugIn->m_bLatchingAssignButton1 = false;
    view->setupAssignableButtons(false);
    EXPECT_EQ(windowText(view->GetDlgItem(IDC_ASSIGN_B2)), "B2");
    EXPECT_FALSE(skinButton(IDC_ASSIGN_B1).m_bToggle);
    view->resetAssignableButtonLabels();
    for (int i = 0; i < 3; ++i) {
        CString expected;
        expected.Format("B%d", i + 1);
        EXPECT_EQ(windowText(view->GetDlgItem(ids[i])), expected) << i;
    }
}

TEST_F(RackButtonsTest, WithoutAPlugInClicksDoNothing)
{
    // No module at all.
    for (int id : {1071, 1120, 1794, IDC_ASSIGN_B1, IDC_TRACK_PAD_LABEL})
        click(id);
    EXPECT_TRUE(plugIn->changes.empty());
    // The captions stay when there is nothing to take them from.
    view->setupAssignableButtons(false);
    EXPECT_EQ(windowText(view->GetDlgItem(IDC_ASSIGN_B1)), "B1");

    // A plug-in without bank 2's and SW 2's controls.
    ButtonsPlugIn partial({42, 46});
    CUserDSPFilter partialModule;
    partialModule.setPlugIn(&partial);
    ASSERT_TRUE(partialModule.createControls());
    view->attachModule(&partialModule);
    pumpEvents();
    partial.changes.clear();
    partial.uBank[1] = 5;
    clickNotification(1078);  // RB22
    clickNotification(1795);  // SW 2
    EXPECT_EQ(partial.uBank[1], 5u);
    EXPECT_EQ(partial.uSwitch[1], 0u);
    EXPECT_TRUE(partial.changes.empty());
    // Its other controls still work.
    click(1074);  // RB12
    EXPECT_EQ(partial.uBank[0], 1u);
    EXPECT_EQ(partial.changes, std::vector<int>{41});
    view->forgetModule();
}

TEST_F(RackButtonsTest, ABuiltInModulesBankGoesThroughItsBindingAndAnUnboundBankDoesNothing)
{
    ChoiceModule builtIn;
    view->attachModule(&builtIn);  // the rack binds bank 1 to the module's radio control
    pumpEvents();
    const int* bank1 = velkari::rack::kBankIds[0].buttons;
    ASSERT_EQ(windowText(view->GetDlgItem(bank1[1])), "MID");

    click(bank1[1]);
    EXPECT_EQ(builtIn.uChoice, 20u);
    click(bank1[2]);
    EXPECT_EQ(builtIn.uChoice, 30u);
    // Banks 2-4 have no binding: their buttons are hidden, and a click that
    // still reaches the view changes nothing.
    for (int bank = 1; bank < 4; ++bank) {
        const int id = velkari::rack::kBankIds[bank].buttons[bank];
        EXPECT_FALSE(view->GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
        clickNotification(id);
    }
    EXPECT_EQ(builtIn.uChoice, 30u);
    // A switch has no fallback.
    clickNotification(1796);
    EXPECT_EQ(builtIn.uChoice, 30u);
    view->forgetModule();
}

TEST_F(RackButtonsTest, DisablingTheRoutingButtonsLeavesOneToOneAndOneToTwo)
{
    view->disableRoutingButtons();
    for (int id : {IDC_ROUTE_INSERT, IDC_ROUTE_AUX, IDC_ROUTE_2_2})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    for (int id : {IDC_ROUTE_1_1, IDC_ROUTE_1_2})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
}

TEST_F(RackButtonsTest, SlotLabelStyleIsSwappedOnlyWhenItChanges)
{
    const DWORD before = view->getSlotLabelStyle();
    const DWORD after = SS_RIGHT;
    ASSERT_NE(before, after);
    view->setSlotLabelStyle(after);
    EXPECT_EQ(view->getSlotLabelStyle(), after);
    for (UINT slot : {0u, 17u, 39u}) {
        const DWORD style = view->GetDlgItem(view->slotLabelId(slot))->GetStyle();
        EXPECT_EQ(style & after, after) << slot;
        EXPECT_EQ(style & (before & ~after), 0u) << slot;
    }
    // The same style again touches nothing: a label changed meanwhile keeps its bits.
    CWnd* label = view->GetDlgItem(view->slotLabelId(3));
    label->ModifyStyle(0, SS_CENTER);
    view->setSlotLabelStyle(after);
    EXPECT_EQ(label->GetStyle() & SS_CENTER, static_cast<DWORD>(SS_CENTER));
}

TEST_F(RackButtonsTest, SlotLabelsShowOnlyWithAVisibleSliderWhenAskedTo)
{
    for (UINT slot = 0; slot < 40; ++slot)
        view->GetDlgItem(view->slotSliderId(slot))->ShowWindow(slot == 0 || slot == 2 ? SW_SHOW : SW_HIDE);
    auto labelShown = [&](UINT slot) { return (view->GetDlgItem(view->slotLabelId(slot))->GetStyle() & WS_VISIBLE) != 0; };

    view->showSlotLabels(SW_SHOW, true);
    EXPECT_TRUE(labelShown(0));
    EXPECT_FALSE(labelShown(1));
    EXPECT_TRUE(labelShown(2));
    EXPECT_FALSE(labelShown(39));

    view->showSlotLabels(SW_SHOW, false);
    for (UINT slot : {0u, 1u, 2u, 39u})
        EXPECT_TRUE(labelShown(slot)) << slot;
    view->showSlotLabels(SW_HIDE, true);
    for (UINT slot : {0u, 1u, 2u, 39u})
        EXPECT_FALSE(labelShown(slot)) << slot;
}

TEST_F(RackButtonsTest, TheSetUpWithoutAProjectAsksForOneFirst)
{
    attachPlugIn();
    // A single click on the frame does nothing; a double click opens the set-up.
    CWnd* pFrame = view->GetDlgItem(IDC_ASSIGN_FRAME);
    ASSERT_NE(pFrame, nullptr);
    const CString caption = windowText(view->GetDlgItem(IDC_ASSIGN_B1));  // the plug-in's, from the rack build
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_FRAME, BN_CLICKED), reinterpret_cast<LPARAM>(pFrame->m_hWnd));
    EXPECT_TRUE(prompts->prompts().empty());
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ASSIGN_FRAME, BN_DOUBLECLICKED),
                      reinterpret_cast<LPARAM>(pFrame->m_hWnd));
    ASSERT_EQ(prompts->prompts().size(), 1u);
    EXPECT_EQ(prompts->prompts()[0].text, "Open or Create a new Project first!");
    // Nothing changed on the buttons.
    EXPECT_EQ(windowText(view->GetDlgItem(IDC_ASSIGN_B1)), caption);
    EXPECT_TRUE(plugIn->changes.empty());
}

}  // namespace
}  // namespace velkari::test
