// CFontPreviewCombo: an owner-drawn drop-down list of the installed fonts
// that shows each face name and a sample text in that font. The combo in a
// dialog has CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT |
// CBS_HASSTRINGS, so the faces appear sorted by name; each item's data is the
// font type of the enumeration (TRUETYPE_FONTTYPE marks a TrueType face).
#pragma once

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/gdi_objects.h"

#include <map>

class CDataExchange;

class CFontPreviewCombo : public CComboBox {
public:
    // What an item shows (m_nStyle).
    enum PreviewStyle {
        NAME_ONLY = 0,         // the face name in its own font
        NAME_GUI_FONT = 1,     // the face name in the combo's font; no preview fonts
        NAME_THEN_SAMPLE = 2,  // the name in the combo's font, then the sample in the font
        SAMPLE_THEN_NAME = 3,  // the sample in the font, then the name in the combo's font
        SAMPLE_ONLY = 4,       // the sample in the font
    };

    CFontPreviewCombo();
    ~CFontPreviewCombo() override;

    // Nothing when unchanged; else stores it and refills the list when asked.
    void setFontHeight(int nHeight, bool bRefill);
    int getFontHeight() const { return m_nFontHeight; }
    void setPreviewStyle(int nStyle, bool bRefill);
    int getPreviewStyle() const { return m_nStyle; }
    // Lists every installed typeface and selects the first.
    void fillFonts();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    CString m_strSample = "abcdeABCDE";
    COLORREF m_crSample;

    // The TrueType mark (bitmap 505: 15 x 13, white transparent).
    static constexpr UINT kGlyphBitmap = 505;
    static constexpr int kGlyphWidth = 15;
    // The preview font of a face (NULL when none was made).
    CFont* previewFont(const CString& face) const;
    int getMaxNameWidth() const { return m_nMaxNameWidth; }
    int getMaxSampleWidth() const { return m_nMaxSampleWidth; }
    // The width the drop-down list gets when it opens.
    int dropDownWidth() const;

protected:
    void OnDropDown();
    void deletePreviewFonts();
    static int enumFontProc(const LOGFONT* lplf, const TEXTMETRIC* lptm, DWORD dwType, LPARAM lpData);
    void addFont(const LOGFONT* lplf, DWORD dwType);

    CBitmap m_glyphs;  // the TrueType mark, drawn with white left out
    std::map<CString, CFont*> m_fontMap;  // owned
    int m_nStyle = NAME_THEN_SAMPLE;
    int m_nFontHeight = 16;
    int m_nMaxNameWidth = 0;
    int m_nMaxSampleWidth = 0;

    DECLARE_MESSAGE_MAP()
};

// Saving: the selected face ("" with none); loading: selects the first face
// that begins with `face`, else the first item.
void DDX_FontPreviewCombo(CDataExchange* pDX, int nIDC, CString& face);
