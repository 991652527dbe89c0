// The set-ups of knob groups, the alpha wheel knob, the LCD knob, button
// banks and the assignable buttons: what each dialog is offered, the
// permanent-over-menu question, and what a confirmed set-up writes into the
// project's control records and GUI words before the template is bound and
// laid out again.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"
#include "audio/plugin/pluginconstants.h"
#include "platform/prompt.h"
#include "templategui/group_windows.h"
#include "templategui/gui_theme.h"
#include "templategui/menu_records.h"
#include "templategui/setup_assignable_button_dlg.h"
#include "templategui/setup_gui_button_group_dlg.h"
#include "templategui/setup_gui_knob_group_dlg.h"
#include "templategui/slot_mapping.h"

namespace tg = velkari::templategui;

namespace {

using tg::windowExists;

constexpr const char* kNoKnobControls = "No more knob controls exist to be mapped!";
constexpr const char* kNoButtonControls = "No more button controls exist to be mapped!";
constexpr const char* kPermanentOverMenu =
    "You are placing a permanent, not menu-linked control on top of existing menu-linked controls. This will "
    "remove them from the GUI. Are you sure you want to continue?";
constexpr const char* kDefaultFontName = "Microsoft Sans Serif";
// The template has one LCD; its menu record sits in slot 0.
constexpr int kMenuLcd = 1;
constexpr int kMenuSlot = 0;
// The alpha wheel's knob shows the large knob bitmaps, the LCD's value knob
// the medium ones.
constexpr int kAlphaWheelSizeClass = 0;
constexpr int kLcdKnobSizeClass = 1;

void invalidate(CWnd* pWnd)
{
    if (windowExists(pWnd))
        pWnd->Invalidate(TRUE);
}

// A choice list as the set-up dialogs take it.
CSetupControlChoices dialogChoices(const tg::ControlChoices& choices)
{
    CSetupControlChoices out;
    for (const tg::ControlChoice& c : choices)
        out.push_back({c.name, static_cast<int>(c.id)});
    return out;
}

// A knob group's look into the dialog, and back after OK.
void presetKnobDialog(CSetupGUIKnobGroupDlg& dlg, const tg::KnobGroupLook& look)
{
    dlg.m_nBackIndex = look.backIndex;
    dlg.m_nFaceIndex = look.faceIndex;
    dlg.m_nDotIndex = look.dotIndex;
    dlg.m_bHideEditBox = look.hideEdit;
    dlg.m_crLabelColour = look.labelColour;
    dlg.m_crEditTextColour = look.editTextColour;
    dlg.m_crEditBoxColour = look.editBackColour;
    dlg.m_crReadOnlyEditBoxColour = look.editReadOnlyColour;
    dlg.m_nFontSize = look.fontSize;
    dlg.m_crGrooveColour = look.grooveColour;
    dlg.m_crGrooveOutlineColour = look.grooveOutlineColour;
    dlg.m_crActiveHandleColour = look.handleActiveColour;
    dlg.m_crInactiveHandleColour = look.handleInactiveColour;
    dlg.m_crActiveHandleOutlineColour = look.handleOutlineActiveColour;
    dlg.m_crInactiveHandleOutlineColour = look.handleOutlineInactiveColour;
    dlg.m_bTransparentGroove = look.grooveType == tg::kGrooveTransparent;
    dlg.m_bSlottedGroove = look.grooveType == tg::kGrooveSlotted;
    dlg.m_bFilledGroove = look.grooveType == tg::kGrooveFilled;
    dlg.m_bPaintGrooveOutline = look.paintGrooveOutline;
    dlg.m_bPaintHandleOutline = look.paintHandleOutline;
    dlg.m_nSliderSize = look.sliderSize;
}

tg::KnobGroupLook knobLookOfDialog(const CSetupGUIKnobGroupDlg& dlg)
{
    tg::KnobGroupLook look;
    look.dotRadius = dlg.m_nDotRadius;
    look.backIndex = dlg.m_nBackIndex;
    look.faceIndex = dlg.m_nFaceIndex;
    look.dotIndex = dlg.m_nDotIndex;
    look.hideEdit = dlg.m_bHideEditBox;
    look.labelColour = dlg.m_crLabelColour;
    look.editTextColour = dlg.m_crEditTextColour;
    look.editBackColour = dlg.m_crEditBoxColour;
    look.editReadOnlyColour = dlg.m_crReadOnlyEditBoxColour;
    look.fontSize = dlg.m_nFontSize;
    look.grooveType = dlg.grooveType();
    look.paintGrooveOutline = dlg.m_bPaintGrooveOutline;
    look.paintHandleOutline = dlg.m_bPaintHandleOutline;
    look.grooveColour = dlg.m_crGrooveColour;
    look.grooveOutlineColour = dlg.m_crGrooveOutlineColour;
    look.handleInactiveColour = dlg.m_crInactiveHandleColour;
    look.handleActiveColour = dlg.m_crActiveHandleColour;
    look.handleOutlineInactiveColour = dlg.m_crInactiveHandleOutlineColour;
    look.handleOutlineActiveColour = dlg.m_crActiveHandleOutlineColour;
    look.sliderSize = dlg.m_nSliderSize;
    return look;
}

// The control a chosen id selects: a control record, never a menu record.
CUICtrl* controlById(CPlugIn* pPlugIn, UINT uId)
{
    const CUIControlList& list = pPlugIn->m_UIControlList;
    for (CUICtrl* p = list.first(); p; p = list.next(p))
        if (p->uControlId == uId && !tg::isMenuRecord(*p))
            return p;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Knob groups

void CGUICentralServices::setupKnobGroup(int nRow, int nColumn, CUICtrl* pCurrent, CGUIControlGroup* pGroup)
{
    CGUIControlGroup* g = pGroup ? pGroup : m_KnobGroups.getAt(0);
    if (!m_bDesignMode || !m_pPlugIn || !g)
        return;
    CUIControlList& list = m_pPlugIn->m_UIControlList;
    CSetupGUIKnobGroupDlg dlg(m_pOwner);

    // The menu item the alpha wheel shows offers the controls linked to it.
    CUICtrl* menu = findMenuControl(kMenuLcd, kMenuSlot);
    bool menuOffers = false;
    if (menu) {
        renumberMenuMembers(menu, kMenuLcd, kMenuSlot);
        const int item = getCurrentKnobPage(menu);
        const CString name = getListItem(menu->cEnumeratedList ? menu->cEnumeratedList : "", item);
        if (!name.IsEmpty()) {
            const tg::ControlChoices linked = tg::knobControlChoices(list, kMenuLcd, kMenuSlot, item, pCurrent, false);
            menuOffers = tg::offersControls(linked);
            dlg.m_MenuLinkedControls = dialogChoices(linked);
        }
    }
    // Permanent controls; without a menu, every control left to map.
    const tg::ControlChoices permanent = tg::knobControlChoices(list, 0, 0, 0, pCurrent, menu == nullptr);
    if (!menuOffers && !tg::offersControls(permanent)) {
        AfxMessageBox(kNoKnobControls, MB_OK);
        return;
    }
    dlg.m_PermanentControls = dialogChoices(permanent);
    dlg.m_bMenuLinked = menuOffers;

    // A current control that no set-up gave a look shows the template's,
    // and the dialog starts from it.
    tg::KnobGroupLook look;
    if (pCurrent && tg::hasKnobGroupLook(*pCurrent)) {
        look = tg::knobLookOf(*pCurrent, m_pPlugIn->m_uControlTheme[38]);
    } else {
        CGUIThemeList themes;
        look = tg::defaultKnobLook(m_crText, m_crEditText, m_crEditBack, m_crEditReadOnlyBack, themes.getTheme(0));
    }
    dlg.m_sFontName = pCurrent ? getGUIFontName() : CString(kDefaultFontName);
    if (pCurrent)
        dlg.m_sControlName = pCurrent->cControlName ? pCurrent->cControlName : "";
    presetKnobDialog(dlg, look);
    dlg.m_nThemeIndex = 0;
    dlg.m_nKnobSize = g->m_nKnobSize;
    dlg.m_bSliderGroup = g->m_bShowSlider;
    if (dlg.DoModal() != IDOK)
        return;

    g->m_bRevealedForDrop = false;
    look = knobLookOfDialog(dlg);
    const bool none = dlg.m_sControlName == tg::kNoControl;
    CUICtrl* chosen = none ? nullptr : controlById(m_pPlugIn, static_cast<UINT>(dlg.m_nControlId));
    if (none && !pCurrent) {
        // Nothing was on the slot and nothing is: the group goes.
        g->m_bHideEdit = false;
        hideKnobGroupParts(g);
        g->m_bVisible = false;
        return;
    }
    if (chosen) {
        // A permanent control over menu-linked ones: asked before anything
        // moves, so that No leaves the slot as it was.
        if (!menuOffers && isMenuLinkedAt(kMenuLcd, nRow, nColumn)) {
            if (menu && AfxMessageBox(kPermanentOverMenu, MB_YESNO) != IDYES)
                return;
            tg::takeMenuLinkedOffSlot(list, kMenuLcd, nRow, nColumn);
        }
        if (pCurrent && pCurrent != chosen)
            tg::leaveKnobSlot(*pCurrent);
        if (!menuOffers)
            tg::makePermanent(*chosen);
        tg::placeOnKnobSlot(*chosen, look, nRow, nColumn, g->m_bShowSlider, g->m_nX, g->m_nY);
    } else if (pCurrent) {
        tg::leaveKnobSlot(*pCurrent);
        g->m_bHideEdit = false;
        if (!none)
            hideKnobGroupParts(g);
    }
    tg::applyKnobLookToAll(list, look, dlg.m_bSetAllKnobsToMatch, dlg.m_bSetAllColoursToMatch,
                           dlg.m_bSetAllFontSizesToMatch);
    buildControlTables();
    fillKnobBanks(false, true);
    invalidate(m_pOwner);
}

namespace {

// The alpha wheel knob and the LCD knob: one knob of their own, its look in
// four GUI words after a word the set-up clears.
struct FixedKnob {
    const char* name;
    int firstWord;  // dot radius; back, face and dot follow
    int sizeClass;
};
constexpr FixedKnob kAlphaWheelKnob = {"AW Knob", 14, kAlphaWheelSizeClass};
constexpr FixedKnob kLcdKnob = {"LCD Knob", 19, kLcdKnobSizeClass};

}  // namespace

void CGUICentralServices::setupAlphaWheelKnob() { setupFixedKnob(kAlphaWheelKnob.name, kAlphaWheelKnob.firstWord, kAlphaWheelKnob.sizeClass); }

void CGUICentralServices::setupLcdKnob() { setupFixedKnob(kLcdKnob.name, kLcdKnob.firstWord, kLcdKnob.sizeClass); }

void CGUICentralServices::setupFixedKnob(const char* pszName, int nFirstWord, int nSizeClass)
{
    if (!m_bDesignMode || !m_pPlugIn)
        return;
    UINT* words = m_pPlugIn->m_uControlTheme;
    CSetupGUIKnobGroupDlg dlg(m_pOwner);
    dlg.m_bFixedKnob = true;
    dlg.m_nThemeIndex = 0;
    dlg.m_nKnobSize = nSizeClass;
    dlg.m_PermanentControls = {{pszName, 0}};
    dlg.m_sControlName = pszName;
    dlg.m_nBackIndex = static_cast<int>(words[nFirstWord + 1]);
    dlg.m_nFaceIndex = static_cast<int>(words[nFirstWord + 2]);
    dlg.m_nDotIndex = static_cast<int>(words[nFirstWord + 3]);
    if (dlg.DoModal() != IDOK)
        return;
    words[nFirstWord - 1] = 0;
    words[nFirstWord] = static_cast<UINT>(dlg.m_nDotRadius);
    words[nFirstWord + 1] = static_cast<UINT>(dlg.m_nBackIndex);
    words[nFirstWord + 2] = static_cast<UINT>(dlg.m_nFaceIndex);
    words[nFirstWord + 3] = static_cast<UINT>(dlg.m_nDotIndex);
    buildControlTables();
    fillKnobBanks(false, false);
    invalidate(m_pOwner);
}

// ---------------------------------------------------------------------------
// Button banks and assignable buttons

void CGUICentralServices::setupButtonBank(int nBank, CUICtrl* pBound)
{
    CGUIControlGroup* bank = m_ButtonGroups.getAt(nBank);
    if (!m_bDesignMode || !m_pPlugIn || !bank)
        return;
    CUIControlList& list = m_pPlugIn->m_UIControlList;
    const tg::ControlChoices choices = tg::buttonControlChoices(list, pBound);
    if (!tg::offersControls(choices)) {
        AfxMessageBox(kNoButtonControls, MB_OK);
        return;
    }
    CSetupGUIButtonGroupDlg dlg(m_pOwner);
    dlg.m_Controls = dialogChoices(choices);
    tg::ButtonBankLook look;
    if (pBound) {
        look = tg::buttonLookOf(*pBound);
        dlg.m_sFontName = getGUIFontName();
        dlg.m_sControlName = pBound->cControlName ? pBound->cControlName : "";
    } else {
        CGUIThemeList themes;
        const CGUITheme* t = themes.getTheme(0);
        look = tg::defaultButtonLook(t ? t->m_crRadioOutText : 0, t ? t->m_crRadioInText : 0,
                                     t ? t->m_crRadioLabel : 0);
        dlg.m_sFontName = kDefaultFontName;
    }
    dlg.m_nThemeIndex = 0;
    dlg.m_nOutIndex = look.outIndex;
    dlg.m_nInIndex = look.inIndex;
    dlg.m_crOutTextColour = look.outTextColour;
    dlg.m_crInTextColour = look.inTextColour;
    dlg.m_crLabelColour = look.labelColour;
    dlg.m_nFontSize = look.fontSize;
    if (dlg.DoModal() != IDOK)
        return;
    look = {dlg.m_nOutIndex, dlg.m_nInIndex, dlg.m_crOutTextColour, dlg.m_crInTextColour, dlg.m_crLabelColour,
            dlg.m_nFontSize};

    CUICtrl* chosen = dlg.m_nControlId != 0 ? controlById(m_pPlugIn, static_cast<UINT>(dlg.m_nControlId)) : nullptr;
    if (dlg.m_bRemoved) {
        if (pBound) {
            tg::leaveButtonBank(*pBound);
            hideButtonBank(bank);
            bank->m_bVisible = false;
        }
    } else if (chosen) {
        if (pBound && pBound != chosen)
            pBound->nGUIRow = pBound->nGUIColumn = -1;
        chosen->nGUIRow = chosen->nGUIColumn = -1;
        tg::storeButtonLook(*chosen, look);
    } else if (pBound) {
        pBound->nGUIRow = pBound->nGUIColumn = -1;
    }
    tg::applyButtonLookToAll(list, look, dlg.m_bSetAllFontSizesToMatch, dlg.m_bSetAllButtonsToMatch,
                             dlg.m_bSetAllColoursToMatch);
    buildControlTables();
    fillButtonBanks(false);
    invalidate(m_pOwner);
}

void CGUICentralServices::setupAssignableButton(int nButton)
{
    if (!m_bDesignMode || !m_pPlugIn || nButton < 1 || nButton > 3)
        return;
    UINT* words = m_pPlugIn->m_uControlTheme;
    const int first = 4 * nButton - 3;
    CSetupAssignableButtonDlg dlg(m_pOwner);
    dlg.m_nThemeIndex = 0;
    dlg.m_nOutIndex = static_cast<int>(words[first]);
    dlg.m_nInIndex = static_cast<int>(words[first + 1]);
    dlg.m_crOutTextColour = words[first + 2];
    dlg.m_crInTextColour = words[first + 3];
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.m_bRemoved) {
        if (CGUIControlGroup* g = m_AssignableGroups.getAt(0)) {
            g->m_bRevealedForDrop = false;
            g->m_bVisible = false;
            showAssignButtons(g, SW_HIDE);
        }
        words[29] = words[30] = words[31] = 0;
    } else {
        words[first] = static_cast<UINT>(dlg.m_nOutIndex);
        words[first + 1] = static_cast<UINT>(dlg.m_nInIndex);
        words[first + 2] = dlg.m_crOutTextColour;
        words[first + 3] = dlg.m_crInTextColour;
        styleAssignableAndLinkButtons();
    }
    invalidate(m_pOwner);
}
