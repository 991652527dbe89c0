// The vector joystick panel of the template: the joystick, its four axis
// drop buttons and captions, the mix text and the "JS Program" button, and
// the exchange of the mix with the program dialog and with MIDI.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "prototype/joystick/vector_joystick.h"
#include "templategui/group_windows.h"
#include "templategui/joystick_parts.h"

#include <algorithm>
#include <climits>

namespace {

using velkari::templategui::windowExists;
using velkari::templategui::windowRectIn;

constexpr UINT kJoystickWindowId = 1001;
constexpr int kFirstAxisDropId = 2074;
constexpr UINT kFirstAxisControlId = 60;
const char* const kAxisCaptions[4] = {"A Controls", "B Controls", "C Controls", "D Controls"};

using velkari::templategui::forEachGroup;

CVectorJoystick* joystickOf(const CGUIControlGroup& g) { return dynamic_cast<CVectorJoystick*>(g.m_pJoystick); }

void rewriteMixText(CGUIControlGroup& g)
{
    const CVectorJoystick* js = joystickOf(g);
    if (js && windowExists(g.m_pMixBlurb))
        g.m_pMixBlurb->SetWindowText(js->mixText());
}

void show(CWnd* pWnd, int nCmd)
{
    if (windowExists(pWnd))
        pWnd->ShowWindow(nCmd);
}

}  // namespace

int CGUICentralServices::clampListSelection(long long nValue, int nCount)
{
    if (nCount <= 0 || nValue < 0)
        return 0;
    return nValue >= nCount ? nCount - 1 : static_cast<int>(nValue);
}

void CGUICentralServices::buildJoystickPanel(CWnd* pOwner)
{
    if (!m_pPlugIn || !windowExists(pOwner))
        return;
    const UINT* words = m_pPlugIn->m_uControlTheme;
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) {
        CWnd* place = pOwner->GetDlgItem(g.m_nJoystickID);
        if (!place || !g.m_pJoystick)
            return;
        const CRect placeRect = windowRectIn(place, pOwner);
        const CRect square(placeRect.left, placeRect.top, placeRect.left + placeRect.Height(), placeRect.bottom);
        CVectorJoystick* js = joystickOf(g);
        if (!windowExists(g.m_pJoystick)) {
            g.m_pJoystick->CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, square, pOwner, kJoystickWindowId);
            if (windowExists(g.m_pJoystick))
                g.m_pJoystick->ShowWindow(SW_HIDE);
        }
        if (!windowExists(g.m_pJoystick))
            return;
        if (!g.m_pJoystickRect)
            g.m_pJoystickRect = new CRect;
        *g.m_pJoystickRect = square;
        g.m_pJoystick->SetWindowPos(nullptr, square.left, square.top, square.Width(), square.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        if (js)
            js->recalcCenter();

        for (int k = 0; k < 4; ++k)
            g.m_nAxisDropID[k] = kFirstAxisDropId + k;
        for (CTransparentStatic* label : {g.m_pCornerLabel[0], g.m_pCornerLabel[1], g.m_pCornerLabel[2],
                                          g.m_pCornerLabel[3], g.m_pAxisLabel[0], g.m_pAxisLabel[1],
                                          g.m_pAxisLabel[2], g.m_pAxisLabel[3]}) {
            if (!label)
                continue;
            label->setTextColor(words[38]);
            show(label, SW_HIDE);
            label->setFontHeight(g.m_nFontHeight);
        }
        for (int k = 0; k < 4; ++k) {
            CDropButton* drop = g.m_pAxisDrop[k];
            if (!drop)
                continue;
            CRect rc;
            if (CWnd* marker = pOwner->GetDlgItem(g.m_nAxisPlaceID[k]))
                rc = windowRectIn(marker, pOwner);
            if (!windowExists(drop))
                drop->create(kAxisCaptions[k], rc, pOwner, static_cast<UINT>(g.m_nAxisDropID[k]), m_crChooserButton,
                             m_crChooserButtonHot, m_crChooserListText, RGB(255, 255, 255), nullptr, RGB(255, 255, 255));
            if (!windowExists(drop))
                continue;
            drop->setCaptionFollowsSelection(true);
            CDropList* list = drop->getDropList();
            if (list) {
                list->setSelectionColor(m_crChooserButtonHot);
                list->setBackColor(m_crChooserListBack);
            }
            const CUICtrl* axis = findProjectControlById(kFirstAxisControlId + static_cast<UINT>(k));
            if (axis && list) {
                list->removeAllItems();
                const CString items = axis->cEnumeratedList ? axis->cEnumeratedList : "";
                int count = 0;
                for (int n = 1;; ++n) {
                    CString item = getListItem(items, n);
                    if (item.IsEmpty())
                        break;
                    item.Replace("_", " ");
                    list->addItem(item, m_crChooserListText, RGB(255, 255, 255));
                    ++count;
                }
                const long long value = axis->m_pUserCookedUINTData ? *axis->m_pUserCookedUINTData : 0;
                const int selected = clampListSelection(value, count);
                if (count > 0) {
                    list->SetCurSel(selected);
                    list->setCurrentIndex(selected);
                    CString text;
                    list->GetText(selected, text);
                    drop->SetWindowText(text);
                }
            }
            drop->ShowWindow(SW_HIDE);
            drop->Invalidate(TRUE);
        }
        rewriteMixText(g);
        show(g.m_pMixBlurb, SW_HIDE);
        if (js) {
            js->m_crBackground = words[35];
            js->m_crPuck = words[36];
            js->m_crLines = words[37];
            js->Invalidate(FALSE);
        }
        if (g.m_pMixBlurb) {
            g.m_pMixBlurb->setTextColor(words[38]);
            rewriteMixText(g);
            g.m_pMixBlurb->setFontHeight(g.m_nFontHeight);
            show(g.m_pMixBlurb, SW_HIDE);
        }
        show(g.m_pProgramButton, SW_HIDE);
        g.m_bVisible = false;
        if (words[28] == 1) {
            g.m_bVisible = true;
            show(g.m_pJoystick, SW_SHOW);
            for (int k = 0; k < 4; ++k) {
                show(g.m_pCornerLabel[k], SW_SHOW);
                show(g.m_pAxisLabel[k], SW_SHOW);
                show(g.m_pAxisDrop[k], SW_SHOW);
            }
            show(g.m_pMixBlurb, SW_SHOW);
            show(g.m_pProgramButton, SW_SHOW);
            g.moveJoystickGroup(static_cast<int>(words[26]), static_cast<int>(words[27]), pOwner, true);
        }
    });
}

void CGUICentralServices::onSkinButtonClicked(CWnd* pButton)
{
    if (!pButton)
        return;
    int index = -1;
    CGUIControlGroup* found = nullptr;
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int i) {
        if (!found && g.m_pProgramButton == pButton) {
            found = &g;
            index = i;
        }
    });
    if (!found)
        return;
    if (m_pJoystickParts && m_pJoystickParts->isProgramDialogVisible()) {
        // The button stays pressed while the dialog is open.
        found->m_pProgramButton->m_bToggleOn = true;
        found->m_pProgramButton->Invalidate(FALSE);
        return;
    }
    openJoystickProgram(index);
}

void CGUICentralServices::openJoystickProgram(int nGroup)
{
    if (m_pJoystickParts && m_Joysticks.getAt(nGroup))
        m_pJoystickParts->openProgramDialog(this, nGroup);
}

bool CGUICentralServices::onJoystickAxisChoice(int nDropID, int nIndex)
{
    if (m_bDesignMode || !m_pPlugIn)
        return false;
    const int axis = nDropID - kFirstAxisDropId;
    if (axis < 0 || axis > 3)
        return false;
    CUICtrl* ctrl = findProjectControlById(kFirstAxisControlId + static_cast<UINT>(axis));
    if (!ctrl || !ctrl->m_pUserCookedUINTData || nIndex < 0)
        return false;
    *ctrl->m_pUserCookedUINTData = static_cast<UINT>(nIndex);
    plugInCalls().call("userInterfaceChange", [&] { m_pPlugIn->userInterfaceChange(static_cast<int>(ctrl->uControlId)); });
    return true;
}

void CGUICentralServices::setJoystickMix(int nGroup, float fA, float fB, float fC, float fD, float fX, float fY)
{
    CGUIControlGroup* g = m_Joysticks.getAt(nGroup);
    CVectorJoystick* js = g ? joystickOf(*g) : nullptr;
    if (!js)
        return;
    js->m_fAMix = fA;
    js->m_fBMix = fB;
    js->m_fCMix = fC;
    js->m_fDMix = fD;
    js->m_fJoystickX = fX;
    js->m_fJoystickY = fY;
}

void CGUICentralServices::refreshJoystickMixText(int nGroup)
{
    CGUIControlGroup* g = m_Joysticks.getAt(nGroup);
    CVectorJoystick* js = g ? joystickOf(*g) : nullptr;
    if (!js)
        return;
    if (windowExists(js))
        js->setPuckFromMix();
    rewriteMixText(*g);
}

void CGUICentralServices::onJoystickProgramClosed(int nGroup)
{
    CGUIControlGroup* g = m_Joysticks.getAt(nGroup);
    CxSkinButton* b = g ? g->m_pProgramButton : nullptr;
    if (!b)
        return;
    // The latch, and a check a caller gave the button, both go out.
    const bool checked = windowExists(b) && b->SendMessage(BM_GETCHECK) == BST_CHECKED;
    if (!b->m_bToggleOn && !checked)
        return;
    b->m_bToggleOn = false;
    if (windowExists(b)) {
        b->SendMessage(BM_SETCHECK, BST_UNCHECKED, 0);
        b->Invalidate(FALSE);
    }
}

void CGUICentralServices::setJoystickMidiX(int nValue)
{
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) {
        CVectorJoystick* js = joystickOf(g);
        if (js && windowExists(js)) {
            js->setMIDIX(std::clamp(nValue, 0, 127));
            rewriteMixText(g);
        }
    });
}

void CGUICentralServices::setJoystickMidiY(int nValue)
{
    forEachGroup(m_Joysticks, [&](CGUIControlGroup& g, int) {
        CVectorJoystick* js = joystickOf(g);
        if (js && windowExists(js)) {
            js->setMIDIY(std::clamp(nValue, 0, 127));
            rewriteMixText(g);
        }
    });
}

int CGUICentralServices::getJoystickMix(float* pA, float* pB, float* pC, float* pD, float* pX, float* pY) const
{
    const CGUIControlGroup* g = m_Joysticks.getAt(0);
    const CVectorJoystick* js = g ? joystickOf(*g) : nullptr;
    if (!js)
        return 0;
    const float values[6] = {js->m_fAMix, js->m_fBMix, js->m_fCMix, js->m_fDMix, js->m_fJoystickX, js->m_fJoystickY};
    float* out[6] = {pA, pB, pC, pD, pX, pY};
    for (int i = 0; i < 6; ++i)
        if (out[i])
            *out[i] = values[i];
    return 1;
}
