// CSpinButtonCtrl: the up-down control. A click on an arrow first asks the
// parent with UDN_DELTAPOS (NMUPDOWN: current position, proposed change; a
// non-zero answer cancels), then moves, writes the position into the buddy
// with UDS_SETBUDDYINT, and reports WM_VSCROLL (WM_HSCROLL with UDS_HORZ)
// with SB_THUMBPOSITION and SB_ENDSCROLL. The range starts as 100..0, so
// that, as on Windows, the up arrow counts down until SetRange is called.
#pragma once

#include "platform/ui/wnd.h"

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define UD_MAXVAL 0x7FFF
#define UD_MINVAL (-UD_MAXVAL)

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;
using NM_UPDOWN = NMUPDOWN;

struct UDACCEL {
    UINT nSec = 0;
    UINT nInc = 0;
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const { GetRange(lower, upper); }
    // Returns the previous position.
    int SetPos(int nPos);
    int SetPos32(int nPos) { return SetPos(nPos); }
    int GetPos() const;
    int GetPos32(BOOL* lpbError = nullptr) const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    int SetBase(int nBase);
    int GetBase() const;
    BOOL SetAccel(int nAccel, UDACCEL* pAccel);

    // One step of an arrow, as a click on it (up: toward the upper limit).
    void stepBy(bool up);

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
