// CSkinSettings: the prototype panel's skin. The document keeps the current
// skin (m_Skin) and a copy of the factory skin (m_DefaultSkin); the settings
// file stores the fields that survive a restart (lines 13 to 47), the others
// take their factory values at every start.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CSkinSettings {
public:
    CSkinSettings() = default;
    virtual ~CSkinSettings() = default;
    CSkinSettings(const CSkinSettings&) = default;
    CSkinSettings& operator=(const CSkinSettings&) = default;

    // Fills every field with the factory skin.
    void setFactoryValues();

    bool m_bCustomBackground = false;          // line 13
    CString m_strSkinFolder;                   // not stored
    CString m_strBackgroundPath;               // line 15
    CString m_strBackgroundFileName;           // line 14
    HANDLE m_hCustomBackground = nullptr;      // not stored
    HANDLE m_hDefaultBackground = nullptr;     // not stored
    COLORREF m_crEditText = 0;                 // line 16
    COLORREF m_crEditBox = 0;                  // line 17
    COLORREF m_crEditHighlight = 0;            // line 18
    COLORREF m_crControlText = 0;              // line 19
    CString m_strSliderBoxOutline;             // line 20: "white", "black", "grey" or "none"
    float m_fGrooveWidthFactor = 0.0f;         // not stored
    float m_fHandleHeightFactor = 0.0f;        // not stored
    bool m_bPaintHandleOutline = false;        // not stored ("Paint Handle Outline")
    bool m_bSpareFlag = false;                 // not stored
    COLORREF m_crHandleActive = 0;             // line 26
    COLORREF m_crHandleInactive = 0;           // line 27
    COLORREF m_crHandleActiveOutline = 0;      // line 28
    COLORREF m_crHandleInactiveOutline = 0;    // line 29
    bool m_bFilledGroove = false;              // line 21
    bool m_bPaintGrooveOutline = false;        // line 22
    bool m_bSlottedGroove = false;             // line 25
    COLORREF m_crGroove = 0;                   // line 23
    COLORREF m_crGrooveOutline = 0;            // line 24
    CString m_strSpareA;                       // not stored
    CString m_strSpareB;                       // not stored
    UINT m_uSpare = 0;                         // not stored
    COLORREF m_crLCDBackground = 0;            // line 30
    COLORREF m_crLCDLit = 0;                   // line 31
    COLORREF m_crLCDUnlit = 0;                 // line 32
    int m_nAlphaWheelKnobImage = 0;            // line 33
    int m_nAlphaWheelDotImage = 0;             // line 34
    int m_nLCDKnobImage = 0;                   // line 35
    int m_nLCDDotImage = 0;                    // line 36
    COLORREF m_crJoystickBackground = 0;       // line 37
    COLORREF m_crJoystickPuck = 0;             // line 38
    COLORREF m_crJoystickBorder = 0;           // line 39
    int m_nRadioOnImage = 0;                   // line 40
    int m_nRadioOffImage = 0;                  // line 41
    int m_nAssignOnImage = 0;                  // line 42
    int m_nAssignOffImage = 0;                 // line 43
    COLORREF m_crRadioOnText = 0;              // line 44
    COLORREF m_crRadioOffText = 0;             // line 45
    COLORREF m_crAssignOnText = 0;             // line 46
    COLORREF m_crAssignOffText = 0;            // line 47
};
