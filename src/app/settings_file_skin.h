// CSkinSettings: the prototype panel's skin. The document keeps the current
// skin (m_SkinSettings) and a copy of the factory skin
// (m_DefaultSkinSettings); the settings file stores the fields that survive a
// restart (lines 13 to 47), the others take their factory values at every
// start. Colours are COLORREF values (0x00BBGGRR).
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/ui/handles.h"

// The theme's bitmap lists that the skin's image indexes count in. Each list
// is the theme's default bitmap followed by its alternatives, so index 0 is
// always the default.
enum class SkinImageList : int {
    RackKnobFace,
    RackKnobDot,
    MediumKnobFace,
    MediumKnobDot,
    RadioButtonOn,
    RadioButtonOff,
    AssignButtonIn,
    AssignButtonOut,
};
constexpr int kSkinImageListCount = 8;

// The number of entries of a list (the default and its alternatives).
int skinImageListLength(SkinImageList list);
// An index made one of the list's: below 0 the first, past the end the last.
int clampSkinImageIndex(SkinImageList list, long long nIndex);

// The bitmap resource id of a list's entry (the index made the list's first).
UINT skinImageId(SkinImageList list, int nIndex);
// The radius at which a knob face's dot is drawn.
int skinKnobDotRadius(UINT uFaceId);

class CSkinSettings {
public:
    CSkinSettings() = default;
    virtual ~CSkinSettings() = default;
    CSkinSettings(const CSkinSettings&) = default;
    CSkinSettings& operator=(const CSkinSettings&) = default;

    // Fills every field with the factory skin.
    void setFactoryValues();
    // Every image index made one of its list's.
    void clampImageIndexes();
    // The sliders' groove style: 0 filled, 1 filled with outline, 2
    // transparent, 3 transparent with outline, 5 slotted (whatever else).
    int getGrooveStyleCode() const;

    bool m_bCustomBackground = false;             // line 13
    CString m_sSkinFolder;                        // not stored: the data folder's "Skin"
    CString m_sBackgroundFile;                    // line 15: full path of the custom background
    CString m_sBackgroundName;                    // line 14: its file name
    HBITMAP m_hBackground = nullptr;              // not stored: the background now shown
    HBITMAP m_hDefaultBackground = nullptr;       // not stored: the built-in background
    COLORREF m_crEditTextColor = 0;               // line 16
    COLORREF m_crEditBackColor = 0xE5E5E5;        // line 17
    COLORREF m_crEditHighlightColor = 0xE5E5E5;   // line 18
    COLORREF m_crLabelTextColor = 0;              // line 19
    CString m_sSlotFrameColor = "black";          // line 20: "white", "black", "grey" or "none"
    float m_fGrooveWidth = 1.0f;                  // not stored: 0.6, 0.8, 1.0, 1.5 or 2.0
    float m_fHandleHeightFactor = 0.17857143f;    // not stored
    bool m_bPaintHandleOutline = true;            // not stored
    COLORREF m_crHandleActiveColor = 0xE16941;          // line 26
    COLORREF m_crHandleInactiveColor = 0x808080;        // line 27
    COLORREF m_crHandleActiveOutlineColor = 0;          // line 28
    COLORREF m_crHandleInactiveOutlineColor = 0;        // line 29
    bool m_bFilledGroove = false;                 // line 21
    bool m_bPaintGrooveOutline = true;            // line 22
    bool m_bSlottedGroove = false;                // line 25
    COLORREF m_crGrooveColor = 0xC0C0C0;          // line 23
    COLORREF m_crGrooveOutlineColor = 0x606060;   // line 24
    COLORREF m_crLCDBackgroundColor = 0;          // line 30
    COLORREF m_crLCDOnColor = 0xFFFFFF;           // line 31
    COLORREF m_crLCDOffColor = 0x008B8B;          // line 32
    int m_nAlphaWheelFace = 0;                    // line 33: rack knob faces
    int m_nAlphaWheelDot = 0;                     // line 34: rack knob dots
    int m_nLCDKnobFace = 0;                       // line 35: medium knob faces
    int m_nLCDKnobDot = 0;                        // line 36: medium knob dots
    COLORREF m_crJoystickBackground = 0xD3D3D3;   // line 37
    COLORREF m_crJoystickPuck = 0xFF0000;         // line 38
    COLORREF m_crJoystickBorder = 0;              // line 39
    int m_nRadioInImage = 0;                      // line 40: lit radio buttons
    int m_nRadioOutImage = 0;                     // line 41: unlit radio buttons
    int m_nAssignInImage = 0;                     // line 42: pressed push buttons
    int m_nAssignOutImage = 0;                    // line 43: released push buttons
    COLORREF m_crRadioInText = 0x00008B;          // line 44
    COLORREF m_crRadioOutText = 0x7F7F7F;         // line 45
    COLORREF m_crAssignInText = 0x00008B;         // line 46
    COLORREF m_crAssignOutText = 0;               // line 47
};
