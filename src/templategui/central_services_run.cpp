// The template over a loaded plug-in (run mode): its knobs, sliders, LCD,
// switches and radio banks write the plug-in's variables and tell the
// plug-in; the plug-in's own messages bring the controls up to date.
#include "templategui/central_services.h"

#include "platform/number_text.h"

#include "audio/plugin/plugin.h"
#include "controls/bitmap_slider.h"
#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/window_frame.h"
#include "templategui/group_windows.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

using velkari::templategui::windowExists;

constexpr UINT kMsgStatusText = 4024;
constexpr UINT kMsgControlChanged = 4025;
constexpr UINT kMsgAssignableButton = 4030;
constexpr UINT kMsgUpdateGUI = 4031;
constexpr UINT kMsgRefresh = 3026;
constexpr UINT kFirstAssignableNumber = 50;
constexpr UINT kFirstBankControlId = 41;
constexpr UINT kFirstAxisControlId = 60;
constexpr UINT kUIntData = 3;

using velkari::templategui::forEachGroup;

int listIndexOf(const CPlugIn* pPlugIn, const CUICtrl* pCtrl)
{
    if (!pPlugIn || !pCtrl)
        return -1;
    const CUIControlList& list = pPlugIn->m_UIControlList;
    int i = 0;
    for (CUICtrl* p = list.first(); p; p = list.next(p), ++i)
        if (p == pCtrl)
            return i;
    return -1;
}

// The index a list control's variable holds, or -1 without a variable.
long long heldIndex(const CUICtrl& ctrl)
{
    switch (ctrl.uUserDataType) {
    case 0:
        return ctrl.m_pUserCookedIntData ? *ctrl.m_pUserCookedIntData : -1;
    case 1:
        return ctrl.m_pUserCookedFloatData && std::isfinite(*ctrl.m_pUserCookedFloatData)
                   ? static_cast<long long>(*ctrl.m_pUserCookedFloatData)
                   : -1;
    case 2:
        return ctrl.m_pUserCookedDoubleData && std::isfinite(*ctrl.m_pUserCookedDoubleData)
                   ? static_cast<long long>(*ctrl.m_pUserCookedDoubleData)
                   : -1;
    case kUIntData:
        return ctrl.m_pUserCookedUINTData ? static_cast<long long>(*ctrl.m_pUserCookedUINTData) : -1;
    default:
        return -1;
    }
}

void writeIndex(CUICtrl& ctrl, int nIndex)
{
    switch (ctrl.uUserDataType) {
    case 0:
        if (ctrl.m_pUserCookedIntData)
            *ctrl.m_pUserCookedIntData = nIndex;
        break;
    case 1:
        if (ctrl.m_pUserCookedFloatData)
            *ctrl.m_pUserCookedFloatData = static_cast<float>(nIndex);
        break;
    case 2:
        if (ctrl.m_pUserCookedDoubleData)
            *ctrl.m_pUserCookedDoubleData = nIndex;
        break;
    case kUIntData:
        if (ctrl.m_pUserCookedUINTData)
            *ctrl.m_pUserCookedUINTData = static_cast<UINT>(nIndex);
        break;
    default:
        break;
    }
}

}  // namespace

void CGUICentralServices::enterRunMode()
{
    if (m_bDesignMode)
        return;
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g, int) { setAssignButtonsDesignMode(&g, false); });
    // The banks were filled with design-time states: show the variables.
    refreshAllControls();
}

// ---------------------------------------------------------------------------
// Values from the controls

void CGUICentralServices::onKnobChanged(int nControlIndex, float fValue, bool bNotify)
{
    (void)bNotify;  // the template has no X/Y pads to move with the value
    if (m_bDesignMode || !m_pPlugIn || nControlIndex < 0 || nControlIndex >= static_cast<int>(m_KnobSlots.size()))
        return;
    CUICtrl* bound = m_KnobSlots[static_cast<size_t>(nControlIndex)];
    const int index = listIndexOf(m_pPlugIn, bound);
    if (index < 0 || !std::isfinite(fValue))
        return;
    const float fNormalized = std::clamp(fValue, 0.0f, 1.0f);
    plugInCalls().call("userInterfaceChange", [&] { m_pPlugIn->setNormalizedValue(index, fNormalized); });
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g, int) {
        if (g.m_pKnob && g.m_pKnob->m_nControlIndex == nControlIndex && windowExists(g.m_pEdit))
            g.m_pEdit->SetWindowText(formatControlValue(bound));
    });
}

void CGUICentralServices::onLcdKnobChanged(int nLcdIndex, int nControlIndex, float fValue, bool bNotify)
{
    (void)bNotify;
    if (m_bDesignMode || !m_pPlugIn || !std::isfinite(fValue))
        return;
    CGUIControlGroup* lcd = findLcdGroup(nControlIndex, nLcdIndex);
    CGUIControlGroup* wheel = findAlphaWheel(nLcdIndex);
    if (!lcd || lcd->m_nLCDMode != 1)
        return;
    const int position = nControlIndex + (wheel ? wheel->m_nWheelPosition : 0);
    int index = -1;
    const CUICtrl* entry = findLcdControl(position, nLcdIndex, &index);
    if (!entry || index < 0)
        return;
    const float fNormalized = std::clamp(fValue, 0.0f, 1.0f);
    plugInCalls().call("userInterfaceChange", [&] { m_pPlugIn->setNormalizedValue(index, fNormalized); });
    CString lines[4];
    lcdLines(entry, 1, position, countLcdControls(), 0, lines, true);
    if (windowExists(lcd->m_pLCDDisplay)) {
        for (int i = 0; i < 4; ++i)
            lcd->m_pLCDDisplay->SetLineText(i, lines[i]);
        lcd->m_pLCDDisplay->Redraw();
    }
}

void CGUICentralServices::refreshLcdForControl(int nControlIndex, float fValue)
{
    // Only X/Y pads follow here, and the template has none: the index and
    // the value are checked and nothing else moves.
    (void)fValue;
    if (m_bDesignMode || nControlIndex < 0 || nControlIndex >= static_cast<int>(m_KnobSlots.size()))
        return;
}

void CGUICentralServices::onBankButtonClicked(CWnd* pButton)
{
    if (m_bDesignMode || !m_pPlugIn || !pButton)
        return;
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g, int i) {
        for (int j = 0; j < 8; ++j) {
            if (g.m_pButton[j] != pButton)
                continue;
            CUICtrl* bound = i < static_cast<int>(m_ButtonBankControls.size()) ? m_ButtonBankControls[i] : nullptr;
            if (!bound)
                return;
            writeIndex(*bound, g.m_bSwitch ? (g.m_pButton[0]->m_bToggleOn ? 1 : 0) : j);
            plugInCalls().call("userInterfaceChange",
                               [&] { m_pPlugIn->userInterfaceChange(static_cast<int>(bound->uControlId)); });
            return;
        }
    });
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g, int) {
        for (int j = 0; j < 3; ++j)
            if (g.m_pAssignButton[j] == pButton)
                plugInCalls().call("userInterfaceChange",
                                   [&] { m_pPlugIn->userInterfaceChange(g.m_nAssignButtonNumber[j]); });
    });
}

void CGUICentralServices::onKnobEditCommitted(CWnd* pEdit)
{
    if (m_bDesignMode || !m_pPlugIn || !pEdit)
        return;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g, int) {
        if (g.m_pEdit != pEdit || !g.m_pKnob)
            return;
        const int slot = g.m_pKnob->m_nControlIndex;
        CUICtrl* bound = slot >= 0 && slot < static_cast<int>(m_KnobSlots.size()) ? m_KnobSlots[slot] : nullptr;
        if (!bound)
            return;
        CString text;
        pEdit->GetWindowText(text);
        // The number the text starts with, read in the C locale's notation
        // like every value the window shows.
        const char* p = text.GetString();
        while (std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        const bool bNumber = std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.';
        const double typed = leadingNumber(p);
        if (bNumber && std::isfinite(typed)) {
            const float lo = bound->fUserDisplayDataLoLimit;
            const float hi = bound->fUserDisplayDataHiLimit;
            const float value = static_cast<float>(std::clamp(typed, static_cast<double>(std::min(lo, hi)),
                                                              static_cast<double>(std::max(lo, hi))));
            const float normal = normalizeValue(lo, hi, value, false, false);
            const int index = listIndexOf(m_pPlugIn, bound);
            plugInCalls().call("userInterfaceChange", [&] { m_pPlugIn->setNormalizedValue(index, normal); });
        }
        refreshControlFromVariable(bound->uControlId);
    });
}

// ---------------------------------------------------------------------------
// Extent

bool CGUICentralServices::hasVisibleGroups() const
{
    bool any = false;
    for (const CGUIGroupList* list : {&m_KnobGroups, &m_Lcds, &m_Joysticks, &m_AssignableGroups, &m_Meters,
                                      &m_ButtonGroups})
        forEachGroup(*list, [&](CGUIControlGroup& g, int) { any = any || g.m_bVisible; });
    return any;
}

bool CGUICentralServices::fitWindowToGroups(int* pWidth, int* pHeight, int x, int y, int /*nExtraHeight*/, bool bMove)
{
    int w = 0;
    int h = 0;
    getGroupsExtent(&w, &h);
    if (pWidth)
        *pWidth = w;
    if (pHeight)
        *pHeight = h;
    if (!bMove || !windowExists(m_pOwner))
        return true;
    // The caller's extra height is the caption a frame would add; the window's
    // own frame stands for it, and the client area is the groups' extent.
    AfxSetWindowPosForClient(m_pOwner, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// ---------------------------------------------------------------------------
// The plug-in's messages

void CGUICentralServices::onPlugInMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kMsgStatusText:
        if (m_hMessageTarget && ::IsWindow(m_hMessageTarget))
            ::SendMessage(m_hMessageTarget, message, wParam, lParam);
        break;
    case kMsgControlChanged:
        if (lParam >= 0 && lParam <= static_cast<LPARAM>(UINT_MAX))
            refreshControlFromVariable(static_cast<UINT>(lParam));
        break;
    case kMsgAssignableButton:
        if (lParam < static_cast<LPARAM>(kFirstAssignableNumber) || lParam > static_cast<LPARAM>(kFirstAssignableNumber + 2))
            break;
        forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& g, int) {
            CxSkinButton* b = g.m_pAssignButton[lParam - kFirstAssignableNumber];
            if (b && b->m_bToggle) {
                b->toggleCheck(false);
                if (windowExists(b))
                    b->Invalidate(FALSE);
            }
        });
        break;
    case kMsgUpdateGUI:
    case kMsgRefresh:
        refreshAllControls();
        break;
    default:
        break;
    }
}

void CGUICentralServices::refreshControlFromVariable(UINT uControlId)
{
    if (!m_pPlugIn)
        return;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g, int) {
        if (!g.m_pKnob)
            return;
        const int slot = g.m_pKnob->m_nControlIndex;
        const CUICtrl* bound = slot >= 0 && slot < static_cast<int>(m_KnobSlots.size()) ? m_KnobSlots[slot] : nullptr;
        if (!bound || bound->uControlId != uControlId)
            return;
        const float value = getControlNormalizedValue(bound);
        if (windowExists(g.m_pKnob))
            g.m_pKnob->setNormalizedValue(value, false, false, false);
        if (g.m_pSlider && windowExists(g.m_pSlider))
            g.m_pSlider->setNormalizedValue(value);
        if (!g.m_bHideEdit && windowExists(g.m_pEdit))
            g.m_pEdit->SetWindowText(formatControlValue(bound));
    });
    if (uControlId >= kFirstBankControlId && uControlId < kFirstBankControlId + 8) {
        const int i = static_cast<int>(uControlId - kFirstBankControlId);
        CGUIControlGroup* g = m_ButtonGroups.getAt(i);
        const CUICtrl* bound = i < static_cast<int>(m_ButtonBankControls.size()) ? m_ButtonBankControls[i] : nullptr;
        if (g && bound) {
            const long long held = heldIndex(*bound);
            if (g->m_bSwitch && g->m_pButton[0]) {
                g->m_pButton[0]->m_bToggleOn = held > 0;
                if (windowExists(g->m_pButton[0]))
                    g->m_pButton[0]->Invalidate(FALSE);
            } else if (held >= 0 && held < 8 && g->m_bButtonUsed[held]) {
                // The held button checked, the rest of the bank cleared now.
                for (int j = 0; j < 8; ++j)
                    if (g->m_bButtonUsed[j] && windowExists(g->m_pButton[j]))
                        g->m_pButton[j]->SendMessage(BM_SETCHECK, j == held ? BST_CHECKED : BST_UNCHECKED, 0);
            }
        }
    }
    if (uControlId >= kFirstAxisControlId && uControlId < kFirstAxisControlId + 4) {
        const int k = static_cast<int>(uControlId - kFirstAxisControlId);
        const CUICtrl* axis = findProjectControlById(uControlId);
        forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) {
            CDropButton* drop = g.m_pAxisDrop[k];
            CDropList* list = drop && windowExists(drop) ? drop->getDropList() : nullptr;
            if (!axis || !list || list->GetCount() <= 0)
                return;
            const int selected = clampListSelection(heldIndex(*axis) < 0 ? 0 : heldIndex(*axis), list->GetCount());
            list->SetCurSel(selected);
            list->setCurrentIndex(selected);
            CString text;
            list->GetText(selected, text);
            drop->SetWindowText(text);
        });
    }
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g, int) {
        if (g.m_nLCDMode != 1)
            return;
        const CGUIControlGroup* wheel = findAlphaWheel(g.m_nLCDNumber);
        const int position = g.m_nLCDKnobIndex + (wheel ? wheel->m_nWheelPosition : 0);
        const CUICtrl* entry = findLcdControl(position, g.m_nLCDNumber, nullptr);
        if (!entry || entry->uControlId != uControlId)
            return;
        CString lines[4];
        lcdLines(entry, 1, position, countLcdControls(), 0, lines, true);
        if (windowExists(g.m_pLCDDisplay)) {
            for (int i = 0; i < 4; ++i)
                g.m_pLCDDisplay->SetLineText(i, lines[i]);
            g.m_pLCDDisplay->Redraw();
        }
        if (g.m_pLCDKnob && windowExists(g.m_pLCDKnob))
            g.m_pLCDKnob->setNormalizedValue(getControlNormalizedValue(entry), false, false, false);
    });
}

void CGUICentralServices::refreshAllControls()
{
    if (!m_pPlugIn)
        return;
    const CUIControlList& list = m_pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        refreshControlFromVariable(p->uControlId);
}
