// CComboPropsDialog: "Combo Properties" (dialog 256), where the user defines
// a combo box of the rack (control kind 104): an enumerated UINT variable
// whose items the rack lists with underscores shown as blanks. The preview
// combo shows the items as they are typed.
//
// The opener fills m_UICtrl, m_bExistingControl, m_bNameEditable,
// m_sUsedVariableNames and m_saEnumLists, runs DoModal, and on IDOK reads
// m_bRemoveControl and m_UICtrl.
#pragma once

#include "prototype/dialogs/property_grid_dialog.h"

class CComboPropsDialog : public CEnumListDialog {
public:
    enum { IDD = 256 };
    enum Row { kTypeRow, kIdRow, kNameRow, kDataTypeRow, kVariableRow, kMethodRow, kRowCount };

    explicit CComboPropsDialog(CWnd* pParent = nullptr);
    ~CComboPropsDialog() override;

    // Cleared by the opener when the name it gives must stay: the name row
    // is then read-only and a new control keeps it.
    bool m_bNameEditable = true;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void setupGrid() override;
    void fillGrid() override;
    void readGrid() override;
    // The preview combo lists the items up to the first empty one, with
    // blanks for underscores, the first selected.
    void updatePreviewCombo();
    // Whether the list shares an item with an existing list other than the
    // one taken last by a double click (and is none of them itself).
    bool sharesEnumItems(const CString& sList);

protected:
    void updatePreview() override { updatePreviewCombo(); }
    // "Import .txt" does nothing.
    void OnImportText() {}

    DECLARE_MESSAGE_MAP()

private:
    void applyNewControlDefaults(bool bWithName);
};
