#include "app/settings_file_skin.h"

void CSkinSettings::setFactoryValues()
{
    m_bCustomBackground = false;
    m_strSkinFolder.Empty();
    m_strBackgroundPath.Empty();
    m_strBackgroundFileName.Empty();
    m_hCustomBackground = nullptr;
    m_hDefaultBackground = nullptr;
    m_crEditText = 0;
    m_crEditBox = 0xE5E5E5;
    m_crEditHighlight = 0xE5E5E5;
    m_crControlText = 0;
    m_strSliderBoxOutline = "black";
    m_fGrooveWidthFactor = 1.0f;
    m_fHandleHeightFactor = 5.0f / 28.0f;
    m_bPaintHandleOutline = true;
    m_bSpareFlag = false;
    m_crHandleActive = 0xE16941;
    m_crHandleInactive = 0x808080;
    m_crHandleActiveOutline = 0;
    m_crHandleInactiveOutline = 0;
    m_bFilledGroove = false;
    m_bPaintGrooveOutline = true;
    m_bSlottedGroove = false;
    m_crGroove = 0xC0C0C0;
    m_crGrooveOutline = 0x606060;
    m_strSpareA.Empty();
    m_strSpareB.Empty();
    m_uSpare = 0;
    m_crLCDBackground = 0;
    m_crLCDLit = 0xFFFFFF;
    m_crLCDUnlit = 0x8B8B;
    m_nAlphaWheelKnobImage = 0;
    m_nAlphaWheelDotImage = 0;
    m_nLCDKnobImage = 0;
    m_nLCDDotImage = 0;
    m_crJoystickBackground = 0xD3D3D3;
    m_crJoystickPuck = 0xFF0000;
    m_crJoystickBorder = 0;
    m_nRadioOnImage = 0;
    m_nRadioOffImage = 0;
    m_nAssignOnImage = 0;
    m_nAssignOffImage = 0;
    m_crRadioOnText = 0x8B;
    m_crRadioOffText = 0x7F7F7F;
    m_crAssignOnText = 0x8B;
    m_crAssignOffText = 0;
}
