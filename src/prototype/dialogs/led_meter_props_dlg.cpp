#include "prototype/dialogs/led_meter_props_dlg.h"

#include "app/utilities.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/rack/control_value_text.h"
#include "resources/dialogs/led_meter_props_dialog.h"

using namespace velkari::dialogs;

namespace {

constexpr const char* kMeterVariableInUse = "Meter Variable name is already in use.";

const char* detectModeText(UINT mode)
{
    switch (mode) {
    case DETECT_MODE_PEAK: return "PEAK";
    case DETECT_MODE_MS: return "MS";
    case DETECT_MODE_RMS: return "RMS";
    default: return "None (advanced)";
    }
}

UINT detectModeFromText(const CString& text)
{
    if (text == "RMS")
        return DETECT_MODE_RMS;
    if (text == "MS")
        return DETECT_MODE_MS;
    if (text == "PEAK")
        return DETECT_MODE_PEAK;
    return 3;
}

const char* boolText(bool b) { return b ? "true" : "false"; }
bool isTrueText(const CString& text) { return text.CompareNoCase("true") == 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CLEDMeterPropsDlg, CPropertyGridDialog)
END_MESSAGE_MAP()

CLEDMeterPropsDlg::CLEDMeterPropsDlg(CWnd* pParent) : CPropertyGridDialog(IDD_LED_METER_PROPS, pParent)
{
    applyNewControlDefaults("Control Name");
    m_UICtrl.uControlId = 0;
    m_UICtrl.uDetectorMode = DETECT_MODE_RMS;
}

CLEDMeterPropsDlg::~CLEDMeterPropsDlg() = default;

void CLEDMeterPropsDlg::applyNewControlDefaults(const char* name)
{
    CUICtrl& c = m_UICtrl;
    c.uControlType = FILTER_CONTROL_LED_METER;
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 100.0f;
    c.uUserDataType = floatData;
    c.fInitUserIntValue = c.fInitUserFloatValue = c.fInitUserDoubleValue = c.fInitUserUINTValue = 0.0f;
    ownRecordTexts(c);
    setRecordText(c.cControlName, name);
    setRecordText(c.cControlUnits, "Units");
    setRecordText(c.cVariableName, "m_fMyVariable");
    setRecordText(c.cMeterVariableName, "m_fMeterValue");
    c.bOwnerControl = false;
    c.bUseMeter = true;
    c.bUpsideDownMeter = false;
    c.bLogMeter = false;
    c.uMeterColorScheme = 0;
    c.fMeterAttack_ms = 10.0f;
    c.fMeterRelease_ms = 500.0f;
}

BOOL CLEDMeterPropsDlg::OnInitDialog()
{
    CPropertyGridDialog::OnInitDialog();
    if (!m_bExistingControl)
        applyNewControlDefaults("LED");
    m_bRemoveControl = false;
    setupGrid();
    fillGrid();
    setupPreviewMeter();
    updatePreview();
    return TRUE;
}

void CLEDMeterPropsDlg::setupGrid()
{
    setupPropertyGrid(m_Grid, this,
                      {.nameWidth = 40,
                       .valueWidth = 60,
                       .thirdColumn = true,
                       .firstEditableRow = kBlurbRow,
                       .lastEditableRow = kMethodRow});
}

void CLEDMeterPropsDlg::fillGrid()
{
    m_Grid.DeleteAllItems();
    const CUICtrl& c = m_UICtrl;
    addPropertyRow(m_Grid, kTypeRow, "uControlType", "LED Meter");
    addPropertyRow(m_Grid, kIdRow, "uControlID", uintToString(c.uControlId));
    addPropertyRow(m_Grid, kBlurbRow, "Meter Blurb", recordText(c.cControlName));
    addPropertyDropRow(m_Grid, kEnableRow, "Enable Meter", kDropCellWhite, {"true", "false"}, "true",
                       boolText(c.bUseMeter));
    addPropertyDropRow(m_Grid, kInvertRow, "Invert Meter", kDropCellWhite, {"false", "true"}, "false",
                       boolText(c.bUpsideDownMeter));
    addPropertyDropRow(m_Grid, kCalRow, "Meter Cal", kDropCellWhite, {"linear", "logarithmic"}, "linear",
                       c.bLogMeter ? "logarithmic" : "linear");
    addPropertyDropRow(m_Grid, kDetectRow, "Detect Mode", kDropCellWhite, {"PEAK", "MS", "RMS", "None (advanced)"},
                       "RMS", detectModeText(c.uDetectorMode));
    addPropertyDropRow(m_Grid, kSchemeRow, "Color Scheme", kDropCellWhite, {"VU Meter"}, "VU Meter", "VU Meter");
    addPropertyRow(m_Grid, kAttackRow, "Meter Attack Time (mSec)", floatToDecimalString(c.fMeterAttack_ms, 2));
    addPropertyRow(m_Grid, kReleaseRow, "Meter Release Time (mSec)", floatToDecimalString(c.fMeterRelease_ms, 2));
    addPropertyRow(m_Grid, kMeterVariableRow, "Meter Variable", recordText(c.cMeterVariableName));
    addPropertyDropRow(m_Grid, kMethodRow, "Control Method", kDropCellWhite, {kAutomaticMethod, kOwnerMethod},
                       kAutomaticMethod, controlMethodText(c.bOwnerControl));
}

void CLEDMeterPropsDlg::readGrid()
{
    ownRecordTexts(m_UICtrl);
    CUICtrl& c = m_UICtrl;
    auto cell = [this](int row) { return m_Grid.getCellText(row, 1); };
    setRecordText(c.cControlName, cell(kBlurbRow));
    c.bUseMeter = isTrueText(cell(kEnableRow));
    c.bUpsideDownMeter = isTrueText(cell(kInvertRow));
    c.bLogMeter = cell(kCalRow) != "linear";
    c.uDetectorMode = detectModeFromText(cell(kDetectRow));
    c.uMeterColorScheme = 0;
    c.fMeterAttack_ms = stringToFloat(cell(kAttackRow));
    c.fMeterRelease_ms = stringToFloat(cell(kReleaseRow));
    setRecordText(c.cMeterVariableName, cell(kMeterVariableRow));
    c.bOwnerControl = isOwnerControlText(cell(kMethodRow));
}

void CLEDMeterPropsDlg::setupPreviewMeter()
{
    m_PreviewMeter.setLevel(1.0f);
    m_PreviewMeter.setNumLEDs(20);
    m_PreviewMeter.setStandardColors(true);
    m_PreviewMeter.setInverted(false);
    m_PreviewMeter.setHorizontal(false);
    CRect place;
    if (CWnd* frame = GetDlgItem(IDC_METER_PREVIEW_FRAME)) {
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    if (!m_PreviewMeter.GetSafeHwnd())
        m_PreviewMeter.Create("STATIC", "", WS_CHILD | WS_VISIBLE, place, this, IDC_METER_PREVIEW);
    m_PreviewMeter.SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER);
    m_PreviewMeter.startRefreshTimer();
    if (m_PreviewMeter.GetSafeHwnd()) {
        m_PreviewMeter.Invalidate(FALSE);
        SetDlgItemText(IDC_METER_PREVIEW_NAME, recordText(m_UICtrl.cControlName));
    }
}

void CLEDMeterPropsDlg::OnOK()
{
    const char* refusal = variableNameRefusal(recordText(m_UICtrl.cMeterVariableName), !m_bExistingControl,
                                              m_sUsedMeterVariables, kMeterVariableInUse);
    if (refusal) {
        refuseAtRow(refusal, kMeterVariableRow);
        return;
    }
    CPropertyGridDialog::OnOK();
}
