#include "templategui/slot_mapping.h"

#include "audio/plugin/pluginconstants.h"
#include "platform/ui/text_metrics.h"
#include "project/units_field.h"
#include "templategui/gui_theme.h"
#include "templategui/menu_records.h"

namespace velkari::templategui {

namespace {

bool isKnobControl(const CUICtrl& c)
{
    return c.uControlType == FILTER_CONTROL_CONTINUOUSLY_VARIABLE && !isMenuRecord(c);
}
bool onLcd(const CUICtrl& c) { return c.uControlTheme[31] == 1; }
bool linkedToItem(const CUICtrl& c, int nLcdNumber, int nSlot, int nItem)
{
    return c.uControlTheme[27] == static_cast<UINT>(nLcdNumber) && c.uControlTheme[26] == static_cast<UINT>(nSlot) &&
           c.uControlTheme[25] == static_cast<UINT>(nItem);
}
ControlChoice choiceOf(const CUICtrl& c)
{
    return {c.cControlName ? c.cControlName : "", c.uControlId, getUnitsPart(c.cControlUnits)};
}
ControlChoices noneOnly() { return {ControlChoice{kNoControl, 0, ""}}; }
UINT word(COLORREF cr) { return static_cast<UINT>(cr); }

}  // namespace

// -- Label heights --------------------------------------------------------------

int labelHeightOfWord(UINT uWord)
{
    constexpr int kDefaultLabelHeight = 14;
    return uWord == 0 ? kDefaultLabelHeight : screenLabelHeight(uWord);
}

// -- Choices --------------------------------------------------------------------

ControlChoices knobControlChoices(const CUIControlList& list, int nLcdNumber, int nSlot, int nItem,
                                  const CUICtrl* pCurrent, bool bAll)
{
    ControlChoices choices = noneOnly();
    // The permanent list (no LCD, no item) takes every control without an
    // item, also one whose menu group is not among the menu's items.
    const bool permanentList = nLcdNumber == 0 && nItem == 0;
    auto offered = [&](const CUICtrl& c) {
        if (bAll)
            return true;
        if (permanentList)
            return c.uControlTheme[25] == 0 && c.uControlTheme[26] == static_cast<UINT>(nSlot);
        return linkedToItem(c, nLcdNumber, nSlot, nItem);
    };
    if (pCurrent && isKnobControl(*pCurrent) && offered(*pCurrent))
        choices.push_back(choiceOf(*pCurrent));
    for (const CUICtrl* p = list.first(); p; p = list.next(p))
        if (p != pCurrent && isKnobControl(*p) && p->nGUIRow == -1 && p->nGUIColumn == -1 && !onLcd(*p) &&
            offered(*p))
            choices.push_back(choiceOf(*p));
    return choices;
}

ControlChoices buttonControlChoices(const CUIControlList& list, const CUICtrl* pCurrent)
{
    ControlChoices choices = noneOnly();
    if (pCurrent)
        choices.push_back(choiceOf(*pCurrent));
    for (const CUICtrl* p = list.first(); p; p = list.next(p))
        if (p != pCurrent && p->uControlType == FILTER_CONTROL_RADIO_SWITCH_VARIABLE)
            choices.push_back(choiceOf(*p));
    return choices;
}

// -- Knob groups ------------------------------------------------------------------

int defaultKnobDotRadius(int nSizeClass)
{
    CGUIThemeList themes;
    const GUIThemeRole role = nSizeClass == 0   ? GUIThemeRole::LargeKnobFace
                              : nSizeClass == 1 ? GUIThemeRole::MediumKnobFace
                                                : GUIThemeRole::SmallKnobFace;
    return CGUIThemeList::getKnobDotRadius(themes.getDefault(role, 0));
}

bool hasKnobGroupLook(const CUICtrl& ctrl)
{
    return ctrl.uControlTheme[14] >= 1 && ctrl.uControlTheme[14] <= 3;
}

KnobGroupLook knobLookOf(const CUICtrl& ctrl, COLORREF crGUIText)
{
    const UINT* e = ctrl.uControlTheme;
    KnobGroupLook look;
    look.dotRadius = static_cast<int>(e[1]);
    look.backIndex = static_cast<int>(e[2]);
    look.faceIndex = static_cast<int>(e[3]);
    look.dotIndex = static_cast<int>(e[4]);
    look.hideEdit = e[5] == 0;
    look.labelColour = crGUIText;
    look.editTextColour = e[7];
    look.editBackColour = e[8];
    look.editReadOnlyColour = e[9];
    look.fontSize = labelHeightOfWord(e[21]);
    look.grooveType = e[10] >= 1 && e[10] <= 3 ? static_cast<int>(e[10]) : kGrooveFilled;
    look.grooveColour = e[11];
    look.paintGrooveOutline = e[12] == 1;
    look.grooveOutlineColour = e[13];
    look.sliderSize = e[14] >= 1 && e[14] <= 3 ? static_cast<int>(e[14]) : 3;
    look.handleInactiveColour = e[15];
    look.handleActiveColour = e[16];
    look.paintHandleOutline = e[17] == 1;
    look.handleOutlineInactiveColour = e[18];
    look.handleOutlineActiveColour = e[19];
    return look;
}

KnobGroupLook defaultKnobLook(COLORREF crLabel, COLORREF crEditText, COLORREF crEditBack, COLORREF crEditReadOnly,
                              const CGUITheme* pTheme)
{
    KnobGroupLook look;
    look.labelColour = crLabel;
    look.editTextColour = crEditText;
    look.editBackColour = crEditBack;
    look.editReadOnlyColour = crEditReadOnly;
    if (pTheme) {
        const CGUITheme& t = *pTheme;
        look.grooveColour = t.m_crSliderGroove;
        look.grooveOutlineColour = t.m_crSliderGrooveOutline;
        look.handleInactiveColour = t.m_crSliderHandleInactive;
        look.handleActiveColour = t.m_crSliderHandleActive;
        look.handleOutlineInactiveColour = t.m_crSliderHandleOutlineInactive;
        look.handleOutlineActiveColour = t.m_crSliderHandleOutlineActive;
        look.grooveType = t.m_bSliderFilledGroove    ? kGrooveFilled
                          : t.m_bSliderSlottedGroove ? kGrooveSlotted
                          : t.m_bSliderTransparentGroove ? kGrooveTransparent
                                                         : kGrooveFilled;
        look.paintGrooveOutline = t.m_bSliderGrooveOutline;
        look.paintHandleOutline = t.m_bSliderHandleOutline;
    }
    look.fontSize = 14;
    look.sliderSize = 3;
    return look;
}

namespace {

void storeKnobBitmaps(UINT* e, const KnobGroupLook& look)
{
    e[1] = static_cast<UINT>(look.dotRadius);
    e[2] = static_cast<UINT>(look.backIndex);
    e[3] = static_cast<UINT>(look.faceIndex);
    e[4] = static_cast<UINT>(look.dotIndex);
}
void storeKnobColours(UINT* e, const KnobGroupLook& look)
{
    e[6] = word(look.labelColour);
    e[7] = word(look.editTextColour);
    e[8] = word(look.editBackColour);
    e[9] = word(look.editReadOnlyColour);
}
void storeSliderColours(UINT* e, const KnobGroupLook& look)
{
    e[11] = word(look.grooveColour);
    e[13] = word(look.grooveOutlineColour);
    e[15] = word(look.handleInactiveColour);
    e[16] = word(look.handleActiveColour);
    e[18] = word(look.handleOutlineInactiveColour);
    e[19] = word(look.handleOutlineActiveColour);
}

}  // namespace

void placeOnKnobSlot(CUICtrl& ctrl, const KnobGroupLook& look, int nRow, int nColumn, bool bShowSlider, int x, int y)
{
    UINT* e = ctrl.uControlTheme;
    ctrl.nGUIRow = nRow;
    ctrl.nGUIColumn = nColumn;
    e[0] = bShowSlider ? 1 : 0;
    storeKnobBitmaps(e, look);
    e[5] = look.hideEdit ? 0 : 1;
    storeKnobColours(e, look);
    e[21] = static_cast<UINT>(look.fontSize);
    storeSliderColours(e, look);
    e[23] = static_cast<UINT>(x);
    e[24] = static_cast<UINT>(y);
    e[10] = look.grooveType >= 1 && look.grooveType <= 3 ? static_cast<UINT>(look.grooveType) : static_cast<UINT>(kGrooveFilled);
    e[12] = look.paintGrooveOutline ? 1 : 0;
    e[17] = look.paintHandleOutline ? 1 : 0;
    e[14] = look.sliderSize >= 1 && look.sliderSize <= 3 ? static_cast<UINT>(look.sliderSize) : 3;
}

void makePermanent(CUICtrl& ctrl)
{
    ctrl.uControlTheme[25] = ctrl.uControlTheme[26] = ctrl.uControlTheme[27] = 0;
}

void leaveKnobSlot(CUICtrl& ctrl)
{
    ctrl.nGUIRow = -1;
    ctrl.nGUIColumn = -1;
    ctrl.uControlTheme[5] = 1;
}

void applyKnobLookToAll(CUIControlList& list, const KnobGroupLook& look, bool bKnobs, bool bColours, bool bFontSize)
{
    for (CUICtrl* p = list.first(); p; p = list.next(p)) {
        if (p->uControlType != FILTER_CONTROL_CONTINUOUSLY_VARIABLE || onLcd(*p))
            continue;
        UINT* e = p->uControlTheme;
        if (bKnobs) {
            if (e[0] == 1)
                storeSliderColours(e, look);
            else
                storeKnobBitmaps(e, look);
        }
        if (bColours)
            storeKnobColours(e, look);
        if (bFontSize)
            e[21] = static_cast<UINT>(look.fontSize);
    }
}

// -- Button banks ---------------------------------------------------------------

ButtonBankLook buttonLookOf(const CUICtrl& ctrl)
{
    const UINT* e = ctrl.uControlTheme;
    ButtonBankLook look;
    look.outIndex = static_cast<int>(e[1]);
    look.inIndex = static_cast<int>(e[2]);
    look.outTextColour = e[3];
    look.inTextColour = e[4];
    look.labelColour = e[5];
    look.fontSize = labelHeightOfWord(e[21]);
    return look;
}

ButtonBankLook defaultButtonLook(COLORREF crOutText, COLORREF crInText, COLORREF crLabel)
{
    ButtonBankLook look;
    look.outTextColour = crOutText;
    look.inTextColour = crInText;
    look.labelColour = crLabel;
    return look;
}

namespace {

void storeButtonBitmaps(UINT* e, const ButtonBankLook& look)
{
    e[0] = 0;
    e[1] = static_cast<UINT>(look.outIndex);
    e[2] = static_cast<UINT>(look.inIndex);
}
void storeButtonColours(UINT* e, const ButtonBankLook& look)
{
    e[0] = 0;
    e[3] = word(look.outTextColour);
    e[4] = word(look.inTextColour);
    e[5] = word(look.labelColour);
}

}  // namespace

void storeButtonLook(CUICtrl& ctrl, const ButtonBankLook& look)
{
    storeButtonBitmaps(ctrl.uControlTheme, look);
    storeButtonColours(ctrl.uControlTheme, look);
    ctrl.uControlTheme[21] = static_cast<UINT>(look.fontSize);
}

void applyButtonLookToAll(CUIControlList& list, const ButtonBankLook& look, bool bFontSize, bool bBitmaps,
                          bool bColours)
{
    for (CUICtrl* p = list.first(); p; p = list.next(p)) {
        if (p->uControlType != FILTER_CONTROL_RADIO_SWITCH_VARIABLE)
            continue;
        if (bFontSize)
            p->uControlTheme[21] = static_cast<UINT>(look.fontSize);
        if (bBitmaps)
            storeButtonBitmaps(p->uControlTheme, look);
        if (bColours)
            storeButtonColours(p->uControlTheme, look);
    }
}

void leaveButtonBank(CUICtrl& ctrl)
{
    ctrl.nGUIRow = -1;
    ctrl.nGUIColumn = -1;
    ctrl.uControlTheme[22] = ctrl.uControlTheme[23] = ctrl.uControlTheme[24] = 0;
}

}  // namespace velkari::templategui
