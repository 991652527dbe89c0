// CNewColorDialog (dialog 586): asks for a new colour of the GUI description
// and its name. The colour is chosen first, with the layer's colour dialog
// starting at white; a choice left at white (or a cancelled choice) ends
// the whole dialog with Cancel before it shows. Then the dialog shows the
// colour and asks for the name; OK refuses an empty name.
#pragma once

#include "platform/ui/controls/static.h"
#include "platform/ui/dialog.h"

class CNewColorDialog : public CDialog {
public:
    enum { IDD = 586 };
    static constexpr COLORREF kStartColor = RGB(255, 255, 255);

    explicit CNewColorDialog(CWnd* pParent = nullptr);
    ~CNewColorDialog() override;

    // After OK: the colour (0x00BBGGRR) and its name.
    COLORREF m_Color = kStartColor;
    CString m_sName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint();

    CStatic m_Swatch;

    DECLARE_MESSAGE_MAP()
};
