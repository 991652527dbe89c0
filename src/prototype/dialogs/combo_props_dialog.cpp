#include "prototype/dialogs/combo_props_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "project/comma_list.h"
#include "prototype/dialogs/enum_list_box.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/rack/control_value_text.h"
#include "resources/dialogs/combo_props_dialog.h"

using namespace velkari::dialogs;

namespace {

constexpr const char* kRepeatedCommas =
    "Enumerated Variable list has multiple commas in it (e.g. ,,) please remove alrepeated commas.";
constexpr const char* kSharedItemsWarning =
    "Warning: Altering an existing enumerated string list. Check to make sure you do not have duplicate strings.";

}  // namespace

BEGIN_MESSAGE_MAP(CComboPropsDialog, CEnumListDialog)
    ON_BN_CLICKED(IDC_COMBO_IMPORT_TXT, &CComboPropsDialog::OnImportText)
END_MESSAGE_MAP()

CComboPropsDialog::CComboPropsDialog(CWnd* pParent) : CEnumListDialog(IDD_COMBO_PROPS, pParent, kVariableRow)
{
    m_bWidenListExtent = false;
    applyNewControlDefaults(true);
    m_UICtrl.uControlId = 0;
    m_UICtrl.uDetectorMode = DETECT_MODE_RMS;
}

CComboPropsDialog::~CComboPropsDialog() = default;

void CComboPropsDialog::applyNewControlDefaults(bool bWithName)
{
    CUICtrl& c = m_UICtrl;
    c.uControlType = FILTER_CONTROL_COMBO_VARIABLE;
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 100.0f;
    c.uUserDataType = UINTData;
    c.fInitUserIntValue = c.fInitUserFloatValue = c.fInitUserDoubleValue = c.fInitUserUINTValue = 0.0f;
    ownRecordTexts(c);
    if (bWithName)
        setRecordText(c.cControlName, "Control Name");
    setRecordText(c.cControlUnits, "Units");
    setRecordText(c.cVariableName, "m_uMyComboVariable");
    setRecordText(c.cMeterVariableName, "m_fMeterValue");
    c.bOwnerControl = c.bUseMeter = c.bUpsideDownMeter = c.bLogMeter = false;
}

BOOL CComboPropsDialog::OnInitDialog()
{
    CEnumListDialog::OnInitDialog();
    m_sOriginalVariableName = recordText(m_UICtrl.cVariableName);
    if (!m_bExistingControl)
        applyNewControlDefaults(m_bNameEditable);
    m_bRemoveControl = false;
    m_UICtrl.uUserDataType = UINTData;

    fillEnumListBox();
    setupGrid();
    fillGrid();
    updatePreviewCombo();

    m_Grid.setFocusCell(kVariableRow, 1);
    m_bFirstShow = true;
    return TRUE;
}

void CComboPropsDialog::setupGrid()
{
    setupPropertyGrid(m_Grid, this,
                      {.nameWidth = 40,
                       .valueWidth = 60,
                       .thirdColumn = true,
                       .firstEditableRow = m_bNameEditable ? kNameRow : kDataTypeRow,
                       .lastEditableRow = kMethodRow});
}

void CComboPropsDialog::fillGrid()
{
    m_Grid.DeleteAllItems();
    const CUICtrl& c = m_UICtrl;
    addPropertyRow(m_Grid, kTypeRow, "uControlType", "Combo Box");
    addPropertyRow(m_Grid, kIdRow, "uControlID", uintToString(c.uControlId));
    addPropertyRow(m_Grid, kNameRow, "Control Name", recordText(c.cControlName));
    addPropertyDropRow(m_Grid, kDataTypeRow, "DataType", kDropCellBlue, {"enum"}, "enum", "enum");
    addPropertyRow(m_Grid, kVariableRow, "Variable Name", recordText(c.cVariableName));
    addPropertyDropRow(m_Grid, kMethodRow, "Control Method", kDropCellBlue, {kAutomaticMethod, kOwnerMethod},
                       kAutomaticMethod, controlMethodText(c.bOwnerControl));

    const CString list = recordText(c.cEnumeratedList);
    SetDlgItemText(IDC_ENUM_LIST_EDIT, list);
    findEnumList(list, &m_nSelectedEnumList);
    if (CWnd* edit = GetDlgItem(IDC_ENUM_LIST_EDIT))
        edit->EnableWindow(TRUE);
}

void CComboPropsDialog::readGrid()
{
    ownRecordTexts(m_UICtrl);
    setRecordText(m_UICtrl.cControlName, m_Grid.getCellText(kNameRow, 1));
    m_UICtrl.uUserDataType = UINTData;
    if (CWnd* edit = GetDlgItem(IDC_ENUM_LIST_EDIT))
        edit->EnableWindow(TRUE);
    setRecordText(m_UICtrl.cVariableName, m_Grid.getCellText(kVariableRow, 1));
    m_UICtrl.bOwnerControl = isOwnerControlText(m_Grid.getCellText(kMethodRow, 1));
}

void CComboPropsDialog::updatePreviewCombo()
{
    auto* preview = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COMBO_PREVIEW));
    if (!preview)
        return;
    const CString list = enumListFromEdit();
    preview->ResetContent();
    for (int n = 1;; ++n) {
        CString item = getCommaListItem(list, n);
        if (item.IsEmpty())
            break;
        item.Replace('_', ' ');
        preview->AddString(item);
    }
    preview->SetCurSel(0);
}

bool CComboPropsDialog::sharesEnumItems(const CString& sList)
{
    CString shared;
    return findSharedEnumList(sList, shared, m_saEnumLists, m_EnumListBox, m_nSelectedEnumList);
}

void CComboPropsDialog::OnOK()
{
    if (!checkVariableName(kVariableRow))
        return;
    const CString list = enumListFromEdit();
    if (!checkEnumList(list, kRepeatedCommas))
        return;
    if (sharesEnumItems(list))
        AfxMessageBox(kSharedItemsWarning, MB_OK);

    setRecordText(m_UICtrl.m_cEnumeratedListText, list);
    m_UICtrl.cEnumeratedList = m_UICtrl.m_cEnumeratedListText;
    m_UICtrl.fInitUserUINTValue = 0.0f;
    setLimitsFromList(list);
    CEnumListDialog::OnOK();
}
