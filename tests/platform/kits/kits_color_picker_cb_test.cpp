// The colour combo: the system's colour table after a reset, entries of the
// owner's appended behind it, lookups by exact name, the selected entry's
// colour and name, and an entry drawn as a swatch of its colour.
#include "platform/kits/color_picker_cb.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/win_structs.h"
#include "platform/ui/win_styles.h"

#include "../ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class ColorPickerCBTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "combo host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        // Sorting asked for by the template is switched off: the table keeps its order.
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS |
                                     CBS_SORT,
                                 CRect(10, 10, 200, 160), &parent, 1844));
    }
    void TearDown() override
    {
        combo.DestroyWindow();
        parent.DestroyWindow();
        UiTest::TearDown();
    }
    std::string text(int i) const
    {
        CString s;
        combo.GetLBText(i, s);
        return std::string(s);
    }
    CWnd parent;
    CColorPickerCB combo;
};

TEST_F(ColorPickerCBTest, AResetListsTheSystemsColourTableInOrder)
{
    const struct {
        const char* name;
        COLORREF color;
    } kTable[] = {
        {"- Add New Color -", RGB(255, 255, 255)}, {"~ BlackCColor", RGB(0, 0, 0)},
        {"~ WhiteCColor", RGB(255, 255, 255)},     {"~ GreyCColor", RGB(127, 127, 127)},
        {"~ RedCColor", RGB(255, 0, 0)},           {"~ GreenCColor", RGB(0, 255, 0)},
        {"~ BlueCColor", RGB(0, 0, 255)},          {"~ YellowCColor", RGB(255, 255, 0)},
        {"~ CyanCColor", RGB(0, 255, 255)},        {"~ MagentaCColor", RGB(255, 0, 255)},
    };
    // A reset also takes away what the owner had added.
    combo.AddColor("Old", RGB(1, 2, 3));
    combo.resetColors();
    ASSERT_EQ(combo.GetCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(text(i), kTable[i].name) << i;
        EXPECT_EQ(combo.GetColorAt(i), kTable[i].color) << kTable[i].name;
        EXPECT_STREQ(CColorPickerCB::systemColors()[i].name, kTable[i].name);
        EXPECT_EQ(CColorPickerCB::systemColors()[i].color, kTable[i].color);
    }
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetSelectedColorValue(), 0u);
    EXPECT_EQ(combo.GetSelectedColorName(), "");
}

TEST_F(ColorPickerCBTest, OwnColoursGoBehindTheTableAndAreFoundByTheirExactName)
{
    combo.resetColors();
    EXPECT_EQ(combo.AddColor("Zebra", RGB(10, 20, 30)), 10) << "appended, not sorted in";
    EXPECT_EQ(combo.AddColor("amber", RGB(255, 191, 0) | 0x7F000000), 11);
    EXPECT_EQ(combo.GetColorAt(11), RGB(255, 191, 0)) << "the fourth byte is not kept";

    const struct {
        const char* name;
        int index;
        COLORREF color;
    } kLookups[] = {
        {"Zebra", 10, RGB(10, 20, 30)},
        {"amber", 11, RGB(255, 191, 0)},
        {"~ RedCColor", 4, RGB(255, 0, 0)},
        {"- Add New Color -", 0, RGB(255, 255, 255)},
        {"zebra", CB_ERR, 0},           // case counts
        {"~ RedCColor ", CB_ERR, 0},    // so do blanks
        {"Zeb", CB_ERR, 0},             // no prefixes
        {"", CB_ERR, 0},
    };
    for (const auto& c : kLookups) {
        combo.SetCurSel(1);
        EXPECT_EQ(combo.FindColorName(c.name), c.index) << c.name;
        EXPECT_EQ(combo.SelectColorName(c.name), c.index) << c.name;
        const int expectedSel = c.index == CB_ERR ? 1 : c.index;
        EXPECT_EQ(combo.GetCurSel(), expectedSel) << c.name << ": a name not listed leaves the selection";
        EXPECT_EQ(combo.GetSelectedColorValue(), c.index == CB_ERR ? RGB(0, 0, 0) : c.color) << c.name;
        EXPECT_EQ(std::string(combo.GetSelectedColorName()), c.index == CB_ERR ? "~ BlackCColor" : c.name);
    }
    EXPECT_EQ(combo.GetColorAt(12), 0u);
    EXPECT_EQ(combo.GetColorAt(-1), 0u);
}

TEST_F(ColorPickerCBTest, AnEntryIsDrawnAsASwatchOfItsColourBesideItsName)
{
    combo.resetColors();
    combo.AddColor("Teal", RGB(0, 128, 128));
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&mem, 120, 16));
    CBitmap* old = mem.SelectObject(&surface);
    for (int item : {10, 4}) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = static_cast<UINT>(item);
        dis.itemState = 0;
        dis.hDC = mem.GetSafeHdc();
        dis.rcItem = CRect(0, 0, 120, 16);
        combo.DrawItem(&dis);
        EXPECT_EQ(mem.GetPixel(12, 8), combo.GetColorAt(item)) << "swatch of " << text(item);
        EXPECT_EQ(mem.GetPixel(2, 2), RGB(0, 0, 0)) << "framed";
        EXPECT_EQ(mem.GetPixel(0, 0), ::GetSysColor(COLOR_WINDOW));
    }
    mem.SelectObject(old);
}

}  // namespace
