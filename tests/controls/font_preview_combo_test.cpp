// CFontPreviewCombo: filling, item heights, preview fonts, the drop-down
// width, data exchange and drawing.
#include "controls/font_preview_combo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/window_grab.h"

#include "../platform/ui/gdi_test_support.h"
#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <strings.h>

#include <cstdlib>
#include <string>

namespace {

using velkari::test::MemoryCanvas;

class FontPreviewComboTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300),
                                      nullptr, 0));
        ASSERT_TRUE(m_combo.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL |
                                       WS_TABSTOP | WS_CHILD | WS_VISIBLE,
                                   CRect(10, 10, 250, 200), &m_parent, kId));
    }
    void TearDown() override
    {
        m_combo.DestroyWindow();
        m_parent.DestroyWindow();
        UiTest::TearDown();
    }
    CString text(int i) const
    {
        CString s;
        m_combo.GetLBText(i, s);
        return s;
    }
    static constexpr int kId = 1500;
    CWnd m_parent;
    CFontPreviewCombo m_combo;
};

TEST_F(FontPreviewComboTest, Defaults)
{
    EXPECT_EQ(m_combo.m_strSample, "abcdeABCDE");
    EXPECT_EQ(m_combo.m_crSample, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(m_combo.getFontHeight(), 16);
    EXPECT_EQ(m_combo.getPreviewStyle(), 2);
    EXPECT_EQ(m_combo.GetCount(), 0);
}

TEST_F(FontPreviewComboTest, TheDefaultHeightDoesNotFill)
{
    m_combo.setFontHeight(16, true);
    EXPECT_EQ(m_combo.GetCount(), 0);
    m_combo.setFontHeight(18, false);  // stored, not filled
    EXPECT_EQ(m_combo.getFontHeight(), 18);
    EXPECT_EQ(m_combo.GetCount(), 0);
}

TEST_F(FontPreviewComboTest, FillingListsEveryTypefaceSortedWithItsTypeAndPreviewFont)
{
    // The faces the platform reports, with their types.
    struct Face {
        CString name;
        DWORD type;
    };
    std::vector<Face> faces;
    CClientDC dc(&m_parent);
    EnumFonts(
        dc.GetSafeHdc(), nullptr,
        [](const LOGFONT* lf, const TEXTMETRIC*, DWORD type, LPARAM data) -> int {
            reinterpret_cast<std::vector<Face>*>(data)->push_back({lf->lfFaceName, type});
            return 1;
        },
        reinterpret_cast<LPARAM>(&faces));
    ASSERT_FALSE(faces.empty());

    m_combo.setFontHeight(20, true);
    ASSERT_EQ(m_combo.GetCount(), static_cast<int>(faces.size()));
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    for (int i = 0; i < m_combo.GetCount(); ++i) {
        SCOPED_TRACE(text(i).GetString());
        if (i > 0) {
            EXPECT_LE(strcasecmp(text(i - 1), text(i)), 0);
        }
        const Face* face = nullptr;
        for (const Face& f : faces) {
            if (f.name == text(i))
                face = &f;
        }
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(m_combo.GetItemData(i), face->type);
        CFont* preview = m_combo.previewFont(text(i));
        ASSERT_NE(preview, nullptr);
        LOGFONT lf{};
        preview->GetLogFont(&lf);
        EXPECT_EQ(lf.lfHeight, 20);
        EXPECT_EQ(lf.lfWeight, FW_NORMAL);
        EXPECT_STREQ(lf.lfFaceName, text(i));
    }
}

TEST_F(FontPreviewComboTest, ItemsAreTheFontHeightPlusFour)
{
    struct Case {
        int height;
        int item;
    };
    for (Case c : {Case{20, 24}, Case{30, 34}}) {
        m_combo.setFontHeight(c.height, true);
        ASSERT_GT(m_combo.GetCount(), 0);
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = kId;
        mis.itemID = 0;
        m_combo.MeasureItem(&mis);
        EXPECT_EQ(static_cast<int>(mis.itemHeight), c.item);
        // The list measured its items the same way.
        EXPECT_EQ(m_combo.GetItemHeight(0), c.item);
        EXPECT_EQ(m_combo.GetItemHeight(m_combo.GetCount() - 1), c.item);
    }
}

TEST_F(FontPreviewComboTest, MeasuringKeepsTheWidestNameAndSampleInStylesTwoAndThree)
{
    m_combo.setFontHeight(20, true);
    ASSERT_GT(m_combo.GetCount(), 0);
    MEASUREITEMSTRUCT mis;
    for (int i = 0; i < m_combo.GetCount(); ++i) {
        mis.itemID = static_cast<UINT>(i);
        m_combo.MeasureItem(&mis);
    }
    const int name = m_combo.getMaxNameWidth();
    const int sample = m_combo.getMaxSampleWidth();
    EXPECT_GT(name, 0);
    EXPECT_GT(sample, 0);
    // The drop-down is as wide as the widest name and sample with their gaps.
    m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(kId, CBN_DROPDOWN), reinterpret_cast<LPARAM>(m_combo.GetSafeHwnd()));
    EXPECT_EQ(m_combo.GetDroppedWidth(), GetSystemMetrics(SM_CXVSCROLL) + name + sample + 35);

    // Style 4 measures nothing: the maxima go to 0, and the width follows.
    m_combo.setPreviewStyle(CFontPreviewCombo::SAMPLE_ONLY, false);
    m_combo.MeasureItem(&mis);
    EXPECT_EQ(m_combo.getMaxNameWidth(), 0);
    EXPECT_EQ(m_combo.getMaxSampleWidth(), 0);
    EXPECT_EQ(m_combo.dropDownWidth(), GetSystemMetrics(SM_CXVSCROLL) + 15);
}

TEST_F(FontPreviewComboTest, StyleOneMakesNoPreviewFonts)
{
    m_combo.setPreviewStyle(CFontPreviewCombo::NAME_GUI_FONT, false);
    m_combo.setFontHeight(20, true);
    ASSERT_GT(m_combo.GetCount(), 0);
    for (int i = 0; i < m_combo.GetCount(); ++i)
        EXPECT_EQ(m_combo.previewFont(text(i)), nullptr);
}

TEST_F(FontPreviewComboTest, DataExchangeBothWays)
{
    m_combo.setFontHeight(20, true);
    ASSERT_GT(m_combo.GetCount(), 2);
    const CString second = text(1);
    CString face = second;
    CDataExchange load(&m_parent, FALSE);
    DDX_FontPreviewCombo(&load, kId, face);
    EXPECT_EQ(m_combo.GetCurSel(), m_combo.FindString(-1, second));

    face = "no face begins like this one";
    DDX_FontPreviewCombo(&load, kId, face);
    EXPECT_EQ(m_combo.GetCurSel(), 0);

    m_combo.SetCurSel(1);
    CDataExchange save(&m_parent, TRUE);
    DDX_FontPreviewCombo(&save, kId, face);
    EXPECT_EQ(face, second);
    m_combo.SetCurSel(-1);
    DDX_FontPreviewCombo(&save, kId, face);
    EXPECT_TRUE(face.IsEmpty());
}

TEST_F(FontPreviewComboTest, DrawingAnItem)
{
    m_combo.setFontHeight(20, true);
    ASSERT_GT(m_combo.GetCount(), 0);
    const int w = 300, h = 24;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Case {
        UINT state;
        COLORREF back;
    };
    for (Case c : {Case{0, RGB(250, 240, 230)}, Case{ODS_SELECTED, highlight}}) {
        MemoryCanvas canvas(w, h, RGB(3, 201, 9));
        canvas.dc.SetBkColor(RGB(250, 240, 230));
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = kId;
        dis.itemID = 0;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = c.state;
        dis.hwndItem = m_combo.GetSafeHwnd();
        dis.hDC = canvas.dc.GetSafeHdc();
        dis.rcItem = CRect(0, 0, w, h);
        m_combo.DrawItem(&dis);
        EXPECT_EQ(canvas.at(w - 1, 0), c.back);
        EXPECT_EQ(canvas.count(CRect(0, 0, w, h), RGB(3, 201, 9)), 0);
        // Text was written (name and sample) past the glyph column and gap.
        int ink = w * h - canvas.count(CRect(0, 0, w, h), c.back);
        EXPECT_GT(ink, 20);
        EXPECT_EQ(canvas.count(CRect(0, 0, 5, h), c.back), 5 * h);
        // A TrueType face shows its mark at (5, 4), 15 x 13, white left out.
        const CRect glyph(5, 4, 20, 17);
        if (m_combo.GetItemData(0) & TRUETYPE_FONTTYPE) {
            EXPECT_GT(glyph.Width() * glyph.Height() - canvas.count(glyph, c.back), 10);
            EXPECT_EQ(canvas.count(glyph, RGB(255, 255, 255)), 0);
        } else {
            EXPECT_EQ(canvas.count(glyph, c.back), glyph.Width() * glyph.Height());
        }
        // The DC comes back as it was.
        EXPECT_EQ(canvas.dc.GetBkMode(), OPAQUE);
    }
}

TEST_F(FontPreviewComboTest, Screenshot)
{
    m_combo.setFontHeight(20, true);
    ASSERT_GT(m_combo.GetCount(), 0);
    m_combo.SetCurSel(m_combo.GetCount() / 2);
    velkari::test::pumpEvents();
    EXPECT_TRUE(AfxGrabWindowToPng(&m_parent, "font_preview_combo.png"));
    if (const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR")) {
        EXPECT_TRUE(AfxGrabWindowToPng(&m_parent, (std::string(dir) + "/font_preview_combo.png").c_str()));
    }
}

}  // namespace
