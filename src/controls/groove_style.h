// The style code a slider's groove is drawn with (cqzSliderCtrl's
// m_nBackStyle) from the three groove settings a skin or a knob group keeps.
// Window-free, for the settings files as well as the dialogs.
#pragma once

// 5 for a slotted groove (with or without outline); otherwise 0 filled or
// 2 transparent, plus 1 when the outline is painted.
constexpr int sliderGrooveStyleCode(bool bFilled, bool bSlotted, bool bPaintOutline)
{
    if (bSlotted)
        return 5;
    return (bFilled ? 0 : 2) + (bPaintOutline ? 1 : 0);
}
