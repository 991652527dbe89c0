#include "templategui/setup_dialog_parts.h"

#include "controls/transparent_static.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/ui/bitmap.h"

#include <algorithm>

void buildThemeChooser(const CGUIThemeList& themes, GUIThemeRole role, int nTheme, CBitmapPickerCombo& chooser,
                       CThemeChooserBitmaps& out)
{
    chooser.ResetContent();
    out.m_Bitmaps.clear();
    out.m_Ids.clear();
    const int count = themes.getCount(role, nTheme);
    for (int k = 0; k <= count; ++k) {
        const UINT id = k == 0 ? themes.getDefault(role, nTheme) : themes.getAt(role, nTheme, k - 1);
        auto pBitmap = std::make_unique<CBitmap>();
        pBitmap->LoadBitmap(id);
        chooser.AddBitmap(pBitmap.get(), "");
        out.m_Ids.push_back(id);
        out.m_Bitmaps.push_back(std::move(pBitmap));
    }
}

CRect childRectIn(CWnd& child, CWnd& parent)
{
    CRect rc;
    child.GetWindowRect(&rc);
    parent.ScreenToClient(&rc);
    return rc;
}

void seatLabelOn(CTransparentStatic& label, CWnd& anchor, CWnd& parent)
{
    if (!label.GetSafeHwnd() || !anchor.GetSafeHwnd())
        return;
    int cx = 0;
    int cy = 0;
    label.getTextExtent(&cx, &cy);
    const CRect rcAnchor = childRectIn(anchor, parent);
    // Never past the parent's left edge, however long the text.
    const int left = std::max(0, rcAnchor.left + (rcAnchor.Width() - cx) / 2);
    label.SetWindowPos(nullptr, left, rcAnchor.top - cy, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}
