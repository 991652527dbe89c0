// CAlphaWheelSetupDialog: "Alpha Wheel Setup" (dialog 269), the modeless
// list of the open project's LCD controls (ids 100-1123) in the order the
// alpha wheel steps through them. The dialog itself only reorders the list;
// adding, editing and removing a control are asked of the owner (the
// prototype view) by posted messages, and the view does them through the
// slider property dialog, then refills this list.
//
// The view creates it once, hidden and without a parent window, after
// setting m_pOwner; before each showing it sets m_pProject and calls
// fillList. OK and Escape (the hidden Cancel) hide it.
#pragma once

#include "platform/ui/dialog.h"

class CDSPProject;
class CListBox;
class CSpinButtonCtrl;

class CAlphaWheelSetupDialog : public CDialog {
public:
    enum { IDD = 269 };
    // Posted to the owner. 2080 and 2081: wParam the control id, lParam its
    // list position; 2082: wParam the new position of the moved control.
    static constexpr UINT kMsgEditLCDControl = 2080;
    static constexpr UINT kMsgRemoveLCDControl = 2081;
    static constexpr UINT kMsgLCDOrderChanged = 2082;
    static constexpr UINT kFirstLCDControlId = 100;
    static constexpr UINT kLastLCDControlId = 1123;

    CAlphaWheelSetupDialog();
    ~CAlphaWheelSetupDialog() override;

    // The open project (not owned); null until the view shows the dialog.
    CDSPProject* m_pProject = nullptr;
    // The list position selected after a refill; -1 for none.
    int m_nSelection = -1;
    // The prototype view, which receives the posted messages.
    CWnd* m_pOwner = nullptr;

    // The list anew from the project: one line per LCD position that a
    // control holds, named by the control and carrying its id; the
    // selection and the arrows' range and position follow.
    void fillList();
    // The project goes: the dialog is hidden, its list emptied and the
    // project forgotten.
    void releaseProject();
    // The first id of 100-1123 no control of the project has; -1 without a
    // project or when all 1024 are taken.
    int findFreeControlId() const;
    // Places the window so that its right edge touches the left edge of
    // pBeside and their tops line up (screen coordinates); its size and Z
    // order stay. Does nothing without either window.
    void placeBeside(CWnd* pBeside);

    BOOL OnInitDialog() override;
    // "New": a free id at the end of the list (2080), or the message that
    // all ids are used.
    void OnNew();
    // "Edit" and a double click: the selected control (2080).
    void OnEdit();
    // "Remove": the selected control (2081); the first item is selected
    // after the view's refill.
    void OnRemove();
    // The arrows: the selected control one place up (up arrow) or down
    // (down arrow) the list, the selection following it; then 2082.
    void OnMoveInList(NMHDR* pNMHDR, LRESULT* pResult);

    CListBox* listBox() const;
    CSpinButtonCtrl* moveArrows() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    void postToOwner(UINT message, WPARAM wParam, LPARAM lParam);
};
