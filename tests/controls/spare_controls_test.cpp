// The spare controls: the owner-drawn combo box's entries, the image list
// box's records (item data, refused text messages, the notifications it
// hands on, the entry height, its drawing) and the self-painting edit
// (placement, keys, focus, faces).
#include "controls_test_support.h"

#include "controls/combo_box_qz.h"
#include "controls/cqz_edit_ctrl.h"
#include "controls/image_list_box.h"
#include "controls/parent_background.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/image_list.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using velkari::test::pixelOf;
using velkari::test::Posted;
using velkari::test::pumpEvents;

// A panel that also records the self-painting edit's notices.
class NoticePanel : public velkari::test::CRecordingPanel {
public:
    std::vector<Posted> notices;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_QZEDIT_NOTIFY)
            notices.push_back({message, wParam, lParam});
        return CRecordingPanel::WindowProc(message, wParam, lParam);
    }
};

class SpareControlsTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(panel.createPanel(320, 240));
    }

    // The pixels of a drawn entry.
    struct Picture {
        std::vector<COLORREF> pixels;
        COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y * 120 + x)]; }
        bool has(COLORREF color) const
        {
            return std::find(pixels.begin(), pixels.end(), color) != pixels.end();
        }
    };

    // Draws one entry of an owner-drawn control into a 120 x 20 picture.
    static Picture drawEntry(const std::function<void(LPDRAWITEMSTRUCT)>& draw, UINT action, UINT state,
                             DWORD_PTR data, COLORREF background)
    {
        CClientDC screen(nullptr);
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap canvas;
        canvas.CreateCompatibleBitmap(&screen, 120, 20);
        CBitmap* old = memory.SelectObject(&canvas);
        memory.FillSolidRect(0, 0, 120, 20, RGB(1, 2, 3));
        memory.SetBkColor(background);
        memory.SetTextColor(RGB(0, 0, 0));
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = 0;
        dis.itemAction = action;
        dis.itemState = state;
        dis.hDC = memory.GetSafeHdc();
        dis.rcItem = CRect(0, 0, 120, 20);
        dis.itemData = data;
        draw(&dis);
        EXPECT_EQ(memory.GetBkColor(), background) << "the colours are given back";
        EXPECT_EQ(memory.GetTextColor(), RGB(0, 0, 0));
        Picture picture;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 120; ++x)
                picture.pixels.push_back(memory.GetPixel(x, y));
        memory.SelectObject(old);
        return picture;
    }

    NoticePanel panel;
};

// A pixel within a distance of a colour in each channel.
bool hasPixelNear(const QImage& image, COLORREF color, int distance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const COLORREF c = pixelOf(image, x, y);
            if (std::abs(GetRValue(c) - GetRValue(color)) <= distance &&
                std::abs(GetGValue(c) - GetGValue(color)) <= distance &&
                std::abs(GetBValue(c) - GetBValue(color)) <= distance)
                return true;
        }
    return false;
}

TEST_F(SpareControlsTest, TheComboBoxDrawsTheCallersTextsInTheHighlightWhenSelected)
{
    CComboBoxQZ combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_VISIBLE | WS_CHILD,
                             CRect(10, 10, 150, 120), &panel, 700));
    static const char* const texts[] = {"Sine", "Square", "Saw"};
    for (const char* text : texts)
        combo.AddString(text);
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetItemDataPtr(1), texts[1]) << "the entry keeps the caller's text";

    auto draw = [&](LPDRAWITEMSTRUCT d) { combo.DrawItem(d); };
    for (UINT action : {ODA_SELECT, ODA_DRAWENTIRE}) {
        const Picture selected =
            drawEntry(draw, action, ODS_SELECTED, reinterpret_cast<DWORD_PTR>(texts[1]), RGB(255, 255, 255));
        EXPECT_EQ(selected.at(118, 1), GetSysColor(COLOR_HIGHLIGHT)) << action;
        EXPECT_TRUE(selected.has(GetSysColor(COLOR_HIGHLIGHTTEXT))) << action;
    }
    const Picture plain = drawEntry(draw, ODA_DRAWENTIRE, 0, reinterpret_cast<DWORD_PTR>(texts[2]), RGB(200, 220, 240));
    EXPECT_EQ(plain.at(118, 1), RGB(200, 220, 240)) << "the device context's background";
    EXPECT_TRUE(plain.has(RGB(0, 0, 0)));
    const Picture focusOnly = drawEntry(draw, ODA_FOCUS, ODS_SELECTED, reinterpret_cast<DWORD_PTR>(texts[2]), RGB(200, 220, 240));
    EXPECT_EQ(focusOnly.at(118, 1), RGB(200, 220, 240)) << "no selection drawn for a focus change";
    const Picture empty = drawEntry(draw, ODA_DRAWENTIRE, 0, 0, RGB(200, 220, 240));
    EXPECT_FALSE(empty.has(RGB(0, 0, 0))) << "no text without one";
    combo.SetCurSel(1);
    velkari::test::screenshot(&combo, "combo_box_qz");
}

// Records what the image list box hands on to its entries' owner.
class RecordingImageListBox : public CImageListBox {
public:
    std::vector<DWORD_PTR> deleted;
    std::vector<std::pair<DWORD_PTR, DWORD_PTR>> compared;
    void DeleteItem(LPDELETEITEMSTRUCT d) override { deleted.push_back(d->itemData); }
    int CompareItem(LPCOMPAREITEMSTRUCT c) override
    {
        compared.push_back({c->itemData1, c->itemData2});
        return CImageListBox::CompareItem(c);
    }
};

class ImageListBoxTest : public SpareControlsTest {
protected:
    void SetUp() override
    {
        SpareControlsTest::SetUp();
        // Three 16 x 12 pictures: red, green, blue.
        ASSERT_TRUE(images.Create(16, 12, ILC_COLOR32, 3, 1));
        CClientDC screen(nullptr);
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap strip;
        strip.CreateCompatibleBitmap(&screen, 48, 12);
        CBitmap* old = memory.SelectObject(&strip);
        memory.FillSolidRect(0, 0, 16, 12, RGB(255, 0, 0));
        memory.FillSolidRect(16, 0, 16, 12, RGB(0, 255, 0));
        memory.FillSolidRect(32, 0, 16, 12, RGB(0, 0, 255));
        memory.SelectObject(old);
        ASSERT_EQ(images.Add(&strip, CLR_NONE), 0);
        ASSERT_EQ(images.GetImageCount(), 3);
    }
    CImageList images;
};

TEST_F(ImageListBoxTest, EntriesCarryTheirImageAndTheCallersDataAndRefuseTexts)
{
    RecordingImageListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, CRect(10, 10, 110, 200), &panel, 701));
    EXPECT_TRUE(list.GetStyle() & LBS_OWNERDRAWFIXED);
    EXPECT_EQ(list.SetImageList(&images), nullptr);
    EXPECT_EQ(list.GetImageSize(), CSize(16, 12));
    EXPECT_GE(list.GetItemHeight(0), 15);

    EXPECT_EQ(list.AddItem(3), -1) << "the list has images 0-2";
    EXPECT_EQ(list.AddItem(-2), -1);
    EXPECT_EQ(list.AddItem(1, 77), 0);
    EXPECT_EQ(list.AddItem(2), 1);
    EXPECT_EQ(list.AddItem(-1, 5), 2) << "an entry without a picture";
    EXPECT_EQ(list.GetItemImage(0), 1);
    EXPECT_EQ(list.GetItemImage(2), -1);
    EXPECT_EQ(list.GetItemData(0), 77u);
    EXPECT_EQ(list.GetItemData(1), 0u);
    EXPECT_EQ(list.SetItemData(1, 88), LB_OKAY);
    EXPECT_EQ(list.GetItemData(1), 88u);
    EXPECT_EQ(list.GetItemImage(1), 2) << "the data lives beside the image";
    EXPECT_EQ(list.GetItemData(9), static_cast<DWORD_PTR>(LB_ERR));

    EXPECT_EQ(list.AddString("text"), LB_ERR);
    EXPECT_EQ(list.InsertString(0, "text"), LB_ERR);
    EXPECT_EQ(list.FindString(-1, "text"), LB_ERR);
    EXPECT_EQ(list.FindStringExact(-1, "text"), LB_ERR);
    EXPECT_EQ(list.SelectString(-1, "text"), LB_ERR);
    char buffer[32] = {};
    EXPECT_EQ(list.GetText(0, buffer), LB_ERR);
    EXPECT_EQ(list.GetCount(), 3);

    list.SetItemHeight(0, 4);
    EXPECT_EQ(list.GetItemHeight(0), 15) << "at least the image height + 3";
    list.SetItemHeight(0, 30);
    EXPECT_EQ(list.GetItemHeight(0), 30);

    // What goes is handed on with the caller's data: one entry, then the rest.
    list.DeleteString(0);
    EXPECT_EQ(list.deleted, (std::vector<DWORD_PTR>{77}));
    list.ResetContent();
    EXPECT_EQ(list.deleted, (std::vector<DWORD_PTR>{77, 88, 5}));
    list.AddItem(0, 42);
    list.DestroyWindow();
    EXPECT_EQ(list.deleted.back(), 42u);
}

TEST_F(ImageListBoxTest, ASortedListComparesTheCallersDataAndPutsNewEntriesFirst)
{
    RecordingImageListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(10, 10, 110, 200), &panel, 702));
    list.SetImageList(&images);
    EXPECT_EQ(list.AddItem(0, 10), 0);
    EXPECT_EQ(list.AddItem(1, 20), 0) << "every entry compares after the new one";
    EXPECT_EQ(list.AddItem(2, 30), 0);
    EXPECT_EQ(list.GetItemData(0), 30u);
    EXPECT_EQ(list.GetItemData(2), 10u);
    ASSERT_EQ(list.compared.size(), 2u);
    EXPECT_EQ(list.compared[0], std::make_pair(DWORD_PTR(10), DWORD_PTR(20)));
    EXPECT_EQ(list.compared[1], std::make_pair(DWORD_PTR(20), DWORD_PTR(30)));
}

TEST_F(ImageListBoxTest, EntriesShowTheirPictureCentredOnTheWindowOrHighlightColour)
{
    CImageListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 70, 120), &panel, 703));
    list.SetImageList(&images);
    list.SetItemHeight(0, 20);
    for (int image : {0, 1, 2})
        list.AddItem(image);
    list.SetCurSel(1);
    const QImage picture = velkari::test::screenshot(&list, "image_list_box", 3);
    // Entry 0: red from x = (60 - 16) / 2 + 1 = 23, y = (20 - 12) / 2 + 1 = 5.
    EXPECT_EQ(pixelOf(picture, 23, 5), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(picture, 38, 16), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(picture, 22, 5), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(pixelOf(picture, 23, 4), GetSysColor(COLOR_WINDOW));
    // Entry 1, selected: green on the highlight.
    EXPECT_EQ(pixelOf(picture, 23, 25), RGB(0, 255, 0));
    EXPECT_EQ(pixelOf(picture, 5, 25), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(pixelOf(picture, 23, 45), RGB(0, 0, 255));
}

TEST_F(SpareControlsTest, TheSelfPaintingEditPlacesItselfAndReportsKeysAndFocus)
{
    CEdit before;
    ASSERT_TRUE(before.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(10, 150, 110, 170), &panel, 710));
    cqzEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), &panel, 711));
    edit.m_nNotifyValue = 9;
    edit.setPlacement(0.5f, CRect(20, 30, 140, 75));
    EXPECT_FLOAT_EQ(edit.m_fPlacement, 0.5f);
    CRect placed = velkari::controls::rectInParent(&edit);
    EXPECT_EQ(placed, CRect(20, 30, 140, 52)) << "half of 45, truncated";
    EXPECT_TRUE(edit.SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS);

    panel.SetForegroundWindow();
    edit.SetFocus();
    pumpEvents();
    QTest::keyClick(edit.widget(), Qt::Key_A);
    QTest::keyRelease(edit.widget(), Qt::Key_Return);
    pumpEvents();
    ASSERT_GE(panel.notices.size(), 1u);
    EXPECT_EQ(panel.notices[0].wParam, velkari::controls::notifyWParam(&edit));
    EXPECT_EQ(panel.notices[0].lParam, 0) << "Enter";
    EXPECT_EQ(CWnd::GetFocus(), &before) << "the focus goes to the previous tab stop";
    // Leaving the edit reported its own value.
    ASSERT_EQ(panel.notices.size(), 2u);
    EXPECT_EQ(panel.notices[1].lParam, 9);
    EXPECT_EQ(panel.count(WM_MOUSEMOVE), 0u) << "no pretended mouse moves";
}

TEST_F(SpareControlsTest, TheSelfPaintingEditsFaces)
{
    struct Case {
        int mode;
        COLORREF border;  // of the frame, or kNone
        bool blueFace;
    };
    constexpr COLORREF kNone = 0xFFFFFFFF;
    const Case cases[] = {{0, RGB(0, 0, 255), true}, {1, RGB(0, 0, 0), true}, {2, kNone, false}, {3, RGB(0, 0, 0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        cqzEditCtrl edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 180, 44), &panel, 720 + static_cast<UINT>(c.mode)));
        edit.m_nDrawMode = c.mode;
        edit.m_crText = RGB(255, 0, 0);
        edit.SetWindowText("Cutoff");
        if (!c.blueFace) {
            // A picture of green under the control (the DC in parent coordinates).
            CClientDC screen(nullptr);
            CDC source;
            source.CreateCompatibleDC(&screen);
            CBitmap parentPicture;
            parentPicture.CreateCompatibleBitmap(&screen, 320, 240);
            CBitmap* old = source.SelectObject(&parentPicture);
            source.FillSolidRect(0, 0, 320, 240, RGB(0, 160, 0));
            edit.captureBackground(&source, 0, 0);
            source.SelectObject(old);
            EXPECT_TRUE(edit.hasBackground());
        }
        edit.Invalidate();
        const QImage face = velkari::test::screenshot(&edit, "cqz_edit_mode" + std::to_string(c.mode));
        const COLORREF inside = pixelOf(face, face.width() - 4, face.height() / 2);
        EXPECT_EQ(inside, c.blueFace ? RGB(0, 0, 255) : RGB(0, 160, 0));
        EXPECT_EQ(pixelOf(face, 0, 0), c.border == kNone ? RGB(0, 160, 0) : c.border);
        // Smoothed glyphs reach the full text colour only where a stem
        // covers whole pixels, which depends on the size; the text's
        // strongest pixels stand near it.
        EXPECT_TRUE(hasPixelNear(face, RGB(255, 0, 0), 64)) << "the text in its colour";
    }
}

}  // namespace
