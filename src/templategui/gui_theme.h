// The built-in theme of the template GUI: the default bitmap of every role
// (knob backs, faces and dots in three sizes and for the rack, backgrounds,
// radio and assignable buttons), the lists of alternatives the user may pick
// from, the arrow buttons, and the default colours and LCD settings.
//
// There is exactly one theme. A theme list is built where it is needed,
// read, and destroyed again; it holds the built-in theme at index 0. A
// stored bitmap choice is an index into a role's selectable list: 0 for the
// default, k for entry k - 1 of the role's list. Projects store such
// indexes, so no list below may change its order.
#pragma once

#include "platform/collections_array.h"
#include "platform/object.h"
#include "platform/types.h"
#include "project/typed_ptr_list.h"
#include "templategui/gui_theme_colours.h"

// The seventeen bitmap roles, in the order the accessors name them.
enum class GUIThemeRole : int {
    Background,
    LargeKnobBack,
    LargeKnobFace,
    LargeKnobDot,
    RackKnobBack,
    RackKnobFace,
    RackKnobDot,
    MediumKnobBack,
    MediumKnobFace,
    MediumKnobDot,
    SmallKnobBack,
    SmallKnobFace,
    SmallKnobDot,
    RadioButtonOn,
    RadioButtonOff,
    AssignButtonIn,
    AssignButtonOut,
};
constexpr int kGUIThemeRoleCount = 17;

class CGUITheme : public CObject {
public:
    CGUITheme();
    ~CGUITheme() override;

    // LCD panel.
    int m_nLcdLines = 4;
    int m_nLcdCharsPerLine = 16;
    COLORREF m_crLcdBack = RGB(0, 0, 0);
    COLORREF m_crLcdOn = RGB(255, 255, 255);
    COLORREF m_crLcdOff = RGB(139, 139, 0);

    // Slider defaults of a knob group that shows a slider.
    COLORREF m_crSliderHandleActive = RGB(65, 105, 225);
    COLORREF m_crSliderHandleInactive = RGB(128, 128, 128);
    COLORREF m_crSliderHandleOutlineActive = RGB(0, 0, 0);
    COLORREF m_crSliderHandleOutlineInactive = RGB(0, 0, 0);
    COLORREF m_crSliderGroove = RGB(192, 192, 192);
    COLORREF m_crSliderGrooveOutline = RGB(96, 96, 96);
    bool m_bSliderTransparentGroove = true;
    bool m_bSliderFilledGroove = false;
    bool m_bSliderGrooveOutline = true;
    bool m_bSliderSlottedGroove = false;
    bool m_bSliderHandleOutline = true;

    // Arrow buttons (28 x 24): light (white arrow) and dark (black arrow).
    UINT m_uArrowLeftLight = 248;
    UINT m_uArrowLeftDark = 236;
    UINT m_uArrowRightLight = 249;
    UINT m_uArrowRightDark = 239;
    UINT m_uArrowUpLight = 250;
    UINT m_uArrowUpDark = 234;
    UINT m_uArrowDownLight = 247;
    UINT m_uArrowDownDark = 241;

    // Assignable buttons.
    COLORREF m_crAssignInText = RGB(139, 0, 0);
    COLORREF m_crAssignOutText = RGB(127, 127, 127);

    // Radio banks.
    COLORREF m_crRadioLabel = RGB(192, 192, 192);
    COLORREF m_crRadioInText = RGB(139, 0, 0);
    COLORREF m_crRadioOutText = RGB(127, 127, 127);

    // The controls of the button banks (ids 41 to 48).
    COLORREF m_crBankButtonInText = kBuiltInBankButtonInText;
    COLORREF m_crBankButtonOutText = kBuiltInBankButtonOutText;

    // Knob groups' texts.
    COLORREF m_crLabelText = RGB(0, 0, 0);
    COLORREF m_crEditText = RGB(255, 255, 0);
    COLORREF m_crEditBack = RGB(0, 0, 0);
    COLORREF m_crEditReadOnlyBack = RGB(169, 169, 169);

    // Drop-down control choosers of the joystick and LCD panels.
    COLORREF m_crChooserButton = RGB(211, 211, 211);
    COLORREF m_crChooserButtonHot = RGB(128, 128, 128);
    COLORREF m_crChooserListText = RGB(0, 0, 0);
    COLORREF m_crChooserListBack = RGB(255, 255, 255);

    // Vector joystick: background, puck, border.
    COLORREF m_crJoystickBack = RGB(211, 211, 211);
    COLORREF m_crJoystickPuck = RGB(0, 0, 255);
    COLORREF m_crJoystickBorder = RGB(0, 0, 0);

    // Bitmap roles: the default id and the list of alternatives.
    UINT m_uDefault[kGUIThemeRoleCount] = {};
    CUIntArray m_list[kGUIThemeRoleCount];
};

class CGUIThemeList {
public:
    CGUIThemeList();
    ~CGUIThemeList();
    CGUIThemeList(const CGUIThemeList&) = delete;
    CGUIThemeList& operator=(const CGUIThemeList&) = delete;

    int count() const { return static_cast<int>(m_themes.GetCount()); }
    // The theme at an index, NULL when there is none (every index but 0).
    CGUITheme* getTheme(int nTheme) const { return m_themes.getAt(nTheme); }

    // Where the dot of a knob face is drawn, in pixels from the centre.
    static int getKnobDotRadius(UINT uFaceId);

    int getLcdLineCount(int nTheme) const;
    int getLcdCharsPerLine(int nTheme) const;
    COLORREF getLcdBackColor(int nTheme) const;
    COLORREF getLcdOnColor(int nTheme) const;
    COLORREF getLcdOffColor(int nTheme) const;

    UINT getArrowLeftLight(int nTheme) const;
    UINT getArrowLeftDark(int nTheme) const;
    UINT getArrowRightLight(int nTheme) const;
    UINT getArrowRightDark(int nTheme) const;
    UINT getArrowUpLight(int nTheme) const;
    UINT getArrowUpDark(int nTheme) const;
    UINT getArrowDownLight(int nTheme) const;
    UINT getArrowDownDark(int nTheme) const;

    // Any role: its default id, the length of its list, entry j of the list
    // (j outside 0 .. count - 1 throws the array's invalid-argument exception).
    UINT getDefault(GUIThemeRole role, int nTheme) const;
    int getCount(GUIThemeRole role, int nTheme) const;
    UINT getAt(GUIThemeRole role, int nTheme, int j) const;
    // The bitmap id a stored choice means: the default for 0, entry k - 1 for
    // k in 1 .. count. A choice the list does not hold (a fresh record's -1,
    // or one past the end) means the default too. 0 when there is no theme.
    UINT getChosen(GUIThemeRole role, int nTheme, int nChoice) const;

#define VELKARI_THEME_ROLE_ACCESSORS(Name)                                                           \
    UINT get##Name(int nTheme) const { return getDefault(GUIThemeRole::Name, nTheme); }             \
    int get##Name##Count(int nTheme) const { return getCount(GUIThemeRole::Name, nTheme); }         \
    UINT get##Name##At(int nTheme, int j) const { return getAt(GUIThemeRole::Name, nTheme, j); }
    VELKARI_THEME_ROLE_ACCESSORS(Background)
    VELKARI_THEME_ROLE_ACCESSORS(LargeKnobBack)
    VELKARI_THEME_ROLE_ACCESSORS(LargeKnobFace)
    VELKARI_THEME_ROLE_ACCESSORS(LargeKnobDot)
    VELKARI_THEME_ROLE_ACCESSORS(RackKnobBack)
    VELKARI_THEME_ROLE_ACCESSORS(RackKnobFace)
    VELKARI_THEME_ROLE_ACCESSORS(RackKnobDot)
    VELKARI_THEME_ROLE_ACCESSORS(MediumKnobBack)
    VELKARI_THEME_ROLE_ACCESSORS(MediumKnobFace)
    VELKARI_THEME_ROLE_ACCESSORS(MediumKnobDot)
    VELKARI_THEME_ROLE_ACCESSORS(SmallKnobBack)
    VELKARI_THEME_ROLE_ACCESSORS(SmallKnobFace)
    VELKARI_THEME_ROLE_ACCESSORS(SmallKnobDot)
    VELKARI_THEME_ROLE_ACCESSORS(RadioButtonOn)
    VELKARI_THEME_ROLE_ACCESSORS(RadioButtonOff)
    VELKARI_THEME_ROLE_ACCESSORS(AssignButtonIn)
    VELKARI_THEME_ROLE_ACCESSORS(AssignButtonOut)
#undef VELKARI_THEME_ROLE_ACCESSORS

private:
    cqzTypedPtrList<CObList, CGUITheme*> m_themes{10};
};
