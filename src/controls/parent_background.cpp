#include "controls/parent_background.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/print_client.h"
#include "platform/ui/wnd.h"

namespace velkari::controls {

CRect rectInParent(const CWnd* pControl)
{
    CRect rc;
    pControl->GetWindowRect(&rc);
    if (CWnd* parent = pControl->GetParent())
        parent->ScreenToClient(&rc);
    return rc;
}

bool copyParentPixels(CWnd* pControl, CBitmap& copy)
{
    copy.DeleteObject();
    CWnd* parent = pControl ? pControl->GetParent() : nullptr;
    if (!parent)
        return false;
    const CRect rc = rectInParent(pControl);
    if (rc.IsRectEmpty())
        return false;
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr) || !copy.CreateCompatibleBitmap(&mem, rc.Width(), rc.Height()))
        return false;
    CBitmap* old = mem.SelectObject(&copy);
    const BOOL drawn = PrintClientArea(parent, &mem, rc.left, rc.top);
    mem.SelectObject(old);
    if (!drawn)
        copy.DeleteObject();
    return drawn != FALSE;
}

bool copyPixelsUnder(CWnd* pControl, CDC* pDC, int xOffset, int yOffset, CBitmap& copy)
{
    copy.DeleteObject();
    if (!pControl || !pDC)
        return false;
    CRect rc = rectInParent(pControl);
    rc.OffsetRect(-xOffset, -yOffset);
    if (rc.IsRectEmpty())
        return false;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC) || !copy.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height()))
        return false;
    CBitmap* old = mem.SelectObject(&copy);
    mem.BitBlt(0, 0, rc.Width(), rc.Height(), pDC, rc.left, rc.top, SRCCOPY);
    mem.SelectObject(old);
    return true;
}

void paintCopy(CDC* pDC, CBitmap& copy, int w, int h)
{
    if (!pDC || !copy.GetSafeHandle())
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* old = mem.SelectObject(&copy);
    pDC->BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

}  // namespace velkari::controls
