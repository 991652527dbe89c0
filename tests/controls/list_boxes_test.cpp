// CHListBox keeps its horizontal extent; CExtendedListBox draws its items by
// the enabled/selected rules.
#include "controls/extended_list_box.h"
#include "controls/h_list_box.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_system.h"

#include "../platform/ui/gdi_test_support.h"
#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using velkari::test::MemoryCanvas;

class ListBoxTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200),
                                      nullptr, 0));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        UiTest::TearDown();
    }
    // The width of a text in the list box's font.
    static int textWidth(CListBox& lb, const char* text)
    {
        CClientDC dc(&lb);
        CFont* font = lb.GetFont();
        CFont* old = font ? dc.SelectObject(font) : nullptr;
        int cx = dc.GetTextExtent(CString(text)).cx;
        if (old)
            dc.SelectObject(old);
        return cx;
    }
    CWnd m_parent;
};

// ---- CHListBox ----

TEST_F(ListBoxTest, HorizontalExtentFollowsTheWidestString)
{
    CHListBox lb;
    ASSERT_TRUE(lb.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY, CRect(5, 5, 105, 105), &m_parent,
                          200));
    const int margin = 3 * GetSystemMetrics(SM_CXBORDER);
    const char* narrow = "a";
    const char* wide = "aaa";
    ASSERT_GT(textWidth(lb, wide), textWidth(lb, narrow));

    EXPECT_EQ(lb.addString(narrow), 0);
    EXPECT_EQ(lb.GetHorizontalExtent(), textWidth(lb, narrow) + margin);
    EXPECT_EQ(lb.addString(wide), 1);
    const int wideExtent = textWidth(lb, wide) + margin;
    EXPECT_EQ(lb.GetHorizontalExtent(), wideExtent);
    EXPECT_EQ(lb.getMaxExtent(), wideExtent);

    // A narrower string does not lower it.
    lb.addString(narrow);
    EXPECT_EQ(lb.GetHorizontalExtent(), wideExtent);

    // After a reset the measuring starts again, but the window's extent is
    // not lowered: only a string wider than the new maximum changes it.
    lb.resetContent();
    EXPECT_EQ(lb.GetCount(), 0);
    EXPECT_EQ(lb.getMaxExtent(), 0);
    EXPECT_EQ(lb.GetHorizontalExtent(), wideExtent);
    lb.addString(narrow);
    EXPECT_EQ(lb.getMaxExtent(), textWidth(lb, narrow) + margin);
    EXPECT_EQ(lb.GetHorizontalExtent(), wideExtent);
    const char* wider = "aaaaaa";
    lb.addString(wider);
    EXPECT_EQ(lb.GetHorizontalExtent(), textWidth(lb, wider) + margin);
}

TEST_F(ListBoxTest, DeletingMeasuresTheRemainingStringsAgain)
{
    CHListBox lb;
    ASSERT_TRUE(lb.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | LBS_NOTIFY, CRect(5, 5, 105, 105), &m_parent, 200));
    const int margin = 3 * GetSystemMetrics(SM_CXBORDER);
    lb.addString("mm");
    lb.addString("a much longer entry of the list");
    lb.insertString(0, "mmmm");
    EXPECT_EQ(lb.GetCount(), 3);
    EXPECT_EQ(lb.deleteString(2), 2);
    EXPECT_EQ(lb.GetHorizontalExtent(), textWidth(lb, "mmmm") + margin);
    EXPECT_EQ(lb.getMaxExtent(), textWidth(lb, "mmmm") + margin);
    // A failed deletion changes nothing.
    EXPECT_LT(lb.deleteString(7), 0);
    EXPECT_EQ(lb.GetHorizontalExtent(), textWidth(lb, "mmmm") + margin);
    lb.deleteString(0);
    lb.deleteString(0);
    EXPECT_EQ(lb.GetHorizontalExtent(), 0);
}

// ---- CExtendedListBox ----

class ExtendedListBoxTest : public ListBoxTest {
protected:
    void SetUp() override
    {
        ListBoxTest::SetUp();
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS,
                                  CRect(5, 5, 205, 150), &m_parent, 201));
        // data: 0 disabled, 1 enabled, 2 disabled (bit 0 only), 3 enabled
        for (DWORD_PTR data : {0u, 1u, 2u, 3u}) {
            int i = m_list.AddString("IIIIIIII");
            m_list.SetItemData(i, data);
        }
    }
    void TearDown() override
    {
        m_list.DestroyWindow();
        ListBoxTest::TearDown();
    }
    // Draws one item on a canvas filled with a colour no rule uses.
    void draw(MemoryCanvas& canvas, UINT item, UINT action, UINT state)
    {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_LISTBOX;
        dis.CtlID = 201;
        dis.itemID = item;
        dis.itemAction = action;
        dis.itemState = state;
        dis.hwndItem = m_list.GetSafeHwnd();
        dis.hDC = canvas.dc.GetSafeHdc();
        dis.rcItem = CRect(0, 0, kWidth, kHeight);
        dis.itemData = item < 4 ? m_list.GetItemData(static_cast<int>(item)) : 0;
        m_list.DrawItem(&dis);
    }
    // The drawn pixel that differs most from the background: the text colour.
    static COLORREF inkOf(const MemoryCanvas& canvas, COLORREF background)
    {
        COLORREF best = background;
        int bestDistance = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                COLORREF c = canvas.at(x, y);
                int d = std::abs(GetRValue(c) - GetRValue(background)) + std::abs(GetGValue(c) - GetGValue(background)) +
                        std::abs(GetBValue(c) - GetBValue(background));
                if (d > bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
        }
        return best;
    }
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 18;
    static constexpr COLORREF kCanvas = RGB(12, 200, 34);
    CExtendedListBox m_list;
};

TEST_F(ExtendedListBoxTest, ItemsAreEnabledByBitZeroOfTheirData)
{
    EXPECT_FALSE(m_list.isItemEnabled(0));
    EXPECT_TRUE(m_list.isItemEnabled(1));
    EXPECT_FALSE(m_list.isItemEnabled(2));
    EXPECT_TRUE(m_list.isItemEnabled(3));
    // An index beyond the count (a stale draw request) counts as enabled.
    EXPECT_TRUE(m_list.isItemEnabled(4));
    EXPECT_TRUE(m_list.isItemEnabled(1000));
}

TEST_F(ExtendedListBoxTest, DrawingRules)
{
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    ASSERT_NE(window, highlight);
    struct Case {
        const char* what;
        UINT item;
        bool alwaysEnabled;
        bool windowEnabled;
        UINT state;
        COLORREF text;
        COLORREF back;
    };
    const Case cases[] = {
        {"enabled item", 1, false, true, 0, windowText, window},
        {"enabled item, selected", 1, false, true, ODS_SELECTED, highlightText, highlight},
        {"disabled item", 0, false, true, 0, 0x808080, window},
        {"disabled item never shows selection", 0, false, true, ODS_SELECTED, 0x808080, window},
        {"bit 1 alone does not enable", 2, false, true, ODS_SELECTED, 0x808080, window},
        {"always enabled: disabled item in window text", 0, true, true, 0, windowText, window},
        {"always enabled: disabled item shows selection", 0, true, true, ODS_SELECTED, highlightText, highlight},
        {"disabled window greys an enabled item", 3, false, false, ODS_SELECTED, 0x808080, window},
        {"always enabled wins over a disabled window", 3, true, false, ODS_SELECTED, highlightText, highlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_list.m_bAlwaysEnabled = c.alwaysEnabled;
        m_list.EnableWindow(c.windowEnabled ? TRUE : FALSE);
        MemoryCanvas canvas(kWidth, kHeight, kCanvas);
        canvas.dc.SetTextColor(RGB(1, 2, 3));
        canvas.dc.SetBkColor(RGB(4, 5, 6));
        draw(canvas, c.item, ODA_DRAWENTIRE, c.state);
        // The whole item is filled with the background (ETO_OPAQUE).
        EXPECT_EQ(canvas.at(0, 0), c.back);
        EXPECT_EQ(canvas.at(kWidth - 1, kHeight - 1), c.back);
        EXPECT_EQ(canvas.count(CRect(0, 0, kWidth, kHeight), kCanvas), 0);
        EXPECT_EQ(inkOf(canvas, c.back), c.text);
        // The text starts 2 pixels in: columns 0-1 are background only.
        EXPECT_EQ(canvas.count(CRect(0, 0, 2, kHeight), c.back), 2 * kHeight);
        // The DC's colours are given back.
        EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 3));
        EXPECT_EQ(canvas.dc.GetBkColor(), RGB(4, 5, 6));
    }
    m_list.EnableWindow(TRUE);
}

TEST_F(ExtendedListBoxTest, FocusToggleDrawsForAnyIndexAndNoText)
{
    MemoryCanvas canvas(kWidth, kHeight, RGB(255, 255, 255));
    draw(canvas, static_cast<UINT>(-1), ODA_FOCUS, ODS_FOCUS);
    const int changed = kWidth * kHeight - canvas.count(CRect(0, 0, kWidth, kHeight), RGB(255, 255, 255));
    EXPECT_GT(changed, 0);
    // Nothing inside the frame: only the dotted edge.
    EXPECT_EQ(canvas.count(CRect(2, 2, kWidth - 2, kHeight - 2), RGB(255, 255, 255)), (kWidth - 4) * (kHeight - 4));
    // Drawn again, the focus frame goes away.
    draw(canvas, static_cast<UINT>(-1), ODA_FOCUS, 0);
    EXPECT_EQ(canvas.count(CRect(0, 0, kWidth, kHeight), RGB(255, 255, 255)), kWidth * kHeight);
}

TEST_F(ExtendedListBoxTest, NoTextForTheEmptyIndex)
{
    MemoryCanvas canvas(kWidth, kHeight, kCanvas);
    draw(canvas, static_cast<UINT>(-1), ODA_DRAWENTIRE, 0);
    EXPECT_EQ(canvas.count(CRect(0, 0, kWidth, kHeight), kCanvas), kWidth * kHeight);
}

}  // namespace
