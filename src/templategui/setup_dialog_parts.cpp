#include "templategui/setup_dialog_parts.h"

#include "controls/transparent_static.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/number_text.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/combo_box.h"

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

namespace {
CString integerText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}
}  // namespace

void fillFontSizeList(CComboBox& list, int nFontSize)
{
    list.ResetContent();
    for (int size = 4; size <= 36; ++size)
        list.AddString(integerText(size));
    list.SetCurSel(list.FindString(-1, integerText(nFontSize)));
}

int selectedInteger(const CComboBox& list)
{
    const int sel = list.GetCurSel();
    if (sel < 0)
        return 0;
    CString text;
    list.GetLBText(sel, text);
    return static_cast<int>(leadingInteger(text));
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
    const int left = rcAnchor.left + (rcAnchor.Width() - cx) / 2;
    label.SetWindowPos(nullptr, left, rcAnchor.top - cy, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}
