#include "app/splash_wnd.h"

#include "app/splash_thread.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/message_pump.h"

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_CLOSE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
// The drag code that SC_MOVE carries when the caption is dragged.
const UINT kScDragMove = 0xF012;
}

CSplashWnd::CSplashWnd() = default;

CSplashWnd::~CSplashWnd()
{
    if (GetSafeHwnd())
        DestroyWindow();
    if (m_wndOwner.GetSafeHwnd())
        m_wndOwner.DestroyWindow();
}

BOOL CSplashWnd::loadPicture()
{
    BOOL loaded = FALSE;
    if (m_bFromFile)
        loaded = m_bitmap.LoadFromFile(m_strFile);
    else if (m_lpszResource && IS_INTRESOURCE(m_lpszResource))
        loaded = m_bitmap.LoadBitmap(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(m_lpszResource)));
    else if (m_lpszResource)
        loaded = m_bitmap.LoadBitmap(m_lpszResource);
    if (!loaded)
        return FALSE;  // not reported: the window is then 0 x 0
    BITMAP bm{};
    m_bitmap.GetBitmap(&bm);
    m_nBitmapWidth = bm.bmWidth;
    m_nBitmapHeight = bm.bmHeight;
    return TRUE;
}

BOOL CSplashWnd::create()
{
    prepare();
    // Without a picture the window is empty (0 x 0): it stays hidden.
    if (hasPicture() && !IsWindowVisible())
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CSplashWnd::prepare()
{
    if (m_bPrepared)
        return TRUE;
    m_bPrepared = true;
    loadPicture();

    m_wndOwner.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 0, 0), nullptr, 0);
    CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, m_nBitmapWidth, m_nBitmapHeight),
             m_wndOwner.GetSafeHwnd() ? &m_wndOwner : nullptr, 0);

    createPalette();
    realizePalette(FALSE);

    // The first text drawn looks its font up among the system's fonts, which
    // takes a while: done now, the first paint only draws.
    CDC memDC;
    if (memDC.CreateCompatibleDC(nullptr)) {
        CFont font;
        createTextFont(font);
        CFont* pOldFont = memDC.SelectObject(&font);
        TEXTMETRIC tm{};
        memDC.GetTextMetrics(&tm);
        for (const CString& line : m_strTextLine)
            if (!line.IsEmpty())
                memDC.GetTextExtent(line);
        memDC.SelectObject(pOldFont);
    }
    return TRUE;
}

void CSplashWnd::createPalette()
{
    if (m_palette.GetSafeHandle())
        m_palette.DeleteObject();
    BITMAP bm{};
    if (m_bitmap.GetSafeHandle())
        m_bitmap.GetBitmap(&bm);
    if (!m_bitmap.GetSafeHandle() || bm.bmPlanes * bm.bmBitsPixel > 8) {
        CClientDC dc(this);
        m_palette.CreateHalftonePalette(&dc);
        return;
    }
    // A picture of up to 256 colours: a palette from its colour table.
    RGBQUAD table[256] = {};
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    CBitmap* pOld = memDC.SelectObject(&m_bitmap);
    UINT nColours = GetDIBColorTable(memDC.GetSafeHdc(), 0, 256, table);
    memDC.SelectObject(pOld);

    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY), 0);
    auto* pLogPal = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPal->palVersion = 0x300;
    pLogPal->palNumEntries = 256;
    for (UINT i = 0; i < nColours && i < 256; ++i) {
        pLogPal->palPalEntry[i].peRed = table[i].rgbRed;
        pLogPal->palPalEntry[i].peGreen = table[i].rgbGreen;
        pLogPal->palPalEntry[i].peBlue = table[i].rgbBlue;
        pLogPal->palPalEntry[i].peFlags = 0;
    }
    m_palette.CreatePalette(pLogPal);
}

BOOL CSplashWnd::realizePalette(BOOL bBackground)
{
    if (!m_palette.GetSafeHandle() || !GetSafeHwnd())
        return FALSE;
    CClientDC dc(this);
    CPalette* pOld = dc.SelectPalette(&m_palette, bBackground);
    UINT nChanged = dc.RealizePalette();
    if (pOld)
        dc.SelectPalette(pOld, TRUE);
    dc.RealizePalette();
    if (nChanged > 0 || bBackground)
        Invalidate(TRUE);
    return nChanged > 0;
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CenterWindow();
    SetForegroundWindow();
    return 0;
}

BOOL CSplashWnd::createTextFont(CFont& font)
{
    return font.CreateFont(14, 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                           CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Microsoft Sans Serif");
}

CRect CSplashWnd::lineRect(int nLine, int nTextHeight) const
{
    CRect rc = m_rcText;
    rc.top += nLine * (nTextHeight + 2);
    return rc;
}

void CSplashWnd::drawSplash(CDC* pDC)
{
    CPalette* pOldPalette = nullptr;
    if (m_palette.GetSafeHandle()) {
        pOldPalette = pDC->SelectPalette(&m_palette, FALSE);
        pDC->RealizePalette();
    }
    if (m_bitmap.GetSafeHandle()) {
        CDC memDC;
        memDC.CreateCompatibleDC(pDC);
        CBitmap* pOld = memDC.SelectObject(&m_bitmap);
        pDC->BitBlt(0, 0, m_nBitmapWidth, m_nBitmapHeight, &memDC, 0, 0, SRCCOPY);
        memDC.SelectObject(pOld);
    }
    if (pOldPalette)
        pDC->SelectPalette(pOldPalette, FALSE);

    CFont font;
    createTextFont(font);
    CFont* pOldFont = pDC->SelectObject(&font);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);

    // Every line moves the rectangle down, also an empty one.
    CRect rc = m_rcText;
    for (const CString& line : m_strTextLine) {
        if (!line.IsEmpty())
            pDC->DrawText(line, &rc, DT_CENTER | DT_VCENTER);
        rc.top += tm.tmHeight + 2;
    }

    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    drawSplash(&dc);
}

void CSplashWnd::OnLButtonDown(UINT, CPoint point)
{
    // Dragging the picture moves the window, as a caption would.
    SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    SendMessage(WM_SYSCOMMAND, kScDragMove, 0);
}

void CSplashWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kModalWatchTimer) {
        // A topmost splash would cover the prompt the user has to answer.
        if (AfxIsModalWindowShown() && IsWindowVisible()) {
            KillTimer(kModalWatchTimer);
            ShowWindow(SW_HIDE);
        }
        return;
    }
    if (nIDEvent != kCloseTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // Timers may fire a little early: the minimum time holds all the same.
    DWORD remaining = m_pThread ? m_pThread->remainingTime() : 0;
    if (remaining > 0) {
        SetTimer(kCloseTimer, remaining);
        return;
    }
    KillTimer(kCloseTimer);
    SendMessage(WM_CLOSE);
}

void CSplashWnd::OnClose()
{
    // Alt+F4 and WM_CLOSE from elsewhere leave the splash up.
    if (!m_bCloseAllowed)
        return;
    CSplashThread* pThread = m_pThread;
    Default();
    if (pThread)
        pThread->windowClosed();
}
