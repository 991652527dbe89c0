#include "prototype/joystick/vector_js_program_dlg.h"
#include "platform/number_text.h"

#include "audio/plugin/plugin.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/data_exchange.h"
#include "project/dsp_project.h"
#include "project/shared_value.h"
#include "prototype/dialogs/setup_hand_over.h"
#include "resources/dialogs/vector_js_program_dialog.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVectorJSProgramDlg, cdxCDynamicDialog)

BEGIN_MESSAGE_MAP(CVectorJSProgramDlg, cdxCDynamicDialog)
    ON_BN_CLICKED(IDC_JS_CLEAR_ROW, &CVectorJSProgramDlg::OnClearRow)
    ON_BN_CLICKED(IDC_JS_CLEAR_TABLE, &CVectorJSProgramDlg::OnClearTable)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kModeButtons[4] = {IDC_JS_MODE_ONE_SHOT, IDC_JS_MODE_LOOP, IDC_JS_MODE_SUSTAIN,
                                 IDC_JS_MODE_BACK_AND_FORTH};

CString formatted(float f, int decimals)
{
    return formatFixed(static_cast<double>(f), decimals);
}

}  // namespace

CVectorJSProgramDlg::CVectorJSProgramDlg() : cdxCDynamicDialog(IDD_VECTOR_JS_PROGRAM, nullptr) {}

CVectorJSProgramDlg::~CVectorJSProgramDlg() = default;

void CVectorJSProgramDlg::DoDataExchange(CDataExchange* pDX)
{
    cdxCDynamicDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JS_PROGRAM_GRID, m_Grid);
}

BOOL CVectorJSProgramDlg::OnInitDialog()
{
    cdxCDynamicDialog::OnInitDialog();
    AddSzControl(IDC_JS_PROGRAM_GRID, mdResize, mdResize);
    for (int id : {IDC_JS_STEP_COUNT_LABEL, IDC_JS_STEP_COUNT, IDC_JS_CLEAR_ROW, IDC_JS_CLEAR_TABLE})
        AddSzControl(static_cast<UINT>(id), mdNone, mdRepos);
    for (int id : {IDOK, IDCANCEL})
        AddSzControl(static_cast<UINT>(id), mdRepos, mdRepos);
    return TRUE;
}

float* CVectorJSProgramDlg::programArray() const
{
    if (m_pProject)
        return m_pProject->m_pVectorJSProgram;
    return m_pPlugIn ? m_pPlugIn->m_pVectorJSProgram : nullptr;
}

void CVectorJSProgramDlg::setupGrid()
{
    if (!m_Grid.GetSafeHwnd())
        return;
    while (m_Grid.deleteColumn(0)) {
    }
    CRect rc;
    m_Grid.GetWindowRect(&rc);
    const int u = rc.Width() / 100;
    m_Grid.insertColumn(0, "Step", LVCFMT_CENTER, 10 * u);
    const char* const levels[4] = {"A Mix", "B Mix", "C Mix", "D Mix"};
    for (int k = 0; k < 4; ++k)
        m_Grid.insertColumn(1 + k, levels[k], LVCFMT_CENTER, 15 * u);
    m_Grid.insertColumn(5, "Time to Next Step(mSec)", LVCFMT_CENTER, 40 * u);
    m_Grid.insertColumn(6, "", LVCFMT_CENTER, 0);
    m_Grid.insertColumn(7, "", LVCFMT_CENTER, 0);

    m_Grid.setAutoFitColumnWidth(40 * u);
    m_Grid.setAutoFitLastColumn(true);
    m_Grid.setSelectionColors(TRUE, TRUE);
    m_Grid.setRowHeightScale(30);
    m_Grid.setRestrictEditing(true);
    m_Grid.clearEditableRows();
    m_Grid.addEditableColumn(5);
    m_Grid.setLockedColumn(0);
    m_Grid.addEditableRowRange(0, kSteps - 1);
    m_Grid.setCellSelectMode(true);
    m_Grid.setHighlightFocusColumnOnly(true);
    m_Grid.m_pOwner = this;
    m_Grid.enableHeaderColumn();

    for (int i = 0; i < 4; ++i)
        CheckDlgButton(kModeButtons[i], i == m_nMode ? BST_CHECKED : BST_UNCHECKED);
}

void CVectorJSProgramDlg::loadTable()
{
    if (!m_Grid.GetSafeHwnd())
        return;
    m_Grid.DeleteAllItems();
    const float* program = programArray();
    for (int r = 0; r < kSteps; ++r) {
        CString step;
        step.Format("%d", r);
        m_Grid.insertRow(r, step);
        if (!program)
            continue;
        // Columns 1-4 the levels, 5 the time, 6 and 7 the position.
        for (int v = 0; v < kVariables; ++v) {
            const float value = loadShared(&program[v * kSteps + r]);
            m_Grid.setCellText(r, v + 1, formatted(value, v == kTimeVariable ? 0 : 2));
        }
    }
    showStepCount();
}

void CVectorJSProgramDlg::storeTable()
{
    // The audio thread may be playing the program: each value is stored
    // whole.
    float* targets[2] = {m_pProject ? m_pProject->m_pVectorJSProgram : nullptr,
                         m_pPlugIn ? m_pPlugIn->m_pVectorJSProgram : nullptr};
    for (int r = 0; r < kSteps; ++r) {
        for (int k = 1; k <= kVariables; ++k) {
            const float value = cellValue(r, k);
            for (float* program : targets)
                if (program)
                    storeShared(&program[(k - 1) * kSteps + r], value);
        }
    }
    showStepCount();
    for (int i = 0; i < 4; ++i) {
        if (IsDlgButtonChecked(kModeButtons[i]) == BST_CHECKED) {
            m_nMode = i;
            break;
        }
    }
}

float CVectorJSProgramDlg::cellValue(int row, int column) const
{
    return static_cast<float>(leadingNumber(m_Grid.getCellText(row, column).GetString()));
}

int CVectorJSProgramDlg::countSteps() const
{
    int steps = 0;
    if (!m_Grid.GetSafeHwnd())
        return 0;
    for (int r = 1; r < kSteps && r < m_Grid.getRowCount(); ++r)
        steps += cellValue(r, 5) > 0.0f ? 1 : 0;
    return steps;
}

void CVectorJSProgramDlg::showStepCount()
{
    CString count;
    count.Format("%d", countSteps());
    SetDlgItemText(IDC_JS_STEP_COUNT, count);
}

int CVectorJSProgramDlg::selectedRow() const { return m_Grid.GetSafeHwnd() ? m_Grid.getNextSelectedItem(-1) : -1; }

void CVectorJSProgramDlg::setSelectedRowMix(float fA, float fB, float fC, float fD, float fX, float fY)
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const float values[6] = {fA, fB, fC, fD, fX, fY};
    const int columns[6] = {1, 2, 3, 4, 6, 7};
    for (int i = 0; i < 6; ++i)
        m_Grid.setCellText(row, columns[i], formatted(values[i], 2));
    showStepCount();
}

void CVectorJSProgramDlg::onRowClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    bool bStep = false;
    if (row == 0) {
        for (int k = 1; k <= 4; ++k)
            bStep = bStep || cellValue(0, k) > 0.0f;
    } else {
        bStep = cellValue(row, 5) > 0.0f;
    }
    if (!bStep || !m_pOwnerServices)
        return;
    if (m_bTemplateOwner && m_nJoystickGroup < 0)
        return;
    const float values[6] = {cellValue(row, 1), cellValue(row, 2), cellValue(row, 3),
                             cellValue(row, 4), cellValue(row, 6), cellValue(row, 7)};
    m_pOwnerServices->showJoystickStep(m_nJoystickGroup, values);
}

LRESULT CVectorJSProgramDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GRID_CLICKED && m_pOwner)
        onRowClicked();
    else if (message == WM_GRID_CELL_COMMITTED)
        showStepCount();
    return cdxCDynamicDialog::WindowProc(message, wParam, lParam);
}

void CVectorJSProgramDlg::close()
{
    ShowWindow(SW_HIDE);
    if (m_bTemplateOwner) {
        if (m_pOwnerServices)
            m_pOwnerServices->onJoystickProgramClosed(m_nJoystickGroup);
    } else if (m_pOwner && m_pOwner->GetSafeHwnd()) {
        m_pOwner->SendMessage(kMsgProgramClosed, 0, 0);
    }
}

void CVectorJSProgramDlg::OnOK()
{
    storeTable();
    // The prototype view editing a project: the source takes the program
    // (waiting for the IDE) and the project is saved; the table as it was at
    // the click is what it stores, and the dialog takes no input meanwhile.
    handOverSetup(*this, [this] {
        if (m_pOwner && m_pProject && m_pOwnerServices)
            m_pOwnerServices->onProjectProgramStored();
        close();
    });
}

void CVectorJSProgramDlg::OnCancel() { close(); }

void CVectorJSProgramDlg::clearRow(int row)
{
    for (int k = 1; k <= 4; ++k)
        m_Grid.setCellText(row, k, "0.00");
    for (int k = 5; k <= 7; ++k)
        m_Grid.setCellText(row, k, "0");
}

void CVectorJSProgramDlg::OnClearRow()
{
    const int row = selectedRow();
    if (row >= 0)
        clearRow(row);
}

void CVectorJSProgramDlg::OnClearTable()
{
    for (int r = 0; r < m_Grid.getRowCount(); ++r)
        clearRow(r);
}

void CVectorJSProgramDlg::OnSize(UINT nType, int cx, int cy)
{
    cdxCDynamicDialog::OnSize(nType, cx, cy);
    // The columns follow the new width; the rows come again from the array.
    if (m_Grid.GetSafeHwnd()) {
        setupGrid();
        loadTable();
    }
}
