// Design mode of the template: groups on the template dragged to new places,
// new groups placed by dragging a palette sample onto the template, every new
// place stored in the project's words, and the show and hide operations that
// the drags share with the set-ups.
//
// Where a place is stored (the group's origin in template client pixels):
//   knob group            its control's words 23, 24
//   meter, switch, radio  its control's words 23, 24; word 22 := 1 (placed)
//   text label k          the record's m_uLabelCX[k], m_uLabelCY[k]
//   LCD                   GUI words 23, 24; 25 := 1
//   vector joystick       GUI words 26, 27; 28 := 1
//   assignable buttons    GUI words 29, 30; 31 := 1
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "audio/plugin/pluginconstants.h"
#include "controls/bitmap_slider.h"
#include "controls/drop_button.h"
#include "controls/edit_trans.h"
#include "controls/led_meter.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "platform/debug_output.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/win_messages.h"
#include "templategui/group_windows.h"
#include "templategui/gui_theme.h"
#include "templategui/joystick_parts.h"
#include "templategui/label_records.h"
#include "templategui/slot_mapping.h"

#include <cstring>
#include <initializer_list>

namespace {

using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;
using velkari::templategui::storeLabelRecord;

// Posted to the designer form when a palette placement has happened.
constexpr UINT kMsgPlacementDone = 2086;
// The last text label carries the GUI's font name, never a label.
constexpr int kPlaceableLabels = 63;
constexpr const char* kDefaultFontName = "Microsoft Sans Serif";

using velkari::templategui::forEachGroup;

template <typename P>
CGUIControlGroup* firstGroup(const CGUIGroupList& list, P pred)
{
    CGUIControlGroup* found = nullptr;
    forEachGroup(list, [&](CGUIControlGroup& g, int i) {
        if (!found && pred(g, i))
            found = &g;
    });
    return found;
}

void show(CWnd* pWnd, int nCmd)
{
    if (windowExists(pWnd))
        pWnd->ShowWindow(nCmd);
}

// The origin that puts a rectangle of this size centred on (x, y); the LCD
// sits with its top a quarter of its height above the point.
CPoint centredOrigin(int x, int y, const CSize& size, double verticalShare = 0.5)
{
    return CPoint(static_cast<int>(x - size.cx / 2.0), static_cast<int>(y - size.cy * verticalShare));
}

CRect rectOf(const CWnd* pWnd, const CWnd* pOwner)
{
    return windowExists(pWnd) ? windowRectIn(pWnd, pOwner) : CRect();
}

CPoint toScreen(const CWnd* pOwner, int x, int y)
{
    CPoint pt(x, y);
    pOwner->ClientToScreen(&pt);
    return pt;
}

void invalidateArea(CWnd* pOwner, const CRect& rc)
{
    if (windowExists(pOwner) && !rc.IsRectEmpty())
        pOwner->InvalidateRect(&rc, TRUE);
}

UINT& word(CUICtrl* pCtrl, int n) { return pCtrl->uControlTheme[n]; }

}  // namespace

// ---------------------------------------------------------------------------
// Show and hide

void CGUICentralServices::showButtonBank(CGUIControlGroup* pGroup, int nBank)
{
    if (!pGroup)
        return;
    const CUICtrl* bound =
        nBank >= 0 && nBank < static_cast<int>(m_ButtonBankControls.size()) ? m_ButtonBankControls[nBank] : nullptr;
    const CString list = bound && bound->cEnumeratedList ? bound->cEnumeratedList : "";
    show(pGroup->m_pBankLabel, SW_SHOW);
    for (int k = 0; k < 8; ++k) {
        const bool has = !getListItem(list, k + 1).IsEmpty() && (k == 0 || !pGroup->m_bSwitch);
        show(pGroup->m_pButton[k], has ? SW_SHOW : SW_HIDE);
    }
    pGroup->m_bVisible = true;
}

void CGUICentralServices::hideButtonBank(CGUIControlGroup* pGroup)
{
    if (!pGroup)
        return;
    show(pGroup->m_pBankLabel, SW_HIDE);
    for (CxSkinButton* b : pGroup->m_pButton)
        show(b, SW_HIDE);
    pGroup->m_bVisible = false;
}

void CGUICentralServices::setButtonBankDesignMode(CGUIControlGroup* pGroup, bool bDesign)
{
    if (!pGroup)
        return;
    for (CxSkinButton* b : pGroup->m_pButton)
        if (b)
            b->m_bDesignMode = bDesign;
}

namespace {

// Shows or hides a group's windows and marks the group accordingly.
void setGroupShown(CGUIControlGroup* pGroup, std::initializer_list<CWnd*> windows, bool bShow)
{
    if (!pGroup)
        return;
    for (CWnd* p : windows)
        show(p, bShow ? SW_SHOW : SW_HIDE);
    pGroup->m_bVisible = bShow;
}

}  // namespace

void CGUICentralServices::showMeterGroup(CGUIControlGroup* g)
{
    if (g)
        setGroupShown(g, {g->m_pMeter, g->m_pMeterLabel}, true);
}

void CGUICentralServices::hideMeterGroup(CGUIControlGroup* g)
{
    if (g)
        setGroupShown(g, {g->m_pMeter, g->m_pMeterLabel}, false);
}

void CGUICentralServices::showTextLabel(CGUIControlGroup* g)
{
    if (g)
        setGroupShown(g, {g->m_pLabel}, true);
}

void CGUICentralServices::hideTextLabel(CGUIControlGroup* g)
{
    if (g)
        setGroupShown(g, {g->m_pLabel}, false);
}

// The wheel's own visibility mark is left alone.
void CGUICentralServices::showLcdGroup(CGUIControlGroup* pLcd, CGUIControlGroup* pWheel)
{
    if (pLcd)
        setGroupShown(pLcd, {pLcd->m_pLCDFrame, pLcd->m_pLCDDisplay, pLcd->m_pLCDKnob}, true);
    if (pWheel)
        show(pWheel->m_pWheelKnob, SW_SHOW);
}

void CGUICentralServices::hideLcdGroup(CGUIControlGroup* pLcd, CGUIControlGroup* pWheel)
{
    if (pLcd)
        setGroupShown(pLcd, {pLcd->m_pLCDFrame, pLcd->m_pLCDDisplay, pLcd->m_pLCDKnob}, false);
    if (pWheel)
        show(pWheel->m_pWheelKnob, SW_HIDE);
}

namespace {

void showJoystickParts(CGUIControlGroup& g, int nCmd)
{
    show(g.m_pJoystick, nCmd);
    for (int k = 0; k < 4; ++k) {
        show((g.m_pAxisDrop[k]), nCmd);
        show((g.m_pCornerLabel[k]), nCmd);
        show((g.m_pAxisLabel[k]), nCmd);
    }
    show((g.m_pMixBlurb), nCmd);
    show((g.m_pProgramButton), nCmd);
}

}  // namespace

void CGUICentralServices::showJoystickGroup(CGUIControlGroup* pGroup)
{
    if (!pGroup)
        return;
    showJoystickParts(*pGroup, SW_SHOW);
    pGroup->m_bVisible = true;
}

void CGUICentralServices::hideJoystickGroup(CGUIControlGroup* pGroup)
{
    if (!pGroup)
        return;
    showJoystickParts(*pGroup, SW_HIDE);
    pGroup->m_bVisible = false;
}

void CGUICentralServices::showKnobGroupParts(CGUIControlGroup* pGroup)
{
    if (!pGroup)
        return;
    const bool slider = pGroup->m_bShowSlider && pGroup->m_pSlider;
    show(pGroup->m_pSlider, slider ? SW_SHOW : SW_HIDE);
    show(pGroup->m_pKnob, slider ? SW_HIDE : SW_SHOW);
    if (!pGroup->m_bHideEdit)
        show(pGroup->m_pEdit, SW_SHOW);
    if (!pGroup->m_bUnitsInName)
        show(pGroup->m_pUnitsLabel, SW_SHOW);
    show(pGroup->m_pNameLabel, SW_SHOW);
}

void CGUICentralServices::hideKnobGroupParts(CGUIControlGroup* pGroup)
{
    if (!pGroup)
        return;
    show(pGroup->m_pSlider, SW_HIDE);
    show(pGroup->m_pKnob, SW_HIDE);
    show(pGroup->m_pEdit, SW_HIDE);
    show(pGroup->m_pUnitsLabel, SW_HIDE);
    show(pGroup->m_pNameLabel, SW_HIDE);
}

// ---------------------------------------------------------------------------
// Hit tests and lookups

bool CGUICentralServices::hitTestLcd(int x, int y, int* pLcdNumber, int* pIndex) const
{
    const CGUIControlGroup* hit = nullptr;
    int index = -1;
    forEachGroup(m_Lcds, [&](CGUIControlGroup& g, int i) {
        if (!hit && g.m_bVisible && g.m_pLCDDisplayRect && g.m_pLCDDisplayRect->PtInRect(CPoint(x, y))) {
            hit = &g;
            index = i;
        }
    });
    if (pLcdNumber)
        *pLcdNumber = hit ? hit->m_nLCDNumber : -1;
    if (pIndex)
        *pIndex = index;
    return hit != nullptr;
}

bool CGUICentralServices::hitTestJoystick(const CGUIControlGroup* pGroup, int x, int y, CPoint* pOffset) const
{
    if (!pGroup || !windowExists(pGroup->m_pJoystick))
        return false;
    const CRect rc = windowRectIn(pGroup->m_pJoystick, m_pOwner);
    if (pOffset)
        *pOffset = CPoint(x - rc.left, y - rc.top);
    return rc.PtInRect(CPoint(x, y)) != FALSE;
}

CGUIControlGroup* CGUICentralServices::findBankOfButton(const CWnd* pButton, int* pIndex) const
{
    if (pIndex)
        *pIndex = -1;
    if (!pButton)
        return nullptr;
    CGUIControlGroup* found = nullptr;
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g, int i) {
        const bool bound = i < static_cast<int>(m_ButtonBankControls.size()) && m_ButtonBankControls[i];
        if (found || !bound || !g.m_bVisible)
            return;
        const int count = g.m_bSwitch ? 1 : 8;
        for (int k = 0; k < count; ++k)
            if (g.m_pButton[k] && g.m_pButton[k]->GetSafeHwnd() == pButton->GetSafeHwnd()) {
                found = &g;
                if (pIndex)
                    *pIndex = i;
                return;
            }
    });
    return found;
}

CGUIControlGroup* CGUICentralServices::assignableGroupOf(const CWnd* pButton) const
{
    if (!pButton)
        return nullptr;
    return firstGroup(m_AssignableGroups, [&](CGUIControlGroup& g, int) {
        for (CxSkinButton* b : g.m_pAssignButton)
            if (b && b->GetSafeHwnd() == pButton->GetSafeHwnd())
                return true;
        return false;
    });
}

bool CGUICentralServices::hasUnmappedKnobControls() const
{
    return m_pPlugIn && velkari::templategui::offersControls(velkari::templategui::knobControlChoices(
                            m_pPlugIn->m_UIControlList, 0, 0, 0, nullptr, true));
}

void CGUICentralServices::postPlacementDone(LPARAM lParam)
{
    if (windowExists(m_pDesignerForm))
        m_pDesignerForm->PostMessage(kMsgPlacementDone, 0, lParam);
}

// ---------------------------------------------------------------------------
// Knob-group drags: the knob or slider reports; a knob being dragged does
// not turn.

void CGUICentralServices::beginGroupDrag(UINT, int x, int y, cqzVMRotaryFaderCtrl* pKnob, int)
{
    if (!m_bDesignMode || !pKnob || !windowExists(m_pOwner))
        return;
    CGUIControlGroup* dragged = m_KnobGroups.getAt(pKnob->m_nGroupIndex);
    if (!dragged)
        return;
    m_ptGroupDragOrigin = CPoint(x, y);
    m_bGroupDragUnderway = true;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g, int) {
        if (windowExists(g.m_pFrame))
            g.m_pFrame->ShowWindow(&g == dragged ? SW_SHOW : SW_HIDE);
    });
    pKnob->m_bGroupDrag = true;
}

void CGUICentralServices::dragGroup(UINT, int x, int y, cqzVMRotaryFaderCtrl* pKnob)
{
    if (!windowExists(m_pOwner) || !m_bDesignMode || !m_bGroupDragUnderway || !pKnob)
        return;
    CGUIControlGroup* g = m_KnobGroups.getAt(pKnob->m_nGroupIndex);
    if (!g || !g->m_pFrameRect)
        return;
    const CSize delta(x - m_ptGroupDragOrigin.x, y - m_ptGroupDragOrigin.y);
    if (delta.cx == 0 && delta.cy == 0)
        return;
    const CRect before = *g->m_pFrameRect;
    g->moveKnobGroup(before.left + delta.cx, before.top + delta.cy, m_pOwner, false);
    const int slot = pKnob->m_nControlIndex;
    if (CUICtrl* bound = slot >= 0 && slot < static_cast<int>(m_KnobSlots.size()) ? m_KnobSlots[slot] : nullptr) {
        word(bound, 23) = static_cast<UINT>(g->m_nX);
        word(bound, 24) = static_cast<UINT>(g->m_nY);
    }
    // The grabbed point stays under the cursor: the knob moved with its
    // group, so the anchor in its own coordinates is unchanged.
    invalidateArea(m_pOwner, before);
}

void CGUICentralServices::endGroupDrag(UINT, int, int, cqzVMRotaryFaderCtrl*)
{
    if (!m_bDesignMode)
        return;
    m_bGroupDragUnderway = false;
    m_bJustPlaced = false;
    forEachGroup(m_KnobGroups, [&](CGUIControlGroup& g, int) {
        if (windowExists(g.m_pFrame))
            g.m_pFrame->ShowWindow(SW_HIDE);
        if (g.m_pKnob)
            g.m_pKnob->m_bGroupDrag = false;
        g.m_bRevealed = false;
    });
}

// ---------------------------------------------------------------------------
// Button-group drags: design-marked skin buttons report in screen points.

void CGUICentralServices::beginButtonGroupDrag(int x, int y, CWnd* pButton)
{
    if (CGUIControlGroup* a = assignableGroupOf(pButton)) {
        a->m_bRevealedForDrop = true;
        m_ptAnchor = CPoint(x, y);
        show(a->m_pAssignFrame, SW_SHOW);
        m_bAssignDrag = true;
        return;
    }
    if (CGUIControlGroup* bank = findBankOfButton(pButton, nullptr)) {
        bank->m_bRevealedForDrop = true;
        bank->m_bRevealed = true;
        setButtonBankDesignMode(bank, true);
        m_ptAnchor = CPoint(x, y);
        show(bank->m_pButtonFrame, SW_SHOW);
        m_bBankDrag = true;
    }
}

void CGUICentralServices::mouseMoveDisabledButtons(int x, int y, CWnd*)
{
    if (!windowExists(m_pOwner) || !m_pPlugIn)
        return;
    const CSize delta(x - m_ptAnchor.x, y - m_ptAnchor.y);
    if (m_bAssignDrag) {
        CGUIControlGroup* a = m_AssignableGroups.getAt(0);
        if (!a)
            return;
        setAssignButtonsDesignMode(a, true);
        if (delta.cx != 0 || delta.cy != 0) {
            const CRect before = rectOf(a->m_pAssignFrame, m_pOwner);
            a->moveAssignableGroup(before.left + delta.cx, before.top + delta.cy, m_pOwner, false);
            invalidateArea(m_pOwner, before);
            m_ptAnchor = CPoint(x, y);
        }
        if (m_bPlacing) {
            showAssignButtons(a, SW_SHOW);
            a->m_bVisible = true;
        }
        m_pPlugIn->m_uControlTheme[29] = static_cast<UINT>(a->m_nX);
        m_pPlugIn->m_uControlTheme[30] = static_cast<UINT>(a->m_nY);
        m_pPlugIn->m_uControlTheme[31] = 1;
    }
    if (m_bBankDrag) {
        if (delta.cx == 0 && delta.cy == 0)
            return;
        forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g, int i) {
            CUICtrl* bound = i < static_cast<int>(m_ButtonBankControls.size()) ? m_ButtonBankControls[i] : nullptr;
            if (!g.m_bRevealed)
                return;
            const CRect before = rectOf(g.m_pButtonFrame, m_pOwner);
            g.moveButtonGroup(before.left + delta.cx, before.top + delta.cy, m_pOwner, false);
            invalidateArea(m_pOwner, before);
            if (bound) {
                word(bound, 23) = static_cast<UINT>(g.m_nX);
                word(bound, 24) = static_cast<UINT>(g.m_nY);
                word(bound, 22) = 1;
            }
            CString trace;
            trace.Format("mouseMoveDisabledButtons: cx = %d, cy = %d\n", g.m_nX, g.m_nY);
            OutputDebugString(trace);
        });
        m_ptAnchor = CPoint(x, y);
    }
}

void CGUICentralServices::endButtonGroupDrag(int, int, CWnd* pButton)
{
    if (CGUIControlGroup* a = assignableGroupOf(pButton)) {
        a->m_bRevealedForDrop = false;
        a->m_bRevealed = false;
        show(a->m_pAssignFrame, SW_HIDE);
        m_bAssignDrag = false;
    } else {
        CGUIControlGroup* bank = findBankOfButton(pButton, nullptr);
        if (!bank)
            return;
        bank->m_bRevealedForDrop = false;
        bank->m_bRevealed = false;
        show(bank->m_pButtonFrame, SW_HIDE);
        m_bBankDrag = false;
    }
    m_bJustPlaced = false;
}

// ---------------------------------------------------------------------------
// The template's own mouse messages

void CGUICentralServices::onLButtonDown(UINT, int x, int y)
{
    if (!m_bDesignMode || !windowExists(m_pOwner))
        return;
    int index = -1;
    if (hitTestTextLabel(x, y, &index)) {
        m_ptAnchor = CPoint(x, y);
        m_bLabelDrag = true;
        m_TextLabels.getAt(index)->m_bRevealed = true;
        return;
    }
    if (hitTestMeter(x, y, &index)) {
        CGUIControlGroup* meter = m_Meters.getAt(index);
        m_ptAnchor = CPoint(x, y);
        m_bMeterDrag = true;
        show(meter->m_pMeterFrame, SW_SHOW);
        meter->m_bRevealed = true;
        return;
    }
    if (hitTestLcd(x, y, nullptr, nullptr)) {
        m_ptAnchor = CPoint(x, y);
        m_bLcdDrag = true;
        if (CGUIControlGroup* lcd = m_Lcds.getAt(0))
            show(lcd->m_pLCDFrame, SW_SHOW);
        return;
    }
    CGUIControlGroup* joystick = m_Joysticks.getAt(0);
    if (joystick && hitTestJoystick(joystick, x, y, nullptr)) {
        m_bJoystickDrag = true;
        m_ptAnchor = CPoint(x, y);
        show(joystick->m_pJoystickFrame, SW_SHOW);
    }
}

void CGUICentralServices::onMouseMove(UINT nFlags, int x, int y)
{
    if (!windowExists(m_pOwner) || !m_pPlugIn)
        return;
    UINT* words = m_pPlugIn->m_uControlTheme;
    const CPoint point(x, y);
    const CSize delta(x - m_ptAnchor.x, y - m_ptAnchor.y);
    auto placed = [&](LPARAM lParam) {
        postPlacementDone(lParam);
        m_bPlacing = false;
        m_bJustPlaced = true;
    };

    // 1. Meters.
    if (m_bMeterDrag) {
        if (m_bPlacing) {
            m_ptAnchor = point;
            int i = -1;
            CGUIControlGroup* g = firstGroup(m_Meters, [&](CGUIControlGroup& m, int n) {
                i = n;
                return m.m_bRevealed;
            });
            if (g) {
                const CPoint origin = centredOrigin(x, y, rectOf(g->m_pMeterFrame, m_pOwner).Size());
                g->moveMeterGroup(origin.x, origin.y, m_pOwner, false);
                showMeterGroup(g);
                if (CUICtrl* bound = i < static_cast<int>(m_MeterControls.size()) ? m_MeterControls[i] : nullptr) {
                    word(bound, 23) = static_cast<UINT>(origin.x);
                    word(bound, 24) = static_cast<UINT>(origin.y);
                    word(bound, 22) = 1;
                }
            }
            placed(0);
            return;
        }
        if (delta.cx == 0 && delta.cy == 0)
            return;
        forEachGroup(m_Meters, [&](CGUIControlGroup& g, int i) {
            if (!g.m_bRevealed)
                return;
            const CRect before = rectOf(g.m_pMeterFrame, m_pOwner);
            g.moveMeterGroup(before.left + delta.cx, before.top + delta.cy, m_pOwner, false);
            invalidateArea(m_pOwner, before);
            if (CUICtrl* bound = i < static_cast<int>(m_MeterControls.size()) ? m_MeterControls[i] : nullptr) {
                word(bound, 23) = static_cast<UINT>(g.m_nX);
                word(bound, 24) = static_cast<UINT>(g.m_nY);
            }
        });
        m_ptAnchor = point;
    }

    // 2. Text labels (0 to 62).
    if (m_bLabelDrag) {
        auto storePlace = [&](CGUIControlGroup& g) {
            const CRect now = rectOf(g.m_pLabel, m_pOwner);
            if (g.m_nLabelIndex >= 0 && g.m_nLabelIndex < kPlaceableLabels) {
                m_pPlugIn->m_uLabelCX[g.m_nLabelIndex] = static_cast<UINT>(now.left);
                m_pPlugIn->m_uLabelCY[g.m_nLabelIndex] = static_cast<UINT>(now.top);
            }
        };
        if (m_bPlacing) {
            m_ptAnchor = point;
            CGUIControlGroup* g = firstGroup(m_TextLabels, [](CGUIControlGroup& l, int k) {
                return k < kPlaceableLabels && l.m_bRevealed;
            });
            if (g) {
                const CPoint origin = centredOrigin(x, y, rectOf(g->m_pLabel, m_pOwner).Size());
                g->moveTextLabel(origin.x, origin.y, m_pOwner, false);
                showTextLabel(g);
                storePlace(*g);
            }
            placed(0);
            return;
        }
        if (delta.cx == 0 && delta.cy == 0)
            return;
        forEachGroup(m_TextLabels, [&](CGUIControlGroup& g, int k) {
            if (k >= kPlaceableLabels || !g.m_bRevealed)
                return;
            const CRect before = rectOf(g.m_pLabel, m_pOwner);
            g.moveTextLabel(before.left + delta.cx, before.top + delta.cy, m_pOwner, false);
            invalidateArea(m_pOwner, before);
            storePlace(g);
        });
        m_ptAnchor = point;
    }

    // 3. Switch and radio banks (their anchor is a screen point).
    if (m_bBankDrag) {
        const CPoint screen = toScreen(m_pOwner, x, y);
        if (m_bPlacing) {
            m_ptAnchor = screen;
            int index = -1;
            CGUIControlGroup* g = firstGroup(m_ButtonGroups, [&](CGUIControlGroup& b, int i) {
                index = i;
                return b.m_bRevealed;
            });
            if (g) {
                setButtonBankDesignMode(g, true);
                const CPoint origin = centredOrigin(x, y, rectOf(g->m_pButtonFrame, m_pOwner).Size());
                g->moveButtonGroup(origin.x, origin.y, m_pOwner, false);
                showButtonBank(g, index);
                show(g->m_pButtonFrame, SW_SHOW);
                g->m_bVisible = true;
                if (CUICtrl* bound = index < static_cast<int>(m_ButtonBankControls.size())
                                         ? m_ButtonBankControls[index] : nullptr) {
                    word(bound, 23) = static_cast<UINT>(origin.x);
                    word(bound, 24) = static_cast<UINT>(origin.y);
                    word(bound, 22) = 1;
                }
            }
            placed(0);
            return;
        }
        const CSize step(screen.x - m_ptAnchor.x, screen.y - m_ptAnchor.y);
        if (step.cx == 0 && step.cy == 0)
            return;
        forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g, int i) {
            if (!g.m_bRevealed)
                return;
            setButtonBankDesignMode(&g, true);
            const CRect before = rectOf(g.m_pButtonFrame, m_pOwner);
            g.moveButtonGroup(before.left + step.cx, before.top + step.cy, m_pOwner, false);
            invalidateArea(m_pOwner, before);
            if (CUICtrl* bound = i < static_cast<int>(m_ButtonBankControls.size()) ? m_ButtonBankControls[i] : nullptr) {
                word(bound, 23) = static_cast<UINT>(g.m_nX);
                word(bound, 24) = static_cast<UINT>(g.m_nY);
            }
        });
        m_ptAnchor = screen;
    }

    // 4. The assignable buttons (their anchor is a screen point).
    if (m_bAssignDrag) {
        CGUIControlGroup* a = m_AssignableGroups.getAt(0);
        if (!a)
            return;
        const CPoint screen = toScreen(m_pOwner, x, y);
        if (m_bPlacing) {
            m_ptAnchor = screen;
            const CPoint origin = centredOrigin(x, y, rectOf(a->m_pAssignFrame, m_pOwner).Size());
            a->moveAssignableGroup(origin.x, origin.y, m_pOwner, false);
            showAssignButtons(a, SW_SHOW);
            a->m_bVisible = true;
            words[29] = static_cast<UINT>(a->m_nX);
            words[30] = static_cast<UINT>(a->m_nY);
            words[31] = 1;
            show(a->m_pAssignFrame, SW_SHOW);
            placed(0);
            return;
        }
        setAssignButtonsDesignMode(a, true);
        const CSize step(screen.x - m_ptAnchor.x, screen.y - m_ptAnchor.y);
        if (step.cx == 0 && step.cy == 0)
            return;
        const CRect before = rectOf(a->m_pAssignFrame, m_pOwner);
        // Once placed, the group is kept inside the template.
        a->moveAssignableGroup(before.left + step.cx, before.top + step.cy, m_pOwner, !m_bJustPlaced);
        invalidateArea(m_pOwner, before);
        words[29] = static_cast<UINT>(a->m_nX);
        words[30] = static_cast<UINT>(a->m_nY);
        m_ptAnchor = screen;
        return;
    }

    // 5. The LCD with its alpha wheel.
    if (m_bLcdDrag) {
        CGUIControlGroup* lcd = m_Lcds.getAt(0);
        CGUIControlGroup* wheel = m_AlphaWheels.getAt(0);
        if (!lcd || !lcd->m_pLCDFrameRect)
            return;
        CWnd* wheelKnob = wheel ? wheel->m_pWheelKnob : nullptr;
        if (m_bPlacing) {
            m_ptAnchor = point;
            const CPoint origin = centredOrigin(x, y, lcd->m_pLCDFrameRect->Size(), 0.25);
            words[23] = static_cast<UINT>(origin.x);
            words[24] = static_cast<UINT>(origin.y);
            words[25] = 1;
            lcd->moveLcdGroup(origin.x, origin.y, m_pOwner, false, wheelKnob);
            showLcdGroup(lcd, wheel);
            lcd->m_bVisible = true;
            placed(0);
            return;
        }
        if (delta.cx == 0 && delta.cy == 0)
            return;
        const CRect before = *lcd->m_pLCDFrameRect;
        lcd->moveLcdGroup(before.left + delta.cx, before.top + delta.cy, m_pOwner, false, wheelKnob);
        invalidateArea(m_pOwner, before);
        words[23] = static_cast<UINT>(lcd->m_nX);
        words[24] = static_cast<UINT>(lcd->m_nY);
        m_ptAnchor = point;
        return;
    }

    // 6. The vector joystick.
    if (m_bJoystickDrag) {
        CGUIControlGroup* js = m_Joysticks.getAt(0);
        if (!js)
            return;
        if (m_bPlacing) {
            m_ptAnchor = point;
            const CSize size = js->m_pJoystickRect ? js->m_pJoystickRect->Size() : rectOf(js->m_pJoystick, m_pOwner).Size();
            const CPoint origin = centredOrigin(x, y, size);
            js->moveJoystickGroup(origin.x, origin.y, m_pOwner, false);
            showJoystickGroup(js);
            words[26] = static_cast<UINT>(origin.x);
            words[27] = static_cast<UINT>(origin.y);
            js->m_bVisible = true;
            words[28] = 1;
            placed(0);
            return;
        }
        if (delta.cx == 0 && delta.cy == 0)
            return;
        const CRect before = rectOf(js->m_pJoystickFrame, m_pOwner);
        js->moveJoystickGroup(before.left + delta.cx, before.top + delta.cy, m_pOwner, false);
        invalidateArea(m_pOwner, before);
        words[26] = static_cast<UINT>(js->m_nX);
        words[27] = static_cast<UINT>(js->m_nY);
        m_ptAnchor = point;
        return;
    }

    // 7. A knob group from the palette: put it under the cursor, then let its
    // knob (or slider) take the mouse as if pressed there, which starts an
    // ordinary knob-group drag.
    if (m_bGroupDragUnderway) {
        if (!m_bPlacing)
            return;
        CGUIControlGroup* g = firstGroup(m_KnobGroups, [](CGUIControlGroup& k, int) {
            return k.m_pKnob && k.m_pKnob->m_bGroupDrag;
        });
        if (!g)
            return;
        m_ptAnchor = point;
        if (g->m_pFrameRect) {
            const CPoint origin = centredOrigin(x, y, g->m_pFrameRect->Size());
            g->moveKnobGroup(origin.x, origin.y, m_pOwner, false);
        }
        // Unbound, it stays held for design until its set-up maps a control
        // onto it.
        showKnobGroupParts(g);
        g->m_bVisible = true;
        m_bPlacing = false;
        m_bJustPlaced = true;
        CWnd* grip = g->m_bShowSlider && windowExists(g->m_pSlider) ? static_cast<CWnd*>(g->m_pSlider)
                                                                     : static_cast<CWnd*>(g->m_pKnob);
        if (windowExists(grip)) {
            CRect client;
            grip->GetClientRect(&client);
            const CPoint centre = client.CenterPoint();
            grip->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        }
        postPlacementDone(g->m_bShowSlider ? 1 : 0);
        return;
    }

    // 8. No drag: moves over a joystick go on to it (its window lets the
    // mouse through to the template).
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) {
        CPoint offset;
        if (hitTestJoystick(&g, x, y, &offset))
            g.m_pJoystick->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(offset.x, offset.y));
        else if (m_pJoystickParts && g.m_pJoystick)
            m_pJoystickParts->endPuckDrag(g.m_pJoystick);
    });
}

void CGUICentralServices::onLButtonUp(UINT nFlags, int x, int y)
{
    if (m_bLabelDrag) {
        m_bLabelDrag = m_bJustPlaced = false;
        forEachGroup(m_TextLabels, [](CGUIControlGroup& g, int) { g.m_bRevealed = false; });
    }
    if (m_bMeterDrag) {
        m_bMeterDrag = m_bJustPlaced = false;
        forEachGroup(m_Meters, [](CGUIControlGroup& g, int) {
            if (g.m_bRevealed)
                show(g.m_pMeterFrame, SW_HIDE);
            g.m_bRevealed = false;
        });
    }
    if (m_bAssignDrag) {
        m_bAssignDrag = m_bJustPlaced = false;
        if (CGUIControlGroup* a = m_AssignableGroups.getAt(0))
            show(a->m_pAssignFrame, SW_HIDE);
    }
    if (m_bBankDrag) {
        m_bBankDrag = m_bJustPlaced = false;
        forEachGroup(m_ButtonGroups, [](CGUIControlGroup& g, int) {
            if (!g.m_bRevealed)
                return;
            g.m_bRevealed = g.m_bRevealedForDrop = false;
            show(g.m_pButtonFrame, SW_HIDE);
        });
    }
    if (m_bLcdDrag) {
        m_bLcdDrag = m_bJustPlaced = false;
        if (CGUIControlGroup* lcd = m_Lcds.getAt(0))
            show(lcd->m_pLCDFrame, SW_HIDE);
    }
    if (m_bJoystickDrag) {
        m_bJoystickDrag = m_bJustPlaced = false;
        if (CGUIControlGroup* js = m_Joysticks.getAt(0))
            show(js->m_pJoystickFrame, SW_HIDE);
    }
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) {
        CPoint offset;
        if (hitTestJoystick(&g, x, y, &offset))
            g.m_pJoystick->SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(offset.x, offset.y));
    });
}

CGUICentralServices::DesignHit CGUICentralServices::onRButtonUp(UINT, int x, int y, int* pIndex)
{
    int index = -1;
    DesignHit hit = DesignHit::None;
    if (m_bDesignMode) {
        if (hitTestLcd(x, y, nullptr, &index))
            hit = DesignHit::Lcd;
        else if (hitTestTextLabel(x, y, &index))
            hit = DesignHit::TextLabel;
        else if (hitTestJoystick(m_Joysticks.getAt(0), x, y, nullptr))
            hit = DesignHit::Joystick, index = 0;
        else if (hitTestMeter(x, y, &index))
            hit = DesignHit::Meter;
    }
    if (pIndex)
        *pIndex = hit == DesignHit::None ? -1 : index;
    openDesignSetup(hit, index);
    return hit;
}

// ---------------------------------------------------------------------------
// Palette placements

bool CGUICentralServices::beginKnobPlacement(bool bSlider)
{
    if (!hasUnmappedKnobControls())
        return false;
    // A free slot; a group placed before and still waiting for its control
    // keeps its place.
    CGUIControlGroup* g = firstGroup(m_KnobGroups, [&](CGUIControlGroup& k, int) {
        const int slot = k.m_pKnob ? k.m_pKnob->m_nControlIndex : -1;
        return k.m_pKnob && !k.m_bRevealedForDrop && slot >= 0 &&
               (slot >= static_cast<int>(m_KnobSlots.size()) || !m_KnobSlots[slot]);
    });
    if (!g)
        return false;
    g->m_bRevealedForDrop = true;
    g->m_bRevealed = true;
    if (g->m_pSlider) {
        g->m_bShowSlider = bSlider;
        g->m_pSlider->m_bLocked = true;
    } else {
        g->m_bShowSlider = false;
    }
    m_bGroupDragUnderway = true;
    m_bPlacing = true;
    g->m_pKnob->m_bGroupDrag = true;
    fillKnobBanks(false, false);
    hideKnobGroupParts(g);
    m_ptAnchor = CPoint(0, 0);
    return true;
}

bool CGUICentralServices::endKnobPlacement()
{
    // The group of this placement (a group placed before is no longer
    // revealed and stays).
    if (CGUIControlGroup* g = firstGroup(m_KnobGroups,
                                         [](CGUIControlGroup& k, int) { return k.m_bRevealedForDrop && k.m_bRevealed; })) {
        g->m_bRevealedForDrop = false;
        g->m_bRevealed = false;
        if (g->m_pKnob)
            g->m_pKnob->m_bGroupDrag = false;
        // Never placed: it takes no room on the template.
        hideKnobGroupParts(g);
        g->m_bVisible = false;
    }
    m_bGroupDragUnderway = false;
    m_bPlacing = false;
    return true;
}

bool CGUICentralServices::beginLcdPlacement()
{
    CGUIControlGroup* lcd = m_Lcds.getAt(0);
    CGUIControlGroup* wheel = m_AlphaWheels.getAt(0);
    if (!lcd || lcd->m_bVisible || !wheel)
        return false;
    lcd->m_bRevealedForDrop = wheel->m_bRevealedForDrop = true;
    m_bLcdDrag = true;
    m_bPlacing = true;
    fillKnobBanks(false, false);
    hideLcdGroup(lcd, wheel);
    if (lcd->m_pLCDFrameRect)
        invalidateArea(m_pOwner, *lcd->m_pLCDFrameRect);
    return true;
}

bool CGUICentralServices::endLcdPlacement()
{
    CGUIControlGroup* lcd = m_Lcds.getAt(0);
    CGUIControlGroup* wheel = m_AlphaWheels.getAt(0);
    if (!lcd || !wheel)
        return false;
    lcd->m_bRevealedForDrop = wheel->m_bRevealedForDrop = false;
    m_bLcdDrag = false;
    m_bPlacing = false;
    return true;
}

bool CGUICentralServices::beginAssignablePlacement()
{
    CGUIControlGroup* a = m_AssignableGroups.getAt(0);
    if (!a || a->m_bVisible)
        return false;
    a->m_bRevealedForDrop = true;
    setAssignButtonsDesignMode(a, true);
    m_bAssignDrag = true;
    m_bPlacing = true;
    showAssignButtons(a, SW_HIDE);
    show(a->m_pAssignFrame, SW_HIDE);
    return true;
}

bool CGUICentralServices::endAssignablePlacement()
{
    CGUIControlGroup* a = m_AssignableGroups.getAt(0);
    if (!a)
        return false;
    a->m_bRevealedForDrop = false;
    m_bAssignDrag = false;
    m_bPlacing = false;
    show(a->m_pAssignFrame, SW_HIDE);
    return true;
}

namespace {

// The first bank of a kind (switch or radio) with a control that is not on
// the template yet.
template <typename Bound>
CGUIControlGroup* firstUnplacedBank(const CGUIGroupList& banks, bool bSwitch, Bound bound)
{
    return firstGroup(banks, [&](CGUIControlGroup& g, int i) {
        return g.m_bSwitch == bSwitch && bound(i) && !g.m_bVisible;
    });
}

}  // namespace

bool CGUICentralServices::beginBankPlacement(bool bSwitch)
{
    auto bound = [&](int i) { return i < static_cast<int>(m_ButtonBankControls.size()) && m_ButtonBankControls[i]; };
    CGUIControlGroup* g = firstUnplacedBank(m_ButtonGroups, bSwitch, bound);
    if (!g)
        return false;
    m_bBankDrag = true;
    m_bPlacing = true;
    setButtonBankDesignMode(g, true);
    g->m_bRevealed = true;
    g->m_bVisible = true;
    return true;
}

bool CGUICentralServices::beginSwitchPlacement()
{
    return beginBankPlacement(true);
}

bool CGUICentralServices::beginRadioBankPlacement()
{
    return beginBankPlacement(false);
}

namespace {

// Given up over the palette: the bank being placed goes out of sight again.
template <typename Hide>
void hideRevealedBanks(const CGUIGroupList& banks, bool bSwitch, const std::vector<CUICtrl*>& controls, Hide hide)
{
    forEachGroup(banks, [&](CGUIControlGroup& g, int i) {
        const bool bound = i < static_cast<int>(controls.size()) && controls[i];
        if (g.m_bSwitch != bSwitch || !bound || !g.m_bRevealed)
            return;
        hide(&g);
        show(g.m_pButtonFrame, SW_HIDE);
        g.m_bRevealed = false;
        g.m_bVisible = false;
    });
}

}  // namespace

bool CGUICentralServices::endBankPlacement(bool bSwitch)
{
    hideRevealedBanks(m_ButtonGroups, bSwitch, m_ButtonBankControls, [&](CGUIControlGroup* g) { hideButtonBank(g); });
    m_bBankDrag = false;
    m_bPlacing = false;
    return true;
}

bool CGUICentralServices::endSwitchPlacement()
{
    return endBankPlacement(true);
}

bool CGUICentralServices::endRadioBankPlacement()
{
    return endBankPlacement(false);
}

bool CGUICentralServices::beginMeterPlacement()
{
    CGUIControlGroup* g = firstGroup(m_Meters, [&](CGUIControlGroup& m, int i) {
        return i < static_cast<int>(m_MeterControls.size()) && m_MeterControls[i] && !m.m_bVisible;
    });
    if (!g)
        return false;
    m_bMeterDrag = true;
    m_bPlacing = true;
    g->m_bRevealed = true;
    return true;
}

bool CGUICentralServices::endMeterPlacement()
{
    m_bMeterDrag = false;
    m_bPlacing = false;
    forEachGroup(m_Meters, [](CGUIControlGroup& g, int) { g.m_bRevealed = false; });
    return true;
}

bool CGUICentralServices::beginTextLabelPlacement()
{
    CGUIControlGroup* g = firstGroup(m_TextLabels, [](CGUIControlGroup& l, int k) {
        if (k >= kPlaceableLabels || l.m_bVisible || !windowExists(l.m_pLabel))
            return false;
        CString text;
        l.m_pLabel->GetWindowText(text);
        return text.IsEmpty();
    });
    if (!g)
        return false;
    m_bLabelDrag = true;
    m_bPlacing = true;
    g->m_pLabel->SetWindowText("Text Label!");
    int w = 0;
    int h = 0;
    g->m_pLabel->getTextExtent(&w, &h);
    const CRect rc = rectOf(g->m_pLabel, m_pOwner);
    g->m_pLabel->SetWindowPos(nullptr, rc.left, rc.top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    g->m_bRevealed = true;
    return true;
}

bool CGUICentralServices::endTextLabelPlacement()
{
    m_bLabelDrag = false;
    m_bPlacing = false;
    forEachGroup(m_TextLabels, [](CGUIControlGroup& g, int k) {
        if (k >= kPlaceableLabels)
            return;
        // A label given up before it reached the template is free again.
        if (g.m_bRevealed && !g.m_bVisible && windowExists(g.m_pLabel))
            g.m_pLabel->SetWindowText("");
        g.m_bRevealed = false;
    });
    return true;
}

bool CGUICentralServices::beginJoystickPlacement()
{
    CGUIControlGroup* js = m_Joysticks.getAt(0);
    if (!js || js->m_bVisible)
        return false;
    js->m_bRevealedForDrop = true;
    m_bJoystickDrag = true;
    m_bPlacing = true;
    show(js->m_pJoystickFrame, SW_HIDE);
    return true;
}

bool CGUICentralServices::endJoystickPlacement()
{
    CGUIControlGroup* js = m_Joysticks.getAt(0);
    if (!js)
        return false;
    js->m_bRevealedForDrop = false;
    m_bJoystickDrag = false;
    m_bPlacing = false;
    show(js->m_pJoystickFrame, SW_HIDE);
    return true;
}

// ---------------------------------------------------------------------------
// The GUI's font name and Clear All

void CGUICentralServices::setGUIFontName(const CString& sName)
{
    if (m_pPlugIn)
        storeLabelRecord(m_pPlugIn, 63, sName.GetString());
}

void CGUICentralServices::clearAllControls()
{
    if (!m_bDesignMode || !m_pPlugIn)
        return;
    UINT* words = m_pPlugIn->m_uControlTheme;
    for (int i = 0; CUICtrl* c = m_pPlugIn->m_UIControlList.getAt(i); ++i) {
        if (c->uControlType != FILTER_CONTROL_CONTINUOUSLY_VARIABLE &&
            c->uControlType != FILTER_CONTROL_RADIO_SWITCH_VARIABLE && c->uControlType != FILTER_CONTROL_LED_METER)
            continue;
        c->nGUIRow = -1;
        c->nGUIColumn = -1;
        for (int n : {22, 23, 24, 29, 30, 31})
            word(c, n) = 0;
    }
    for (int n : {26, 27, 28, 21})
        words[n] = 0;
    forEachGroup(m_AssignableGroups, [&](CGUIControlGroup& a, int) {
        a.m_bRevealedForDrop = false;
        a.m_bVisible = false;
        showAssignButtons(&a, SW_HIDE);
    });
    words[29] = words[30] = words[31] = 0;
    forEachGroup(m_Meters, [&](CGUIControlGroup& g, int) { hideMeterGroup(&g); });
    forEachGroup(m_ButtonGroups, [&](CGUIControlGroup& g, int) { hideButtonBank(&g); });
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) { hideJoystickGroup(&g); });
    forEachGroup(m_TextLabels, [&](CGUIControlGroup& g, int k) {
        if (k >= kPlaceableLabels)
            return;
        g.m_bVisible = false;
        g.m_nFontHeight = 15;
        g.m_nFontWeight = 400;
        if (windowExists(g.m_pLabel)) {
            g.m_pLabel->SetWindowText("");
            g.m_pLabel->setFontHeight(15).setFontWeight(400);
            g.m_pLabel->ShowWindow(SW_HIDE);
        }
        storeLabelRecord(m_pPlugIn, k, nullptr);
        m_pPlugIn->m_uLabelCX[k] = 0;
        m_pPlugIn->m_uLabelCY[k] = 0;
    });
    CGUIControlGroup* wheel = m_AlphaWheels.getAt(0);
    forEachGroup(m_Lcds, [&](CGUIControlGroup& lcd, int) {
        lcd.m_bRevealedForDrop = false;
        lcd.m_bVisible = false;
        if (wheel) {
            wheel->m_bRevealedForDrop = false;
            wheel->m_bVisible = false;
        }
        hideLcdGroup(&lcd, wheel);
    });
    words[23] = words[24] = words[25] = 0;
    buildControlTables();
    fillKnobBanks(false, true);
    fillButtonBanks(false);
    if (windowExists(m_pOwner))
        m_pOwner->Invalidate(TRUE);
}
