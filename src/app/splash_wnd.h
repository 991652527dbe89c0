// CSplashWnd: the splash picture with up to four text lines, shown while the
// engine starts. The user can drag it but not close it: WM_CLOSE is ignored
// until the owner allows the close (CSplashThread::closeSplash).
#pragma once

#include "platform/ui/bitmap.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/wnd.h"

class CDC;
class CSplashThread;

class CSplashWnd : public CWnd {
public:
    CSplashWnd();
    ~CSplashWnd() override;

    // Loads the picture and makes the owner and splash windows and the
    // palette; the window has the picture's size (0 x 0 when it failed to load).
    BOOL create();
    // The same, the splash window left hidden, and the text's font looked up
    // once: what showing needs is ready, so that the splash can come at once
    // when the start-up shows it. Once only; create() after it only shows.
    BOOL prepare();
    bool isPrepared() const { return m_bPrepared; }

    static constexpr int kTextLines = 4;

    CString m_strTextLine[kTextLines];
    CRect m_rcText;  // the first text line; each further one a text height + 2 lower
    BOOL m_bCloseAllowed = FALSE;
    CBitmap m_bitmap;
    CPalette m_palette;
    int m_nBitmapHeight = 0;
    int m_nBitmapWidth = 0;
    CWnd m_wndOwner;  // invisible owner, so the splash has no taskbar entry
    BOOL m_bFromFile = FALSE;
    LPCTSTR m_lpszResource = nullptr;
    CString m_strResourceName;  // keeps a named resource's text alive
    CString m_strFile;

    // Whether a picture was loaded (else the window is 0 x 0).
    bool hasPicture() const { return m_nBitmapWidth > 0 && m_nBitmapHeight > 0; }

    // Draws the picture and the text lines (what WM_PAINT shows).
    void drawSplash(CDC* pDC);
    // The rectangle that line n is drawn in, for a font of that text height.
    CRect lineRect(int nLine, int nTextHeight) const;
    // The font of the text lines ("Microsoft Sans Serif", height 14, weight 500).
    static BOOL createTextFont(CFont& font);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);

    BOOL loadPicture();
    void createPalette();
    // Selects and realises the palette; invalidates when colours changed
    // or when realised in the background.
    BOOL realizePalette(BOOL bBackground);

    friend class CSplashThread;
    static constexpr UINT_PTR kCloseTimer = 1;
    // While the splash is up it looks this often whether a modal window (a
    // prompt or dialog of the start-up) has come, and steps aside for it.
    static constexpr UINT_PTR kModalWatchTimer = 2;
    static constexpr UINT kModalWatchMs = 50;
    CSplashThread* m_pThread = nullptr;  // the thread whose window this is
    bool m_bPrepared = false;

    DECLARE_MESSAGE_MAP()
};
