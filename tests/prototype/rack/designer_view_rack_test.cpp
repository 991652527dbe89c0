// The rack on a real prototype view: building it from a module's controls
// (slots, plug-in banks and switches, a built-in module's bank), the hit
// tests, and the reset when the plug-in goes; with a picture of the rack
// with the test gain plug-in loaded.
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#include "designer_view_fixture.h"
#include "../../audio/plugins/test_plugin_controls.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;

// A plug-in whose control list the test writes.
class CRackTestPlugIn : public CPlugIn {
public:
    CRackTestPlugIn() { m_PlugInName = const_cast<char*>("RackTest"); }
    // A continuous float control 0..10 starting at 2.5.
    void addSlider(UINT id, const char* name, const char* units)
    {
        m_fValues.push_back(0.0f);
        CUICtrl c = velkari_test_plugin::floatSlider(id, name, nullptr, &m_fValues.back(), 0.0f, 10.0f, 2.5f);
        c.cControlUnits = const_cast<char*>(units);
        m_UIControlList.append(c);
    }
    void addRadio(UINT id, const char* name, const char* list, UINT value)
    {
        m_uValues.push_back(0);
        CUICtrl c;
        c.uControlType = FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
        c.uControlId = id;
        c.fUserDisplayDataHiLimit = 7.0f;
        c.uUserDataType = UINTData;
        c.fInitUserUINTValue = static_cast<float>(value);
        c.m_pUserCookedUINTData = &m_uValues.back();
        c.cControlName = const_cast<char*>(name);
        c.cEnumeratedList = const_cast<char*>(list);
        m_UIControlList.append(c);
    }
    std::deque<float> m_fValues;  // stable addresses
    std::deque<UINT> m_uValues;
};

// A built-in style module (no plug-in) with one radio control: its title
// entry first, then three options; its choice variable holds 1.
class CRadioTestModule : public CDSPFilter {
public:
    CRadioTestModule()
    {
        auto* bank = new CDSPFilterControl;
        bank->m_pFilter = this;
        bank->m_uControlType = DSP_CONTROL_RADIO_SWITCH;
        bank->m_uControlId = 7;
        auto* title = new CDSPFilterVariable;
        title->m_nKind = DSP_VARIABLE_ENUM_VARIABLE;
        title->m_sName = "Shape";
        title->m_pEnumValue = &m_uShape;
        bank->m_RadioItemList.AddTail(title);
        int value = 0;
        for (const char* option : {"Sine", "Saw", "Square"}) {
            auto* entry = new CDSPFilterVariable;
            entry->m_nKind = DSP_VARIABLE_ENUM_ENTRY;
            entry->m_sName = option;
            entry->m_nEnumValue = value++;
            bank->m_RadioItemList.AddTail(entry);
        }
        m_Controls.AddTail(bank);
        // The coefficients the block diagram lists.
        auto* coefficients = new CDSPFilterControl;
        coefficients->m_pFilter = this;
        coefficients->m_uControlType = DSP_CONTROL_DIRECT_ENTRY;
        coefficients->m_uControlId = 8;
        for (auto [name, value] : {std::pair{"a0", &m_fA0}, std::pair{"b1", &m_fB1}}) {
            auto* v = new CDSPFilterVariable;
            v->m_sName = name;
            v->m_pValue = value;
            coefficients->m_VariableList.AddTail(v);
        }
        m_Controls.AddTail(coefficients);
    }
    UINT m_uShape = 1;
    float m_fA0 = 0.5f;
    float m_fB1 = -0.25f;
};

// A built-in style module with one radio control of nine options and no title.
class CNineOptionsModule : public CDSPFilter {
public:
    CNineOptionsModule()
    {
        auto* bank = new CDSPFilterControl;
        bank->m_pFilter = this;
        bank->m_uControlType = DSP_CONTROL_RADIO_SWITCH;
        const char* options[] = {"o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8", "o9"};
        for (int k = 0; k < 9; ++k) {
            auto* entry = new CDSPFilterVariable;
            entry->m_nKind = DSP_VARIABLE_ENUM_ENTRY;
            entry->m_sName = options[k];
            entry->m_nEnumValue = k;
            bank->m_RadioItemList.AddTail(entry);
        }
        m_Controls.AddTail(bank);
    }
};

class RackTest : public DesignerViewTest {
protected:
    void TearDown() override
    {
        if (view && view->getModule() == &module)
            view->forgetModule();
        DesignerViewTest::TearDown();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    // The test plug-in becomes the rack's module.
    CRackTestPlugIn* makePlugIn()
    {
        if (module.getPlugIn())
            module.deletePlugIn();
        auto* plugIn = new CRackTestPlugIn;
        module.setPlugIn(plugIn);
        return plugIn;
    }
    void attach()
    {
        module.createControls();
        view->attachModule(&module);
    }
    CPoint centreOf(int id)
    {
        CRect r;
        item(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r.CenterPoint();
    }

    CUserDSPFilter module;
};

TEST_F(RackTest, ContinuousControlsTakeTheSlotsTheirIdsNameAndNothingElse)
{
    CRackTestPlugIn* plugIn = makePlugIn();
    plugIn->addSlider(0, "Gain", "dB");
    plugIn->addSlider(5, "Rate", "Hz");
    plugIn->addSlider(39, "Mix", "%");
    plugIn->addSlider(40, "NoSlot", "x");
    plugIn->addSlider(100, "LCDOnly", "y");
    for (int pass = 0; pass < 2; ++pass) {  // a rebuild for the same module binds each slot once
        attach();
        EXPECT_EQ(view->getModule(), &module);
        EXPECT_EQ(view->sliderBindings().GetCount(), 3);
    }
    struct Shown { UINT slot; const char* name; const char* units; };
    for (const Shown& s : {Shown{0, "Gain", "dB"}, Shown{5, "Rate", "Hz"}, Shown{39, "Mix", "%"}}) {
        EXPECT_EQ(text(rack::slotNameId(s.slot)), CString(s.name));
        const CString value = text(rack::slotEditId(s.slot));
        EXPECT_EQ(value.Find("2.5"), 0) << value.GetString();
        EXPECT_NE(value.Find(s.units), -1) << value.GetString();
        for (int id : {rack::slotSliderId(s.slot), rack::slotEditId(s.slot), rack::slotNameId(s.slot),
                       rack::slotLabelId(s.slot)})
            EXPECT_TRUE(visible(id)) << s.slot << " " << id;
        EXPECT_FALSE(visible(rack::slotUnitsId(s.slot)));
        ASSERT_NE(view->findSliderBindingByControlId(static_cast<int>(s.slot)), nullptr);
        EXPECT_EQ(view->findVertSliderByEditId(rack::slotEditId(s.slot)),
                  view->findSliderBindingByControlId(static_cast<int>(s.slot)));
    }
    for (UINT slot = 0; slot < 40; ++slot) {
        EXPECT_FALSE(visible(rack::slotFrameId(slot))) << slot;
        if (slot == 0 || slot == 5 || slot == 39)
            continue;
        for (int id : {rack::slotSliderId(slot), rack::slotEditId(slot), rack::slotNameId(slot), rack::slotLabelId(slot)})
            EXPECT_FALSE(visible(id)) << slot << " " << id;
    }
    EXPECT_EQ(view->findSliderBindingByControlId(40), nullptr);
    EXPECT_EQ(view->findSliderBindingByControlId(100), nullptr);
    EXPECT_EQ(view->findVertSliderByEditId(rack::slotEditId(1)), nullptr);
    EXPECT_EQ(view->findHorzSliderByEditId(rack::slotEditId(0)), nullptr);
    // The plug-in's own records are found by id.
    ASSERT_NE(view->findPlugInControlById(40), nullptr);
    EXPECT_STREQ(view->findPlugInControlById(40)->cControlName, "NoSlot");
    EXPECT_EQ(view->findPlugInControlById(41), nullptr);
}

TEST_F(RackTest, ARebuildForAnotherPlugInKeepsNothingOfThePreviousOne)
{
    CRackTestPlugIn* first = makePlugIn();
    first->addSlider(5, "Rate", "Hz");
    first->addSlider(7, "Depth", "%");
    first->addRadio(41, "Band", "A,B,C", 0);
    first->addRadio(45, "Boost", "OFF,ON", 1);
    attach();
    ASSERT_TRUE(visible(rack::slotSliderId(5)));
    ASSERT_TRUE(view->m_Switches[0].m_bToggleOn);

    // The next plug-in: two controls on slot 0 (both bound, the later one's
    // texts shown) and a switch whose variable is not bound (shown off).
    CRackTestPlugIn* second = makePlugIn();
    second->addSlider(0, "First", "dB");
    second->addSlider(0, "Second", "dB");
    second->addRadio(46, "Mute", "OFF,ON", 1);
    second->m_UIControlList.getAt(2)->m_pUserCookedUINTData = nullptr;
    attach();
    EXPECT_EQ(view->sliderBindings().GetCount(), 2);
    EXPECT_EQ(view->findSliderBindingByControlId(5), nullptr);
    EXPECT_EQ(text(rack::slotNameId(0)), CString("Second"));
    EXPECT_TRUE(visible(rack::slotSliderId(0)));
    for (UINT slot : {5u, 7u})
        for (int id : {rack::slotSliderId(slot), rack::slotEditId(slot), rack::slotNameId(slot), rack::slotLabelId(slot)})
            EXPECT_FALSE(visible(id)) << slot << " " << id;
    EXPECT_FALSE(visible(rack::kBankIds[0].label));
    for (int id : rack::kBankIds[0].buttons)
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_FALSE(visible(rack::kSwitchButtonIds[0]));
    EXPECT_TRUE(visible(rack::kSwitchButtonIds[1]));
    EXPECT_EQ(text(rack::kSwitchButtonIds[1]), CString("Mute"));
    EXPECT_FALSE(view->m_Switches[1].m_bToggleOn);
}

TEST_F(RackTest, APlugInsRadioControlsLabelABankAndASwitch)
{
    struct Case { UINT bankValue; int checkedButton; };
    // The bank shows the plug-in's current choice; a value naming no button keeps the first.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{5, 0}}) {
        CRackTestPlugIn* plugIn = makePlugIn();
        plugIn->addRadio(43, "Band", "LOW,MID,HIGH", c.bankValue);
        plugIn->addRadio(46, "Bypass", "OFF,ON", 1);
        attach();
        const rack::BankIds& bank = rack::kBankIds[2];
        EXPECT_EQ(text(bank.label), CString("Band"));
        EXPECT_TRUE(visible(bank.label));
        const char* captions[] = {"LOW", "MID", "HIGH"};
        for (int k = 0; k < 8; ++k) {
            const int id = bank.buttons[k];
            EXPECT_EQ(visible(id), k < 3) << k;
            EXPECT_EQ(enabled(id), k < 3) << k;
            EXPECT_EQ(checked(id), k == c.checkedButton) << c.bankValue << " button " << k;
            if (k < 3) {
                EXPECT_EQ(text(id), CString(captions[k]));
            }
        }
        for (int other : {0, 1, 3}) {
            EXPECT_FALSE(visible(rack::kBankIds[other].label)) << other;
            for (int id : rack::kBankIds[other].buttons)
                EXPECT_FALSE(visible(id)) << id;
        }
        EXPECT_EQ(windowText(view->m_Switches[1]), CString("Bypass"));
        EXPECT_TRUE(visible(1795));
        EXPECT_TRUE(view->m_Switches[1].m_bToggleOn);
        for (int other : {0, 2, 3})
            EXPECT_FALSE(visible(rack::kSwitchButtonIds[other])) << other;
        EXPECT_EQ(view->radioBindings().GetCount(), 0);  // plug-in banks have no binding here
    }
}

TEST_F(RackTest, AControlRecordLabelsABankOrASwitchWithoutChangingTheSwitchState)
{
    CUICtrl record;
    record.cControlName = const_cast<char*>("Mute");
    record.cEnumeratedList = const_cast<char*>("X,Y");
    view->m_Switches[1].m_bToggleOn = true;
    view->showBankOrSwitch(46, false);
    view->labelBankOrSwitchFromControl(46, &record);
    EXPECT_EQ(text(1795), CString("Mute"));
    EXPECT_TRUE(visible(1795));
    EXPECT_TRUE(view->m_Switches[1].m_bToggleOn);
    view->labelBankOrSwitchFromControl(42, &record);
    EXPECT_EQ(text(1073), CString("Mute"));
    EXPECT_EQ(text(1077), CString("X"));
    EXPECT_EQ(text(1078), CString("Y"));
    EXPECT_FALSE(visible(1079));
    EXPECT_FALSE(enabled(1079));
    // Ids that name no bank or switch change nothing.
    view->labelBankOrSwitchFromControl(40, &record);
    view->labelBankOrSwitch(49, "P,Q", "Other", 1);
    EXPECT_EQ(text(1070), CString("Bank 0"));
}

TEST_F(RackTest, OnlyTheFirstEightRadioControlsOfAPlugInAreTaken)
{
    CRackTestPlugIn* plugIn = makePlugIn();
    // The eighth names no rack item but still counts; the ninth (SW 4) is left out.
    for (UINT id : {41u, 42u, 43u, 44u, 45u, 46u, 47u, 99u, 48u})
        plugIn->addRadio(id, "R", "A,B", 0);
    attach();
    for (int bank = 0; bank < 4; ++bank)
        EXPECT_TRUE(visible(rack::kBankIds[bank].buttons[0])) << bank;
    for (int sw = 0; sw < 3; ++sw)
        EXPECT_TRUE(visible(rack::kSwitchButtonIds[sw])) << sw;
    EXPECT_FALSE(visible(rack::kSwitchButtonIds[3]));
}

TEST_F(RackTest, ABankTakesEightItemsAndLeavesTheRestOut)
{
    // A plug-in's list of nine names: the first eight on the buttons.
    makePlugIn()->addRadio(42, "Nine", "A,B,C,D,E,F,G,H,I", 0);
    attach();
    const rack::BankIds& second = rack::kBankIds[1];
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(visible(second.buttons[k])) << k;
        EXPECT_EQ(text(second.buttons[k]), CString(names[k]));
    }
    view->forgetModule();

    // A built-in module's nine options: eight buttons bound, the ninth left out.
    CNineOptionsModule builtIn;
    view->attachModule(&builtIn);
    const rack::BankIds& first = rack::kBankIds[0];
    ASSERT_EQ(view->radioBindings().GetCount(), 1);
    const CDSPRadioButtonCtrl* binding = view->radioBindings().getAt(0);
    EXPECT_EQ(binding->m_nCount, 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(visible(first.buttons[k])) << k;
        EXPECT_EQ(text(first.buttons[k]), "o" + CString(std::to_string(k + 1).c_str()));
        EXPECT_EQ(binding->m_pButtonIds[static_cast<size_t>(k)], first.buttons[k]);
    }
    view->forgetModule();
}

TEST_F(RackTest, ABuiltInModulesRadioControlFillsBankOne)
{
    CRadioTestModule builtIn;
    view->attachModule(&builtIn);
    const rack::BankIds& bank = rack::kBankIds[0];
    EXPECT_FALSE(visible(bank.buttons[0]));  // the title's place
    const char* options[] = {"Sine", "Saw", "Square"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(visible(bank.buttons[k])) << k;
        EXPECT_EQ(text(bank.buttons[k]), CString(options[k - 1]));
        EXPECT_EQ(checked(bank.buttons[k]), k == 2) << "the choice variable holds 1 (Saw)";
    }
    for (int k = 4; k < 8; ++k)
        EXPECT_FALSE(visible(bank.buttons[k])) << k;
    EXPECT_EQ(text(bank.label), CString("Shape"));
    EXPECT_FALSE(visible(bank.frame));
    for (int other = 1; other < 4; ++other) {
        EXPECT_FALSE(visible(rack::kBankIds[other].label));
        EXPECT_FALSE(visible(rack::kBankIds[other].frame));
        EXPECT_FALSE(visible(rack::kBankIds[other].buttons[0]));
    }
    ASSERT_EQ(view->radioBindings().GetCount(), 1);
    const CDSPRadioButtonCtrl* binding = view->radioBindings().getAt(0);
    EXPECT_EQ(binding->m_nCount, 3);
    EXPECT_EQ(binding->m_pButtonIds, (std::vector<int>{1074, 1075, 1076}));
    // No plug-in: no plug-in control list.
    EXPECT_EQ(view->getPlugInControlList(), nullptr);
    EXPECT_EQ(view->findPlugInControlById(7), nullptr);
    // The coefficient list: names and the addresses of the values.
    ASSERT_EQ(view->coeffNames().GetSize(), 2);
    EXPECT_EQ(view->coeffNames()[0], CString("a0"));
    EXPECT_EQ(view->coeffNames()[1], CString("b1"));
    EXPECT_EQ(view->coeffValues()[0], &builtIn.m_fA0);
    EXPECT_EQ(view->coeffValues()[1], &builtIn.m_fB1);
    // A module without one leaves the list as it was.
    makePlugIn()->addSlider(0, "Gain", "dB");
    attach();
    EXPECT_EQ(view->coeffNames().GetSize(), 2);
    EXPECT_EQ(view->coeffValues()[1], &builtIn.m_fB1);
    view->forgetModule();
    EXPECT_EQ(view->radioBindings().GetCount(), 0);

    // A real built-in module: the multi-mode filter's type bank.
    chooseBuiltInModule(0);
    ASSERT_EQ(view->radioBindings().GetCount(), 1);
    EXPECT_TRUE(visible(rack::kBankIds[0].buttons[0]));
    EXPECT_EQ(text(rack::kBankIds[0].label), CString("Filter Type"));
    EXPECT_GT(view->sliderBindings().GetCount(), 0);
}

TEST_F(RackTest, HitTestsUseTheItemsPlacesVisibleOrNot)
{
    CRackTestPlugIn* plugIn = makePlugIn();
    plugIn->addSlider(5, "Rate", "Hz");
    attach();
    ASSERT_FALSE(visible(rack::slotSliderId(12)));
    EXPECT_EQ(view->hitTestSlot(centreOf(rack::slotSliderId(12))), 12);  // hidden, still hit
    EXPECT_EQ(view->hitTestSlot(centreOf(11178)), 24);
    EXPECT_EQ(view->hitTestSlot(centreOf(rack::slotLabelId(39))), 39);
    EXPECT_EQ(view->hitTestSlot(centreOf(rack::slotEditId(5))), 5);
    EXPECT_EQ(view->hitTestSlot(centreOf(IDC_LCD)), -1);
    for (UINT id = 41; id <= 44; ++id)
        EXPECT_EQ(view->hitTestBankOrSwitch(centreOf(rack::bankFrameId(id))), static_cast<int>(id));
    for (UINT id = 45; id <= 48; ++id)
        EXPECT_EQ(view->hitTestBankOrSwitch(centreOf(rack::switchFrameId(id))), static_cast<int>(id));
    EXPECT_EQ(view->hitTestBankOrSwitch(centreOf(rack::slotEditId(0))), -1);
    EXPECT_TRUE(view->hitTestLCD(centreOf(IDC_LCD)));
    EXPECT_FALSE(view->hitTestLCD(centreOf(IDC_ASSIGN_B1)));
    EXPECT_TRUE(view->hitTestAssignableButtons(centreOf(IDC_ASSIGN_B2)));
    EXPECT_FALSE(view->hitTestAssignableButtons(centreOf(IDC_LCD)));
    EXPECT_FALSE(view->isPointInControl(centreOf(IDC_LCD), 0));
}

TEST_F(RackTest, ShowAndHideOperations)
{
    view->setSlotVisible(5, SW_SHOW);
    for (UINT slot = 0; slot < 40; ++slot)
        EXPECT_FALSE(visible(rack::slotFrameId(slot)));
    EXPECT_FALSE(visible(rack::slotUnitsId(5)));
    EXPECT_TRUE(visible(rack::slotSliderId(5)));
    view->setSlotVisible(5, SW_HIDE);
    EXPECT_FALSE(visible(rack::slotSliderId(5)));
    EXPECT_FALSE(visible(rack::slotLabelId(5)));
    view->setSlotVisible(40, SW_HIDE);  // no slot: nothing

    // A bank shown checks its first button even while that button is hidden.
    view->showBankOrSwitch(41, false);
    EXPECT_FALSE(visible(1071));
    EXPECT_FALSE(visible(1070));
    view->showBankOrSwitch(41, true);
    EXPECT_TRUE(checked(1071));
    EXPECT_FALSE(visible(1071));
    EXPECT_TRUE(visible(1070));
    view->showBankOrSwitch(46, false);
    EXPECT_FALSE(visible(1795));
    view->showBankOrSwitch(46, true);
    EXPECT_TRUE(visible(1795));

    view->hideAllSlots();
    EXPECT_FALSE(visible(rack::kBankColumnFrameId));
    EXPECT_FALSE(visible(rack::slotNameId(0)));
    view->showAllRackControls();
    for (UINT slot = 0; slot < 40; ++slot) {
        EXPECT_TRUE(visible(rack::slotSliderId(slot)));
        EXPECT_TRUE(visible(rack::slotLabelId(slot)));
        EXPECT_FALSE(visible(rack::slotFrameId(slot)));
    }
    for (const rack::BankIds& bank : rack::kBankIds) {
        EXPECT_TRUE(visible(bank.buttons[7]));
        EXPECT_FALSE(visible(bank.frame));
    }
    EXPECT_TRUE(visible(1797));

    EXPECT_EQ(view->meterForControlId(49), nullptr);
    EXPECT_EQ(view->meterForControlId(60), nullptr);
    ASSERT_NE(view->meterForControlId(50), nullptr);
    EXPECT_NE(view->meterForControlId(50), view->meterForControlId(59));
}

TEST_F(RackTest, TheGainPlugInOnTheRackThenUnloadedLeavesTheIdleRack)
{
    CUserDSPFilter* gain = doc->loadPlugIn(testPlugInPath("VelkariTestGain").c_str(), true);
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return view->getModule() == gain; }));
    EXPECT_EQ(text(rack::slotNameId(0)), CString("Gain"));
    EXPECT_TRUE(visible(rack::slotSliderId(0)));
    EXPECT_FALSE(visible(rack::slotSliderId(1)));
    grabPicture("prototype_rack.png");
    // Name a meter and a switch the way a plug-in would, then unload.
    view->SetDlgItemText(1425, "Level");
    view->labelBankOrSwitch(45, "", "Boost", 1);
    // The project buttons as a loaded project's plug-in leaves them.
    const int projectButtons[] = {IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG,   IDC_TO_CPP,
                                  IDC_EDIT_PROJECT, IDC_MAKE_AU, IDC_MAKE_VST};
    for (int id : projectButtons)
        item(id)->EnableWindow(TRUE);
    view->SetDlgItemText(IDC_LOAD_PLUGIN, "Unload");
    view->SetDlgItemText(IDC_DEBUG, "Stop");
    item(IDC_SHOW_GUI)->EnableWindow(FALSE);

    ASSERT_TRUE(doc->unloadPlugIn(true));
    EXPECT_EQ(view->getModule(), nullptr);
    EXPECT_EQ(view->sliderBindings().GetCount(), 0);
    for (UINT slot = 0; slot < 40; ++slot) {
        EXPECT_EQ(text(rack::slotNameId(slot)), "Control " + CString(std::to_string(slot).c_str()));
        EXPECT_TRUE(text(rack::slotEditId(slot)).IsEmpty());
        EXPECT_TRUE(visible(rack::slotSliderId(slot)));
        EXPECT_TRUE(enabled(rack::slotEditId(slot)));
    }
    const char* bankLabels[] = {"Bank 0", "Bank 1", "Bank 2", "Bank 3"};
    for (int bank = 0; bank < 4; ++bank) {
        EXPECT_EQ(text(rack::kBankIds[bank].label), CString(bankLabels[bank]));
        for (int k = 0; k < 8; ++k) {
            const CString caption = "RB " + CString(std::to_string(11 + 8 * bank + k).c_str());
            EXPECT_EQ(text(rack::kBankIds[bank].buttons[k]), caption);
            EXPECT_TRUE(visible(rack::kBankIds[bank].buttons[k]));
        }
    }
    EXPECT_EQ(text(1794), CString("SW 1"));
    EXPECT_FALSE(view->m_Switches[0].m_bToggleOn);
    const char* meterLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(text(rack::kMeterLabelIds[k]), CString(meterLabels[k]));
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Load"));
    for (int id : projectButtons)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(IDC_SHOW_GUI));
    EXPECT_EQ(text(IDC_DEBUG), CString("Debug"));
}

}  // namespace
}  // namespace velkari::test
