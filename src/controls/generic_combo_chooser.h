// CGenericComboChooser: lets the user pick one string from a list. Filled
// through its members before DoModal; the choice comes back in m_sSelection
// (also when the dialog is cancelled).
#pragma once

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"

#include <vector>

class CGenericComboChooser : public CDialog {
public:
    explicit CGenericComboChooser(CWnd* pParent = nullptr);
    ~CGenericComboChooser() override;

    enum { IDD = 590 };

    CString m_sCaption;
    CString m_sPrompt;
    CString m_sSelection;  // in: the entry to preselect; out: the chosen entry
    CString m_sCancelText = "Cancel";
    std::vector<CString> m_Items;

    // The entry shown when there is nothing to choose from.
    static constexpr const char* kNoItemsText = "No Items Found.";

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void storeSelection();

    CComboBox m_Combo;

    DECLARE_MESSAGE_MAP()
};
