// CLEDMeterPropsDlg: "LED Meter Properties" (dialog 203), where the user
// defines one LED meter of the rack (control kind 103, ids 50-59): the
// float variable the meter shows, its detector and calibration. A preview
// meter stands beside the grid with the control's name under it.
//
// The opener fills m_UICtrl, m_bExistingControl and m_sUsedMeterVariables,
// runs DoModal, and on IDOK reads m_bRemoveControl and m_UICtrl.
#pragma once

#include "controls/led_meter.h"
#include "prototype/dialogs/property_grid_dialog.h"

class CLEDMeterPropsDlg : public CPropertyGridDialog {
public:
    enum { IDD = 203 };
    enum Row {
        kTypeRow, kIdRow, kBlurbRow, kEnableRow, kInvertRow, kCalRow, kDetectRow, kSchemeRow,
        kAttackRow, kReleaseRow, kMeterVariableRow, kMethodRow, kRowCount
    };

    explicit CLEDMeterPropsDlg(CWnd* pParent = nullptr);
    ~CLEDMeterPropsDlg() override;

    // Every control's meter variable name, each followed by a blank, the
    // whole trimmed.
    CString m_sUsedMeterVariables;
    CLEDMeter m_PreviewMeter;

    BOOL OnInitDialog() override;
    void OnOK() override;

    void setupGrid() override;
    void fillGrid() override;
    void readGrid() override;
    // A full bar of 20 segments over the placeholder, the name under it.
    void setupPreviewMeter();
    // The preview stays as set up: it does not follow the edits.
    void updatePreview() {}

protected:
    void onCellEdited() override
    {
        readGrid();
        updatePreview();
    }

    DECLARE_MESSAGE_MAP()

private:
    void applyNewControlDefaults(const char* name);
};
