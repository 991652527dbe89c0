// CToolBar: a row of buttons that send their command ids to the frame
// (WM_COMMAND, as menu items do), with separators whose width can be set so
// that a control (a combo box) made as the tool bar's child sits in the gap
// (GetItemRect gives the place). Check and enable states follow the
// frame's update handlers (WM_IDLEUPDATECMDUI).
#pragma once

#include "platform/ui/controls/status_bar.h"
#include "platform/ui/wnd.h"

#include <vector>

#define TBBS_BUTTON 0x0000u
#define TBBS_SEPARATOR 0x0001u
#define TBBS_CHECKBOX 0x0002u
#define TBBS_GROUP 0x0004u
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN 0x0008u
#define TBBS_AUTOSIZE 0x0010u
#define TBBS_CHECKED 0x0100u
#define TBBS_PRESSED 0x0200u
#define TBBS_DISABLED 0x0400u
#define TBBS_HIDDEN 0x0800u
#define TBBS_INDETERMINATE 0x1000u
#define TBSTYLE_FLAT 0x0800u
#define TBSTYLE_TRANSPARENT 0x8000u
#define TBSTYLE_LIST 0x1000u

class CToolBar;

// The tool bar as a common control (GetToolBarCtrl).
class CToolBarCtrl {
public:
    explicit CToolBarCtrl(CToolBar* bar) : m_pBar(bar) {}
    BOOL CheckButton(int nID, BOOL bCheck = TRUE);
    BOOL EnableButton(int nID, BOOL bEnable = TRUE);
    BOOL HideButton(int nID, BOOL bHide = TRUE);
    BOOL PressButton(int nID, BOOL bPress = TRUE);
    BOOL IsButtonChecked(int nID) const;
    BOOL IsButtonEnabled(int nID) const;
    BOOL IsButtonHidden(int nID) const;
    int GetButtonCount() const;

private:
    CToolBar* m_pBar;
};

class CToolBar : public CWnd {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // The button pictures: a bitmap strip of images sizeImage wide (default 16 x 15).
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // A tool bar resource: its bitmap and the layout registered for its id.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    // One button per id (ID_SEPARATOR: a gap); images are numbered in order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    int GetCount() const;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    // For a separator, iImage is its width in pixels.
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    CToolBarCtrl& GetToolBarCtrl() { return m_ctrl; }
    // Runs the buttons' update handlers (WM_IDLEUPDATECMDUI does this).
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // A click as the user makes it.
    void clickButton(int nIndex);

    // Tool bar resources: the button ids of a tool bar whose bitmap has the same id.
    static void RegisterToolBarResource(UINT nIDResource, const std::vector<UINT>& buttons, CSize sizeImage = CSize(16, 15));

protected:
    QWidget* createWidget(QWidget* pParentWidget) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CToolBarCtrl m_ctrl;
};
