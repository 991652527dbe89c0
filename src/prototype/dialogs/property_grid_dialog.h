// The base of the modal dialogs that define one control of a project in a
// property grid (control 1115): the control record the opener copies in and
// out, the remove flag of "Remove" (button 3), and message 6006, which the
// grid sends after every committed cell edit and which reads the grid back
// into the record. CEnumListDialog adds the enumerated-list part (edit 1319,
// list box 1589) of the dialogs whose control takes a list of names.
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "controls/grid_ctrl.h"
#include "controls/h_list_box.h"
#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CPropertyGridDialog : public CDialog {
public:
    CPropertyGridDialog(UINT nIDTemplate, CWnd* pParent);
    ~CPropertyGridDialog() override;

    // The record being edited; the opener copies the control in before the
    // dialog runs and out after IDOK.
    CUICtrl m_UICtrl;
    // "Remove" ended the dialog (with IDOK): the opener removes the control.
    bool m_bRemoveControl = false;
    // The record is a copy of a control the project holds: no new-control
    // defaults and no in-use test of its name.
    bool m_bExistingControl = false;
    CGridCtrl m_Grid;

    virtual void setupGrid() = 0;
    virtual void fillGrid() = 0;
    virtual void readGrid() = 0;

    // "Remove": the flag, and IDOK without any check.
    void OnRemove();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Message 6006 runs onCellEdited, then every message goes on unchanged.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // What a committed cell edit runs: the read-back, and a preview where
    // the dialog has one.
    virtual void onCellEdited() { readGrid(); }
    // The message in an OK box; then the grid has the keyboard focus and
    // its focus cell is the row's value (the row selected).
    void refuseAtRow(const char* message, int row);
    // LVN_ITEMCHANGED of the grid: nothing more to do.
    void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};

class CEnumListDialog : public CPropertyGridDialog {
public:
    CEnumListDialog(UINT nIDTemplate, CWnd* pParent, int nFocusRow);
    ~CEnumListDialog() override;

    // Set by the opener: every control variable name of the project, each
    // followed by a blank, the whole trimmed; and the distinct enumerated
    // lists of the project's enumerated controls, in the project's order.
    CString m_sUsedVariableNames;
    // The variable name of the record as it was loaded; an existing control
    // may keep it, every other name of the used ones is taken.
    CString m_sOriginalVariableName;
    CStringArray m_saEnumLists;
    // The existing list the record's list equals, or the one taken last by
    // a double click; -1 when none.
    int m_nSelectedEnumList = -1;
    CHListBox m_EnumListBox;
    bool m_bFirstShow = false;

    // The list box holds the existing lists, one a line, in order.
    void fillEnumListBox();
    // The existing list equal to the text (its index in *pIndex, -1 none).
    bool findEnumList(const CString& sList, int* pIndex);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The list preview (radio captions, combo entries) from edit 1319.
    virtual void updatePreview() = 0;

    // The list of edit 1319, cleaned (normalizeEnumList).
    CString enumListFromEdit() const;
    // Checks the name of the variable-name row; false after a refusal (the
    // focus on that row).
    bool checkVariableName(int nVariableRow);
    // Checks the cleaned list; false after a refusal (the focus in edit 1319).
    bool checkEnumList(const CString& sList, const char* pszRepeatedCommas);
    // The message in an OK box, then focusEnumListEdit.
    void refuseEnumList(const CString& message);
    // Edit 1319 without a selection and with the keyboard focus.
    void focusEnumListEdit();
    // The list's limits into the record: 0 and the number of items less one.
    void setLimitsFromList(const CString& sList);
    // The grid has the keyboard focus and its focus cell is the first-show row.
    void focusFirstRow();

    void OnEnumListDblClk();
    void OnEnumListChanged() { updatePreview(); }
    void OnShowWindow(BOOL bShow, UINT nStatus);

    // The list box's extent follows its longest line (not in every dialog).
    bool m_bWidenListExtent = true;

    DECLARE_MESSAGE_MAP()

private:
    int m_nFocusRow;
};
