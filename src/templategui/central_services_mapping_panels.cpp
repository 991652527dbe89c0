// The set-ups a right click on the template itself opens in design mode: the
// LCD (its list of controls or menu items and its colours), a text label, the
// vector joystick's colours and a meter's colour and label size. Each runs
// its dialog modally over the template and, when it is confirmed, stores the
// answer in the project's records and shows it on the template.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "audio/plugin/pluginconstants.h"
#include "controls/led_meter.h"
#include "controls/rotary_knob.h"
#include "controls/transparent_static.h"
#include "platform/kits/matrix_static.h"
#include "prototype/joystick/vector_joystick.h"
#include "templategui/group_windows.h"
#include "templategui/label_records.h"
#include "templategui/lcd_gui_setup_dialog.h"
#include "templategui/setup_gui_joystick_dialog.h"
#include "templategui/setup_gui_meter_dialog.h"
#include "templategui/setup_text_label_dialog.h"
#include "templategui/slot_mapping.h"

namespace {

using velkari::templategui::forEachGroup;
using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;

// The last text label carries the GUI's font name, never a label.
constexpr int kPlaceableLabels = 63;
// The LCD's value knob shows the medium knob bitmaps.
constexpr int kLcdKnobSizeClass = 1;

void invalidate(CWnd* pWnd)
{
    if (windowExists(pWnd))
        pWnd->Invalidate(TRUE);
}

// A label's text as one line: tabs and line breaks go.
CString oneLine(const CString& sText)
{
    CString s = sText;
    s.Remove('\t');
    s.Remove('\n');
    s.Remove('\r');
    return s;
}

}  // namespace

void CGUICentralServices::openDesignSetup(DesignHit hit, int nIndex)
{
    switch (hit) {
    case DesignHit::Lcd:
        if (CGUIControlGroup* lcd = m_Lcds.getAt(nIndex))
            setupLcd(lcd->m_nLCDNumber, nIndex);
        break;
    case DesignHit::TextLabel:
        setupTextLabel(nIndex);
        break;
    case DesignHit::Joystick:
        setupJoystick();
        break;
    case DesignHit::Meter:
        setupMeter(nIndex);
        break;
    case DesignHit::None:
        break;
    }
}

// ---------------------------------------------------------------------------
// LCD

void CGUICentralServices::setupLcd(int nLcdNumber, int nGroupIndex)
{
    CGUIControlGroup* lcd = m_Lcds.getAt(nGroupIndex);
    if (!m_bDesignMode || !m_pPlugIn || !lcd)
        return;
    UINT* words = m_pPlugIn->m_uControlTheme;
    CLCDGUISetupDialog dlg(m_pOwner);
    dlg.m_nDotRadius = velkari::templategui::defaultKnobDotRadius(kLcdKnobSizeClass);
    dlg.m_pControls = &m_pPlugIn->m_UIControlList;
    dlg.m_nLCDIndex = nLcdNumber;
    dlg.m_nMode = lcd->m_nLCDMode;
    dlg.m_pMenuControl = findMenuControl(nLcdNumber, nGroupIndex);
    dlg.m_clrLCDOff = words[32];
    dlg.m_clrLCDOn = words[33];
    dlg.m_clrLCDBackground = words[34];
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.m_bRemoveLCD) {
        CGUIControlGroup* wheel = m_AlphaWheels.getAt(0);
        for (CGUIControlGroup* g : {lcd, wheel})
            if (g) {
                g->m_bRevealedForDrop = false;
                g->m_bVisible = false;
            }
        hideLcdGroup(lcd, wheel);
        words[23] = words[24] = words[25] = 0;
    } else {
        words[32] = dlg.m_clrLCDOff;
        words[33] = dlg.m_clrLCDOn;
        words[34] = dlg.m_clrLCDBackground;
        if (windowExists(lcd->m_pLCDDisplay))
            lcd->m_pLCDDisplay->SetColours(words[34], words[33], words[32]);
        lcd->m_nLCDMode = dlg.m_nMode;
    }
    // The dialog changed the controls on the LCD either way: the tables
    // (the LCD's among them) follow the records.
    buildControlTables();
    fillKnobBanks(false, false);
    invalidate(m_pOwner);
}

// ---------------------------------------------------------------------------
// Text labels

void CGUICentralServices::setupTextLabel(int nLabel)
{
    CGUIControlGroup* g = m_TextLabels.getAt(nLabel);
    if (!m_bDesignMode || !m_pPlugIn || !g || nLabel < 0 || nLabel >= kPlaceableLabels || !windowExists(g->m_pLabel))
        return;
    CTransparentStatic* label = g->m_pLabel;
    CString current;
    label->GetWindowText(current);
    CString text, face;
    int height = 0, weight = 0;
    parseLabelSpec(m_pPlugIn->m_TextLabels[nLabel] ? m_pPlugIn->m_TextLabels[nLabel] : "", text, face, height,
                   weight);

    CSetupTextLabel dlg(m_pOwner);
    dlg.m_sLabelText = current;
    dlg.m_sOldNameCaption = "Text Label:";
    dlg.m_sNewNameCaption = "New Text Label:";
    dlg.m_sFontName = face.IsEmpty() ? getGUIFontName() : face;
    dlg.m_nFontSize = g->m_nFontHeight;
    dlg.m_nFontWeight = g->m_nFontWeight;
    dlg.m_bShowRemove = true;
    if (dlg.DoModal() != IDOK)
        return;

    const CRect before = windowRectIn(label, m_pOwner);
    if (dlg.m_bRemove) {
        label->SetWindowText("");
        g->m_nFontHeight = 15;
        g->m_nFontWeight = 400;
        label->setFontHeight(15).setFontWeight(400);
        hideTextLabel(g);
        velkari::templategui::storeLabelRecord(m_pPlugIn, nLabel, nullptr);
        m_pPlugIn->m_uLabelCX[nLabel] = 0;
        m_pPlugIn->m_uLabelCY[nLabel] = 0;
        if (windowExists(m_pOwner))
            m_pOwner->InvalidateRect(&before, TRUE);
        return;
    }

    if (dlg.m_bMatchFonts) {
        // Every label takes the face, in its window and in its record.
        forEachGroup(m_TextLabels, [&](CGUIControlGroup& other, int k) {
            if (k >= kPlaceableLabels || k == nLabel)
                return;
            if (other.m_pLabel)
                other.m_pLabel->setFontName(dlg.m_sFontName);
            if (const char* record = m_pPlugIn->m_TextLabels[k]) {
                CString t, f;
                int h = 0, w = 0;
                parseLabelSpec(record, t, f, h, w);
                velkari::templategui::storeLabelRecord(m_pPlugIn, k,
                                                       composeLabelSpec(t, dlg.m_sFontName, h, w).GetString());
            }
            if (other.m_bVisible)
                invalidate(other.m_pLabel);
        });
    }
    const CString newText = oneLine(dlg.m_sLabelText);
    label->SetWindowText(newText);
    velkari::templategui::storeLabelRecord(
        m_pPlugIn, nLabel, composeLabelSpec(newText, dlg.m_sFontName, dlg.m_nFontSize, dlg.m_nFontWeight).GetString());
    g->m_nFontHeight = dlg.m_nFontSize;
    g->m_nFontWeight = dlg.m_nFontWeight;
    label->setFontName(dlg.m_sFontName);
    label->setFontHeight(dlg.m_nFontSize).setFontWeight(dlg.m_nFontWeight);
    int w = 0, h = 0;
    label->getTextExtent(&w, &h);
    label->SetWindowPos(nullptr, before.left, before.top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    if (windowExists(m_pOwner)) {
        CRect area;
        area.UnionRect(windowRectIn(label, m_pOwner), before);
        m_pOwner->InvalidateRect(&area, TRUE);
    }
}

// ---------------------------------------------------------------------------
// Joystick

void CGUICentralServices::setupJoystick()
{
    CGUIControlGroup* g = m_Joysticks.getAt(0);
    if (!m_bDesignMode || !m_pPlugIn || !g)
        return;
    UINT* words = m_pPlugIn->m_uControlTheme;
    CSetupGUIJoystickDlg dlg(m_pOwner);
    dlg.m_clrBackground = words[35];
    dlg.m_clrPuck = words[36];
    dlg.m_clrBorder = words[37];
    // A cancelled set-up keeps the colours the joystick had.
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.m_bRemove) {
        g->m_bVisible = false;
        hideJoystickGroup(g);
        words[26] = words[27] = words[28] = 0;
    } else {
        words[35] = dlg.m_clrBackground;
        words[36] = dlg.m_clrPuck;
        words[37] = dlg.m_clrBorder;
        if (auto* js = dynamic_cast<CVectorJoystick*>(g->m_pJoystick)) {
            js->m_crBackground = words[35];
            js->m_crPuck = words[36];
            js->m_crLines = words[37];
            invalidate(js);
        }
    }
    invalidate(m_pOwner);
}

// ---------------------------------------------------------------------------
// Meters

void CGUICentralServices::setupMeter(int nMeter)
{
    CGUIControlGroup* g = m_Meters.getAt(nMeter);
    CUICtrl* c = nMeter >= 0 && nMeter < static_cast<int>(m_MeterControls.size()) ? m_MeterControls[nMeter] : nullptr;
    if (!m_bDesignMode || !m_pPlugIn || !g || !c)
        return;
    CSetupGUIMeterDialog dlg(m_pOwner);
    dlg.m_sLabelText = c->cControlName ? c->cControlName : "";
    dlg.m_nFontSize = velkari::templategui::labelHeightOfWord(c->uControlTheme[21]);
    dlg.m_sFontName = getGUIFontName();
    dlg.m_sColourName = CSetupGUIMeterDialog::meterColourName(c->uMeterColorScheme);
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.m_bRemove) {
        hideMeterGroup(g);
        c->uControlTheme[22] = c->uControlTheme[23] = c->uControlTheme[24] = 0;
        invalidate(m_pOwner);
        return;
    }
    c->uMeterColorScheme = CSetupGUIMeterDialog::meterColourScheme(dlg.m_sColourName, c->uMeterColorScheme);
    c->uControlTheme[21] = static_cast<UINT>(dlg.m_nFontSize);
    auto reseat = [&](CGUIControlGroup& group) {
        if (group.m_pMeterLabel)
            group.m_pMeterLabel->setFontHeight(dlg.m_nFontSize);
        group.moveMeterGroup(group.m_nX, group.m_nY, m_pOwner, true);
        invalidate(group.m_pMeterLabel);
    };
    if (g->m_pMeter) {
        g->m_pMeter->setColorScheme(static_cast<int>(c->uMeterColorScheme));
        if (windowExists(g->m_pMeter))
            g->m_pMeter->requestRedraw(true, true);
    }
    reseat(*g);
    if (dlg.m_bMatchFontSizes) {
        for (CUICtrl* p = m_pPlugIn->m_UIControlList.first(); p; p = m_pPlugIn->m_UIControlList.next(p))
            if (p->uControlType == FILTER_CONTROL_LED_METER)
                p->uControlTheme[21] = static_cast<UINT>(dlg.m_nFontSize);
        forEachGroup(m_Meters, [&](CGUIControlGroup& other) {
            if (&other != g && other.m_bVisible)
                reseat(other);
        });
    }
    invalidate(m_pOwner);
}
