#include "prototype/dialogs/joystick_midi_setup_dlg.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/data_exchange.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/setup_hand_over.h"
#include "prototype/rack/control_value_text.h"
#include "resources/dialogs/joystick_midi_setup_dialog.h"

#include <cstdlib>

using namespace velkari::dialogs;

namespace {

constexpr UINT kControlChange = 176;
constexpr UINT kPitchBend = 224;
constexpr const char* kContinuousController = "Continous Controller";
constexpr const char* kPitchBendText = "Pitch Bend";
constexpr const char* kNotApplicable = "--n/a--";
constexpr const char* kDoneLearning = "Done Learning";

// The four MIDI fields of a joystick record.
void copyMIDIFields(CUICtrl& to, const CUICtrl& from)
{
    to.bMIDIControl = from.bMIDIControl;
    to.uMIDIControlChannel = from.uMIDIControlChannel;
    to.uMIDIControlCommand = from.uMIDIControlCommand;
    to.uMIDIControlName = from.uMIDIControlName;
}

}  // namespace

BEGIN_MESSAGE_MAP(CJoystickMIDISetupDlg, CDialog)
    ON_BN_CLICKED(IDC_JS_LEARN_X, &CJoystickMIDISetupDlg::OnLearnMIDIX)
    ON_BN_CLICKED(IDC_JS_LEARN_Y, &CJoystickMIDISetupDlg::OnLearnMIDIY)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_JS_MIDI_GRID_X, &CJoystickMIDISetupDlg::OnGridItemChanged)
END_MESSAGE_MAP()

CJoystickMIDISetupDlg::CJoystickMIDISetupDlg() : CDialog(IDD_JOYSTICK_MIDI_SETUP, nullptr) {}

CJoystickMIDISetupDlg::~CJoystickMIDISetupDlg()
{
    if (m_pControllerNames) {
        m_pControllerNames->RemoveAll();
        delete m_pControllerNames;
    }
}

void CJoystickMIDISetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JS_MIDI_GRID_X, m_GridX);
    DDX_Control(pDX, IDC_JS_MIDI_GRID_Y, m_GridY);
}

LRESULT CJoystickMIDISetupDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GRID_CELL_COMMITTED) {
        readGridX();
        readGridY();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CJoystickMIDISetupDlg::OnGridItemChanged(NMHDR*, LRESULT* pResult) { *pResult = 0; }

CJoystickMIDISetupDlg::Axis CJoystickMIDISetupDlg::axis(int n)
{
    if (n == 0)
        return {m_GridX, m_pMIDIControlX, m_bLearningX, IDC_JS_LEARN_X, "Learn MIDI X",
                {IDC_JS_X_CHANNEL, IDC_JS_X_TYPE, IDC_JS_X_NAME}};
    return {m_GridY, m_pMIDIControlY, m_bLearningY, IDC_JS_LEARN_Y, "Learn MIDI Y",
            {IDC_JS_Y_CHANNEL, IDC_JS_Y_TYPE, IDC_JS_Y_NAME}};
}

void CJoystickMIDISetupDlg::fillPropertyLists()
{
    if (m_pMIDIControlX) {
        m_RestoreX = *m_pMIDIControlX;
        m_pRestoreControlX = &m_RestoreX;
    }
    if (m_pMIDIControlY) {
        m_RestoreY = *m_pMIDIControlY;
        m_pRestoreControlY = &m_RestoreY;
    }
    setupGridX();
    fillGridX();
    setupGridY();
    fillGridY();
}

void CJoystickMIDISetupDlg::setupGrid(int n)
{
    setupPropertyGrid(axis(n).grid, this,
                      {.nameWidth = 40,
                       .valueWidth = 60,
                       .centreSpare = true,
                       .thirdColumn = true,
                       .firstEditableRow = kMIDIControlRow,
                       .lastEditableRow = kControllerRow,
                       .setCaretPreference = true,
                       .caretAtEnd = m_bEditAppend});
}

void CJoystickMIDISetupDlg::fillGrid(int n)
{
    Axis a = axis(n);
    a.grid.DeleteAllItems();
    if (!a.pControl)
        return;
    const CUICtrl& c = *a.pControl;
    addPropertyDropRow(a.grid, kMIDIControlRow, "MIDI Control", kDropCellBlue, {"false", "true"}, "false",
                       c.bMIDIControl ? "true" : "false");
    enableLearnButton(n);

    auto* pChannels = new CStringList;
    for (UINT channel = 1; channel <= 16; ++channel)
        pChannels->AddTail(uintToString(channel));
    addPropertyDropRow(a.grid, kChannelRow, "MIDI Control Channel", kDropCellBlue, pChannels, "1",
                       uintToString(c.uMIDIControlChannel + 1));

    addPropertyDropRow(a.grid, kTypeRow, "MIDI Control Type", kDropCellBlue, {kContinuousController},
                       kContinuousController, c.uMIDIControlCommand == kControlChange ? kContinuousController : "");

    auto* pNames = new CStringList;
    CString name;
    if (m_pControllerNames) {
        UINT index = 0;
        for (POSITION pos = m_pControllerNames->GetHeadPosition(); pos; ++index) {
            const CString& entry = m_pControllerNames->GetNext(pos);
            pNames->AddTail(entry);
            if (index == c.uMIDIControlName)
                name = entry;
        }
    }
    addPropertyDropRow(a.grid, kControllerRow, "MIDI Controller", kDropCellBlue, pNames, "Bank Select (coarse)", name);

    showValues(n);
}

void CJoystickMIDISetupDlg::readGrid(int n)
{
    Axis a = axis(n);
    if (!a.pControl || a.grid.getRowCount() < kRowCount)
        return;
    CUICtrl& c = *a.pControl;
    c.bMIDIControl = a.grid.getCellText(kMIDIControlRow, 1).CompareNoCase("true") == 0;

    const int channel = std::atoi(a.grid.getCellText(kChannelRow, 1).GetString());
    if (channel >= 1 && channel <= 16)
        c.uMIDIControlChannel = static_cast<UINT>(channel - 1);

    const CString type = a.grid.getCellText(kTypeRow, 1);
    if (type == kContinuousController)
        c.uMIDIControlCommand = kControlChange;
    else if (type == kPitchBendText)
        c.uMIDIControlCommand = kPitchBend;

    const CString controller = a.grid.getCellText(kControllerRow, 1);
    if (m_pControllerNames) {
        UINT index = 0;
        for (POSITION pos = m_pControllerNames->GetHeadPosition(); pos; ++index) {
            if (m_pControllerNames->GetNext(pos) == controller) {
                c.uMIDIControlName = index;
                break;
            }
        }
    }
    enableLearnButton(n);
    showValues(n);
}

void CJoystickMIDISetupDlg::showValues(int n)
{
    Axis a = axis(n);
    if (!a.pControl)
        return;
    const CUICtrl& c = *a.pControl;
    if (!c.bMIDIControl) {
        for (int id : a.staticIds)
            SetDlgItemText(id, kNotApplicable);
        return;
    }
    SetDlgItemText(a.staticIds[0], uintToString(c.uMIDIControlChannel + 1));
    SetDlgItemText(a.staticIds[1], uintToString(c.uMIDIControlCommand));
    SetDlgItemText(a.staticIds[2], c.uMIDIControlCommand == kPitchBend ? CString(kNotApplicable)
                                                                       : uintToString(c.uMIDIControlName));
}

void CJoystickMIDISetupDlg::enableLearnButton(int n)
{
    Axis a = axis(n);
    if (CWnd* button = GetDlgItem(a.learnId))
        button->EnableWindow(a.pControl && a.pControl->bMIDIControl);
}

CString CJoystickMIDISetupDlg::learnButtonText(int n) const
{
    CString text;
    GetDlgItemText(n == 0 ? IDC_JS_LEARN_X : IDC_JS_LEARN_Y, text);
    return text;
}

void CJoystickMIDISetupDlg::toggleLearning(int n)
{
    const int other = 1 - n;
    if (learnButtonText(other) != axis(other).learnText)
        toggleLearning(other);
    Axis a = axis(n);
    const bool bStart = learnButtonText(n) == a.learnText;
    SetDlgItemText(a.learnId, bStart ? kDoneLearning : a.learnText);
    SendDlgItemMessage(a.learnId, BM_SETCHECK, bStart ? BST_CHECKED : BST_UNCHECKED, 0);
    a.bLearning = bStart;
    if (!bStart)
        fillGrid(n);
}

void CJoystickMIDISetupDlg::stopLearning()
{
    for (int n : {0, 1})
        if (learnButtonText(n) != axis(n).learnText)
            toggleLearning(n);
}

void CJoystickMIDISetupDlg::releaseRecords()
{
    const bool bShown = GetSafeHwnd() && IsWindowVisible();
    if (GetSafeHwnd()) {
        stopLearning();
        ShowWindow(SW_HIDE);
    }
    // What the open dialog set without its OK goes, as on Cancel: nothing
    // saves it with the project afterwards. A hidden dialog's records are
    // as its OK or Cancel left them.
    if (bShown && m_pMIDIControlX && m_pRestoreControlX && m_pRestoreControlX != m_pMIDIControlX)
        copyMIDIFields(*m_pMIDIControlX, *m_pRestoreControlX);
    if (bShown && m_pMIDIControlY && m_pRestoreControlY && m_pRestoreControlY != m_pMIDIControlY)
        copyMIDIFields(*m_pMIDIControlY, *m_pRestoreControlY);
    m_bLearningX = m_bLearningY = false;
    m_pMIDIControlX = m_pMIDIControlY = nullptr;
    m_pRestoreControlX = m_pRestoreControlY = nullptr;
    // The grids show the records no more.
    if (GetSafeHwnd()) {
        fillGridX();
        fillGridY();
    }
}

void CJoystickMIDISetupDlg::learnMIDIMessage(UINT uChannel, UINT uType, UINT uData1)
{
    for (int n : {0, 1}) {
        Axis a = axis(n);
        if (!a.pControl)
            continue;
        CUICtrl& c = *a.pControl;
        if (a.bLearning && c.bMIDIControl) {
            c.uMIDIControlChannel = uChannel;
            c.uMIDIControlCommand = uType;
            c.uMIDIControlName = uData1;
            showValues(n);
        } else if (!c.bMIDIControl) {
            showValues(n);
        }
    }
}

void CJoystickMIDISetupDlg::OnOK()
{
    stopLearning();
    // The records are the project's own: from the click on, nothing typed
    // into the dialog changes them while the owner stores them.
    if (m_pOwner)
        handOverSetup(*this, [this] { m_pOwner->SendMessage(kMsgSetupOK, 0, 0); });
}

void CJoystickMIDISetupDlg::OnCancel()
{
    stopLearning();
    if (m_pMIDIControlX && m_pRestoreControlX && m_pRestoreControlX != m_pMIDIControlX)
        copyMIDIFields(*m_pMIDIControlX, *m_pRestoreControlX);
    if (m_pMIDIControlY && m_pRestoreControlY && m_pRestoreControlY != m_pMIDIControlY)
        copyMIDIFields(*m_pMIDIControlY, *m_pRestoreControlY);
    fillGridX();
    fillGridY();
    if (m_pOwner)
        m_pOwner->SendMessage(kMsgSetupCancel, 0, 0);
}
