// CAUWrapDialog: "Export Audio Units (XCode) Project", where "Make AU" asks
// for the AU project name and the two four-character codes Apple's Audio
// Unit registration needs. The caller sets m_bSynth and m_sCompanyName
// before DoModal; after IDOK it reads m_sAUProjectName, m_sCompanyCode and
// m_sPlugInCode. OK stays refused until the four values are acceptable;
// the validation line the user can run on the Mac follows the codes typed.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CAUWrapDialog : public CDialog {
public:
    enum { IDD = 573 };

    explicit CAUWrapDialog(CWnd* pParent = nullptr);
    ~CAUWrapDialog() override;

    CString m_sAUProjectName;
    CString m_sCompanyName;
    CString m_sCompanyCode;
    CString m_sPlugInCode;
    bool m_bSynth = false;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The four edits' texts into the four members.
    void readFields();
    // The checks of OK, in order, stopping at the first that fails (its
    // message shown, the field it names given the focus).
    bool validateFields();
    // The validation lines from the two code edits; nothing while the
    // plug-in code is empty.
    void updateValidationLines();

protected:
    void OnCodeChanged();

    DECLARE_MESSAGE_MAP()

private:
    // The focus in the edit, its selection removed.
    void focusUnselected(int id);
};
