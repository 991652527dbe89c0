// What the template GUI's set-ups offer and what they write, without
// windows: the controls a knob group or a button bank may show, the look of
// a knob group or a button bank as the per-control GUI words hold it. The
// services' set-ups (central_services_mapping)
// hand these to the dialogs and store the answers with them.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class CGUITheme;
class CUICtrl;
class CUIControlList;

namespace velkari::templategui {

// -- Choices --------------------------------------------------------------------
// One entry of a choice list: the control's name, its id (0 for "none") and
// its units text (the first 32 characters of its units, trimmed).
struct ControlChoice {
    CString name;
    UINT id = 0;
    CString units;
};
using ControlChoices = std::vector<ControlChoice>;
inline constexpr const char* kNoControl = "none";

// The controls a knob slot may show: "none", then the current control when it
// is continuous and no menu record, then every other such control with no
// knob slot that is not on the LCD. Without bAll every offered control must
// also be linked to item nItem of the menu (LCD nLcdNumber, slot nSlot), or,
// for LCD 0 and item 0, be permanent: linked to no item (a control whose
// menu group is not among the menu's items counts as permanent).
ControlChoices knobControlChoices(const CUIControlList& list, int nLcdNumber, int nSlot, int nItem,
                                  const CUICtrl* pCurrent, bool bAll);
// The controls a button bank may show: "none", the bound control, then every
// other radio-switch control in list order.
ControlChoices buttonControlChoices(const CUIControlList& list, const CUICtrl* pCurrent);
// More than "none" is on offer.
inline bool offersControls(const ControlChoices& choices) { return choices.size() > 1; }

// -- Label heights --------------------------------------------------------------
// The font height of a control's label as its GUI word 21 holds it: 14 for 0,
// else the word, held within what a screen can show (a plug-in or a file may
// hold any number there).
int labelHeightOfWord(UINT uWord);

// -- Knob groups ------------------------------------------------------------------
// The dot radius of the theme's default face of a knob size class (0 large,
// 1 medium, 2 small).
int defaultKnobDotRadius(int nSizeClass);
// Groove types of a slider.
enum : int { kGrooveTransparent = 1, kGrooveSlotted = 2, kGrooveFilled = 3 };

struct KnobGroupLook {
    int dotRadius = 0;
    int backIndex = 0, faceIndex = 0, dotIndex = 0;
    bool hideEdit = false;
    COLORREF labelColour = 0, editTextColour = 0, editBackColour = 0, editReadOnlyColour = 0;
    int fontSize = 14;
    int grooveType = kGrooveFilled;
    bool paintGrooveOutline = false, paintHandleOutline = false;
    COLORREF grooveColour = 0, grooveOutlineColour = 0;
    COLORREF handleInactiveColour = 0, handleActiveColour = 0;
    COLORREF handleOutlineInactiveColour = 0, handleOutlineActiveColour = 0;
    int sliderSize = 3;
};
// The look of a knob group from its control's words; the label colour is
// the GUI's text colour. A font size of 0 reads as 14, a slider size other
// than 1, 2 or 3 as 3, a groove type other than 1, 2 or 3 as filled.
KnobGroupLook knobLookOf(const CUICtrl& ctrl, COLORREF crGUIText);
// Whether a set-up ever gave the control a knob group's look (every one
// stores a slider size 1, 2 or 3); a control without one shows the
// template's own look.
bool hasKnobGroupLook(const CUICtrl& ctrl);
// The look of a knob group without a control: the template's label and edit
// colours, the theme's slider defaults, size 14 and slider size 3.
KnobGroupLook defaultKnobLook(COLORREF crLabel, COLORREF crEditText, COLORREF crEditBack, COLORREF crEditReadOnly,
                              const CGUITheme* pTheme);
// The control takes the knob slot (row, column, group origin) with the look.
void placeOnKnobSlot(CUICtrl& ctrl, const KnobGroupLook& look, int nRow, int nColumn, bool bShowSlider, int x, int y);
// The control takes no menu item: it shows whatever item the menu is on.
void makePermanent(CUICtrl& ctrl);
// The control leaves its knob slot; its edit box is shown again when it is placed.
void leaveKnobSlot(CUICtrl& ctrl);
// The apply-to-all choices of a knob-group set-up, over every continuous
// control not on the LCD: the knob look (controls showing a knob take the dot
// radius and the three bitmaps, controls showing a slider the six slider
// colours), the colours (label and the three edit colours), the font size.
void applyKnobLookToAll(CUIControlList& list, const KnobGroupLook& look, bool bKnobs, bool bColours, bool bFontSize);

// -- Button banks ---------------------------------------------------------------
struct ButtonBankLook {
    int outIndex = 0, inIndex = 0;
    COLORREF outTextColour = 0, inTextColour = 0, labelColour = 0;
    int fontSize = 14;
};
ButtonBankLook buttonLookOf(const CUICtrl& ctrl);
// Without a control: the template's three button colours, the default
// bitmaps and size 14.
ButtonBankLook defaultButtonLook(COLORREF crOutText, COLORREF crInText, COLORREF crLabel);
void storeButtonLook(CUICtrl& ctrl, const ButtonBankLook& look);
// The apply-to-all choices of a bank set-up, over every radio-switch control.
void applyButtonLookToAll(CUIControlList& list, const ButtonBankLook& look, bool bFontSize, bool bBitmaps,
                          bool bColours);
// A bank's control leaves the template (no slot, not placed, no position).
void leaveButtonBank(CUICtrl& ctrl);

}  // namespace velkari::templategui
