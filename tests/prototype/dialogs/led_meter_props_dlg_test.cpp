// The LED meter properties dialog, run as the opener runs it and edited
// through the grid's own in-place editors: what a new meter shows (with a
// picture), every row read back, the detect-mode texts both ways, the one
// colour scheme, the meter-variable checks and where they leave the focus,
// Remove and Cancel.
#include "prototype/dialogs/led_meter_props_dlg.h"

#include "platform/ui/ui_prompts.h"
#include "prototype/dialogs/property_grid.h"
#include "resources/dialogs/led_meter_props_dialog.h"

#include "grid_editing.h"
#include "project_dialog_test_support.h"

#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Kind = ScopedUiResponder::Kind;
using namespace velkari::dialogs;
using Row = CLEDMeterPropsDlg::Row;

constexpr const char* kMeterInUse = "Meter Variable name is already in use.";

CLEDMeterPropsDlg& meterDialog(CDialog& d) { return static_cast<CLEDMeterPropsDlg&>(d); }

class LEDMeterPropsDialogTest : public UiTest {
protected:
    // A new meter on the rack's first meter slot, in a project whose other
    // controls show the meter variables m_fInMeter and m_fOutMeter.
    static void newMeter(CLEDMeterPropsDlg& dlg)
    {
        dlg.m_UICtrl.uControlId = 50;
        dlg.m_UICtrl.uDetectorMode = DETECT_MODE_RMS;
        dlg.m_sUsedMeterVariables = "m_fInMeter m_fOutMeter";
    }
    // An existing meter the project holds.
    static void existingMeter(CLEDMeterPropsDlg& dlg, UINT uDetectorMode)
    {
        newMeter(dlg);
        dlg.m_bExistingControl = true;
        CUICtrl& c = dlg.m_UICtrl;
        c.uDetectorMode = uDetectorMode;
        setRecordText(c.m_cControlNameText, "Out");
        c.cControlName = c.m_cControlNameText;
        setRecordText(c.m_cMeterVariableNameText, "m_fOutMeter");
        c.cMeterVariableName = c.m_cMeterVariableNameText;
        c.bUseMeter = false;
        c.bUpsideDownMeter = true;
        c.bLogMeter = true;
        c.uMeterColorScheme = 4;
        c.fMeterAttack_ms = 2.5f;
        c.fMeterRelease_ms = 125.0f;
        c.bOwnerControl = true;
    }
};

TEST_F(LEDMeterPropsDialogTest, ANewMeterShowsItsDefaultsAndAFullPreview)
{
    CLEDMeterPropsDlg dlg;
    newMeter(dlg);
    // What the opener may have left in the record goes for a new control.
    dlg.m_UICtrl.uMeterColorScheme = 3;
    dlg.m_UICtrl.fMeterRelease_ms = 1.0f;
    dlg.m_UICtrl.bLogMeter = true;
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CLEDMeterPropsDlg& m = meterDialog(d);
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "LED Meter Properties");
        EXPECT_EQ(d.GetTemplate()->id, 203u);
        EXPECT_EQ(gridNames(m.m_Grid),
                  (std::vector<CString>{"uControlType", "uControlID", "Meter Blurb", "Enable Meter", "Invert Meter",
                                        "Meter Cal", "Detect Mode", "Color Scheme", "Meter Attack Time (mSec)",
                                        "Meter Release Time (mSec)", "Meter Variable", "Control Method"}));
        EXPECT_EQ(gridValues(m.m_Grid),
                  (std::vector<CString>{"LED Meter", "50", "LED", "true", "false", "linear", "RMS", "VU Meter", "10.00",
                                        "500.00", "m_fMeterValue", "automatic (recommended)"}));
        EXPECT_EQ(m.m_Grid.getColumnCount(), 3);
        EXPECT_EQ(m.m_Grid.getColumnHeading(0), "UI Item");
        EXPECT_EQ(m.m_Grid.getColumnHeading(1), "Property");
        // The preview: a full bar over the placeholder, the name under it.
        ASSERT_NE(m.m_PreviewMeter.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(m.m_PreviewMeter.IsWindowVisible());
        EXPECT_EQ(m.m_PreviewMeter.getLevel(), 1.0f);
        EXPECT_FALSE(isVisible(d, IDC_METER_PREVIEW_FRAME));
        EXPECT_EQ(itemText(d, IDC_METER_PREVIEW_NAME), "LED");
        // The drop lists and their choices, in order.
        const std::vector<std::pair<int, std::vector<CString>>> lists = {
            {Row::kEnableRow, {"true", "false"}},
            {Row::kInvertRow, {"false", "true"}},
            {Row::kCalRow, {"linear", "logarithmic"}},
            {Row::kDetectRow, {"PEAK", "MS", "RMS", "None (advanced)"}},
            {Row::kSchemeRow, {"VU Meter"}},
            {Row::kMethodRow, {"automatic (recommended)", "owner control (advanced)"}},
        };
        for (const auto& [row, choices] : lists) {
            clickGridCell(m.m_Grid, row, 1);
            EXPECT_EQ(dropListChoices(m.m_Grid), choices) << "row " << row;
            keyInFocus(Qt::Key_Escape);
        }
        savePicture(d, "led_meter_properties");
        // Rows 0 and 1 only show.
        clickGridCell(m.m_Grid, Row::kIdRow, 1);
        QTest::keyClicks(m.m_Grid.widget(), "7");
        EXPECT_EQ(m.m_Grid.getInPlaceEdit(), nullptr);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    const CUICtrl& c = dlg.m_UICtrl;
    EXPECT_EQ(c.uControlType, static_cast<UINT>(FILTER_CONTROL_LED_METER));
    EXPECT_EQ(c.uMeterColorScheme, 0u);
    EXPECT_EQ(c.fMeterRelease_ms, 500.0f);
    EXPECT_FALSE(c.bLogMeter);
    EXPECT_EQ(c.uUserDataType, static_cast<UINT>(floatData));
    EXPECT_FALSE(dlg.m_bRemoveControl);
}

TEST_F(LEDMeterPropsDialogTest, EveryRowReadsBackIntoItsField)
{
    ScopedUiResponder prompts;
    CLEDMeterPropsDlg dlg;
    newMeter(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CLEDMeterPropsDlg& m = meterDialog(d);
        typeIntoGridCell(m.m_Grid, Row::kBlurbRow, "Input Level");
        EXPECT_STREQ(m.m_UICtrl.cControlName, "Input Level") << "read back at the commit";
        chooseInGridCell(m.m_Grid, Row::kEnableRow, "false");
        EXPECT_FALSE(m.m_UICtrl.bUseMeter);
        chooseInGridCell(m.m_Grid, Row::kInvertRow, "true");
        EXPECT_TRUE(m.m_UICtrl.bUpsideDownMeter);
        chooseInGridCell(m.m_Grid, Row::kCalRow, "logarithmic");
        EXPECT_TRUE(m.m_UICtrl.bLogMeter);
        chooseInGridCell(m.m_Grid, Row::kDetectRow, "PEAK");
        EXPECT_EQ(m.m_UICtrl.uDetectorMode, static_cast<UINT>(DETECT_MODE_PEAK));
        typeIntoGridCell(m.m_Grid, Row::kAttackRow, "12.5");
        EXPECT_EQ(m.m_UICtrl.fMeterAttack_ms, 12.5f);
        typeIntoGridCell(m.m_Grid, Row::kReleaseRow, "slow");
        EXPECT_EQ(m.m_UICtrl.fMeterRelease_ms, 0.0f) << "a text that is no number reads as 0";
        typeIntoGridCell(m.m_Grid, Row::kMeterVariableRow, "m_fInputLevel");
        EXPECT_STREQ(m.m_UICtrl.cMeterVariableName, "m_fInputLevel");
        chooseInGridCell(m.m_Grid, Row::kMethodRow, kOwnerMethod);
        EXPECT_TRUE(m.m_UICtrl.bOwnerControl);
        EXPECT_EQ(itemText(d, IDC_METER_PREVIEW_NAME), "LED") << "the preview does not follow the edits";
        EXPECT_EQ(m.m_PreviewMeter.getLevel(), 1.0f);
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.prompts().empty());
    const CUICtrl& c = dlg.m_UICtrl;
    EXPECT_EQ(c.uControlType, static_cast<UINT>(FILTER_CONTROL_LED_METER));
    EXPECT_EQ(c.uControlId, 50u);
    EXPECT_STREQ(c.cControlName, "Input Level");
    EXPECT_EQ(c.cControlName, c.m_cControlNameText) << "the record owns its texts";
    EXPECT_STREQ(c.cControlUnits, "Units");
    EXPECT_STREQ(c.cVariableName, "m_fMyVariable");
    EXPECT_STREQ(c.cMeterVariableName, "m_fInputLevel");
    EXPECT_FALSE(c.bUseMeter);
    EXPECT_TRUE(c.bUpsideDownMeter);
    EXPECT_TRUE(c.bLogMeter);
    EXPECT_EQ(c.uDetectorMode, static_cast<UINT>(DETECT_MODE_PEAK));
    EXPECT_EQ(c.fMeterAttack_ms, 12.5f);
    EXPECT_EQ(c.fMeterRelease_ms, 0.0f);
    EXPECT_TRUE(c.bOwnerControl);
    EXPECT_EQ(c.fUserDisplayDataLoLimit, 0.0f);
    EXPECT_EQ(c.fUserDisplayDataHiLimit, 100.0f);
    EXPECT_FALSE(dlg.m_bRemoveControl);
}

TEST_F(LEDMeterPropsDialogTest, DetectModesShowAndReadBackAndEveryColourSchemeIsTheOne)
{
    // Shown: each stored mode's text (any other number is "None").
    struct Shown {
        UINT mode;
        const char* text;
    };
    for (const Shown& s : {Shown{0, "PEAK"}, Shown{1, "MS"}, Shown{2, "RMS"}, Shown{3, "None (advanced)"},
                           Shown{9, "None (advanced)"}}) {
        CLEDMeterPropsDlg dlg;
        existingMeter(dlg, s.mode);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            CLEDMeterPropsDlg& m = meterDialog(d);
            EXPECT_EQ(gridValues(m.m_Grid),
                      (std::vector<CString>{"LED Meter", "50", "Out", "false", "true", "logarithmic", s.text,
                                            "VU Meter", "2.50", "125.00", "m_fOutMeter", "owner control (advanced)"}))
                << s.mode;
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dlg.m_UICtrl.uDetectorMode, s.mode) << "Cancel: nothing read";
        EXPECT_EQ(dlg.m_UICtrl.uMeterColorScheme, 4u);
    }
    // Chosen: each text's mode; the colour scheme is the one there is,
    // whatever the record held.
    struct Chosen {
        const char* text;
        UINT mode;
    };
    CLEDMeterPropsDlg dlg;
    existingMeter(dlg, 1);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CLEDMeterPropsDlg& m = meterDialog(d);
        for (const Chosen& c : {Chosen{"None (advanced)", 3}, Chosen{"PEAK", 0}, Chosen{"RMS", 2}, Chosen{"MS", 1}}) {
            chooseInGridCell(m.m_Grid, Row::kDetectRow, c.text);
            EXPECT_EQ(m.m_UICtrl.uDetectorMode, c.mode) << c.text;
            EXPECT_EQ(m.m_UICtrl.uMeterColorScheme, 0u) << "every read-back stores the one scheme";
        }
        m.m_UICtrl.uMeterColorScheme = 6;
        chooseInGridCell(m.m_Grid, Row::kSchemeRow, "VU Meter");
        EXPECT_EQ(m.m_UICtrl.uMeterColorScheme, 0u);
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_UICtrl.uDetectorMode, 1u);
    EXPECT_EQ(dlg.m_UICtrl.uMeterColorScheme, 0u);
}

TEST_F(LEDMeterPropsDialogTest, MeterVariableRefusalsShowTheirMessageAndFocusTheRow)
{
    struct Case {
        const char* name;  // typed into the meter-variable row
        const char* message;
    };
    const Case cases[] = {
        {"m_f Meter", kVariableNameChars},   {"2ndMeter", kVariableNameChars},
        {"", kVariableNameChars},            {"a=b", kVariableNameChars},        {"gr\xC3\xBCn", kVariableNameChars},
        {"float", kVariableNameChars},       {"TRUE", kVariableNameChars},       {"m_fOutMeter", kMeterInUse},
        {"m_fInMeter", kMeterInUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.name << "]");
        ScopedUiResponder prompts;
        CLEDMeterPropsDlg dlg;
        newMeter(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            CLEDMeterPropsDlg& m = meterDialog(d);
            typeIntoGridCell(m.m_Grid, Row::kMeterVariableRow, c.name);
            EXPECT_STREQ(m.m_UICtrl.cMeterVariableName, c.name) << "the name as typed";
            // The focus elsewhere, so that the refusal has to bring it back.
            clickGridCell(m.m_Grid, Row::kBlurbRow, 1);
            click(d, IDOK);
            const auto boxes = prompts.promptsOf(Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].buttons(), static_cast<UINT>(MB_OK));
            EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays open";
            EXPECT_EQ(CWnd::GetFocus(), &m.m_Grid);
            EXPECT_EQ(m.m_Grid.getFocusRow(), Row::kMeterVariableRow);
            EXPECT_EQ(m.m_Grid.getFocusColumn(), 1);
            EXPECT_EQ(m.m_Grid.getNextSelectedItem(-1), Row::kMeterVariableRow);
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

TEST_F(LEDMeterPropsDialogTest, OnlyANewMeterIsRefusedForANameInUse)
{
    // The existing meter keeps its own name (which the project lists), and
    // may take another control's meter variable too.
    for (const char* name : {"", "m_fInMeter"}) {
        SCOPED_TRACE(name);
        ScopedUiResponder prompts;
        CLEDMeterPropsDlg dlg;
        existingMeter(dlg, 2);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            if (*name)
                typeIntoGridCell(meterDialog(d).m_Grid, Row::kMeterVariableRow, name);
            click(d, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(prompts.prompts().empty());
        EXPECT_STREQ(dlg.m_UICtrl.cMeterVariableName, *name ? name : "m_fOutMeter");
    }
    // A new meter with a name no control uses.
    ScopedUiResponder prompts;
    CLEDMeterPropsDlg dlg;
    newMeter(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        typeIntoGridCell(meterDialog(d).m_Grid, Row::kMeterVariableRow, "m_fSideMeter");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(LEDMeterPropsDialogTest, RemoveEndsWithoutAnyCheckAndCancelReportsNothing)
{
    {
        ScopedUiResponder prompts;
        CLEDMeterPropsDlg dlg;
        newMeter(dlg);
        const INT_PTR result = runModal(dlg, [](CDialog& d) {
            typeIntoGridCell(meterDialog(d).m_Grid, Row::kMeterVariableRow, "2 bad");
            click(d, IDC_REMOVE_CONTROL);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(dlg.m_bRemoveControl);
        EXPECT_TRUE(prompts.prompts().empty());
    }
    {
        ScopedUiResponder prompts;
        CLEDMeterPropsDlg dlg;
        newMeter(dlg);
        const INT_PTR result = runModal(dlg, [](CDialog& d) {
            typeIntoGridCell(meterDialog(d).m_Grid, Row::kMeterVariableRow, "m_fOutMeter");
            click(d, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(dlg.m_bRemoveControl);
        EXPECT_TRUE(prompts.prompts().empty()) << "Cancel checks nothing";
    }
}

}  // namespace
}  // namespace velkari::test
