// CVSTDesignerHelpDlg: the designer's modeless help window (dialog 594). It
// shows three texts that the designer view chooses: help for the palette
// tab in use, for the designer's buttons and for its options. Each setter
// keeps its text and puts it into its static at once, shown or not.
#pragma once

#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CVSTDesignerHelpDlg : public CDialog {
public:
    enum { IDD = 594 };

    explicit CVSTDesignerHelpDlg(CWnd* pParent = nullptr);

    void setPaletteHelp(CString text);
    void setControlsHelp(CString text);
    void setOptionsHelp(CString text);

    const CString& getPaletteHelp() const { return m_sPaletteHelp; }
    const CString& getControlsHelp() const { return m_sControlsHelp; }
    const CString& getOptionsHelp() const { return m_sOptionsHelp; }

private:
    void showText(int nID, const CString& text);

    CString m_sPaletteHelp;
    CString m_sControlsHelp;
    CString m_sOptionsHelp;
};
