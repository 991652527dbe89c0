// The palette of the template GUI tab: its samples, and the drags that take
// a sample from the palette onto the template. The form shows the sample's
// drag image following the mouse; the template's services place the group
// at the first move over the template (and tell the form with 2086, which
// puts the image back), or the drag is given up when the mouse is released
// over the form or leaves it.
#include "templategui/gui_designer_form.h"

#include "controls/control_messages.h"
#include "platform/debug_output.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/gui_designer_form_dialog.h"
#include "templategui/central_services.h"
#include "templategui/gui_designer_palette.h"
#include "templategui/gui_theme.h"
#include "templategui/lcd_gui_template.h"
#include "templategui/lcd_preview_title.h"

namespace {

// Bitmaps of the samples.
constexpr UINT kKnobParts[3] = {360, 491, 291};
constexpr UINT kWheelParts[3] = {361, 197, 368};
constexpr UINT kLcdKnobParts[3] = {361, 288, 277};
constexpr UINT kButtonUp = 336;
constexpr UINT kButtonDown = 338;
constexpr UINT kRadioOff = 522;
constexpr UINT kRadioOn = 517;
constexpr UINT kSliderBack = 335;
constexpr UINT kSliderThumb = 334;
constexpr int kPaletteKnobRadius = 12;
constexpr int kWheelRadius = 20;
constexpr int kLcdKnobRadius = 16;
constexpr int kMeterLEDs = 20;
constexpr int kCaptionHeight = 12;
constexpr COLORREF kMeterLit = RGB(255, 165, 0);
constexpr COLORREF kMeterUnlit = RGB(255, 140, 0);
// Background list items.
constexpr int kBackgroundItemWidth = 150;
constexpr int kBackgroundItemHeight = 20;

CRect rectInForm(const CWnd* pForm, const CWnd* pWnd)
{
    CRect rc;
    if (!pWnd || !pWnd->GetSafeHwnd())
        return rc;
    pWnd->GetWindowRect(&rc);
    pForm->ScreenToClient(&rc);
    return rc;
}

void skinCommandButton(CxSkinButton& b)
{
    b.setSkinBitmaps(kButtonUp, kButtonDown, 0, 0, 0, 0, 0, 0, 0);
    b.setTextColor(RGB(0, 0, 0));
    b.setPressedTextColor(RGB(255, 255, 255));
}

void loadParts(CBitmap (&bitmaps)[3], const UINT (&ids)[3], cqzVMRotaryFaderCtrl& knob, int radius)
{
    for (int part = 0; part < 3; ++part) {
        bitmaps[part].LoadBitmap(ids[part]);
        knob.setPartBitmap(static_cast<HBITMAP>(bitmaps[part]), part);
    }
    knob.setRadius(radius);
}

// The LED meter of the palette: vertical, not inverted, in two oranges.
bool makeMeter(CLEDMeter& meter, CWnd* pParent, const CRect& rc, bool bVisible)
{
    meter.setNumLEDs(kMeterLEDs);
    meter.setStandardColors(true);
    meter.setHorizontal(false);
    meter.setInverted(false);
    meter.setOnColor(kMeterLit);
    meter.setOffColor(kMeterUnlit);
    if (!meter.CreateEx(0, "STATIC", "", WS_CHILD | (bVisible ? WS_VISIBLE : 0), rc, pParent, IDC_GDF_SAMPLE_WINDOW))
        return false;
    meter.startRefreshTimer();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

void CGUIDesignerForm::DoDataExchange(CDataExchange* pDX)
{
    CTabFormView::DoDataExchange(pDX);
    CGUIDesignerPalette& p = *m_pPalette;
    DDX_Control(pDX, IDC_GDF_KNOB, p.knob);
    DDX_Control(pDX, IDC_GDF_KNOB_CAPTION, p.knobCaption);
    DDX_Control(pDX, IDC_GDF_KNOB_EDIT, p.knobEdit);
    DDX_Control(pDX, IDC_GDF_SLIDER, p.slider);
    DDX_Control(pDX, IDC_GDF_SLIDER_KNOB, p.sliderKnob);
    DDX_Control(pDX, IDC_GDF_SLIDER_CAPTION, p.sliderCaption);
    DDX_Control(pDX, IDC_GDF_SLIDER_EDIT, p.sliderEdit);
    DDX_Control(pDX, IDC_GDF_LCD, p.lcd);
    DDX_Control(pDX, IDC_GDF_WHEEL, p.wheel);
    DDX_Control(pDX, IDC_GDF_LCD_KNOB, p.lcdKnob);
    DDX_Control(pDX, IDC_GDF_ASSIGN_1, p.assign[0]);
    DDX_Control(pDX, IDC_GDF_ASSIGN_2, p.assign[1]);
    DDX_Control(pDX, IDC_GDF_ASSIGN_3, p.assign[2]);
    DDX_Control(pDX, IDC_GDF_SWITCH, p.switchButton);
    DDX_Control(pDX, IDC_GDF_RADIO_1, p.radio[0]);
    DDX_Control(pDX, IDC_GDF_RADIO_2, p.radio[1]);
    DDX_Control(pDX, IDC_GDF_RADIO_3, p.radio[2]);
    DDX_Control(pDX, IDC_GDF_RADIO_4, p.radio[3]);
    DDX_Control(pDX, IDC_GDF_UPDATE_CODE, p.updateCode);
    DDX_Control(pDX, IDC_GDF_SET_FONT, p.setFont);
    DDX_Control(pDX, IDC_GDF_CLEAR_ALL, p.clearAll);
    DDX_Control(pDX, IDC_GDF_TEXT_COLOUR, p.textColour);
    DDX_Control(pDX, IDC_GDF_BACKGROUND, p.backgrounds);
}

bool CGUIDesignerForm::setUpPalette()
{
    CGUIDesignerPalette& p = *m_pPalette;
    // Knob and slider: they do not turn; they report to the form.
    loadParts(p.parts[0], kKnobParts, p.knob, kPaletteKnobRadius);
    loadParts(p.parts[1], kKnobParts, p.sliderKnob, kPaletteKnobRadius);
    for (cqzVMRotaryFaderCtrl* k : {&p.knob, &p.sliderKnob}) {
        k->m_bLocked = true;
        k->m_bPaletteItem = true;
        k->m_pOwner = this;
    }
    p.slider.m_bLocked = true;
    p.slider.m_bPaletteItem = true;
    p.slider.m_pOwner = this;
    p.slider.m_pLinkedKnob = &p.sliderKnob;
    p.slider.loadSkinBitmaps(kSliderBack, kSliderThumb);
    for (CTransparentStatic* caption : {&p.knobCaption, &p.sliderCaption}) {
        caption->setFontHeight(kCaptionHeight);
        caption->Invalidate();
    }
    p.sliderKnob.ShowWindow(SW_HIDE);

    // LCD with its wheel: neither knob turns nor reports.
    loadParts(p.parts[2], kWheelParts, p.wheel, kWheelRadius);
    loadParts(p.parts[3], kLcdKnobParts, p.lcdKnob, kLcdKnobRadius);
    p.wheel.setSweepMode(true, 0, 20);
    for (cqzVMRotaryFaderCtrl* k : {&p.wheel, &p.lcdKnob}) {
        k->m_bLocked = true;
        k->m_pOwner = nullptr;
    }
    p.lcd.SetDisplaySize(4, 16);
    p.lcd.SetCharSize(0);
    p.lcd.SizeToGrid();
    p.lcd.SetColours(RGB(0, 0, 0), RGB(255, 255, 255), RGB(139, 139, 0));
    p.lcd.SetLineText(0, lcdPreviewTitle());
    p.lcd.SetLineText(1, "");
    p.lcd.SetLineText(2, "Drag & Drop");
    p.lcd.SetLineText(3, "on the GUI");
    p.wheel.setNormalizedValue(0.0f, false, false, false);
    p.wheel.m_nControlIndex = -1;

    // Skin buttons: the commands act as buttons, the samples report their
    // presses, moves and releases instead.
    for (CxSkinButton* b : {&p.updateCode, &p.setFont, &p.clearAll})
        skinCommandButton(*b);
    for (CxSkinButton* b : {&p.assign[0], &p.assign[1], &p.assign[2], &p.switchButton}) {
        skinCommandButton(*b);
        b->m_bDesignMode = true;
    }
    for (int k = 0; k < 4; ++k) {
        CxSkinButton& r = p.radio[k];
        r.setSkinBitmaps(kRadioOff, kRadioOn, 0, 0, 0, 0, 0, 0, 0);
        r.setTextColor(RGB(0, 0, 0));
        r.setPressedTextColor(RGB(139, 0, 0));
        CString caption;
        caption.Format("SEL %d", k + 1);
        r.SetWindowText(caption);
        r.SendMessage(BM_SETCHECK, k == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        r.m_bDesignMode = true;
    }

    // The joystick: a square as high as its place, centred in it.
    if (CWnd* place = GetDlgItem(IDC_GDF_JOYSTICK_PLACE)) {
        const CRect rc = rectInForm(this, place);
        const int side = rc.Height();
        const int left = rc.left + (rc.Width() - side) / 2;
        place->ShowWindow(SW_HIDE);
        p.joystick.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(left, rc.top, left + side, rc.top + side), this,
                          IDC_GDF_SAMPLE_WINDOW);
        // The puck at the centre of the diamond, as the template's joystick.
        p.joystick.recalcCenter();
    }

    // The meter and its hidden copy.
    CWnd* meterPlace = GetDlgItem(IDC_GDF_METER_PLACE);
    const CRect meterRect = rectInForm(this, meterPlace);
    if (!makeMeter(p.meter, this, meterRect, true) || !makeMeter(p.meterCopy, this, meterRect, false))
        return false;
    return true;
}

void CGUIDesignerForm::fillBackgrounds()
{
    CGUIDesignerPalette& p = *m_pPalette;
    if (m_bBackgroundsLoaded || !p.backgrounds.GetSafeHwnd())
        return;
    // Theme 0's default background, then every selectable one, each shown
    // as a strip of its top-left corner.
    CGUIThemeList themes;
    std::vector<UINT> ids{themes.getDefault(GUIThemeRole::Background, 0)};
    for (int j = 0; j < themes.getCount(GUIThemeRole::Background, 0); ++j)
        ids.push_back(themes.getAt(GUIThemeRole::Background, 0, j));
    CClientDC screen(this);
    for (size_t i = 0; i < ids.size(); ++i) {
        CBitmap full;
        if (!full.LoadBitmap(ids[i]))
            continue;
        auto strip = std::make_unique<CBitmap>();
        CDC from;
        CDC to;
        if (!strip->CreateCompatibleBitmap(&screen, kBackgroundItemWidth, kBackgroundItemHeight) ||
            !from.CreateCompatibleDC(&screen) || !to.CreateCompatibleDC(&screen))
            continue;
        CBitmap* oldFrom = from.SelectObject(&full);
        CBitmap* oldTo = to.SelectObject(strip.get());
        BITMAP bm{};
        full.GetBitmap(&bm);
        for (int y = 0; bm.bmHeight > 0 && y < kBackgroundItemHeight; y += bm.bmHeight)
            for (int x = 0; bm.bmWidth > 0 && x < kBackgroundItemWidth; x += bm.bmWidth)
                to.BitBlt(x, y, bm.bmWidth, bm.bmHeight, &from, 0, 0, SRCCOPY);
        from.SelectObject(oldFrom);
        to.SelectObject(oldTo);
        CString name;
        if (i == 0)
            name = "Default background";
        else
            name.Format("Background %d", static_cast<int>(i));
        p.backgrounds.AddBitmap(strip.get(), name);
        p.backgroundBitmaps.push_back(std::move(strip));
    }
    m_bBackgroundsLoaded = p.backgrounds.GetCount() > 0;
}

// ---------------------------------------------------------------------------
// Drag images

bool CGUIDesignerForm::isPaletteDragging() const
{
    return m_bKnobDrag || m_bLcdDrag || m_bAssignDrag || m_bSwitchDrag || m_bRadioDrag || m_bMeterDrag ||
           m_bJoystickDrag || m_bLabelDrag;
}

void CGUIDesignerForm::beginImageDrag(int nImageID)
{
    CWnd* image = GetDlgItem(nImageID);
    if (!image)
        return;
    m_HomeRects[nImageID] = rectInForm(this, image);
    image->ShowWindow(SW_SHOW);
}

void CGUIDesignerForm::moveImage(int nImageID, CSize delta)
{
    CWnd* image = GetDlgItem(nImageID);
    if (!image)
        return;
    const CRect rc = rectInForm(this, image);
    image->SetWindowPos(nullptr, rc.left + delta.cx, rc.top + delta.cy, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGUIDesignerForm::putImageBack(int nImageID, bool bHide)
{
    CWnd* image = GetDlgItem(nImageID);
    auto home = m_HomeRects.find(nImageID);
    if (!image || home == m_HomeRects.end())
        return;
    image->SetWindowPos(nullptr, home->second.left, home->second.top, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (bHide)
        image->ShowWindow(SW_HIDE);
}

void CGUIDesignerForm::paintPaletteMeter()
{
    if (m_pPalette && m_pPalette->meter.GetSafeHwnd())
        m_pPalette->meter.Invalidate(FALSE);
}

// ---------------------------------------------------------------------------
// The knob and slider samples

void CGUIDesignerForm::beginPaletteDrag(UINT, int x, int y, cqzVMRotaryFaderCtrl* pKnob, int nSender)
{
    const bool bSlider = nSender == 1;
    if (!m_pServices || !m_pServices->beginKnobPlacement(bSlider)) {
        Invalidate();
        return;
    }
    beginImageDrag(bSlider ? IDC_GDF_SLIDER_IMAGE : IDC_GDF_KNOB_IMAGE);
    if (pKnob)
        pKnob->m_bGroupDrag = true;
    m_bSliderDrag = bSlider;
    m_LastMousePoint = CPoint(x, y);
    m_bKnobDrag = true;
    m_bKnobMoved = false;
}

void CGUIDesignerForm::onMouseMoveKnob(UINT, int x, int y, cqzVMRotaryFaderCtrl*, int)
{
    if (!m_bKnobDrag)
        return;
    m_bKnobMoved = true;
    moveImage(m_bSliderDrag ? IDC_GDF_SLIDER_IMAGE : IDC_GDF_KNOB_IMAGE,
              CSize(x - m_LastMousePoint.x, y - m_LastMousePoint.y));
    m_LastMousePoint = CPoint(x, y);
    CString trace;
    trace.Format("onMouseMoveKnob: m_LastMousePoint.x = %d, m_LastMousePoint.y = %d\n", x, y);
    OutputDebugString(trace);
}

void CGUIDesignerForm::endPaletteDrag(UINT, int, int, cqzVMRotaryFaderCtrl* pKnob)
{
    if (pKnob)
        pKnob->m_bGroupDrag = false;
    if (m_bKnobDrag) {
        putImageBack(m_bSliderDrag ? IDC_GDF_SLIDER_IMAGE : IDC_GDF_KNOB_IMAGE);
        m_bKnobDrag = m_bSliderDrag = m_bKnobMoved = false;
        if (m_pServices)
            m_pServices->endKnobPlacement();
    }
    Invalidate();
}

// ---------------------------------------------------------------------------
// The form's own mouse

void CGUIDesignerForm::OnLButtonDown(UINT, CPoint point)
{
    if (!m_pPalette || !m_bPaletteInitialised) {
        Default();
        return;
    }
    CGUIDesignerPalette& p = *m_pPalette;
    struct Sample {
        CWnd* pWnd;
        bool (CGUICentralServices::*begin)();
        int image;
        bool CGUIDesignerForm::*flag;
    };
    const Sample samples[] = {
        {&p.lcd, &CGUICentralServices::beginLcdPlacement, IDC_GDF_LCD_IMAGE, &CGUIDesignerForm::m_bLcdDrag},
        {GetDlgItem(IDC_GDF_TEXT_LABEL), &CGUICentralServices::beginTextLabelPlacement, IDC_GDF_TEXT_LABEL,
         &CGUIDesignerForm::m_bLabelDrag},
        {&p.joystick, &CGUICentralServices::beginJoystickPlacement, IDC_GDF_JOYSTICK_IMAGE,
         &CGUIDesignerForm::m_bJoystickDrag},
        {&p.meter, &CGUICentralServices::beginMeterPlacement, IDC_GDF_METER_IMAGE, &CGUIDesignerForm::m_bMeterDrag},
    };
    for (const Sample& s : samples) {
        if (!rectInForm(this, s.pWnd).PtInRect(point))
            continue;
        if (!m_pServices || !(m_pServices->*s.begin)())
            return;
        if (s.image == IDC_GDF_TEXT_LABEL)
            m_HomeRects[s.image] = rectInForm(this, s.pWnd);
        else
            beginImageDrag(s.image);
        if (s.image == IDC_GDF_METER_IMAGE) {
            const CRect image = m_HomeRects[IDC_GDF_METER_IMAGE];
            const CRect copy = rectInForm(this, &p.meterCopy);
            m_HomeRects[IDC_GDF_SAMPLE_WINDOW] = copy;
            m_ptMeterCopyOffset = CPoint(copy.left - image.left, copy.top - image.top);
        }
        m_LastMousePoint = point;
        this->*s.flag = true;
        return;
    }
    Default();
}

void CGUIDesignerForm::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (point.x <= client.left || point.x >= client.right || point.y <= client.top || point.y >= client.bottom) {
        OnMouseLeave();
        return;
    }
    if (!m_pPalette)
        return;
    CGUIDesignerPalette& p = *m_pPalette;
    const CSize delta(point.x - m_LastMousePoint.x, point.y - m_LastMousePoint.y);
    if (m_bKnobDrag && m_bKnobMoved) {
        // The sample reported in its own coordinates: start again from here.
        m_bKnobMoved = false;
        m_LastMousePoint = point;
        Default();
        return;
    }
    if (!isPaletteDragging() || (delta.cx == 0 && delta.cy == 0)) {
        Default();
        return;
    }
    if (m_bMeterDrag) {
        moveImage(IDC_GDF_METER_IMAGE, delta);
        const CRect image = rectInForm(this, GetDlgItem(IDC_GDF_METER_IMAGE));
        p.meterCopy.SetWindowPos(nullptr, image.left + m_ptMeterCopyOffset.x, image.top + m_ptMeterCopyOffset.y, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        p.meterCopy.Invalidate(FALSE);
    }
    if (m_bRadioDrag)
        moveImage(IDC_GDF_RADIO_IMAGE, delta);
    if (m_bAssignDrag)
        moveImage(IDC_GDF_ASSIGN_IMAGE, delta);
    if (m_bSwitchDrag)
        moveImage(IDC_GDF_SWITCH_IMAGE, delta);
    if (m_bLabelDrag)
        moveImage(IDC_GDF_TEXT_LABEL, delta);
    if (m_bJoystickDrag)
        moveImage(IDC_GDF_JOYSTICK_IMAGE, delta);
    if (m_bKnobDrag)
        moveImage(m_bSliderDrag ? IDC_GDF_SLIDER_IMAGE : IDC_GDF_KNOB_IMAGE, delta);
    if (m_bLcdDrag)
        moveImage(IDC_GDF_LCD_IMAGE, delta);
    m_LastMousePoint = point;
    Default();
}

void CGUIDesignerForm::endPaletteDrags(bool bLabelLast)
{
    if (!m_pPalette)
        return;
    CGUIDesignerPalette& p = *m_pPalette;
    auto endLabel = [&] {
        if (!m_bLabelDrag)
            return;
        putImageBack(IDC_GDF_TEXT_LABEL, false);
        m_bLabelDrag = false;
        if (m_pServices)
            m_pServices->endTextLabelPlacement();
    };
    auto endMeter = [&] {
        if (!m_bMeterDrag)
            return;
        putImageBack(IDC_GDF_METER_IMAGE);
        if (auto home = m_HomeRects.find(IDC_GDF_SAMPLE_WINDOW); home != m_HomeRects.end())
            p.meterCopy.SetWindowPos(nullptr, home->second.left, home->second.top, 0, 0,
                                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        p.meterCopy.ShowWindow(SW_HIDE);
        m_bMeterDrag = false;
        if (m_pServices)
            m_pServices->endMeterPlacement();
    };
    struct Kind {
        bool CGUIDesignerForm::*flag;
        int image;
        bool (CGUICentralServices::*end)();
    };
    if (m_bKnobDrag) {
        putImageBack(m_bSliderDrag ? IDC_GDF_SLIDER_IMAGE : IDC_GDF_KNOB_IMAGE);
        m_bKnobDrag = m_bSliderDrag = m_bKnobMoved = false;
        p.knob.m_bGroupDrag = p.sliderKnob.m_bGroupDrag = false;
        if (m_pServices)
            m_pServices->endKnobPlacement();
    } else if (!bLabelLast && m_bLabelDrag) {
        endLabel();
    } else {
        const Kind kinds[] = {
            {&CGUIDesignerForm::m_bLcdDrag, IDC_GDF_LCD_IMAGE, &CGUICentralServices::endLcdPlacement},
            {&CGUIDesignerForm::m_bAssignDrag, IDC_GDF_ASSIGN_IMAGE, &CGUICentralServices::endAssignablePlacement},
            {&CGUIDesignerForm::m_bRadioDrag, IDC_GDF_RADIO_IMAGE, &CGUICentralServices::endRadioBankPlacement},
            {&CGUIDesignerForm::m_bSwitchDrag, IDC_GDF_SWITCH_IMAGE, &CGUICentralServices::endSwitchPlacement},
            {&CGUIDesignerForm::m_bJoystickDrag, IDC_GDF_JOYSTICK_IMAGE, &CGUICentralServices::endJoystickPlacement},
        };
        for (const Kind& k : kinds) {
            if (!(this->*k.flag))
                continue;
            putImageBack(k.image);
            this->*k.flag = false;
            if (m_pServices)
                (m_pServices->*k.end)();
            break;
        }
    }
    endMeter();
    if (bLabelLast)
        endLabel();
}

void CGUIDesignerForm::OnLButtonUp(UINT, CPoint)
{
    endPaletteDrags(false);
    Default();
}

void CGUIDesignerForm::OnMouseLeave()
{
    endPaletteDrags(true);
    Default();
}

// ---------------------------------------------------------------------------
// Messages from the services and the palette buttons

void CGUIDesignerForm::onPlacementDone(LPARAM lParam)
{
    if (m_bKnobDrag) {
        putImageBack(lParam == 1 ? IDC_GDF_SLIDER_IMAGE : IDC_GDF_KNOB_IMAGE);
        m_bKnobDrag = m_bSliderDrag = m_bKnobMoved = false;
        if (m_pPalette) {
            // The sample never saw its release: the template took the mouse.
            m_pPalette->knob.m_bGroupDrag = m_pPalette->sliderKnob.m_bGroupDrag = false;
            m_pPalette->knob.setDragging(false);
            m_pPalette->sliderKnob.setDragging(false);
        }
        if (m_pPalette && m_pPalette->backgrounds.GetSafeHwnd())
            m_pPalette->backgrounds.SetFocus();
        return;
    }
    if (m_bLabelDrag) {
        putImageBack(IDC_GDF_TEXT_LABEL, false);
        m_bLabelDrag = false;
        Invalidate();
        return;
    }
    const std::pair<bool CGUIDesignerForm::*, int> kinds[] = {
        {&CGUIDesignerForm::m_bLcdDrag, IDC_GDF_LCD_IMAGE},
        {&CGUIDesignerForm::m_bSwitchDrag, IDC_GDF_SWITCH_IMAGE},
        {&CGUIDesignerForm::m_bAssignDrag, IDC_GDF_ASSIGN_IMAGE},
        {&CGUIDesignerForm::m_bRadioDrag, IDC_GDF_RADIO_IMAGE},
        {&CGUIDesignerForm::m_bJoystickDrag, IDC_GDF_JOYSTICK_IMAGE},
    };
    for (const auto& [flag, image] : kinds) {
        if (!(this->*flag))
            continue;
        putImageBack(image);
        this->*flag = false;
        return;
    }
    if (m_bMeterDrag) {
        putImageBack(IDC_GDF_METER_IMAGE);
        if (m_pPalette) {
            if (auto home = m_HomeRects.find(IDC_GDF_SAMPLE_WINDOW); home != m_HomeRects.end())
                m_pPalette->meterCopy.SetWindowPos(nullptr, home->second.left, home->second.top, 0, 0,
                                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            m_pPalette->meterCopy.ShowWindow(SW_HIDE);
        }
        m_bMeterDrag = false;
    }
}

bool CGUIDesignerForm::onPaletteButton(UINT message, HWND hButton, LPARAM lParam)
{
    if (!m_pPalette || !hButton)
        return false;
    CGUIDesignerPalette& p = *m_pPalette;
    struct Kind {
        bool CGUIDesignerForm::*flag;
        int image;
        bool (CGUICentralServices::*begin)();
        bool (CGUICentralServices::*end)();
    };
    const Kind assignable{&CGUIDesignerForm::m_bAssignDrag, IDC_GDF_ASSIGN_IMAGE,
                          &CGUICentralServices::beginAssignablePlacement, &CGUICentralServices::endAssignablePlacement};
    const Kind radio{&CGUIDesignerForm::m_bRadioDrag, IDC_GDF_RADIO_IMAGE,
                     &CGUICentralServices::beginRadioBankPlacement, &CGUICentralServices::endRadioBankPlacement};
    const Kind switchKind{&CGUIDesignerForm::m_bSwitchDrag, IDC_GDF_SWITCH_IMAGE,
                          &CGUICentralServices::beginSwitchPlacement, &CGUICentralServices::endSwitchPlacement};
    const Kind* kind = nullptr;
    for (const CxSkinButton& b : p.assign)
        if (b.GetSafeHwnd() == hButton)
            kind = &assignable;
    for (const CxSkinButton& b : p.radio)
        if (b.GetSafeHwnd() == hButton)
            kind = &radio;
    if (p.switchButton.GetSafeHwnd() == hButton)
        kind = &switchKind;
    if (!kind)
        return false;
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    ScreenToClient(&point);
    switch (message) {
    case WM_SKIN_DESIGN_PRESS:
        if (!m_pServices || !(m_pServices->*kind->begin)())
            return true;
        beginImageDrag(kind->image);
        this->*kind->flag = true;
        m_LastMousePoint = point;
        return true;
    case WM_SKIN_DESIGN_RELEASE:
        if (m_pServices && this->*kind->flag)
            (m_pServices->*kind->end)();
        putImageBack(kind->image);
        this->*kind->flag = false;
        return true;
    case WM_SKIN_DESIGN_MOVE:
        OnMouseMove(MK_LBUTTON, point);
        return true;
    default:
        return false;
    }
}
