#include "platform/ui/controls/control_support.h"

#include "platform/ui/dc_state.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_objects.h"

namespace velkari::ui {

void notifyCommand(CWnd* pCtl, UINT code)
{
    if (!pCtl || !pCtl->m_hWnd)
        return;
    CWnd* parent = pCtl->GetParent();
    if (!parent)
        return;
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(pCtl->GetDlgCtrlID()), static_cast<WORD>(code)),
                        reinterpret_cast<LPARAM>(pCtl->m_hWnd));
}

LRESULT notifyParent(CWnd* pCtl, NMHDR* hdr, UINT code)
{
    if (!pCtl || !pCtl->m_hWnd || !hdr)
        return 0;
    hdr->hwndFrom = pCtl->m_hWnd;
    hdr->idFrom = static_cast<UINT_PTR>(pCtl->GetDlgCtrlID());
    hdr->code = code;
    CWnd* parent = pCtl->GetParent();
    if (!parent)
        return 0;
    return parent->SendMessage(WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}

void notifyScroll(CWnd* pCtl, bool vertical, UINT code, int pos)
{
    if (!pCtl || !pCtl->m_hWnd)
        return;
    CWnd* parent = pCtl->GetParent();
    if (!parent)
        return;
    parent->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL,
                        MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(static_cast<short>(pos))),
                        reinterpret_cast<LPARAM>(pCtl->m_hWnd));
}

// Whether the widget or a window it lies in was given a font (a dialog's
// controls take the dialog's font from the dialog).
static bool hasGivenFont(const QWidget* w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->testAttribute(Qt::WA_SetFont))
            return true;
    return false;
}

void sendDrawItem(CWnd* pCtl, QPainter& painter, UINT ctlType, UINT itemID, UINT action, UINT state, const QRect& rc,
                  DWORD_PTR itemData)
{
    if (!pCtl || !pCtl->m_hWnd)
        return;
    HDC hdc = createDeviceDc(painter.device(), &painter);
    // The item is drawn in the control's font: the one it was given, else
    // the one its dialog gave its controls, else the default GUI font.
    CFont shownFont;
    if (pCtl->GetFont() && pCtl->GetFont()->m_hObject) {
        CDC::FromHandle(hdc)->SelectObject(pCtl->GetFont());
    } else if (QWidget* w = pCtl->widget(); w && hasGivenFont(w)) {
        const LOGFONT lf = gdi::logFontOf(w->font());
        shownFont.CreateFontIndirect(&lf);
        CDC::FromHandle(hdc)->SelectObject(&shownFont);
    } else {
        CDC::FromHandle(hdc)->SelectStockObject(DEFAULT_GUI_FONT);
    }
    DRAWITEMSTRUCT dis;
    dis.CtlType = ctlType;
    dis.CtlID = static_cast<UINT>(pCtl->GetDlgCtrlID());
    dis.itemID = itemID;
    dis.itemAction = action;
    dis.itemState = state;
    dis.hwndItem = pCtl->m_hWnd;
    dis.hDC = hdc;
    dis.rcItem = CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
    dis.itemData = itemData;
    CWnd* parent = pCtl->GetParent();
    if (parent)
        parent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    else
        pCtl->SendMessage(WM_REFLECT_BASE + WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    DeleteDC(hdc);
}

UINT sendMeasureItem(CWnd* pCtl, UINT ctlType, UINT itemID, UINT height, DWORD_PTR itemData, UINT width)
{
    if (!pCtl || !pCtl->m_hWnd)
        return height;
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ctlType;
    mis.CtlID = static_cast<UINT>(pCtl->GetDlgCtrlID());
    mis.itemID = itemID;
    mis.itemWidth = width;
    mis.itemHeight = height;
    mis.itemData = itemData;
    if (CWnd* parent = pCtl->GetParent())
        parent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight;
}

ControlColours askColours(CWnd* pCtl, QPainter& painter, UINT message, COLORREF defaultText, COLORREF defaultBk)
{
    ControlColours out;
    CWnd* parent = pCtl ? pCtl->GetParent() : nullptr;
    if (!parent || !pCtl->m_hWnd)
        return out;
    HDC hdc = createDeviceDc(painter.device(), &painter);
    CDC* dc = CDC::FromHandle(hdc);
    dc->SetTextColor(defaultText);
    dc->SetBkColor(defaultBk);
    if (pCtl->GetFont() && pCtl->GetFont()->m_hObject)
        dc->SelectObject(pCtl->GetFont());
    const LRESULT r = parent->SendMessage(message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(pCtl->m_hWnd));
    if (auto* brush = gdi::brush(reinterpret_cast<HGDIOBJ>(r))) {
        out.given = true;
        out.fill = brush->log.lbStyle != BS_NULL;
        out.background = gdi::toQColor(brush->log.lbColor);
        out.text = gdi::toQColor(dc->GetTextColor());
    }
    DeleteDC(hdc);
    return out;
}

void applyWindowFont(CWnd* pCtl, QWidget* w)
{
    if (!pCtl || !w)
        return;
    CFont* f = pCtl->GetFont();
    if (f && f->m_hObject)
        if (auto* data = gdi::font(f->m_hObject))
            w->setFont(data->font());
}

int findItem(int count, const std::function<QString(int)>& itemAt, int start, const QString& text, bool exact)
{
    const int n = count;
    if (n <= 0)
        return -1;
    const int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        const QString item = itemAt(i);
        const bool hit = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                               : item.startsWith(text, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return -1;
}

}  // namespace velkari::ui
