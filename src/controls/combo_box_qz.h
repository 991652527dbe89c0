// CComboBoxQZ: an owner-drawn combo box whose entries are C strings that the
// caller owns, given as each entry's item data (a combo box without
// CBS_HASSTRINGS keeps the pointer it is given).
#pragma once

#include "platform/ui/controls/combo_box.h"

class CComboBoxQZ : public CComboBox {
public:
    // A selected entry in the highlight colours, others on the device
    // context's background colour; the text on one line.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
