#include "controls/in_place_edit.h"

#include "controls/grid_ctrl.h"
#include "platform/ui/dc_window.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr UINT kEscape = 0x1B;

}  // namespace

CInPlaceEdit::CInPlaceEdit(int row, int column, CString initialText)
    : m_nRow(row), m_nColumn(column), m_strInitText(std::move(initialText))
{
}

CInPlaceEdit::~CInPlaceEdit() = default;

BOOL CInPlaceEdit::PreCreateWindow(CREATESTRUCT& cs) { return CEdit::PreCreateWindow(cs); }

int CInPlaceEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetFont(gridFontOf(GetParent()));
    SetWindowText(m_strInitText);
    SetFocus();
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
    return 0;
}

UINT CInPlaceEdit::OnGetDlgCode() { return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS; }

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // Enter ends the edit (its character, below) and moves the focus down.
        TranslateMessage(pMsg);
        DispatchMessage(pMsg);
        if (CWnd* grid = GetParent())
            grid->SendMessage(WM_GRID_ADVANCE);
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CInPlaceEdit::returnFocus(int pendingKey)
{
    CWnd* parent = GetParent();
    if (auto* grid = dynamic_cast<CGridCtrl*>(parent))
        grid->setPendingKey(pendingKey);
    if (parent)
        parent->SetFocus();
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kEscape) {
        m_bCancelled = TRUE;
        returnFocus(0);
        return;
    }
    if (nChar == VK_RETURN || nChar == VK_TAB) {
        returnFocus(0);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    widenToText();
}

void CInPlaceEdit::widenToText()
{
    CWnd* grid = GetParent();
    if (!grid)
        return;
    CString text;
    GetWindowText(text);
    CClientDC dc(this);
    CFont* old = dc.SelectObject(gridFontOf(grid));
    const int wanted = dc.GetTextExtent(text).cx + 5;
    dc.SelectObject(old);
    CRect client;
    GetClientRect(&client);
    if (wanted <= client.Width())
        return;
    // As wide as the text, up to the grid's right edge.
    CRect gridClient;
    grid->GetClientRect(&gridClient);
    MapWindowPoints(grid, &client);
    client.right = std::min<LONG>(client.left + wanted, gridClient.right);
    MoveWindow(&client);
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { CEdit::OnKeyDown(nChar, nRepCnt, nFlags); }

void CInPlaceEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_UP || nChar == VK_DOWN) {
        returnFocus(static_cast<int>(nChar));
        return;
    }
    CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    CWnd* grid = GetParent();
    std::weak_ptr<bool> alive = lifeToken();
    if (grid) {
        CString text;
        GetWindowText(text);
        text.Trim();
        // To the grid's parent, which hands it back to the grid (reflection);
        // a grid without a parent takes it itself.
        sendGridCommit(grid->GetParent() ? grid->GetParent() : grid, grid, GetDlgCtrlID(), m_nRow, m_nColumn,
                       m_bCancelled ? nullptr : &text);
    }
    // The owner may have closed everything in answer to the commit.
    if (!alive.expired() && GetSafeHwnd())
        DestroyWindow();
}

void CInPlaceEdit::PostNcDestroy()
{
    CEdit::PostNcDestroy();
    delete this;
}
