#include "controls/in_place_combo.h"

#include "controls/grid_ctrl.h"


BEGIN_MESSAGE_MAP(CInPlaceCombo, CComboBox)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CInPlaceCombo::OnCloseUp)
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kEscape = 0x1B;

}  // namespace

CInPlaceCombo* CInPlaceCombo::s_pInstance = nullptr;

CInPlaceCombo::CInPlaceCombo() = default;

CInPlaceCombo::~CInPlaceCombo()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
    m_items.RemoveAll();
}

CInPlaceCombo* CInPlaceCombo::getInstance()
{
    // One that has reported its choice and waits for its close gives way at
    // once, so that a click from one drop-list cell to another opens the next.
    if (s_pInstance && s_pInstance->m_bClosing && s_pInstance->GetSafeHwnd())
        s_pInstance->DestroyWindow();
    if (!s_pInstance)
        s_pInstance = new CInPlaceCombo;
    return s_pInstance;
}

CInPlaceCombo* CInPlaceCombo::getNewInstance()
{
    // A list still open for a cell, here or on another grid (a move replayed
    // on one grid while the list of another is open), reports its choice
    // as on losing the focus and goes: the list that show() then makes is
    // filled with the new cell's choices and lies over the new cell.
    if (CInPlaceCombo* open = s_pInstance; open && open->GetSafeHwnd()) {
        std::weak_ptr<bool> alive = open->lifeToken();
        open->reportChoice();
        if (!alive.expired() && open->GetSafeHwnd())
            open->DestroyWindow();
    }
    return getInstance();
}

void CInPlaceCombo::deleteInstance()
{
    CInPlaceCombo* combo = s_pInstance;
    s_pInstance = nullptr;
    if (!combo)
        return;
    if (combo->GetSafeHwnd())
        combo->DestroyWindow();  // deletes it
    else
        delete combo;
}

BOOL CInPlaceCombo::show(DWORD style, const RECT* rect, CWnd* parent, UINT id, int row, int column,
                         CStringList* items, CString text, int selection)
{
    m_nRow = row;
    m_nColumn = column;
    m_bCancelled = FALSE;
    m_items.RemoveAll();
    if (items)
        for (POSITION pos = items->GetHeadPosition(); pos;)
            m_items.AddTail(items->GetNext(pos));
    if (selection != -1) {
        if (POSITION pos = m_items.FindIndex(selection))
            m_strOriginalText = m_items.GetAt(pos);
    } else if (!text.IsEmpty()) {
        m_strOriginalText = text;
    }
    BOOL made = TRUE;
    if (!GetSafeHwnd())
        made = rect && Create(style, *rect, parent, id);
    if (GetSafeHwnd())
        SetCurSel(selection);
    return made;
}

int CInPlaceCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetFont(gridFontOf(GetParent()));
    SetFocus();
    ResetContent();
    for (POSITION pos = m_items.GetHeadPosition(); pos;)
        AddString(m_items.GetNext(pos));
    return 0;
}

BOOL CInPlaceCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) {
            // Ends the edit (its character, below) and moves the focus down.
            TranslateMessage(pMsg);
            DispatchMessage(pMsg);
            if (CWnd* grid = GetParent())
                grid->SendMessage(WM_GRID_ADVANCE);
            return TRUE;
        }
        if (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_RIGHT)
            return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CInPlaceCombo::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kEscape) {
        m_bCancelled = TRUE;
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        return;
    }
    if (nChar == VK_RETURN) {
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        return;
    }
    CComboBox::OnChar(nChar, nRepCnt, nFlags);
}

void CInPlaceCombo::OnCloseUp()
{
    if (CWnd* parent = GetParent())
        parent->SetFocus();
}

void CInPlaceCombo::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    std::weak_ptr<bool> alive = lifeToken();
    if (reportChoice() && !alive.expired() && GetSafeHwnd())
        PostMessage(WM_CLOSE);
}

bool CInPlaceCombo::reportChoice()
{
    if (m_bClosing)
        return false;
    m_bClosing = true;
    if (CWnd* grid = GetParent()) {
        CString text = m_strOriginalText;
        if (!m_bCancelled)
            GetWindowText(text);
        // The grid takes its own notification (reflected to its commit).
        sendGridCommit(grid, grid, GetDlgCtrlID(), m_nRow, m_nColumn, &text);
    }
    return true;
}

void CInPlaceCombo::OnDestroy()
{
    CComboBox::OnDestroy();
    // The next drop list is a new window.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void CInPlaceCombo::PostNcDestroy()
{
    CComboBox::PostNcDestroy();
    delete this;
}
