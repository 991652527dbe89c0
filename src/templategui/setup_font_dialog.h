// CSetupFontDialog: "Set GUI Font", the font face of the whole template
// GUI. The caller sets m_sFontName, runs the dialog and, after OK, reads the
// face the user chose back from it.
#pragma once

#include "controls/font_preview_combo.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CSetupFontDialog : public CDialog {
public:
    explicit CSetupFontDialog(CWnd* pParent = nullptr);

    // In: the face to select (none is selected when it is not installed).
    // Out after OK: the selected face; unchanged when none is selected.
    CString m_sFontName = "Microsoft Sans Serif";

    BOOL OnInitDialog() override;
    CFontPreviewCombo& fontList() { return m_Fonts; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CFontPreviewCombo m_Fonts;
};
