// CColourPicker: an owner-drawn button that shows a colour. A click asks the
// user for a new colour through the layer's colour prompt; a colour chosen
// becomes the button's and is posted to the parent as message 2028
// (wParam the colour, lParam the button's id). A cancelled choice changes
// nothing and posts nothing.
#pragma once

#include "platform/ui/controls/button.h"

class CColourPicker : public CButton {
    DECLARE_DYNAMIC(CColourPicker)
public:
    static constexpr UINT kMsgColourChosen = 2028;

    CColourPicker() = default;

    COLORREF GetColour() const { return m_crColour; }
    // Shows the colour (repainted); the parent is not told.
    void SetColour(COLORREF crColour);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void PreSubclassWindow() override;
    void OnClicked();

protected:
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crColour = 0;
};
