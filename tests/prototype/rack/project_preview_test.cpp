// The rack previewing an open project whose plug-in is not loaded: slider
// records of every data type and of various limits in their slots (the
// value placed between the limits, equal limits at the bottom), the same
// through applySliderControl (which also stores the record), the removals
// by id and by name, and the direct settings of banks and switches; with a
// picture of the rack previewing a project.
#define VELKARI_DESIGN_MODE_FIXTURE_OWNER
#include "design_mode_fixture.h"

#include "resources/dialogs/designer_view_dialog.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;

struct PreviewCase {
    const char* what;
    UINT dataType;
    float lo, hi, value;
    const char* units;
    const char* shown;  // the value box
    int position;       // the trackbar, 0 top .. 256 bottom
};

// The value placed at (v - lo) / (hi - lo) of the inverted scale.
const PreviewCase kPreviewCases[] = {
    {"float 0..100 at 25", floatData, 0.0f, 100.0f, 25.0f, "Hz", "25.00 Hz", 192},
    {"float, negative low limit", floatData, -60.0f, 12.0f, -30.0f, "dB", "-30.00 dB", 149},
    {"double around zero", doubleData, -10.0f, 10.0f, 0.0f, "", "0.00", 128},
    {"int cut toward zero", intData, 0.0f, 10.0f, 7.9f, "", "7", 53},
    {"int at a negative low limit", intData, -5.0f, 5.0f, -5.0f, "taps", "-5 taps", 256},
    {"int at the high limit", intData, -5.0f, 5.0f, 5.0f, "", "5", 0},
    {"equal limits", floatData, 5.0f, 5.0f, 5.0f, "", "5.00", 256},
    {"above the high limit", floatData, 0.0f, 1.0f, 3.0f, "", "3.00", 0},
    {"UINT", UINTData, 0.0f, 2.0f, 2.0f, "", "2", 0},
    {"no value of its type", nonData, 0.0f, 100.0f, 50.0f, "ms", "ms", 256},
};

class ProjectPreviewTest : public DesignModeTest {
protected:
    void expectSlot(UINT slot, const PreviewCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(rack::slotNameId(slot)), CString(c.what));
        EXPECT_EQ(text(rack::slotEditId(slot)), CString(c.shown));
        EXPECT_EQ(text(rack::slotUnitsId(slot)), CString(c.units));
        EXPECT_EQ(sliderPos(slot), c.position);
        EXPECT_TRUE(enabled(rack::slotEditId(slot)));
        EXPECT_TRUE(enabled(rack::slotSliderId(slot)));
    }
};

TEST_F(ProjectPreviewTest, TheProjectsSlidersStandInTheirSlotsAtTheirInitialValues)
{
    view->resetRackToDefaults();
    view->resetRackControls();
    // A disabled slot is enabled by the preview.
    view->setSlotEnabled(3, false);
    UINT slot = 3;
    for (const PreviewCase& c : kPreviewCases) {
        const UINT id = slot++;
        project->m_UIControlList.append(slider(id, c.what, "m_fV" + std::to_string(id), c.dataType, c.lo, c.hi,
                                               c.value, c.units));
    }
    view->loadRackFromProject(project);
    slot = 3;
    for (const PreviewCase& c : kPreviewCases)
        expectSlot(slot++, c);
    // Slots the project does not use keep their defaults.
    EXPECT_EQ(text(rack::slotNameId(2)), "Control 2");
    EXPECT_EQ(sliderPos(2), 256);
}

TEST_F(ProjectPreviewTest, ApplyingAControlShowsItAsThePreviewDoesAndStoresACopy)
{
    UINT slot = 20;
    for (const PreviewCase& c : kPreviewCases) {
        CUICtrl definition = slider(slot, c.what, "m_fOld", c.dataType, c.lo, c.hi, c.value, c.units);
        view->applySliderControl(slot, &definition, project, false);
        // The definition is the caller's: the project holds its own copy.
        codegen_test::setText(definition.cVariableName, definition.m_cVariableNameText, "m_fChanged");
        expectSlot(slot, c);
        const CUICtrl* stored = project->getControlById(static_cast<int>(slot));
        ASSERT_NE(stored, nullptr) << c.what;
        EXPECT_STREQ(stored->cVariableName, "m_fOld");
        EXPECT_NE(stored->cVariableName, definition.cVariableName);
        ++slot;
    }
    EXPECT_EQ(project->getControlCount(), static_cast<int>(std::size(kPreviewCases)));

    // The same id again replaces the record; append-only adds and shows nothing.
    CUICtrl again = slider(20, "Again", "m_fAgain", floatData, 0.0f, 1.0f, 1.0f);
    view->applySliderControl(20, &again, project, false);
    EXPECT_EQ(project->getControlCount(), static_cast<int>(std::size(kPreviewCases)));
    EXPECT_STREQ(project->getControlById(20)->cControlName, "Again");
    EXPECT_EQ(sliderPos(20), 0);
    CUICtrl appended = slider(21, "Appended", "m_fAppended", floatData, 0.0f, 1.0f, 1.0f);
    view->applySliderControl(21, &appended, project, true);
    EXPECT_EQ(project->getControlCount(), static_cast<int>(std::size(kPreviewCases)) + 1);
    EXPECT_EQ(text(rack::slotNameId(21)), CString(kPreviewCases[1].what));

    // An LCD control is stored without a place on the rack.
    CUICtrl lcd = slider(100, "Lcd", "m_fLcd", floatData, 0.0f, 1.0f, 1.0f);
    view->applySliderControl(100, &lcd, project, false);
    EXPECT_NE(project->getControlById(100), nullptr);
}

TEST_F(ProjectPreviewTest, BanksAndSwitchesOfTheProjectAreLabelled)
{
    view->resetRackToDefaults();
    CUICtrl bank = codegen_test::control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 42, UINTData, "Shape", "m_uShape");
    codegen_test::setEnumeration(bank, "SINE,SAW,SQUARE");
    CUICtrl sw = codegen_test::control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 46, UINTData, "Bypass", "m_uBypass");
    project->m_UIControlList.append(bank);
    project->m_UIControlList.append(sw);
    project->m_uX_TrackPadIndex = 1;
    project->m_uY_TrackPadIndex = 0;
    view->loadRackFromProject(project);
    const rack::BankIds& ids = rack::kBankIds[1];
    EXPECT_EQ(text(ids.label), "Shape");
    EXPECT_EQ(text(ids.buttons[0]), "SINE");
    EXPECT_EQ(text(ids.buttons[2]), "SQUARE");
    EXPECT_FALSE(view->GetDlgItem(ids.buttons[3])->IsWindowVisible() &&
                 (view->GetDlgItem(ids.buttons[3])->GetStyle() & WS_VISIBLE))
        << "a bank shows as many buttons as its list has items";
    EXPECT_EQ(text(rack::switchButtonId(46)), "Bypass");
}

TEST_F(ProjectPreviewTest, RemovalByIdAndByNameWhereCaseCounts)
{
    for (auto [id, variable] : {std::pair<UINT, const char*>{0, "m_fGain"}, {1, "m_fGainDB"}, {2, "m_fLevel"},
                                {3, "m_fLevel"}})
        project->m_UIControlList.append(slider(id, "C" + std::to_string(id), variable, floatData, 0, 1, 0));

    struct Step {
        const char* what;
        bool byName;
        UINT id;
        const char* name;
        bool removed;
        std::vector<UINT> left;
    } steps[] = {
        {"a name in another case", true, 0, "m_fgain", false, {0, 1, 2, 3}},
        {"a name that is only a prefix", true, 0, "m_fGai", false, {0, 1, 2, 3}},
        {"the exact name", true, 0, "m_fGain", true, {1, 2, 3}},
        {"the first of two with that name", true, 0, "m_fLevel", true, {1, 3}},
        {"an id the project lacks", false, 7, "", false, {1, 3}},
        {"an id", false, 3, "", true, {1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.byName) {
            EXPECT_EQ(view->removeProjectControlByName(s.name), s.removed);
        } else {
            view->removeProjectControlById(s.id);
        }
        EXPECT_EQ(projectIds(), s.left);
    }
    view->setProject(nullptr);
    project = nullptr;
    EXPECT_FALSE(view->removeProjectControlByName("m_fGainDB")) << "no project, nothing removed";
    view->removeProjectControlById(1);
}

TEST_F(ProjectPreviewTest, DirectSettingsOfBanksAndSwitches)
{
    const rack::BankIds& bank = rack::kBankIds[2];
    auto checkedButtons = [&] {
        std::vector<int> on;
        for (int k = 0; k < rack::kButtonsPerBank; ++k)
            if (view->GetDlgItem(bank.buttons[k])->SendMessage(BM_GETCHECK) == BST_CHECKED)
                on.push_back(k);
        return on;
    };
    struct Case {
        int index;
        std::vector<int> on;
    } cases[] = {{3, {3}}, {0, {0}}, {7, {7}}, {8, {}}, {-1, {}}, {5, {5}}};
    for (const Case& c : cases) {
        view->setRadioBankSelection(43, c.index);
        EXPECT_EQ(checkedButtons(), c.on) << "index " << c.index;
    }
    view->setRadioBankSelection(45, 1);  // a switch's id is no bank
    EXPECT_EQ(checkedButtons(), std::vector<int>{5});

    view->setSwitchState(47, true);
    EXPECT_TRUE(view->m_Switches[2].m_bToggleOn);
    view->setSwitchState(47, false);
    EXPECT_FALSE(view->m_Switches[2].m_bToggleOn);
    view->setSwitchState(44, true);  // a bank's id changes no switch
    for (const CxSkinButton& sw : view->m_Switches)
        EXPECT_FALSE(sw.m_bToggleOn);
}

TEST_F(ProjectPreviewTest, PictureOfTheRackPreviewingAProject)
{
    view->resetRackToDefaults();
    view->showAllRackControls();
    view->resetRackControls();
    project->m_UIControlList.append(slider(0, "Gain", "m_fGain", floatData, -60.0f, 12.0f, 0.0f, "dB"));
    project->m_UIControlList.append(slider(1, "Cutoff", "m_fCutoff", floatData, 20.0f, 20000.0f, 5000.0f, "Hz"));
    project->m_UIControlList.append(slider(2, "Voices", "m_nVoices", intData, 1.0f, 16.0f, 4.0f));
    project->m_UIControlList.append(slider(10, "Mix", "m_fMix", floatData, 0.0f, 100.0f, 100.0f, "%"));
    CUICtrl bank = codegen_test::control(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, 41, UINTData, "Filter", "m_uFilter");
    codegen_test::setEnumeration(bank, "LPF,HPF,BPF");
    project->m_UIControlList.append(bank);
    view->loadRackFromProject(project);
    grabMainWindowPicture(frame, "design_mode_rack_preview.png");
    EXPECT_EQ(text(rack::slotEditId(1)), "5000.00 Hz");
}

}  // namespace
}  // namespace velkari::test
