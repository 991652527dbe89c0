#include "prototype/dialogs/button_props_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "project/comma_list.h"
#include "prototype/dialogs/enum_list_box.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/rack/control_value_text.h"
#include "resources/dialogs/button_props_dialog.h"

using namespace velkari::dialogs;

namespace {

constexpr int kPreviewIds[8] = {IDC_BUTTON_PREVIEW1, IDC_BUTTON_PREVIEW2, IDC_BUTTON_PREVIEW3, IDC_BUTTON_PREVIEW4,
                                IDC_BUTTON_PREVIEW5, IDC_BUTTON_PREVIEW6, IDC_BUTTON_PREVIEW7, IDC_BUTTON_PREVIEW8};
constexpr const char* kSwitchList = "SWITCH_OFF,SWITCH_ON";

}  // namespace

BEGIN_MESSAGE_MAP(CButtonPropsDialog, CEnumListDialog)
END_MESSAGE_MAP()

CButtonPropsDialog::CButtonPropsDialog(CWnd* pParent) : CEnumListDialog(IDD_BUTTON_PROPS, pParent, kNameRow)
{
    applyNewControlDefaults();
    m_UICtrl.uControlId = 0;
    m_UICtrl.uDetectorMode = DETECT_MODE_RMS;
}

CButtonPropsDialog::~CButtonPropsDialog() = default;

void CButtonPropsDialog::applyNewControlDefaults()
{
    CUICtrl& c = m_UICtrl;
    c.uControlType = FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 100.0f;
    c.uUserDataType = UINTData;
    c.fInitUserIntValue = c.fInitUserFloatValue = c.fInitUserDoubleValue = c.fInitUserUINTValue = 0.0f;
    ownRecordTexts(c);
    setRecordText(c.cControlName, "Control Name");
    setRecordText(c.cControlUnits, "Units");
    setRecordText(c.cVariableName, "m_uMySwitchVariable");
    setRecordText(c.cMeterVariableName, "m_fMeterValue");
    c.bOwnerControl = c.bUseMeter = c.bUpsideDownMeter = c.bLogMeter = false;
}

BOOL CButtonPropsDialog::OnInitDialog()
{
    CEnumListDialog::OnInitDialog();
    m_sOriginalVariableName = recordText(m_UICtrl.cVariableName);
    if (!m_bExistingControl)
        applyNewControlDefaults();
    m_bRemoveControl = false;
    m_UICtrl.uUserDataType = UINTData;

    if (m_bSwitchMode) {
        if (CWnd* edit = GetDlgItem(IDC_ENUM_LIST_EDIT))
            edit->EnableWindow(FALSE);
        m_EnumListBox.EnableWindow(FALSE);
        setRecordText(m_UICtrl.m_cEnumeratedListText, kSwitchList);
        m_UICtrl.cEnumeratedList = m_UICtrl.m_cEnumeratedListText;
        const bool bOn = m_UICtrl.fInitUserUINTValue != 0.0f;
        CheckRadioButton(IDC_SWITCH_DEFAULT_OFF, IDC_SWITCH_DEFAULT_ON,
                         bOn ? IDC_SWITCH_DEFAULT_ON : IDC_SWITCH_DEFAULT_OFF);
    }
    for (int id : kPreviewIds)
        if (CWnd* preview = GetDlgItem(id))
            preview->ShowWindow(m_bSwitchMode ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_SWITCH_DEFAULT_OFF, IDC_SWITCH_DEFAULT_ON})
        if (CWnd* choice = GetDlgItem(id))
            choice->ShowWindow(m_bSwitchMode ? SW_SHOW : SW_HIDE);

    fillEnumListBox();
    setupGrid();
    fillGrid();
    updateRadioCaptions();

    focusFirstRow();
    m_bFirstShow = true;
    return TRUE;
}

void CButtonPropsDialog::setupGrid()
{
    setupPropertyGrid(m_Grid, this,
                      {.nameWidth = 35,
                       .valueWidth = 65,
                       .firstEditableRow = kNameRow,
                       .lastEditableRow = kMethodRow,
                       .setCaretPreference = true,
                       .caretAtEnd = m_bEditAppend});
}

void CButtonPropsDialog::fillGrid()
{
    m_Grid.DeleteAllItems();
    const CUICtrl& c = m_UICtrl;
    addPropertyRow(m_Grid, kTypeRow, "uControlType",
                   c.uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE ? "Slider" : "Radio Buttons");
    addPropertyRow(m_Grid, kIdRow, "uControlID", uintToString(c.uControlId));
    addPropertyRow(m_Grid, kNameRow, "Control Name", recordText(c.cControlName));
    addPropertyDropRow(m_Grid, kDataTypeRow, "DataType", kDropCellBlue, {"enum"}, "enum", "enum");
    addPropertyRow(m_Grid, kVariableRow, "Variable Name", recordText(c.cVariableName));
    addPropertyDropRow(m_Grid, kMethodRow, "Control Method", kDropCellBlue, {kAutomaticMethod, kOwnerMethod},
                       kAutomaticMethod, controlMethodText(c.bOwnerControl));

    const CString list = recordText(c.cEnumeratedList);
    SetDlgItemText(IDC_ENUM_LIST_EDIT, list);
    findEnumList(list, &m_nSelectedEnumList);
    enableListEdit();
}

void CButtonPropsDialog::readGrid()
{
    ownRecordTexts(m_UICtrl);
    setRecordText(m_UICtrl.cControlName, m_Grid.getCellText(kNameRow, 1));
    m_UICtrl.uUserDataType = UINTData;
    enableListEdit();
    setRecordText(m_UICtrl.cVariableName, m_Grid.getCellText(kVariableRow, 1));
    m_UICtrl.bOwnerControl = isOwnerControlText(m_Grid.getCellText(kMethodRow, 1));
}

void CButtonPropsDialog::enableListEdit()
{
    if (CWnd* edit = GetDlgItem(IDC_ENUM_LIST_EDIT))
        edit->EnableWindow(m_UICtrl.uUserDataType == UINTData && !m_bSwitchMode);
}

void CButtonPropsDialog::updateRadioCaptions()
{
    if (m_bSwitchMode)
        return;
    const CString list = enumListFromEdit();
    for (int k = 0; k < 8; ++k)
        SetDlgItemText(kPreviewIds[k], getCommaListItem(list, k + 1));
}

void CButtonPropsDialog::OnOK()
{
    if (!checkVariableName(kVariableRow))
        return;
    const CString list = enumListFromEdit();
    if (!checkEnumList(list, kEnumRepeatedCommas))
        return;

    m_sAlteredSharedList.Empty();
    m_bSharedListChanged = false;
    if (!m_bSwitchMode) {
        CString shared;
        if (findSharedEnumList(list, shared, m_saEnumLists, m_EnumListBox)) {
            if (AfxMessageBox(sharedListQuestion(shared), MB_YESNO) == IDNO) {
                focusEnumListEdit();
                return;
            }
            m_sAlteredSharedList = shared;
            m_bSharedListChanged = true;
        }
    }

    if (m_bSwitchMode) {
        m_UICtrl.fInitUserUINTValue = IsDlgButtonChecked(IDC_SWITCH_DEFAULT_OFF) == BST_CHECKED ? 0.0f : 1.0f;
    } else {
        setRecordText(m_UICtrl.m_cEnumeratedListText, list);
        m_UICtrl.cEnumeratedList = m_UICtrl.m_cEnumeratedListText;
    }
    setLimitsFromList(list);
    CEnumListDialog::OnOK();
}
