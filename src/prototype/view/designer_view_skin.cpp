// The prototype panel's look: its rows following the view's height, the
// stacked buttons, the tiled background under transparent controls, and the
// document's skin on every control, with the two skin commands.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "platform/path.h"
#include "controls/parent_background.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/text_metrics.h"
#include "prototype/dialogs/customize_skin_dialog.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <algorithm>
#include <iterator>

namespace {

using velkari::rack::kBankIds;
using velkari::rack::kSlotIds;

// Labels in the panel's type: font height 14 ...
constexpr int kLabels14[] = {1494, 1363, IDC_JOYSTICK_MIX,
                             IDC_JOYSTICK_CORNER_A, IDC_JOYSTICK_CORNER_B, IDC_JOYSTICK_CORNER_C,
                             IDC_JOYSTICK_CORNER_D, IDC_JOYSTICK_LIST_A_LETTER, IDC_JOYSTICK_LIST_B_LETTER,
                             IDC_JOYSTICK_LIST_C_LETTER, IDC_JOYSTICK_LIST_D_LETTER,
                             1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1435, 1436, 1445, 1446, 1447,
                             IDC_CPU_LABEL};
// ... and font height 12: the L/R labels and the gain sliders' dB marks.
constexpr int kLabels12[] = {1441, 1442, 1443, 1444, 1440, 1448, 1449, 1450, 1452, 1453,
                             1454, 1455, 1457, 1458, 1459, 1460, 1461, 1462};
constexpr int kRoutingButtonIds[] = {IDC_ROUTE_INSERT, IDC_ROUTE_AUX, IDC_ROUTE_2_2, IDC_ROUTE_1_1, IDC_ROUTE_1_2};

CRect childRect(CWnd* pParent, int nID)
{
    CRect rc;
    if (CWnd* pChild = pParent->GetDlgItem(nID)) {
        pChild->GetWindowRect(&rc);
        pParent->ScreenToClient(&rc);
    }
    return rc;
}

// Moves a child so that its top is at y, keeping its left edge and size;
// returns its new bottom.
int placeTopAt(CWnd* pParent, int nID, int y)
{
    CWnd* pChild = pParent->GetDlgItem(nID);
    if (!pChild)
        return y;
    const CRect rc = childRect(pParent, nID);
    pChild->SetWindowPos(nullptr, rc.left, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    return y + rc.Height();
}

}  // namespace

// ---- images ---------------------------------------------------------------------------

void CDesignerView::loadSkinImages()
{
    if (!m_DefaultBackgroundBitmap.GetSafeHandle() && m_DefaultBackgroundBitmap.LoadBitmap(kDefaultBackgroundBitmap))
        m_hDefaultBackground = m_DefaultBackgroundBitmap;
    if (!m_pBackgroundImage)
        setBackground(m_hDefaultBackground);
    if (!m_phRackKnobFaces.empty())
        return;
    auto loadKnobs = [this](SkinImageList list, std::vector<HBITMAP>& handles, std::vector<int>* pRadii) {
        const int count = skinImageListLength(list);
        for (int i = 0; i < count; ++i) {
            const UINT id = skinImageId(list, i);
            auto pBitmap = std::make_unique<CBitmap>();
            pBitmap->LoadBitmap(id);
            handles.push_back(*pBitmap);
            if (pRadii)
                pRadii->push_back(skinKnobDotRadius(id));
            m_SkinKnobBitmaps.push_back(std::move(pBitmap));
        }
    };
    loadKnobs(SkinImageList::RackKnobFace, m_phRackKnobFaces, &m_RackKnobDotRadii);
    loadKnobs(SkinImageList::RackKnobDot, m_phRackKnobDots, nullptr);
    loadKnobs(SkinImageList::MediumKnobFace, m_phMediumKnobFaces, &m_MediumKnobDotRadii);
    loadKnobs(SkinImageList::MediumKnobDot, m_phMediumKnobDots, nullptr);
    auto takeIds = [](SkinImageList list, std::vector<UINT>& ids) {
        const int count = skinImageListLength(list);
        for (int i = 0; i < count; ++i)
            ids.push_back(skinImageId(list, i));
    };
    takeIds(SkinImageList::RadioButtonOn, m_pRadioOnBitmapIds);
    takeIds(SkinImageList::RadioButtonOff, m_pRadioOffBitmapIds);
    takeIds(SkinImageList::AssignButtonIn, m_pAssignInBitmapIds);
    takeIds(SkinImageList::AssignButtonOut, m_pAssignOutBitmapIds);
}

void CDesignerView::setBackground(HBITMAP hBitmap)
{
    m_pBackgroundImage = std::make_unique<CVMBitmap>();
    m_pBackgroundImage2 = std::make_unique<CVMBitmap>();
    m_pBackgroundImage->Attach(hBitmap);
    m_pBackgroundImage2->Attach(hBitmap);
    m_bOffscreenStale = true;
}

void CDesignerView::takeBackgroundFromSettings()
{
    loadSkinImages();
    CSkinSettings& skin = skinSettings();
    if (skin.m_bCustomBackground && loadCustomBackground(skin.m_sBackgroundFile))
        return;
    setBackground(m_hDefaultBackground);
    skin.m_bCustomBackground = false;
    skin.m_sBackgroundName.Empty();
    skin.m_sBackgroundFile.Empty();
}

HBITMAP CDesignerView::getBackgroundBitmap() const
{
    return m_pBackgroundImage ? static_cast<HBITMAP>(*m_pBackgroundImage) : nullptr;
}

bool CDesignerView::loadCustomBackground(const CString& sFile)
{
    CBitmap loaded;
    if (sFile.IsEmpty() || !loaded.LoadFromFile(sFile))
        return false;
    // The images let go of the old custom bitmap before it is replaced.
    setBackground(loaded);
    m_CustomBackgroundBitmap.DeleteObject();
    m_CustomBackgroundBitmap.Attach(loaded.Detach());
    m_hCustomBackground = m_CustomBackgroundBitmap;
    return true;
}

CSkinSettings& CDesignerView::skinSettings()
{
    static CSkinSettings factory;
    if (CQuovinDoc* pDoc = getQuovinDoc())
        return pDoc->m_SkinSettings;
    factory = CSkinSettings();
    return factory;
}

// ---- layout ---------------------------------------------------------------------------

void CDesignerView::stackRadioButtons()
{
    // The FX routing and channel-mode buttons.
    int y = childRect(this, IDC_ROUTE_INSERT).bottom;
    y = placeTopAt(this, IDC_ROUTE_AUX, y + 1);
    y = placeTopAt(this, IDC_ROUTE_2_2, y + 4);
    y = placeTopAt(this, IDC_ROUTE_1_1, y + 1);
    placeTopAt(this, IDC_ROUTE_1_2, y + 1);
    // Each bank from the top of its row's last value box down, its label
    // right above its first button at the distance the form starts with
    // (the label goes with its buttons at every size, as at the start).
    for (int bank = 0; bank < velkari::rack::kBankCount; ++bank) {
        int top = childRect(this, kSlotIds[10 * bank + 9].edit).top;
        const CRect label = childRect(this, kBankIds[bank].label);
        if (m_nBankLabelGap < 0)
            m_nBankLabelGap = std::max(0, top - static_cast<int>(label.bottom));
        placeTopAt(this, kBankIds[bank].label, top - m_nBankLabelGap - label.Height());
        for (int k = 0; k < velkari::rack::kButtonsPerBank; ++k)
            top = placeTopAt(this, kBankIds[bank].buttons[k], top) + 1;
    }
}

// ---- painting -------------------------------------------------------------------------

BOOL CDesignerView::OnEraseBkgnd(CDC*)
{
    // The paint covers the whole client area with the background.
    return m_pBackgroundImage ? TRUE : FALSE;
}

void CDesignerView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Only the part asked for: a control's repaint has the panel paint the
    // control's place, and the whole client each time is many times the work.
    const CRect rcPaint = dc.m_ps.rcPaint;
    if (m_pBackgroundImage)
        m_pBackgroundImage->DrawTiled(&dc, client, &rcPaint);
    captureControlBackgrounds(rcPaint);
    layoutMeters();
    if (m_VectorJoystick.GetSafeHwnd())
        m_VectorJoystick.Invalidate(FALSE);
}

void CDesignerView::captureControlBackgrounds(const CRect& rcPaint)
{
    CRect client;
    GetClientRect(&client);
    if (m_bOffscreenStale || !m_OffscreenDC.GetSafeHdc() || m_OffscreenSize != client.Size()) {
        if (m_OffscreenDC.GetSafeHdc()) {
            m_OffscreenDC.SelectObject(m_pOffscreenOld);
            m_OffscreenDC.DeleteDC();
        }
        m_OffscreenBitmap.DeleteObject();
        m_pOffscreenOld = nullptr;
        m_OffscreenSize = CSize(0, 0);
        CClientDC dc(this);
        if (!m_pBackgroundImage2 || client.IsRectEmpty() || !m_OffscreenDC.CreateCompatibleDC(&dc) ||
            !m_OffscreenBitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()))
            return;
        m_pOffscreenOld = m_OffscreenDC.SelectObject(&m_OffscreenBitmap);
        m_pBackgroundImage2->DrawTiled(&m_OffscreenDC, client);
        m_OffscreenSize = client.Size();
        m_bOffscreenStale = false;
    }

    auto capture = [this, &rcPaint](auto& control) {
        CRect overlap;
        if (control.GetSafeHwnd() && overlap.IntersectRect(velkari::controls::rectInParent(&control), rcPaint))
            control.captureParentBackground(&m_OffscreenDC, 0, 0);
    };
    for (CTransparentStatic& label : m_PanelLabels)
        capture(label);
    for (int s = 0; s < kSlotCount; ++s) {
        capture(m_SlotName[s]);
        capture(m_SlotUnits[s]);
        capture(m_SlotSliders[s]);
    }
    for (CTransparentStatic& label : m_BankLabels)
        capture(label);
    capture(m_InputGainSlider);
    capture(m_OutputGainSlider);
    capture(m_AlphaWheel);
    capture(m_LCDValueKnob);
}

// ---- the skin -------------------------------------------------------------------------

void CDesignerView::applySliderLook(cqzSliderCtrl& slider, bool bKeepHandleHeight)
{
    const CSkinSettings& skin = skinSettings();
    if (!bKeepHandleHeight)
        slider.setHandleHeightFactor(skin.m_fHandleHeightFactor);
    slider.m_bPaintGrooveOutline = skin.m_bPaintGrooveOutline;
    slider.m_bPaintHandleOutline = skin.m_bPaintHandleOutline;
    slider.m_crBack = skin.m_crGrooveColor;
    slider.m_crBackFrame = skin.m_crGrooveOutlineColor;
    slider.m_crThumbFrame = skin.m_crHandleInactiveOutlineColor;
    slider.m_crThumbFrameDrag = skin.m_crHandleActiveOutlineColor;
    slider.m_crThumb = skin.m_crHandleInactiveColor;
    slider.m_crThumbDrag = skin.m_crHandleActiveColor;
    slider.m_nBackStyle = skin.getGrooveStyleCode();
    if (slider.GetSafeHwnd())
        slider.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CDesignerView::applySliderLooks()
{
    for (cqzSliderCtrl& slider : m_SlotSliders)
        applySliderLook(slider, false);
}

void CDesignerView::applyTextColors()
{
    const CSkinSettings& skin = skinSettings();
    for (int s = 0; s < kSlotCount; ++s) {
        m_SlotName[s].setFontHeight(14).setShrinkToFit(true).setTextColor(skin.m_crLabelTextColor);
        m_SlotEdit[s].setTextColor(skin.m_crEditTextColor);
        m_SlotEdit[s].setBackColor(skin.m_crEditBackColor);
        m_SlotEdit[s].setAltBackColor(skin.m_crEditHighlightColor);
    }
}

void CDesignerView::applyKnobSkin(cqzVMRotaryFaderCtrl& knob, const std::vector<HBITMAP>& faces,
                                  const std::vector<HBITMAP>& dots, const std::vector<int>& radii, int nFace,
                                  int nDot)
{
    if (nFace >= 0 && nFace < static_cast<int>(faces.size()))
        knob.setPartBitmap(faces[static_cast<size_t>(nFace)], 1);
    if (nDot >= 0 && nDot < static_cast<int>(dots.size()))
        knob.setPartBitmap(dots[static_cast<size_t>(nDot)], 2);
    if (nFace >= 0 && nFace < static_cast<int>(radii.size()))
        knob.setRadius(radii[static_cast<size_t>(nFace)]);
}

// The caption font of the radio-style bank buttons, switches and graph-pane
// buttons: the labels' face at height 12. One font serves every panel.
static CFont& smallCaptionFont()
{
    static CFont* font = [] {
        auto* f = new CFont;
        const LOGFONT lf = makeLabelLogFont("Microsoft Sans Serif", 12, FW_NORMAL);
        f->CreateFontIndirect(&lf);
        return f;
    }();
    return *font;
}

void CDesignerView::applyButtonSkin(CxSkinButton& button, bool bRadio)
{
    const CSkinSettings& skin = skinSettings();
    auto idAt = [](const std::vector<UINT>& ids, int n) {
        return n >= 0 && n < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(n)] : 0u;
    };
    if (bRadio) {
        button.setPressedTextColor(skin.m_crRadioInText);
        button.setTextColor(skin.m_crRadioOutText);
        button.setSkinBitmaps(idAt(m_pRadioOffBitmapIds, skin.m_nRadioOutImage),
                              idAt(m_pRadioOnBitmapIds, skin.m_nRadioInImage), 0, 0, 0, 0, 0, 1, 0);
    } else {
        button.setPressedTextColor(skin.m_crAssignInText);
        button.setTextColor(skin.m_crAssignOutText);
        button.setSkinBitmaps(idAt(m_pAssignOutBitmapIds, skin.m_nAssignOutImage),
                              idAt(m_pAssignInBitmapIds, skin.m_nAssignInImage), 0, 0, 0, 0, 0, 1, 0);
    }
}

void CDesignerView::applySkin(bool keepSliderLooks)
{
    CSkinSettings& skin = skinSettings();
    skin.clampImageIndexes();
    loadSkinImages();
    // 1-2: sliders and texts.
    if (!keepSliderLooks)
        applySliderLooks();
    applyTextColors();
    // 3: the vector joystick.
    m_VectorJoystick.m_crBackground = skin.m_crJoystickBackground;
    m_VectorJoystick.m_crLines = skin.m_crJoystickBorder;
    m_VectorJoystick.m_crPuck = skin.m_crJoystickPuck;
    if (m_VectorJoystick.GetSafeHwnd()) {
        m_VectorJoystick.recalcCenter();
        m_VectorJoystick.Invalidate(FALSE);
    }
    // 4-5: the LCD and its two knobs.
    m_LCD.SetColours(skin.m_crLCDBackgroundColor, skin.m_crLCDOnColor, skin.m_crLCDOffColor);
    applyKnobSkin(m_AlphaWheel, m_phRackKnobFaces, m_phRackKnobDots, m_RackKnobDotRadii, skin.m_nAlphaWheelFace,
                  skin.m_nAlphaWheelDot);
    applyKnobSkin(m_LCDValueKnob, m_phMediumKnobFaces, m_phMediumKnobDots, m_MediumKnobDotRadii,
                  skin.m_nLCDKnobFace, skin.m_nLCDKnobDot);
    // 6: the panel's labels.
    for (CTransparentStatic& label : m_PanelLabels) {
        const int id = label.GetSafeHwnd() ? label.GetDlgCtrlID() : 0;
        const bool small = std::find(std::begin(kLabels12), std::end(kLabels12), id) != std::end(kLabels12);
        const bool panel = std::find(std::begin(kLabels14), std::end(kLabels14), id) != std::end(kLabels14);
        if (small || panel)
            label.setFontHeight(small ? 12 : 14).setTextColor(skin.m_crLabelTextColor);
    }
    for (CTransparentStatic& label : m_BankLabels)
        label.setFontHeight(14).setTextColor(skin.m_crLabelTextColor);
    // 7: each slot's value box at its own place, its units.
    for (int s = 0; s < kSlotCount; ++s) {
        if (m_SlotEdit[s].GetSafeHwnd())
            m_SlotEdit[s].placeScaled(1.0f, childRect(this, kSlotIds[s].edit));
        m_SlotUnits[s].setFontHeight(12).setTextColor(skin.m_crLabelTextColor);
    }
    // 8: radio-style buttons; the switches toggle.
    for (auto& bank : m_RadioButtons)
        for (CxSkinButton& button : bank) {
            applyButtonSkin(button, true);
            if (button.GetSafeHwnd())
                button.SetFont(&smallCaptionFont(), FALSE);
        }
    for (CxSkinButton& button : m_Switches) {
        applyButtonSkin(button, true);
        button.m_bToggle = true;
        if (button.GetSafeHwnd())
            button.SetFont(&smallCaptionFont(), FALSE);
    }
    for (CxSkinButton& button : m_GraphButtons) {
        applyButtonSkin(button, true);
        if (button.GetSafeHwnd())
            button.SetFont(&smallCaptionFont(), FALSE);
    }
    for (int id : kRoutingButtonIds)
        if (CxSkinButton* pButton = panelButton(id))
            applyButtonSkin(*pButton, true);
    // 9: push buttons; "JS Program" toggles.
    for (int id : {IDC_NEW_PROJECT, IDC_OPEN_PROJECT, IDC_MAKE_AU, IDC_MAKE_VST, IDC_LOAD_PLUGIN, IDC_EDIT_PROJECT,
                   IDC_IMPORT, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_ASSIGN_B1, IDC_ASSIGN_B2, IDC_ASSIGN_B3,
                   IDC_JS_PROGRAM, IDC_UNITY})
        if (CxSkinButton* pButton = panelButton(id))
            applyButtonSkin(*pButton, false);
    if (CxSkinButton* pProgram = panelButton(IDC_JS_PROGRAM))
        pProgram->m_bToggle = true;
    // 10: the gain sliders keep their handle height.
    applySliderLook(m_InputGainSlider, true);
    applySliderLook(m_OutputGainSlider, true);
    // 11.
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// ---- the skin commands ----------------------------------------------------------------

void CDesignerView::OnBlackAndWhiteSkin()
{
    if (!m_BlackAndWhiteBitmap.GetSafeHandle())
        m_BlackAndWhiteBitmap.LoadBitmap(kBlackAndWhiteBackgroundBitmap);
    if (m_BlackAndWhiteBitmap.GetSafeHandle())
        setBackground(m_BlackAndWhiteBitmap);
    CSkinSettings& skin = skinSettings();
    skin.m_crLabelTextColor = 0;
    skin.m_crEditTextColor = 0;
    skin.m_crEditBackColor = 0xFFFFFF;
    skin.m_crEditHighlightColor = 0xFFFFFF;
    skin.m_nRadioInImage = 11;
    skin.m_nRadioOutImage = 0;
    skin.m_nAssignInImage = 4;
    skin.m_nAssignOutImage = 2;
    skin.m_crRadioInText = 0;
    skin.m_crRadioOutText = 0;
    skin.m_crAssignInText = 0;
    skin.m_crAssignOutText = 0;
    skin.m_crLCDOffColor = 0xA9A9A9;
    skin.m_bSlottedGroove = true;
    for (int i = 0; i < kMeterTotal; ++i)
        if (CLEDMeter* pMeter = meterAt(i))
            pMeter->setStandardColors(false);
    applySkin(false);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDesignerView::OnCustomizeSkin()
{
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!pDoc)
        return;
    loadSkinImages();
    const HBITMAP hCurrent = getBackgroundBitmap();
    pDoc->m_DefaultSkinSettings.m_hBackground = hCurrent;
    pDoc->m_DefaultSkinSettings.m_hDefaultBackground = m_hDefaultBackground;

    CCustomizeZuvovuDialog dialog(this);
    dialog.m_pDefaultSkinSettings = &pDoc->m_DefaultSkinSettings;
    dialog.m_SkinSettings = pDoc->m_SkinSettings;
    dialog.m_SkinSettings.m_sSkinFolder = joinPath(getDataFolder(), "Skin");
    dialog.m_SkinSettings.m_hBackground = hCurrent;
    dialog.m_SkinSettings.m_hDefaultBackground = m_hDefaultBackground;
    if (dialog.DoModal() != IDOK) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return;
    }

    const CSkinSettings& chosen = dialog.m_SkinSettings;
    CSkinSettings& skin = pDoc->m_SkinSettings;
    // 1: the background. A file that does not load leaves the built-in one
    // and no custom background in the settings.
    if (chosen.m_bCustomBackground && loadCustomBackground(chosen.m_sBackgroundFile)) {
        skin.m_bCustomBackground = true;
        skin.m_sBackgroundName = chosen.m_sBackgroundName;
        skin.m_sBackgroundFile = chosen.m_sBackgroundFile;
    } else {
        setBackground(m_hDefaultBackground);
        skin.m_bCustomBackground = false;
        skin.m_sBackgroundName.Empty();
        skin.m_sBackgroundFile.Empty();
    }
    // 2: the slot labels' frames.
    skin.m_sSlotFrameColor = chosen.m_sSlotFrameColor;
    applySlotLabelLook(skin.m_sSlotFrameColor, true);
    // 3: colours, groove flags, handle outline and image indexes; the
    // groove width and the handle height stay the document's.
    const float fGrooveWidth = skin.m_fGrooveWidth;
    const float fHandleHeight = skin.m_fHandleHeightFactor;
    const CString sSkinFolder = skin.m_sSkinFolder;
    const bool bCustom = skin.m_bCustomBackground;
    const CString sName = skin.m_sBackgroundName;
    const CString sFile = skin.m_sBackgroundFile;
    skin = chosen;
    skin.m_fGrooveWidth = fGrooveWidth;
    skin.m_fHandleHeightFactor = fHandleHeight;
    skin.m_sSkinFolder = sSkinFolder;
    skin.m_bCustomBackground = bCustom;
    skin.m_sBackgroundName = sName;
    skin.m_sBackgroundFile = sFile;
    skin.m_hBackground = nullptr;
    skin.m_hDefaultBackground = nullptr;
    skin.clampImageIndexes();
    // 4-5.
    applySkin(false);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
