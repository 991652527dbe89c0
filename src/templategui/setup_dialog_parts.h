// Pieces the template GUI's set-up dialogs share (with the lists of
// setup_dialog_lists.h): a bitmap chooser built from one role of the
// built-in theme, and a label sized to its text and seated on top of
// another control.
#pragma once

#include "platform/types.h"
#include "templategui/gui_theme.h"

#include <memory>
#include <vector>

class CBitmap;
class CBitmapPickerCombo;
class CTransparentStatic;
class CWnd;

// A chooser's bitmaps (owned by the dialog) and the resource ids behind its
// entries, in the chooser's order.
struct CThemeChooserBitmaps {
    std::vector<std::unique_ptr<CBitmap>> m_Bitmaps;
    std::vector<UINT> m_Ids;
};

// Empties the chooser and fills it with the role's default bitmap and then
// every entry of its list, each with an empty text; keeps the ids alongside.
void buildThemeChooser(const CGUIThemeList& themes, GUIThemeRole role, int nTheme, CBitmapPickerCombo& chooser,
                       CThemeChooserBitmaps& out);

// Sizes the label to its text (padded by two spaces on each side, in its
// own font) and places it centred over the anchor, its bottom edge on the
// anchor's top edge (but never past the parent's left edge).
void seatLabelOn(CTransparentStatic& label, CWnd& anchor, CWnd& parent);

// A window's rectangle in its parent's client coordinates.
CRect childRectIn(CWnd& child, CWnd& parent);
