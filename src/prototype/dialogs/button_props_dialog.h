// CButtonPropsDialog: "Button Properties" (dialog 190), where the user
// defines a bank of radio buttons (control kind 102) or one of the rack's
// four switches (m_bSwitchMode, control ids 45-48). The control drives an
// enumerated UINT variable; a bank previews its list's first eight items on
// radio buttons, a switch keeps the list "SWITCH_OFF,SWITCH_ON" and the user
// picks its initial state.
//
// The opener fills m_UICtrl, m_bExistingControl, m_bSwitchMode,
// m_bEditAppend, m_sUsedVariableNames and m_saEnumLists, runs DoModal, and
// on IDOK reads m_bRemoveControl, m_UICtrl, m_bSharedListChanged and
// m_sAlteredSharedList.
#pragma once

#include "prototype/dialogs/property_grid_dialog.h"

class CButtonPropsDialog : public CEnumListDialog {
public:
    enum { IDD = 190 };
    // The rows of the grid.
    enum Row { kTypeRow, kIdRow, kNameRow, kDataTypeRow, kVariableRow, kMethodRow, kRowCount };

    explicit CButtonPropsDialog(CWnd* pParent = nullptr);
    ~CButtonPropsDialog() override;

    // The grid's edit boxes put the caret after the text (true) or select it.
    bool m_bEditAppend = false;
    // The user agreed to alter a list other controls share; the list as it was.
    bool m_bSharedListChanged = false;
    CString m_sAlteredSharedList;
    bool m_bSwitchMode = false;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void setupGrid() override;
    void fillGrid() override;
    void readGrid() override;
    // The preview buttons take items 1 to 8 of the list (bank mode only).
    void updateRadioCaptions();

protected:
    void updatePreview() override { updateRadioCaptions(); }

    DECLARE_MESSAGE_MAP()

private:
    // The values a new control starts with.
    void applyNewControlDefaults();
    // Edit 1319 takes lists only for a bank.
    void enableListEdit();
};
