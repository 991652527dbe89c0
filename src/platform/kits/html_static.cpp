#include "platform/kits/html_static.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/shell.h"

#include <QCursor>
#include <QWidget>

IMPLEMENT_DYNAMIC(CPPHtmlStatic, CStatic)

BEGIN_MESSAGE_MAP(CPPHtmlStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_CONTROL_REFLECT(STN_CLICKED, &CPPHtmlStatic::OnClicked)
END_MESSAGE_MAP()

CPPHtmlStatic::CPPHtmlStatic() = default;

CPPHtmlStatic::~CPPHtmlStatic() = default;

void CPPHtmlStatic::SetHyperlink(const CString& text, const CString& address)
{
    m_strText = text;
    m_strAddress = address;
    if (GetSafeHwnd()) {
        SetWindowText(m_strText);
        prepareWindow();
        Invalidate();
    }
}

void CPPHtmlStatic::SetLinkColours(COLORREF crLink, COLORREF crVisited)
{
    m_crLink = crLink;
    m_crVisited = crVisited;
    if (GetSafeHwnd())
        Invalidate();
}

BOOL CPPHtmlStatic::OpenLink()
{
    if (m_strAddress.IsEmpty())
        return FALSE;
    HINSTANCE result = ShellExecute(GetSafeHwnd(), "open", m_strAddress, nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32)
        return FALSE;
    m_bVisited = TRUE;
    if (GetSafeHwnd())
        Invalidate();
    return TRUE;
}

CFont* CPPHtmlStatic::linkFont()
{
    CFont* base = GetFont();
    if (!base && GetParent())
        base = GetParent()->GetFont();
    HFONT hBase = base ? static_cast<HFONT>(*base) : nullptr;
    if (m_fontLink.GetSafeHandle() && hBase == m_hFontBase)
        return &m_fontLink;
    m_fontLink.DeleteObject();
    LOGFONT lf{};
    if (base && base->GetSafeHandle())
        base->GetLogFont(&lf);
    else
        CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&lf);
    lf.lfUnderline = TRUE;
    m_fontLink.CreateFontIndirect(&lf);
    m_hFontBase = hBase;
    return &m_fontLink;
}

void CPPHtmlStatic::DrawLink(CDC* pDC, const CRect& client)
{
    // The label has no box of its own: the dialog's face colour behind the text.
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CFont* old = pDC->SelectObject(linkFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetTextColour());
    CRect rc = client;
    const DWORD align = GetStyle() & SS_TYPEMASK;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    format |= align == SS_CENTER ? DT_CENTER : align == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    pDC->DrawText(m_strText, &rc, format);
    pDC->SelectObject(old);
}

void CPPHtmlStatic::prepareWindow()
{
    // Clicks reach the label (and come back to it as STN_CLICKED).
    if (!(GetStyle() & SS_NOTIFY))
        ModifyStyle(0, SS_NOTIFY);
    if (QWidget* w = widget()) {
        w->setCursor(Qt::PointingHandCursor);
        w->setToolTip(QString::fromUtf8(m_strAddress.GetString()));
    }
}

void CPPHtmlStatic::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    if (m_strText.IsEmpty())
        GetWindowText(m_strText);
    prepareWindow();
}

void CPPHtmlStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawLink(&dc, client);
}

BOOL CPPHtmlStatic::OnEraseBkgnd(CDC*) { return TRUE; }

void CPPHtmlStatic::OnClicked() { OpenLink(); }
