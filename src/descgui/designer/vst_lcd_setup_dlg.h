// CVSTLCDSetupDlg: "Setup LCD Controls" (dialog 588), in which the designer
// chooses the plug-in controls the LCD control steps through and their
// order. It works on the caller's item list in place (the property dialog
// hands it a copy): Add and Remove change membership at once; only OK
// numbers the positions, so after OK every member's position is its place
// in the LCD list (0, 1, 2, ... without gaps) and every other item has -1.
#pragma once

#include "descgui/designer/lcd_item.h"

#include "platform/ui/dialog.h"

class CListBox;
class CSpinButtonCtrl;

class CVSTLCDSetupDlg : public CDialog {
public:
    enum { IDD = 588 };

    explicit CVSTLCDSetupDlg(CWnd* pParent = nullptr);

    // The items edited in place, an array whose length is the count in its
    // first item; not owned. Set before DoModal.
    CLcdItem* m_pItems = nullptr;

    BOOL OnInitDialog() override;
    // Fills "Project Controls" with every item and the LCD list with the
    // members: in LCD order by position 0, 1, 2, ... up to the first
    // position no member has; otherwise in the items' order.
    void fillLists(bool inLcdOrder);
    void onAdd();
    void onRemove();
    void onNudge(NMHDR* pNMHDR, LRESULT* pResult);
    void OnOK() override;

    // The dialog's items, for the opener's tests.
    CListBox* projectList() const;
    CListBox* lcdList() const;
    CSpinButtonCtrl* nudgeArrows() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void storeOrder();
    // The number of items: the first item's count, 0 without items.
    int itemCount() const;
};
