#include "controls/font_preview_combo.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_system.h"

BEGIN_MESSAGE_MAP(CFontPreviewCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CFontPreviewCombo::OnDropDown)
END_MESSAGE_MAP()

namespace {
const int kGap = 10;  // between the glyph column, the name and the sample
}

CFontPreviewCombo::CFontPreviewCombo() : m_crSample(GetSysColor(COLOR_WINDOWTEXT)) {}

CFontPreviewCombo::~CFontPreviewCombo() { deletePreviewFonts(); }

void CFontPreviewCombo::deletePreviewFonts()
{
    for (auto& entry : m_fontMap)
        delete entry.second;
    m_fontMap.clear();
}

CFont* CFontPreviewCombo::previewFont(const CString& face) const
{
    auto it = m_fontMap.find(face);
    return it == m_fontMap.end() ? nullptr : it->second;
}

void CFontPreviewCombo::setFontHeight(int nHeight, bool bRefill)
{
    if (nHeight == m_nFontHeight)
        return;
    m_nFontHeight = nHeight;
    if (bRefill)
        fillFonts();
}

void CFontPreviewCombo::setPreviewStyle(int nStyle, bool bRefill)
{
    if (nStyle == m_nStyle)
        return;
    m_nStyle = nStyle;
    if (bRefill)
        fillFonts();
}

int CFontPreviewCombo::enumFontProc(const LOGFONT* lplf, const TEXTMETRIC*, DWORD dwType, LPARAM lpData)
{
    reinterpret_cast<CFontPreviewCombo*>(lpData)->addFont(lplf, dwType);
    return 1;  // to the end of the enumeration
}

void CFontPreviewCombo::addFont(const LOGFONT* lplf, DWORD dwType)
{
    CString face = lplf->lfFaceName;
    int index = AddString(face);
    if (index >= 0)
        SetItemData(index, dwType);
    if (m_nStyle == NAME_GUI_FONT)
        return;
    auto* pFont = new CFont;
    if (!pFont->CreateFont(m_nFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face)) {
        delete pFont;
        return;
    }
    auto it = m_fontMap.find(face);
    if (it != m_fontMap.end()) {
        delete it->second;
        it->second = pFont;
    } else {
        m_fontMap.emplace(face, pFont);
    }
}

void CFontPreviewCombo::fillFonts()
{
    m_glyphs.DeleteObject();
    m_glyphs.LoadBitmap(kGlyphBitmap);

    CClientDC dc(this);
    ResetContent();
    deletePreviewFonts();
    EnumFonts(dc.GetSafeHdc(), nullptr, &CFontPreviewCombo::enumFontProc, reinterpret_cast<LPARAM>(this));
    SetCurSel(0);
}

void CFontPreviewCombo::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    CString face;
    if (static_cast<int>(lpMIS->itemID) >= 0 && static_cast<int>(lpMIS->itemID) < GetCount())
        GetLBText(static_cast<int>(lpMIS->itemID), face);

    CFont font;
    if (!font.CreateFont(m_nFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face))
        return;

    if (m_nStyle == SAMPLE_THEN_NAME || m_nStyle == NAME_THEN_SAMPLE) {
        CClientDC dc(this);
        CFont* pOld = static_cast<CFont*>(dc.SelectStockObject(DEFAULT_GUI_FONT));
        CSize name = dc.GetTextExtent(face);
        if (name.cx > m_nMaxNameWidth)
            m_nMaxNameWidth = name.cx;
        dc.SelectObject(&font);
        CSize sample = dc.GetTextExtent(m_strSample);
        if (sample.cx > m_nMaxSampleWidth)
            m_nMaxSampleWidth = sample.cx;
        if (pOld)
            dc.SelectObject(pOld);
    } else {
        m_nMaxNameWidth = 0;
        m_nMaxSampleWidth = 0;
    }

    LOGFONT lf{};
    font.GetLogFont(&lf);
    lpMIS->itemHeight = static_cast<UINT>(lf.lfHeight + 4);
}

void CFontPreviewCombo::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC)
        return;
    CRect rc(lpDIS->rcItem);

    if (lpDIS->itemState & ODS_FOCUS)
        pDC->DrawFocusRect(&rc);
    if (lpDIS->itemID == static_cast<UINT>(-1))
        return;

    int saved = pDC->SaveDC();

    COLORREF crSample;
    if (lpDIS->itemState & ODS_SELECTED) {
        pDC->FillSolidRect(&rc, GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        crSample = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        pDC->FillSolidRect(&rc, pDC->GetBkColor());
        crSample = m_crSample;
    }
    pDC->SetBkMode(TRANSPARENT);

    CString face;
    GetLBText(static_cast<int>(lpDIS->itemID), face);

    if ((GetItemData(static_cast<int>(lpDIS->itemID)) & TRUETYPE_FONTTYPE) && m_glyphs.GetSafeHandle()) {
        BITMAP bm{};
        m_glyphs.GetBitmap(&bm);
        CDC glyphDC;
        glyphDC.CreateCompatibleDC(pDC);
        CBitmap* pOldGlyph = glyphDC.SelectObject(&m_glyphs);
        pDC->TransparentBlt(rc.left + 5, rc.top + 4, kGlyphWidth, bm.bmHeight, &glyphDC, 0, 0, kGlyphWidth, bm.bmHeight,
                            RGB(255, 255, 255));
        glyphDC.SelectObject(pOldGlyph);
    }
    rc.left += kGlyphWidth;

    CFont* pPreview = previewFont(face);
    const bool inEdit = (lpDIS->itemState & ODS_COMBOBOXEDIT) != 0;
    const int x0 = rc.left + kGap;

    // Writes a text centred vertically in the item, in the DC's current font
    // or in the given one.
    auto write = [&](int x, const CString& text, CFont* pFont, const COLORREF* pColor) -> int {
        CFont* pOld = pFont ? pDC->SelectObject(pFont) : nullptr;
        COLORREF crOld = pColor ? pDC->SetTextColor(*pColor) : 0;
        CSize size = pDC->GetTextExtent(text);
        int y = rc.top + (rc.Height() - size.cy) / 2;
        pDC->TextOut(x, y, text);
        if (pColor)
            pDC->SetTextColor(crOld);
        if (pOld)
            pDC->SelectObject(pOld);
        return size.cx;
    };

    switch (m_nStyle) {
    case NAME_ONLY:
        write(x0, face, pPreview, nullptr);
        break;
    case NAME_GUI_FONT:
        write(x0, face, nullptr, nullptr);
        break;
    case NAME_THEN_SAMPLE: {
        int nameWidth = write(x0, face, nullptr, nullptr);
        int w = inEdit ? nameWidth : m_nMaxNameWidth;
        write(x0 + w + kGap, m_strSample, pPreview, &crSample);
        break;
    }
    case SAMPLE_THEN_NAME: {
        int sampleWidth = write(x0, m_strSample, pPreview, &crSample);
        int w = inEdit ? sampleWidth : m_nMaxSampleWidth;
        write(x0 + w + kGap, face, nullptr, nullptr);
        break;
    }
    case SAMPLE_ONLY:
        write(x0, m_strSample, pPreview, nullptr);
        break;
    default:
        break;
    }

    pDC->RestoreDC(saved);
}

int CFontPreviewCombo::dropDownWidth() const
{
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    switch (m_nStyle) {
    case NAME_ONLY:
    case NAME_GUI_FONT:
        return scroll + 15 + m_nMaxNameWidth;
    case SAMPLE_ONLY:
        return scroll + 15 + m_nMaxSampleWidth;
    case NAME_THEN_SAMPLE:
    case SAMPLE_THEN_NAME:
        return scroll + m_nMaxNameWidth + m_nMaxSampleWidth + 35;
    default:
        return scroll + 15;
    }
}

void CFontPreviewCombo::OnDropDown() { SetDroppedWidth(static_cast<UINT>(dropDownWidth())); }

void DDX_FontPreviewCombo(CDataExchange* pDX, int nIDC, CString& face)
{
    CWnd* pWnd = pDX->PrepareCtrl(nIDC);
    auto* pCombo = dynamic_cast<CComboBox*>(pWnd);
    if (!pCombo)
        return;
    if (pDX->m_bSaveAndValidate) {
        int index = pCombo->GetCurSel();
        if (index == CB_ERR)
            face.Empty();
        else
            pCombo->GetLBText(index, face);
    } else {
        int index = pCombo->FindString(-1, face);
        pCombo->SetCurSel(index == CB_ERR ? 0 : index);
    }
}
