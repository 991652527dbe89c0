#include <QEvent>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

#include "platform/ui/controls/tool_tip_ctrl.h"

#include "platform/ui/controls/control_support.h"
#include "platform/ui/resources.h"

#include <vector>

using namespace velkari::ui;

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

struct CToolTipCtrl::Tool {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    bool hasRect = false;
    CRect rect;
    CString text;
};

// Watches the tool windows' widgets for tooltip requests.
struct CToolTipCtrl::Impl : QObject {
    explicit Impl(CToolTipCtrl* owner) : m_owner(owner) {}
    std::vector<Tool> tools;
    int maxWidth = -1;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        auto* w = static_cast<QWidget*>(o);
        auto* help = static_cast<QHelpEvent*>(e);
        const CString tip = m_owner->tipAt(CWnd::FromWidget(w), CPoint(help->pos().x(), help->pos().y()));
        if (tip.IsEmpty() || !m_owner->IsActive()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), qs(tip), w);
        return true;
    }

private:
    CToolTipCtrl* m_owner;
};

CToolTipCtrl::CToolTipCtrl() : m_pImpl(new Impl(this)) {}
CToolTipCtrl::~CToolTipCtrl() { delete m_pImpl; }

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // The tip window itself is Qt's; this one only holds the tools.
    return CWnd::CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | dwStyle, CRect(0, 0, 0, 0), pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd || !pWnd->widget())
        return FALSE;
    Tool t;
    t.hwnd = pWnd->m_hWnd;
    t.id = nIDTool;
    t.hasRect = lpRectTool != nullptr;
    if (lpRectTool)
        t.rect = *lpRectTool;
    if (lpszText && lpszText != LPSTR_TEXTCALLBACK)
        t.text = lpszText;
    m_pImpl->tools.push_back(t);
    pWnd->widget()->installEventFilter(m_pImpl);
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    AfxLoadString(nIDText, text);
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!pWnd)
        return;
    auto& tools = m_pImpl->tools;
    tools.erase(std::remove_if(tools.begin(), tools.end(),
                               [&](const Tool& t) { return t.hwnd == pWnd->m_hWnd && t.id == nIDTool; }),
                tools.end());
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!pWnd)
        return;
    for (Tool& t : m_pImpl->tools)
        if (t.hwnd == pWnd->m_hWnd && t.id == nIDTool)
            t.text = lpszText ? lpszText : "";
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    if (!pWnd || !lpRect)
        return;
    for (Tool& t : m_pImpl->tools)
        if (t.hwnd == pWnd->m_hWnd && t.id == nIDTool) {
            t.hasRect = true;
            t.rect = *lpRect;
        }
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(m_pImpl->tools.size()); }

CString CToolTipCtrl::tipAt(CWnd* pWnd, CPoint pt) const
{
    if (!pWnd)
        return CString();
    // A rectangle tool wins over the whole-window one.
    const Tool* whole = nullptr;
    for (const Tool& t : m_pImpl->tools) {
        if (t.hwnd != pWnd->m_hWnd)
            continue;
        if (t.hasRect && t.rect.PtInRect(pt))
            return t.text;
        if (!t.hasRect && !whole)
            whole = &t;
    }
    return whole ? whole->text : CString();
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_bActive = bActivate;
    if (!bActivate)
        QToolTip::hideText();
}

void CToolTipCtrl::RelayEvent(LPMSG) {}

int CToolTipCtrl::SetMaxTipWidth(int iWidth)
{
    const int old = m_pImpl->maxWidth;
    m_pImpl->maxWidth = iWidth;
    return old;
}

void CToolTipCtrl::SetDelayTime(UINT) {}
void CToolTipCtrl::SetDelayTime(DWORD, int) {}
void CToolTipCtrl::Pop() { QToolTip::hideText(); }
