// CPresetDialog: "Save Preset", where the user names the preset that the
// plug-in's current control settings are saved as. The caller puts the
// proposed name into m_sPresetName before DoModal and reads the typed name
// back from it after IDOK.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CPresetDialog : public CDialog {
public:
    enum { IDD = 193 };

    explicit CPresetDialog(CWnd* pParent = nullptr);
    ~CPresetDialog() override;

    CString m_sPresetName;

    BOOL OnInitDialog() override;
    void OnOK() override;
};
