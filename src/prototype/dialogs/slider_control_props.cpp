#include "prototype/dialogs/slider_control_props.h"

#include "app/settings_file.h"
#include "app/utilities.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "project/comma_list.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/enum_list_box.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/setup_hand_over.h"
#include "prototype/rack/control_value_text.h"
#include "prototype/rack/slot_preview.h"
#include "resources/dialogs/slider_control_props_dialog.h"

#include <cstdlib>

using namespace velkari::dialogs;

namespace {

constexpr UINT kControlChange = 176;
constexpr UINT kPitchBend = 224;
constexpr const char* kContinuousController = "Continous Controller";
constexpr const char* kPitchBendText = "Pitch Bend";
constexpr const char* kNotApplicable = "--n/a--";
constexpr const char* kLearnMIDI = "Learn MIDI";
constexpr const char* kDoneLearning = "Done Learning";
constexpr const char* kFirstControllerName = "Bank Select (coarse)";

struct DataTypeName {
    UINT code;
    const char* name;
};
// In the order the drop list offers them.
constexpr DataTypeName kDataTypes[] = {{floatData, "float"}, {doubleData, "double"}, {intData, "integer"},
                                       {UINTData, "enum"}};

CString dataTypeName(UINT code)
{
    for (const DataTypeName& t : kDataTypes)
        if (t.code == code)
            return t.name;
    return CString();
}

// The slider settings that "Copy Existing" takes from another control.
void copySliderSettings(CUICtrl& to, const CUICtrl& from)
{
    ownRecordTexts(to);
    setRecordText(to.cControlName, recordText(from.cControlName));
    setRecordText(to.cControlUnits, recordText(from.cControlUnits));
    setRecordText(to.cVariableName, recordText(from.cVariableName));
    setRecordText(to.cMeterVariableName, recordText(from.cMeterVariableName));
    setRecordText(to.m_cEnumeratedListText, recordText(from.cEnumeratedList));
    to.cEnumeratedList = to.m_cEnumeratedListText;
    to.fUserDisplayDataLoLimit = from.fUserDisplayDataLoLimit;
    to.fUserDisplayDataHiLimit = from.fUserDisplayDataHiLimit;
    to.uUserDataType = from.uUserDataType;
    to.fInitUserIntValue = from.fInitUserIntValue;
    to.fInitUserFloatValue = from.fInitUserFloatValue;
    to.fInitUserDoubleValue = from.fInitUserDoubleValue;
    to.fInitUserUINTValue = from.fInitUserUINTValue;
    to.bOwnerControl = from.bOwnerControl;
    to.bMIDIControl = from.bMIDIControl;
    to.uMIDIControlCommand = from.uMIDIControlCommand;
    to.uMIDIControlName = from.uMIDIControlName;
    to.uMIDIControlChannel = from.uMIDIControlChannel;
    to.bExpSlider = from.bExpSlider;
    to.bLogSlider = from.bLogSlider;
    to.bLogMeter = from.bLogMeter;
    to.bUseMeter = from.bUseMeter;
    to.bUpsideDownMeter = from.bUpsideDownMeter;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSliderControlProps, CEnumListDialog)
    ON_BN_CLICKED(IDC_REMOVE_CONTROL, &CSliderControlProps::OnRemoveCtrl)
    ON_BN_CLICKED(IDC_SLIDER_LEARN_MIDI, &CSliderControlProps::OnLearnMIDI)
    ON_CBN_SELCHANGE(IDC_SLIDER_COPY_EXISTING, &CSliderControlProps::OnCopyExistingSelChange)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CSliderControlProps::CSliderControlProps() : CEnumListDialog(IDD_SLIDER_CONTROL_PROPS, nullptr, kNameRow)
{
    applyNewControlDefaults();
    m_UICtrl.uControlId = 0;
    m_UICtrl.uDetectorMode = DETECT_MODE_RMS;
}

CSliderControlProps::~CSliderControlProps()
{
    if (m_pMIDIControllerNames) {
        m_pMIDIControllerNames->RemoveAll();
        delete m_pMIDIControllerNames;
    }
}

void CSliderControlProps::applyNewControlDefaults()
{
    CUICtrl& c = m_UICtrl;
    c.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 100.0f;
    c.uUserDataType = floatData;
    c.fInitUserIntValue = c.fInitUserFloatValue = c.fInitUserDoubleValue = c.fInitUserUINTValue = 0.0f;
    ownRecordTexts(c);
    setRecordText(c.cControlName, "Control Name");
    setRecordText(c.cControlUnits, "Units");
    setRecordText(c.cVariableName, "m_fMyVariable");
    setRecordText(c.cMeterVariableName, "m_fMeterValue");
    c.bOwnerControl = c.bUseMeter = c.bUpsideDownMeter = c.bLogMeter = c.bLogSlider = c.bMIDIControl = false;
    c.uMIDIControlCommand = kControlChange;
    c.uMIDIControlName = 3;
    c.uMIDIControlChannel = 0;
}

BOOL CSliderControlProps::OnInitDialog()
{
    CEnumListDialog::OnInitDialog();
    for (int id : {IDC_SLIDER_NEW_MENU, IDC_SLIDER_ADD_MENU, IDC_SLIDER_MENU_GROUPS, IDC_SLIDER_DELETE_MENU,
                   IDC_SLIDER_EDIT_MENU, IDC_SLIDER_NEW_MENU_LABEL, IDC_SLIDER_MENU_GROUPS_LABEL})
        if (CWnd* pItem = GetDlgItem(id))
            pItem->ShowWindow(SW_HIDE);
    if (!m_bExistingControl)
        applyNewControlDefaults();
    GetWindowRect(&m_rcFullWindow);
    CRect client;
    GetClientRect(&client);
    m_szFullClient = CSize(client.Width(), client.Height());
    loadControl();
    return FALSE;
}

void CSliderControlProps::loadControl()
{
    m_bRemoveControl = false;
    // A control starts without learning.
    stopLearning();
    fillEnumListBox();
    setupGrid();
    fillGrid();
    fillCopyCombo();
    updatePreview();
    showSliderKind();
    showMIDIValues();
    if (CWnd* pRemove = GetDlgItem(IDC_REMOVE_CONTROL))
        pRemove->ShowWindow(m_bAlphaWheelControl ? SW_HIDE : SW_SHOW);
    m_Grid.SetFocus();
    m_Grid.setFocusCell(kNameRow, 1);
    if (m_UICtrl.uUserDataType == UINTData)
        restoreFullSize();
    else
        shrinkToGrid();
}

void CSliderControlProps::setupGrid()
{
    setupPropertyGrid(m_Grid, this,
                      {.nameWidth = 35,
                       .valueWidth = 65,
                       .centreSpare = true,
                       .firstEditableRow = kNameRow,
                       .lastEditableRow = kControllerRow,
                       .setCaretPreference = true,
                       .caretAtEnd = m_bEditAppend});
}

float* CSliderControlProps::initialValueField()
{
    switch (m_UICtrl.uUserDataType) {
    case intData:
        return &m_UICtrl.fInitUserIntValue;
    case floatData:
        return &m_UICtrl.fInitUserFloatValue;
    case doubleData:
        return &m_UICtrl.fInitUserDoubleValue;
    default:
        return nullptr;
    }
}

void CSliderControlProps::fillGrid()
{
    m_Grid.DeleteAllItems();
    const CUICtrl& c = m_UICtrl;
    addPropertyRow(m_Grid, kTypeRow, "uControlType",
                   c.uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ? "Slider" : "Radio Buttons");
    addPropertyRow(m_Grid, kIdRow, "uControlID", uintToString(c.uControlId));
    addPropertyRow(m_Grid, kNameRow, "Control Name", recordText(c.cControlName));
    addPropertyRow(m_Grid, kUnitsRow, "Units", getUnitsPart(c.cControlUnits));
    addPropertyDropRow(m_Grid, kDataTypeRow, "DataType", kDropCellBlue, {"float", "double", "integer", "enum"}, "float",
                       dataTypeName(c.uUserDataType));
    addPropertyRow(m_Grid, kVariableRow, "Variable Name", recordText(c.cVariableName));
    addPropertyRow(m_Grid, kLowLimitRow, "Control Low Limit", floatToDecimalString(c.fUserDisplayDataLoLimit, 6));
    addPropertyRow(m_Grid, kHighLimitRow, "Control High Limit", floatToDecimalString(c.fUserDisplayDataHiLimit, 6));
    float value = 0.0f;
    addPropertyRow(m_Grid, kInitialValueRow, "Initial Value",
                   velkari::rack::initialValueOf(c, &value) ? floatToDecimalString(value, 6) : CString());
    addPropertyDropRow(m_Grid, kMIDIControlRow, "MIDI Control", kDropCellBlue, {"false", "true"}, "false",
                       c.bMIDIControl ? "true" : "false");
    auto* pChannels = new CStringList;
    for (UINT channel = 1; channel <= 16; ++channel)
        pChannels->AddTail(uintToString(channel));
    addPropertyDropRow(m_Grid, kChannelRow, "MIDI Control Channel", kDropCellBlue, pChannels, "1",
                       uintToString(c.uMIDIControlChannel + 1));
    addPropertyDropRow(m_Grid, kMIDITypeRow, "MIDI Control Type", kDropCellBlue, {kContinuousController},
                       kContinuousController, c.uMIDIControlCommand == kControlChange ? kContinuousController : "");
    // A controller number the name list does not reach shows as the number.
    auto* pNames = new CStringList;
    CString controller = uintToString(c.uMIDIControlName);
    if (m_pMIDIControllerNames) {
        UINT index = 0;
        for (POSITION pos = m_pMIDIControllerNames->GetHeadPosition(); pos; ++index) {
            const CString& name = m_pMIDIControllerNames->GetNext(pos);
            pNames->AddTail(name);
            if (index == c.uMIDIControlName)
                controller = name;
        }
    }
    addPropertyDropRow(m_Grid, kControllerRow, "MIDI Controller", kDropCellBlue, pNames, kFirstControllerName,
                       controller);
    addPropertyDropRow(m_Grid, kMethodRow, "Control Method", kDropCellBlue, {kAutomaticMethod, kOwnerMethod},
                       kAutomaticMethod, controlMethodText(c.bOwnerControl));

    const CString list = recordText(c.cEnumeratedList);
    SetDlgItemText(IDC_ENUM_LIST_EDIT, list);
    findEnumList(list, &m_nSelectedEnumList);
    if (CWnd* pLearn = GetDlgItem(IDC_SLIDER_LEARN_MIDI))
        pLearn->EnableWindow(c.bMIDIControl);
    applyDataTypeLayout();
}

void CSliderControlProps::applyDataTypeLayout()
{
    const bool bEnum = m_UICtrl.uUserDataType == UINTData;
    m_Grid.clearEditableRows();
    m_Grid.addEditableColumn(1);
    m_Grid.setLockedColumn(0);
    if (bEnum) {
        // Limits and initial value follow from the list.
        m_Grid.addEditableRowRange(kNameRow, kVariableRow);
        m_Grid.addEditableRowRange(kMIDIControlRow, kMethodRow);
    } else {
        m_Grid.addEditableRowRange(kNameRow, kMethodRow);
    }
    if (CWnd* pEdit = GetDlgItem(IDC_ENUM_LIST_EDIT))
        pEdit->EnableWindow(bEnum);
    m_EnumListBox.EnableWindow(bEnum);
    if (bEnum)
        restoreFullSize();
    else
        shrinkToGrid();
}

void CSliderControlProps::readGrid()
{
    if (m_Grid.getRowCount() < kRowCount)
        return;
    CUICtrl& c = m_UICtrl;
    ownRecordTexts(c);
    setRecordText(c.cControlName, m_Grid.getCellText(kNameRow, 1));
    const CString units = m_Grid.getCellText(kUnitsRow, 1);
    const CString typeText = m_Grid.getCellText(kDataTypeRow, 1);
    for (const DataTypeName& t : kDataTypes)
        if (typeText == t.name)
            c.uUserDataType = t.code;
    applyDataTypeLayout();
    setRecordText(c.cVariableName, m_Grid.getCellText(kVariableRow, 1));
    c.fUserDisplayDataLoLimit = stringToFloat(m_Grid.getCellText(kLowLimitRow, 1));
    c.fUserDisplayDataHiLimit = stringToFloat(m_Grid.getCellText(kHighLimitRow, 1));
    // The value goes to the field of the type just read: a change of type
    // carries it over.
    if (float* pValue = initialValueField())
        *pValue = stringToFloat(m_Grid.getCellText(kInitialValueRow, 1));
    else if (c.uUserDataType == UINTData)
        c.fInitUserUINTValue = stringToFloat(m_Grid.getCellText(kInitialValueRow, 1));
    c.bMIDIControl = stringToBool(m_Grid.getCellText(kMIDIControlRow, 1));
    if (CWnd* pLearn = GetDlgItem(IDC_SLIDER_LEARN_MIDI))
        pLearn->EnableWindow(c.bMIDIControl);
    const int channel = stringToInt(m_Grid.getCellText(kChannelRow, 1));
    if (channel >= 1 && channel <= 16)
        c.uMIDIControlChannel = static_cast<UINT>(channel - 1);
    const CString type = m_Grid.getCellText(kMIDITypeRow, 1);
    if (type == kContinuousController)
        c.uMIDIControlCommand = kControlChange;
    else if (type == kPitchBendText)
        c.uMIDIControlCommand = kPitchBend;
    const CString controller = m_Grid.getCellText(kControllerRow, 1);
    if (m_pMIDIControllerNames) {
        UINT index = 0;
        for (POSITION pos = m_pMIDIControllerNames->GetHeadPosition(); pos; ++index)
            if (m_pMIDIControllerNames->GetNext(pos) == controller) {
                c.uMIDIControlName = index;
                break;
            }
    }
    showMIDIValues();
    c.bOwnerControl = isOwnerControlText(m_Grid.getCellText(kMethodRow, 1));
    // The menu group is the template GUI's: it stays as it was.
    packUnitsAndMenuGroup(c, units, getMenuGroupPart(c.cControlUnits));

    if (c.uUserDataType == UINTData) {
        const CString list = enumListFromEdit();
        if (checkEnumList(list, kEnumRepeatedCommas)) {
            setRecordText(c.m_cEnumeratedListText, list);
            c.cEnumeratedList = c.m_cEnumeratedListText;
            c.fInitUserUINTValue = 0.0f;
            setLimitsFromList(list);
            // The read-only rows show what the list gives.
            m_Grid.setCellText(kLowLimitRow, 1, floatToDecimalString(c.fUserDisplayDataLoLimit, 6), -1);
            m_Grid.setCellText(kHighLimitRow, 1, floatToDecimalString(c.fUserDisplayDataHiLimit, 6), -1);
            m_Grid.setCellText(kInitialValueRow, 1, floatToDecimalString(c.fInitUserUINTValue, 6), -1);
        }
    }
}

void CSliderControlProps::updatePreview()
{
    const CUICtrl& c = m_UICtrl;
    SetDlgItemText(IDC_SLIDER_PREVIEW_GROUP, recordText(c.cControlName));
    SetDlgItemText(IDC_SLIDER_PREVIEW_UNITS, getUnitsPart(c.cControlUnits));
    auto* pSlider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER_PREVIEW));
    if (pSlider)
        pSlider->SetRange(0, 256, TRUE);
    const float* pValue = const_cast<CSliderControlProps*>(this)->initialValueField();
    const float value = pValue ? *pValue : 0.0f;
    const float fraction =
        pValue ? velkari::rack::previewFraction(value, c.fUserDisplayDataLoLimit, c.fUserDisplayDataHiLimit) : 0.0f;
    if (pSlider)
        pSlider->SetPos(velkari::rack::previewSliderPosition(fraction));
    if (!pValue)
        return;
    if (c.uUserDataType == intData) {
        const CString whole = intToString(static_cast<int>(value));
        SetDlgItemText(IDC_SLIDER_PREVIEW_VALUE, whole);
        m_Grid.setCellText(kInitialValueRow, 1, whole, -1);
        return;
    }
    SetDlgItemText(IDC_SLIDER_PREVIEW_VALUE, floatToDecimalString(value, 2));
    m_Grid.setCellText(kInitialValueRow, 1, floatToDecimalString(value, 6), -1);
}

void CSliderControlProps::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* pSlider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER_PREVIEW));
    float* pValue = initialValueField();
    if (pSlider && pValue && pScrollBar && reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd() == pSlider->GetSafeHwnd()) {
        const float lo = m_UICtrl.fUserDisplayDataLoLimit;
        const float hi = m_UICtrl.fUserDisplayDataHiLimit;
        const float p = static_cast<float>(pSlider->GetPos());
        *pValue = lo + (1.0f - p / 256.0f) * (hi - lo);
        m_Grid.setCellText(kInitialValueRow, 1,
                           m_UICtrl.uUserDataType == intData ? intToString(static_cast<int>(*pValue))
                                                             : floatToDecimalString(*pValue, 2),
                           -1);
    }
    CEnumListDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CSliderControlProps::releaseProject()
{
    m_pProject = nullptr;
    m_saEnumLists.RemoveAll();
    m_slMenuGroups.RemoveAll();
    m_sUsedVariableNames.Empty();
    m_bRemoveControl = false;
    m_bLearningMIDI = false;
    if (!GetSafeHwnd())
        return;
    stopLearning();
    ShowWindow(SW_HIDE);
    fillCopyCombo();
}

void CSliderControlProps::fillCopyCombo()
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SLIDER_COPY_EXISTING));
    if (!pCombo)
        return;
    pCombo->ResetContent();
    pCombo->AddString("none");
    CString own = recordText(m_UICtrl.cControlName);
    own.Trim();
    if (m_pProject)
        for (int i = 0; const CUICtrl* pCtrl = m_pProject->getControlAt(i); ++i) {
            CString name = recordText(pCtrl->cControlName);
            if (pCtrl->uControlType != FILTER_CONTROL_CONTINUOUSLY_VARIABLE || CString(name).Trim() == own)
                continue;
            pCombo->AddString(name);
        }
    pCombo->SetCurSel(0);
}

bool CSliderControlProps::isNameOfCopyChoice(const CString& name) const
{
    // Exactly, case counting: "None" is a name of its own.
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SLIDER_COPY_EXISTING));
    for (int i = 0; pCombo && i < pCombo->GetCount(); ++i) {
        CString entry;
        pCombo->GetLBText(i, entry);
        if (entry == name)
            return true;
    }
    return false;
}

void CSliderControlProps::OnCopyExistingSelChange()
{
    auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SLIDER_COPY_EXISTING));
    if (!pCombo || !m_pProject || pCombo->GetCurSel() < 1)
        return;
    CString chosen;
    pCombo->GetLBText(pCombo->GetCurSel(), chosen);
    for (int i = 0; const CUICtrl* pCtrl = m_pProject->getControlAt(i); ++i)
        if (recordText(pCtrl->cControlName) == chosen) {
            copySliderSettings(m_UICtrl, *pCtrl);
            break;
        }
    fillGrid();
    updatePreview();
    showSliderKind();
    showMIDIValues();
}

void CSliderControlProps::showSliderKind()
{
    const int kind = m_UICtrl.bLogSlider   ? IDC_SLIDER_KIND_LOG
                     : m_UICtrl.bExpSlider ? IDC_SLIDER_KIND_VOLT_OCTAVE
                                           : IDC_SLIDER_KIND_LINEAR;
    CheckRadioButton(IDC_SLIDER_KIND_LOG, IDC_SLIDER_KIND_LINEAR, kind);
}

void CSliderControlProps::showMIDIValues()
{
    const CUICtrl& c = m_UICtrl;
    if (!c.bMIDIControl) {
        for (int id : {IDC_SLIDER_MIDI_CHANNEL, IDC_SLIDER_MIDI_STATUS, IDC_SLIDER_MIDI_CONTROLLER})
            SetDlgItemText(id, kNotApplicable);
        return;
    }
    SetDlgItemText(IDC_SLIDER_MIDI_CHANNEL, uintToString(c.uMIDIControlChannel + 1));
    SetDlgItemText(IDC_SLIDER_MIDI_STATUS, uintToString(c.uMIDIControlCommand));
    SetDlgItemText(IDC_SLIDER_MIDI_CONTROLLER,
                   c.uMIDIControlCommand == kPitchBend ? CString(kNotApplicable) : uintToString(c.uMIDIControlName));
}

void CSliderControlProps::OnLearnMIDI()
{
    CString caption;
    GetDlgItemText(IDC_SLIDER_LEARN_MIDI, caption);
    const bool bStart = caption == kLearnMIDI;
    SetDlgItemText(IDC_SLIDER_LEARN_MIDI, bStart ? kDoneLearning : kLearnMIDI);
    SendDlgItemMessage(IDC_SLIDER_LEARN_MIDI, BM_SETCHECK, bStart ? BST_CHECKED : BST_UNCHECKED, 0);
    m_bLearningMIDI = bStart;
    if (!bStart)
        fillGrid();
}

void CSliderControlProps::stopLearning()
{
    CString caption;
    GetDlgItemText(IDC_SLIDER_LEARN_MIDI, caption);
    if (caption != kLearnMIDI)
        OnLearnMIDI();
    m_bLearningMIDI = false;
}

void CSliderControlProps::setLearnedMIDI(UINT uChannel, UINT uStatus, UINT uData1)
{
    CUICtrl& c = m_UICtrl;
    if (!c.bMIDIControl) {
        showMIDIValues();
        return;
    }
    if (!m_bLearningMIDI)
        return;
    c.uMIDIControlChannel = uChannel;
    c.uMIDIControlCommand = uStatus;
    c.uMIDIControlName = uData1;
    showMIDIValues();
}

void CSliderControlProps::OnOK()
{
    CUICtrl& c = m_UICtrl;
    const bool bEnum = c.uUserDataType == UINTData;
    c.bLogSlider = !bEnum && IsDlgButtonChecked(IDC_SLIDER_KIND_LOG) == BST_CHECKED;
    c.bExpSlider = !bEnum && IsDlgButtonChecked(IDC_SLIDER_KIND_VOLT_OCTAVE) == BST_CHECKED;
    if (c.bExpSlider && c.fUserDisplayDataLoLimit <= 0.0f) {
        refuseAtRow("Low limit must be greater than zero for a 1volt/octave control!", kLowLimitRow);
        return;
    }
    // Equal or crossed limits leave the value nowhere to go.
    if (!bEnum && !(c.fUserDisplayDataLoLimit < c.fUserDisplayDataHiLimit)) {
        refuseAtRow("Low limit must be less than the high limit.", kLowLimitRow);
        return;
    }
    if (float* pValue = initialValueField()) {
        if (*pValue < c.fUserDisplayDataLoLimit)
            *pValue = c.fUserDisplayDataLoLimit;
        if (*pValue > c.fUserDisplayDataHiLimit)
            *pValue = c.fUserDisplayDataHiLimit;
    }
    if (isNameOfCopyChoice(recordText(c.cControlName))) {
        refuseAtRow("This Control Name already exists. All Control Names must be unique.", kNameRow);
        return;
    }
    if (!checkVariableName(kVariableRow))
        return;
    m_bSharedListChanged = false;
    if (bEnum) {
        const CString list = enumListFromEdit();
        if (!checkEnumList(list, kEnumRepeatedCommas))
            return;
        m_sAlteredSharedList.Empty();
        CString shared;
        if (findSharedEnumList(list, shared, m_saEnumLists, m_EnumListBox)) {
            if (AfxMessageBox(sharedListQuestion(shared), MB_YESNO) == IDNO) {
                focusEnumListEdit();
                return;
            }
            m_sAlteredSharedList = shared;
            m_bSharedListChanged = true;
        }
        setRecordText(c.m_cEnumeratedListText, list);
        c.cEnumeratedList = c.m_cEnumeratedListText;
        c.fInitUserUINTValue = 0.0f;
        setLimitsFromList(list);
    }
    stopLearning();
    shrinkToGrid();
    handOverToOwner(m_bAlphaWheelControl ? 1 : 0, m_bSharedListChanged ? 1 : 0);
}

void CSliderControlProps::OnRemoveCtrl()
{
    m_bRemoveControl = true;
    stopLearning();
    handOverToOwner(0, 0);
}

void CSliderControlProps::handOverToOwner(WPARAM wParam, LPARAM lParam)
{
    if (m_pOwnerView)
        handOverSetup(*this, [&] { m_pOwnerView->SendMessage(kMsgSetupDone, wParam, lParam); });
}

void CSliderControlProps::OnCancel()
{
    stopLearning();
    shrinkToGrid();
    if (m_pOwnerView)
        m_pOwnerView->SendMessage(kMsgSetupCancel, m_bAlphaWheelControl ? 1 : 0, 0);
}

// The sizes are set through the client area, which the window's frame (known
// only once the window is shown) does not change.
void CSliderControlProps::resizeClient(int nClientHeight)
{
    if (!GetSafeHwnd() || m_szFullClient.cx <= 0)
        return;
    CRect window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, m_szFullClient.cx + window.Width() - client.Width(),
                 nClientHeight + window.Height() - client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSliderControlProps::restoreFullSize() { resizeClient(m_szFullClient.cy); }

void CSliderControlProps::shrinkToGrid()
{
    if (!m_Grid.GetSafeHwnd())
        return;
    CRect grid;
    m_Grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    resizeClient(grid.bottom + 10);
}
