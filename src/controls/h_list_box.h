// CHListBox: a list box that keeps its horizontal scroll extent as wide as
// its widest string, so that long entries can be scrolled into view.
#pragma once

#include "platform/ui/controls/list_box.h"

class CHListBox : public CListBox {
public:
    CHListBox() = default;
    ~CHListBox() override;

    // Each returns what the list box returns.
    int addString(LPCTSTR lpszItem);
    int insertString(int nIndex, LPCTSTR lpszItem);
    int deleteString(UINT nIndex);
    // Empties the list; the widest string is measured again from nothing,
    // but the window's horizontal extent is not lowered.
    void resetContent();
    // Widens the horizontal extent when the text (plus a small margin) is
    // wider than any string measured so far.
    void updateExtent(LPCTSTR lpszItem);

    // The widest string measured so far, margin included, in pixels.
    int getMaxExtent() const { return m_nMaxExtent; }

protected:
    int m_nMaxExtent = 0;

    DECLARE_MESSAGE_MAP()
};
