// Every module of the "&Modules" menu chosen from the menu, and the rack it
// leaves: which slots show which control (a module built from sections, the
// ten-band equaliser, included), which bank shows which choices with the
// current one selected, and whether the switches show. Also the controls the
// rack has no place for, which the status window names, and the LCD's alpha
// wheel after a rebuild; with a picture of the equaliser's rack.
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/menu.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "../../app/quovin_app_test_support.h"
#include "../../audio/plugins/test_plugin_controls.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>
#include <map>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;

struct Slot {
    UINT slot;
    const char* name;
    const char* value;  // the value box's text: value, blank, units
    bool shown;         // bound but hidden: the module cleared its shown flag
};

struct Bank {
    const char* title;                  // the bank label
    std::vector<const char*> captions;  // buttons 1 on; nullptr: a hidden button
    int selected;                       // the checked button
};

struct ModuleRack {
    const char* menuText;
    std::vector<Slot> sliders;
    std::vector<Bank> banks;  // banks 1.. in order; the others hidden
    bool switchesShown;
};

// What each module's own description puts on the rack, in menu order.
const std::vector<ModuleRack> kModuleRacks = {
    {"MultiFilter",
     {{0, "fc", "100 Hz", true}, {1, "Boost/Cut", "0.00 dB", true}, {2, "Q", "", false},
      {4, "Output Volume", "0.00 dB", true}},
     {{"Filter Type", {"Low Shelf", "High Shelf", "Graphic A", "Graphic B", nullptr}, 0}},
     true},
    {"StereoDelay",
     {{0, "Delay", "22050 smpl", true}, {1, "Feedback", "50 %", true}, {2, "DelayLevel", "0.00 dB", true},
      {4, "OutputMix", "50.00 %", true}},
     {},
     true},
    {"HP/LPFilter",
     {{0, "fc", "1000 Hz", true}, {2, "Q", "0.707", true}, {4, "Output Volume", "0.00 dB", true}},
     {{"Filter Type", {"1st LPF", "1st HPF", "2nd LPF", "2nd HPF", nullptr}, 2}},
     true},
    {"AllpassFilter",
     {{0, "fc", "1000 Hz", true}, {2, "BandWidth", "5000 Hz", true}, {4, "Output Volume", "0.00 dB", true}},
     {{"Filter Type", {"1st APF", "2nd APF", nullptr}, 1}},
     true},
    {"SmoothingFilter", {{0, "Samples", "5", true}}, {}, true},
    {"Linkwitz-Riley Filter",
     {{0, "fc", "1000 Hz", true}, {4, "Output Volume", "0.00 dB", true}},
     {{"Filter Type", {"2nd LPF", "2nd HPF", nullptr}, 0}},
     true},
    {"Ten Band EQ + shelving",
     {{0, "32 Hz", "0.00 dB", true},
      {1, "64 Hz", "0.00 dB", true},
      {2, "125 Hz", "0.00 dB", true},
      {3, "250 Hz", "0.00 dB", true},
      {4, "500 Hz", "0.00 dB", true},
      {5, "1 kHz", "0.00 dB", true},
      {6, "2 kHz", "0.00 dB", true},
      {7, "4 kHz", "0.00 dB", true},
      {8, "8 kHz", "0.00 dB", true},
      {9, "16 kHz", "0.00 dB", true},
      {10, "Lo Shelf", "0.00 dB", true},
      {11, "Hi Shelf", "0.00 dB", true}},
     {},
     true},
    // The built-in plug-ins: a plug-in's rack hides every bank and switch it does not use.
    {"ImpulseConvolver1024", {{0, "Gain", "0.00 dB", true}}, {}, false},
    {"FIR Rezizido", {{0, "Gain", "0.00 dB", true}}, {}, false},
};

class RackModulesTest : public DesignerViewTest {
protected:
    // The user's way: the menu opens, the pointer rests on the item, the
    // menu closes and the item's command arrives.
    void chooseFromModulesMenu(int position)
    {
        chooseMenuItem(frame->GetMenu()->GetSubMenu(1), position);
        ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule == doc->m_BuiltInModules.getAt(position); }));
        pumpEvents();
    }
    std::string menuText(int position)
    {
        CString s;
        frame->GetMenu()->GetSubMenu(1)->GetMenuString(static_cast<UINT>(position), s, MF_BYPOSITION);
        return s.str();
    }
};

TEST_F(RackModulesTest, EveryModuleOfTheMenuPutsItsControlsOnTheRack)
{
    ASSERT_EQ(frame->GetMenu()->GetSubMenu(1)->GetMenuItemCount(), static_cast<int>(kModuleRacks.size()));
    for (size_t m = 0; m < kModuleRacks.size(); ++m) {
        const ModuleRack& expected = kModuleRacks[m];
        SCOPED_TRACE(expected.menuText);
        ASSERT_EQ(menuText(static_cast<int>(m)), expected.menuText);
        chooseFromModulesMenu(static_cast<int>(m));
        ASSERT_EQ(view->getModule(), doc->m_pCurrentModule);

        // Slots: one binding for each control, the slot shown by its flag.
        std::map<UINT, const Slot*> bySlot;
        for (const Slot& s : expected.sliders)
            bySlot[s.slot] = &s;
        EXPECT_EQ(view->sliderBindings().GetCount(), static_cast<int>(expected.sliders.size()));
        for (UINT slot = 0; slot < static_cast<UINT>(rack::kSlotCount); ++slot) {
            const auto found = bySlot.find(slot);
            const bool shown = found != bySlot.end() && found->second->shown;
            for (int id : {rack::slotSliderId(slot), rack::slotEditId(slot), rack::slotNameId(slot)})
                EXPECT_EQ(visible(id), shown) << "slot " << slot << " item " << id;
            if (found == bySlot.end())
                continue;
            EXPECT_NE(view->findSliderBindingByControlId(static_cast<int>(slot)), nullptr) << slot;
            EXPECT_EQ(text(rack::slotNameId(slot)), CString(found->second->name)) << slot;
            if (shown) {
                EXPECT_EQ(text(rack::slotEditId(slot)), CString(found->second->value)) << slot;
            }
        }

        // Banks: the module's choices on the buttons, its current one selected.
        for (int b = 0; b < rack::kBankCount; ++b) {
            const rack::BankIds& ids = rack::kBankIds[b];
            if (b >= static_cast<int>(expected.banks.size())) {
                EXPECT_FALSE(visible(ids.label)) << "bank " << b + 1;
                for (int id : ids.buttons)
                    EXPECT_FALSE(visible(id)) << "bank " << b + 1 << " button " << id;
                continue;
            }
            const Bank& bank = expected.banks[static_cast<size_t>(b)];
            EXPECT_EQ(text(ids.label), CString(bank.title));
            for (int k = 0; k < rack::kButtonsPerBank; ++k) {
                const bool used = k < static_cast<int>(bank.captions.size()) && bank.captions[static_cast<size_t>(k)];
                EXPECT_EQ(visible(ids.buttons[k]), used) << "button " << k + 1;
                if (used) {
                    EXPECT_EQ(text(ids.buttons[k]), CString(bank.captions[static_cast<size_t>(k)])) << k + 1;
                    EXPECT_EQ(checked(ids.buttons[k]), k == bank.selected) << "button " << k + 1;
                }
            }
        }
        EXPECT_EQ(view->radioBindings().GetCount(), doc->m_pCurrentModule->getPlugIn() ? 0 : static_cast<int>(expected.banks.size()));

        for (int id : rack::kSwitchButtonIds)
            EXPECT_EQ(visible(id), expected.switchesShown) << "switch " << id;

        if (std::string(expected.menuText) == "Ten Band EQ + shelving")
            grabPicture("prototype_rack_ten_band_eq.png");
    }
}

TEST_F(RackModulesTest, ATenBandSliderMovesItsOwnBand)
{
    chooseFromModulesMenu(6);
    // Slot 3 is the 250 Hz band: to the top it is +12 dB.
    CWnd* slider = item(rack::slotSliderId(3));
    ASSERT_NE(slider, nullptr);
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, 0), reinterpret_cast<LPARAM>(slider->m_hWnd));
    pumpEvents();
    EXPECT_EQ(text(rack::slotEditId(3)), CString("12.00 dB"));
    EXPECT_EQ(text(rack::slotEditId(2)), CString("0.00 dB")) << "the next band keeps its gain";
    CDSPFilterControl* band = doc->m_pCurrentModule->getControlByID(3);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->m_sControlName, CString("250 Hz"));
}

// A plug-in whose control list the test writes.
class CPlacesPlugIn : public CPlugIn {
public:
    CPlacesPlugIn() { m_PlugInName = const_cast<char*>("Places"); }
    CUICtrl& addSlider(UINT id, const char* name)
    {
        m_fValues.push_back(0.0f);
        m_UIControlList.append(velkari_test_plugin::floatSlider(id, name, nullptr, &m_fValues.back(), 0.0f, 10.0f, 2.5f));
        return *m_UIControlList.getAt(m_UIControlList.count() - 1);
    }
    void addRadio(UINT id, const char* name)
    {
        m_uValues.push_back(0);
        CUICtrl c;
        c.uControlType = FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
        c.uControlId = id;
        c.fUserDisplayDataHiLimit = 1.0f;
        c.uUserDataType = UINTData;
        c.m_pUserCookedUINTData = &m_uValues.back();
        c.cControlName = const_cast<char*>(name);
        c.cEnumeratedList = const_cast<char*>("OFF,ON");
        m_UIControlList.append(c);
    }
    std::deque<float> m_fValues;
    std::deque<UINT> m_uValues;
};

class RackPlacesTest : public RackModulesTest {
protected:
    void TearDown() override
    {
        if (view && view->getModule() == &module)
            view->forgetModule();
        RackModulesTest::TearDown();
        if (module.getPlugIn())
            module.deletePlugIn();
    }
    // A new plug-in for the module; the one it replaces lives on until the
    // test ends (the rack may still point at its controls until attach()).
    CPlacesPlugIn* makePlugIn()
    {
        if (m_current)
            m_replaced.emplace_back(m_current);
        m_current = new CPlacesPlugIn;
        module.setPlugIn(m_current);
        return m_current;
    }
    CPlacesPlugIn* m_current = nullptr;
    std::vector<std::unique_ptr<CPlacesPlugIn>> m_replaced;
    void attach()
    {
        module.createControls();
        view->getStatusWindow().clearLines();
        view->attachModule(&module);
    }
    CUserDSPFilter module;
};

TEST_F(RackPlacesTest, AControlTheRackCannotPlaceIsNamedInTheStatusWindow)
{
    CPlacesPlugIn* plugIn = makePlugIn();
    plugIn->addSlider(3, "Drive");
    plugIn->addSlider(40, "NoSlot");       // neither a slot nor the LCD
    plugIn->addSlider(150, "OnTheLCD");    // the LCD's: not the rack's
    plugIn->addSlider(0x10000, "UserVar");  // a user variable
    plugIn->addRadio(46, "Mute");
    plugIn->addRadio(49, "Outside");        // between the switches and the meters
    plugIn->addRadio(12, "InASlot");
    attach();
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_TRUE(visible(rack::slotSliderId(3)));
    EXPECT_TRUE(visible(1795));
    EXPECT_EQ(text(1795), CString("Mute"));
    for (const char* unplaced : {"\"NoSlot\" (control id 40)", "\"Outside\" (control id 49)", "\"InASlot\" (control id 12)"})
        EXPECT_NE(log.Find(unplaced), -1) << unplaced << " in\n" << log.str();
    for (const char* placed : {"\"Drive\"", "\"Mute\"", "\"OnTheLCD\"", "\"UserVar\""})
        EXPECT_EQ(log.Find(placed), -1) << placed << " in\n" << log.str();
    EXPECT_NE(log.Find("The rack has no place for the radio switch \"Outside\" (control id 49)"), -1) << log.str();
}

TEST_F(RackPlacesTest, ANinthRadioControlIsNamedToo)
{
    CPlacesPlugIn* plugIn = makePlugIn();
    const char* names[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "Ninth"};
    for (UINT k = 0; k < 9; ++k)
        plugIn->addRadio(41 + (k % 8), names[k]);
    attach();
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_NE(log.Find("\"Ninth\" (control id 41)"), -1) << log.str();
    EXPECT_EQ(log.Find("\"R1\""), -1) << log.str();
}

TEST_F(RackPlacesTest, TheRebuiltRackStartsTheAlphaWheelAtItsFirstControl)
{
    // Three controls on the wheel, listed out of wheel order.
    CPlacesPlugIn* plugIn = makePlugIn();
    plugIn->addSlider(0, "Gain");
    CUICtrl& second = plugIn->addSlider(101, "Rate");
    second.uFluxCapControl[0] = 1;
    second.uFluxCapControl[1] = 1;
    second.cControlUnits = const_cast<char*>("Hz");
    CUICtrl& first = plugIn->addSlider(100, "Depth");
    first.uFluxCapControl[0] = 1;
    first.uFluxCapControl[1] = 0;
    first.cControlUnits = const_cast<char*>("%");
    CUICtrl& third = plugIn->addSlider(102, "Mix");
    third.uFluxCapControl[0] = 1;
    third.uFluxCapControl[1] = 2;
    attach();
    EXPECT_EQ(view->countAlphaWheelControls(), 3);
    EXPECT_EQ(view->getAlphaWheelPos(), 0);
    EXPECT_EQ(view->findAlphaWheelControlIndex(0), 2) << "Depth, third in the list";
    EXPECT_EQ(view->m_LCDValueKnob.m_nControlIndex, 2);
    EXPECT_EQ(view->getLCD().GetLineText(0).Trim(), CString("Depth"));
    EXPECT_EQ(view->getLCD().GetLineText(1).Trim(), CString(""));
    EXPECT_EQ(view->getLCD().GetLineText(2).Trim(), CString("2.50 %"));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("             1/3"));
    // The value knob shows the control's value: 2.5 of 0..10.
    EXPECT_NEAR(view->m_LCDValueKnob.getPosition(), 0.25f, 0.01f);

    // Without wheel controls the LCD says so.
    CPlacesPlugIn* plain = makePlugIn();
    plain->addSlider(0, "Gain");
    attach();
    EXPECT_EQ(view->countAlphaWheelControls(), 0);
    EXPECT_EQ(view->getLCD().GetLineText(3).Trim(), CString("---"));
    EXPECT_EQ(view->m_AlphaWheel.m_nControlIndex, -1);
}

}  // namespace
}  // namespace velkari::test
