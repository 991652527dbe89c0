// CSetupGUIMeterDialog: "Meter Setup" (dialog 360), the colour scheme of one
// LED meter group of the template and the font size of its label, with a
// preview of an LED bar and the label under it.
//
// The opener sets m_sColourName (meterColourName of the control's scheme),
// m_sLabelText, m_sFontName and m_nFontSize, runs DoModal, and after IDOK
// reads m_bRemove, m_sColourName (meterColourScheme turns it back into the
// scheme), m_nFontSize and m_bMatchFontSizes.
#pragma once

#include "controls/led_meter.h"
#include "controls/transparent_static.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CComboBox;

class CSetupGUIMeterDialog : public CDialog {
public:
    enum { IDD = 360 };
    // The preview meter's window id.
    static constexpr UINT kPreviewId = 1001;
    static constexpr int kColourCount = 7;

    explicit CSetupGUIMeterDialog(CWnd* pParent = nullptr);
    ~CSetupGUIMeterDialog() override;

    // ---- values ----
    CString m_sColourName = "VU Meter";             // in and out
    CString m_sLabelText;                           // in: the meter's label
    CString m_sFontName = "Microsoft Sans Serif";   // in
    int m_nFontSize = 14;                           // in and out
    bool m_bMatchFontSizes = false;                 // out: "Set All Meter Font Sizes to Match"
    bool m_bRemove = false;                         // out: "Remove" was chosen

    // The colour names in list order: "VU Meter", "red", "goldenrod",
    // "yellow", "green", "blue", "violet".
    static const char* const kColourNames[kColourCount];
    // The name of a meter colour scheme (0 "VU Meter" ... 6 "violet");
    // a scheme beyond the list is shown as "VU Meter".
    static CString meterColourName(UINT uScheme);
    // The scheme of a colour name (its position in the list); a name not in
    // the list gives uOldScheme back.
    static UINT meterColourScheme(const CString& sName, UINT uOldScheme);

    CLEDMeter m_previewMeter;     // the LED bar (created in frame 1380)
    CTransparentStatic m_label;   // the label preview (1792)

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRemove();
    void OnFontSizeChange();

    CComboBox* colourList() const;
    CComboBox* fontSizeList() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    bool createPreviewMeter();
    void placeLabel();
};
