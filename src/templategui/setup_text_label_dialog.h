// CSetupTextLabel: "Setup Text Label" (dialog 2445), the text of one free
// text label of the template GUI and its font face, size and weight, with a
// sample of the font.
//
// The opener sets the values below, runs DoModal and after IDOK reads
// m_bRemove, m_sLabelText, m_sFontName, m_nFontSize, m_nFontWeight and
// m_bMatchFonts. "Remove" also reads back the edited text and font.
//
// The text comes back as typed: the opener keeps it in the label string,
// whose composition escapes the string's own field markers, and the code
// generator escapes it again inside the C++ string literal.
#pragma once

#include "controls/font_preview_combo.h"
#include "controls/transparent_static.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CComboBox;

class CSetupTextLabel : public CDialog {
public:
    enum { IDD = 2445 };
    static constexpr int kWeightCount = 7;
    static constexpr const char* kUniversalFont = "Microsoft Sans Serif";

    explicit CSetupTextLabel(CWnd* pParent = nullptr);
    ~CSetupTextLabel() override;

    // ---- values ----
    CString m_sLabelText;                        // in and out (edit 1582)
    CString m_sFontName = kUniversalFont;        // in and out
    int m_nFontSize = 14;                        // in and out
    int m_nFontWeight = 400;                     // in and out: 300 ... 900
    CString m_sOldNameCaption = "Old Name:";     // in: caption of 1764
    CString m_sNewNameCaption = "New Name:";     // in: caption of 1765
    CString m_sHintText = "Use your mouse wheel to scroll through sizes and weights. "
                          "Some fonts have limited sizes or weights.";  // in: hidden 1581
    bool m_bShowRemove = false;                  // in: "Remove" shown
    bool m_bMatchFonts = false;                  // out: "Set All Text Label Fonts to Match"
    bool m_bRemove = false;                      // out: "Remove" was chosen

    // The weight list in order: its names and weights.
    struct WeightEntry {
        const char* name;
        int weight;
    };
    static const WeightEntry kWeights[kWeightCount];

    CFontPreviewCombo m_Fonts;   // 1790
    CTransparentStatic m_Sample; // 1769, "Sample Text Label"

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRemove();
    void OnFontChange();
    void OnWeightChange();
    void OnSizeChange();
    void OnUniversalDefault();

    CComboBox* fontSizeList() const;
    CComboBox* weightList() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void readBack();
    void fitSample();
};
