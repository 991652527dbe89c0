#include "controls/list_wnd.h"

#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "platform/ui/wnd_class.h"

BEGIN_MESSAGE_MAP(CListWnd, CWnd)
    ON_WM_SIZE()
    ON_LBN_SELCHANGE(CListWnd::kListId, &CListWnd::OnListSelChange)
END_MESSAGE_MAP()

CListWnd::CListWnd() = default;

CListWnd::~CListWnd()
{
    delete m_pList;
    if (GetSafeHwnd())
        DestroyWindow();
}

bool CListWnd::create(CDropButton* pOwner)
{
    m_pOwner = pOwner;
    if (!CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(CS_SAVEBITS), "", WS_POPUP | WS_BORDER, CRect(0, 0, 200, 200),
                  pOwner, 0))
        return false;
    m_pList = new CDropList;
    CRect client;
    GetClientRect(&client);
    return m_pList->Create(kListStyle, client, this, kListId) != FALSE;
}

void CListWnd::layoutList()
{
    if (!m_pList || !m_pList->GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    m_pList->MoveWindow(&client, FALSE);
}

void CListWnd::OnSize(UINT, int, int) { layoutList(); }

void CListWnd::OnListSelChange()
{
    if (!m_pList)
        return;
    const int index = m_pList->GetCurSel();
    if (index < 0 || m_pList->isHeader(index))
        return;
    ShowWindow(SW_HIDE);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect popup;
    GetWindowRect(&popup);
    if (popup.PtInRect(cursor)) {
        if (m_pOwner)
            m_pOwner->SendMessage(WM_DROPLIST_CHOICE, static_cast<WPARAM>(index), 0);
    } else {
        m_pList->SetCurSel(m_pList->getCurrentIndex());
    }
}
