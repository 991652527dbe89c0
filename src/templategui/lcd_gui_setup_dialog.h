// CLCDGUISetupDialog: "LCD Control Setup" (dialog 286), which decides the
// project controls the template's LCD steps through and their order, or, in
// its second mode, the menu items an LCD menu control lists; and the LCD's
// three colours, shown at once on a preview display.
//
// The opener sets m_pControls, m_nLCDIndex, m_nMode, m_nDotRadius,
// m_pMenuControl and the three colours, runs DoModal, and on IDOK reads
// m_bRemoveLCD, m_nMode and the colours. While the dialog is open it edits
// the project's control records in place; Cancel gives every record back
// whole as it was when the dialog opened (LCD membership and position, knob
// slot, knob look and the menu control's rebuilt list and limits alike).
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "platform/cstring.h"
#include "platform/kits/colour_picker.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/dialog.h"

class CListBox;
class CSpinButtonCtrl;

class CLCDGUISetupDialog : public CDialog {
public:
    enum { IDD = 286 };
    // The two modes (m_nMode).
    static constexpr int kModeMenuItems = 0;
    static constexpr int kModeControls = 1;
    // Control kinds and the words of uControlTheme the dialog uses.
    static constexpr UINT kContinuousType = 100;
    static constexpr int kDotRadiusWord = 1;
    static constexpr int kBackWord = 2;
    static constexpr int kFaceWord = 3;
    static constexpr int kDotWord = 4;
    static constexpr int kMenuLcdWord = 27;
    static constexpr int kMenuRecordWord = 28;
    static constexpr int kPositionWord = 29;
    static constexpr int kLcdNumberWord = 30;
    static constexpr int kOnLcdWord = 31;

    explicit CLCDGUISetupDialog(CWnd* pParent = nullptr);
    ~CLCDGUISetupDialog() override;

    // ---- set by the opener, read back after IDOK ----
    CUIControlList* m_pControls = nullptr;  // the project's controls (edited in place)
    CUIControlList m_savedControls;         // every record as the dialog opened
    int m_nLCDIndex = -1;                   // the LCD group's number
    int m_nMode = kModeControls;            // 1 project controls, 0 project menu items
    int m_nDotRadius = 20;                  // dot radius a control gets when added
    CString m_sMenuName = "-- Menu --";     // the "Menu Name" edit
    bool m_bRemoveLCD = false;              // "Remove" was chosen
    CMatrixStatic m_preview;                // preview display (1551)
    COLORREF m_clrLCDOn = RGB(255, 255, 255);
    COLORREF m_clrLCDOff = RGB(139, 139, 0);
    COLORREF m_clrLCDBackground = RGB(0, 0, 0);
    CColourPicker m_OnColour;          // 1483
    CColourPicker m_OffColour;         // 1466
    CColourPicker m_BackgroundColour;  // 1482
    CUICtrl* m_pMenuControl = nullptr;  // the LCD's menu record, or none

    // ---- what the lists are made of (window-free) ----
    // Whether a control is in this LCD's list: continuous, on no knob slot,
    // on an LCD, and on this one.
    bool isOnThisLcd(const CUICtrl& ctrl) const;
    // Whether a control may be added: continuous, on no knob slot, on no LCD
    // and not a menu record.
    static bool isCandidate(const CUICtrl& ctrl);
    // Whether some control carries a menu-group name.
    static bool hasMenuGroupNames(const CUIControlList& controls);

    // ---- handlers ----
    BOOL OnInitDialog() override;
    void fillLists();
    void OnAddItem();
    void OnRemoveItem();
    void OnProjectControls();
    void OnProjectMenuItems();
    void OnMoveInList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOK() override;
    void OnCancel() override;
    void OnRemoveLCD();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The dialog's items, for the opener's tests.
    CListBox* candidateList() const;
    CListBox* lcdList() const;
    CSpinButtonCtrl* moveArrows() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CUICtrl* controlOfItem(CListBox* pList, int nItem) const;
    void applyModeToEdit();
    void leaveLcd(CUICtrl& ctrl) const;
    void showPreviewColours();
};
