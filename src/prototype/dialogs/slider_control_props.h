// CSliderControlProps: "Slider Properties" (dialog 168), where the user
// defines or edits one continuous control of the project (kind 100): name,
// units, data type, variable, limits, initial value, MIDI binding and
// control method in the property grid; an enumerated list for the "enum"
// type (the dialog then grows to show the list part); the slider kind; a
// preview slider at the initial value; another slider of the project to
// copy; and the MIDI binding learnt from incoming messages.
//
// It is modeless and lives as long as its owner (the prototype view), which
// creates it once and for every request fills m_UICtrl and the other inputs,
// calls loadControl and shows it. OK and "Remove Ctrl" send 2067 to the
// owner, Cancel 2068; the owner hides the dialog.
#pragma once

#include "platform/collections_list.h"
#include "prototype/dialogs/property_grid_dialog.h"

class CDSPProject;
class CScrollBar;

class CSliderControlProps : public CEnumListDialog {
public:
    enum { IDD = 168 };
    // Sent to the owner: OK (wParam the alpha-wheel flag, lParam the
    // shared-list flag) and "Remove Ctrl" (both 0); Cancel (wParam the
    // alpha-wheel flag); a menu group renamed (m_sOldMenuGroup to m_sNewMenuGroup).
    static constexpr UINT kMsgSetupDone = 2067;
    static constexpr UINT kMsgSetupCancel = 2068;
    static constexpr UINT kMsgRenameMenuGroup = 2083;
    enum Row {
        kTypeRow, kIdRow, kNameRow, kUnitsRow, kDataTypeRow, kVariableRow, kLowLimitRow, kHighLimitRow,
        kInitialValueRow, kMIDIControlRow, kChannelRow, kMIDITypeRow, kControllerRow, kMethodRow, kRowCount
    };

    CSliderControlProps();
    ~CSliderControlProps() override;

    // The controller names (entry i names controller i); owned by the dialog.
    CStringList* m_pMIDIControllerNames = nullptr;
    CWnd* m_pOwnerView = nullptr;
    // Its control list feeds the copy-existing choice.
    CDSPProject* m_pProject = nullptr;
    bool m_bLearningMIDI = false;
    // The control is edited for the LCD alpha wheel: no "Remove Ctrl".
    bool m_bAlphaWheelControl = false;
    bool m_bEditAppend = false;
    // The window as created, at its full height, and its client area.
    CRect m_rcFullWindow;
    CSize m_szFullClient;
    // The project's menu groups, handed back to the project after OK.
    CStringList m_slMenuGroups;
    // The existing list the new one alters, and whether the user agreed.
    CString m_sAlteredSharedList;
    bool m_bSharedListChanged = false;
    int m_nControlId = 0;
    // The names of a renamed menu group (message 2083).
    CString m_sOldMenuGroup;
    CString m_sNewMenuGroup;

    BOOL OnInitDialog() override;
    // Its checks in order; then learning ends, the dialog is cut to the grid
    // and the owner hears 2067 (the dialog disabled and hidden first: see
    // setup_hand_over.h).
    void OnOK() override;
    // Learning ends; the owner hears 2068.
    void OnCancel() override;

    // The whole dialog from m_UICtrl, for every control the owner loads.
    void loadControl();
    void setupGrid() override;
    void fillGrid() override;
    void readGrid() override;
    // The preview group, units, trackbar and value box from the record.
    void updatePreview() override;
    void fillCopyCombo();
    // The project goes: learning ends, the dialog is hidden and forgets the
    // project and everything it took from it; OK can store nothing more.
    void releaseProject();
    // A MIDI message the owner received (channel 0-15, the status without
    // the channel, the first data byte): taken while learning.
    void setLearnedMIDI(UINT uChannel, UINT uStatus, UINT uData1);

    void OnLearnMIDI();
    void OnRemoveCtrl();
    void OnCopyExistingSelChange();
    // The full height, or cut 10 pixels below the grid (the list part
    // hidden); the width stays the created one.
    void restoreFullSize();
    void shrinkToGrid();

protected:
    void onCellEdited() override
    {
        readGrid();
        updatePreview();
    }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    // 2067 to the owner, the dialog taking no input until the owner is done.
    void handOverToOwner(WPARAM wParam, LPARAM lParam);
    void applyNewControlDefaults();
    void resizeClient(int nClientHeight);
    // The name is one of the copy-existing choices ("none" among them).
    bool isNameOfCopyChoice(const CString& name) const;
    // The editable rows, the list part's state and the height for the type.
    void applyDataTypeLayout();
    void showSliderKind();
    void showMIDIValues();
    void stopLearning();
    // The initial value of the record's data type (int, float, double).
    float* initialValueField();
};
