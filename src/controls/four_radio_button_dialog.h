// CFourRadioButtonDialog: a prompt and up to four radio buttons. Each button
// is shown and checked as its flags say; OK reads the checks back.
#pragma once

#include "platform/ui/dialog.h"

class CFourRadioButtonDialog : public CDialog {
public:
    explicit CFourRadioButtonDialog(CWnd* pParent = nullptr);
    ~CFourRadioButtonDialog() override;

    enum { IDD = 167 };
    static constexpr int kOptions = 4;

    CString m_sPrompt;
    CString m_sOption[kOptions];
    bool m_bShow[kOptions] = {false, false, false, false};
    bool m_bCheck[kOptions] = {true, false, false, false};

    // The radio button of an option, top to bottom.
    static int radioId(int nOption);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    DECLARE_MESSAGE_MAP()
};
