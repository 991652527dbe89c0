// Device contexts of windows: CPaintDC for WM_PAINT, CClientDC and
// CWindowDC for drawing or measuring at other times.
//
// Drawing reaches the screen only while the window paints (Qt draws widgets
// in their paint events): a client DC made during WM_PAINT draws on the
// window; made at another time it measures text and draws on a scratch
// surface of the window's size, made when it is first drawn on (the window
// is then asked to repaint): one that only measures costs no surface.
#pragma once

#include "platform/ui/dc.h"
#include "platform/ui/win_structs.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd = nullptr;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

class CWindowDC : public CClientDC {
public:
    explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd) {}
};

// ---- Win32 functions ----
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
HDC GetDC(HWND hWnd);
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
