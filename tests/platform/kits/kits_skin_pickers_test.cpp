// The skin dialog's pickers: the colour picker asks through the colour
// prompt and posts 2028 only for a colour chosen; the bitmap picker lists
// bitmaps with their texts, sizes its items to the tallest and reports a
// choice as a combo box does; in a modal set-up dialog both work as items of
// its template.
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/kits/colour_picker.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/dialog.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/win_structs.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/window_grab.h"

#include "../ui/ui_test_support.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

// A parent that records what its children send and post.
class CRecordingParent : public CWnd {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Message> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CColourPicker::kMsgColourChosen || message == WM_COMMAND)
            received.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class SkinPickersTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "picker host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    int postedColours() const
    {
        int n = 0;
        for (const auto& m : parent.received)
            n += m.message == CColourPicker::kMsgColourChosen;
        return n;
    }
    CRecordingParent parent;
};

TEST_F(SkinPickersTest, AChosenColourIsShownAndPostedWithThePickersIdAndACancelChangesNothing)
{
    CColourPicker picker;
    ASSERT_TRUE(picker.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 70, 34), &parent, 1466));
    picker.SetColour(RGB(10, 20, 30));

    ScopedUiResponder ui;
    ui.cancelColor();
    picker.Click();
    pumpEvents();
    ASSERT_EQ(ui.promptsOf(ScopedUiResponder::Kind::ColorDialog).size(), 1u);
    EXPECT_EQ(ui.prompts().back().initialColor, RGB(10, 20, 30)) << "the prompt starts from the shown colour";
    EXPECT_EQ(picker.GetColour(), RGB(10, 20, 30));
    EXPECT_EQ(postedColours(), 0);

    ui.answerColor(RGB(200, 100, 50));
    picker.Click();
    ASSERT_TRUE(pumpUntil([&] { return postedColours() == 1; }));
    EXPECT_EQ(picker.GetColour(), RGB(200, 100, 50));
    for (const auto& m : parent.received)
        if (m.message == CColourPicker::kMsgColourChosen) {
            EXPECT_EQ(m.wParam, static_cast<WPARAM>(RGB(200, 100, 50)));
            EXPECT_EQ(m.lParam, 1466);
        }
}

TEST_F(SkinPickersTest, ThePickerPaintsItsColourInItsMiddle)
{
    CColourPicker picker;
    ASSERT_TRUE(picker.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 70, 40), &parent, 1470));
    picker.SetColour(RGB(0, 128, 255));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.widget()));
    pumpEvents();
    const std::string path = (std::filesystem::temp_directory_path() / "velkari_colour_picker.png").string();
    ASSERT_TRUE(AfxGrabWindowToPng(&picker, path.c_str()));
    const QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());
    const QColor middle = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(middle.red(), 0);
    EXPECT_EQ(middle.green(), 128);
    EXPECT_EQ(middle.blue(), 255);
    std::filesystem::remove(path);
}

TEST_F(SkinPickersTest, TheBitmapPickerListsBitmapsWithTextsAndReportsAChoice)
{
    CBitmapPickerCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 150, 160), &parent, 1743));
    std::vector<std::unique_ptr<CBitmap>> bitmaps;
    const int heights[] = {10, 24, 16};
    for (int h : heights) {
        auto bmp = std::make_unique<CBitmap>();
        CClientDC dc(&parent);
        ASSERT_TRUE(bmp->CreateCompatibleBitmap(&dc, 30, h));
        bitmaps.push_back(std::move(bmp));
    }
    EXPECT_EQ(combo.AddBitmap(bitmaps[0].get(), "small"), 0);
    EXPECT_EQ(combo.AddBitmap(bitmaps[1].get(), ""), 1);
    EXPECT_EQ(combo.AddBitmap(bitmaps[2].get(), "mid"), 2);
    // Nothing to show: no item.
    CBitmap empty;
    EXPECT_EQ(combo.AddBitmap(&empty, "none"), CB_ERR);
    EXPECT_EQ(combo.AddBitmap(nullptr, "none"), CB_ERR);
    ASSERT_EQ(combo.GetCount(), 3);

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(combo.GetBitmapAt(i), static_cast<HBITMAP>(*bitmaps[static_cast<size_t>(i)])) << i;
    EXPECT_EQ(combo.GetBitmapAt(3), nullptr);
    EXPECT_EQ(combo.GetBitmapAt(-1), nullptr);
    CString text;
    combo.GetLBText(2, text);
    EXPECT_EQ(text, "mid");
    // Items as high as the tallest bitmap and a margin.
    EXPECT_GE(combo.GetItemHeight(0), 24);
    MEASUREITEMSTRUCT measure;
    combo.MeasureItem(&measure);
    EXPECT_GE(measure.itemHeight, 24u);

    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.SetCurSel(7), CB_ERR);
}

TEST_F(SkinPickersTest, AnItemShowsItsBitmapWithMagentaLettingTheListShowThrough)
{
    CBitmapPickerCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 150, 160), &parent, 1480));
    // 4 x 4: a magenta left half, an orange right half.
    uint32_t bits[16];
    for (int i = 0; i < 16; ++i)
        bits[i] = (i % 4) < 2 ? 0xFF00FFu : 0xFFA028u;
    CBitmap picture;
    ASSERT_TRUE(picture.CreateBitmap(4, 4, 1, 32, bits));
    ASSERT_EQ(combo.AddBitmap(&picture, ""), 0);

    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(nullptr));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&mem, 40, 20));
    CBitmap* old = mem.SelectObject(&surface);
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.itemID = 0;
    dis.itemState = 0;
    dis.hDC = mem.GetSafeHdc();
    dis.rcItem = CRect(0, 0, 40, 20);
    combo.DrawItem(&dis);
    // The bitmap sits at the margin, centred in height: rows 8-11, columns 2-5.
    EXPECT_EQ(mem.GetPixel(2, 9), ::GetSysColor(COLOR_WINDOW)) << "magenta is not drawn";
    EXPECT_EQ(mem.GetPixel(4, 9), RGB(255, 160, 40));
    EXPECT_EQ(mem.GetPixel(30, 9), ::GetSysColor(COLOR_WINDOW));
    mem.SelectObject(old);
}

}  // namespace

// ---- the pickers in a set-up dialog ------------------------------------------
// The set-up dialogs make their pickers as plain items of their templates and
// take them over in their data exchange; a colour picked there reaches the
// dialog's window procedure while it runs modally, and the closed chooser
// shows the chosen bitmap.
namespace {

constexpr UINT kPickerDialog = 9761;
constexpr int kColourButton = 1482, kFaceChooser = 1463;

const DialogItemTemplate kPickerItems[] = {
    {"BUTTON", kColourButton, "", BS_PUSHBUTTON | WS_TABSTOP, 7, 7, 40, 14},
    {"COMBOBOX", kFaceChooser, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 28, 90, 80},
    {"BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 110, 7, 40, 14},
};
const DialogTemplate kPickerTemplate = {kPickerDialog, "Pickers", 0, 0, 160, 60,
                                        DS_MODALFRAME | WS_POPUP | WS_CAPTION, "MS Shell Dlg", 8, kPickerItems,
                                        std::size(kPickerItems)};
const DialogTemplateRegistrar kPickerRegistrar{kPickerTemplate};

class CPickerDialog : public CDialog {
public:
    CPickerDialog() : CDialog(kPickerDialog) {}
    CColourPicker colour;
    CBitmapPickerCombo faces;
    CBitmap red, green;
    std::vector<std::pair<WPARAM, LPARAM>> chosen;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kColourButton, colour);
        DDX_Control(pDX, kFaceChooser, faces);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto solid = [](CBitmap& b, uint32_t rgb) {
            std::vector<uint32_t> bits(20 * 12, rgb);
            return b.CreateBitmap(20, 12, 1, 32, bits.data());
        };
        solid(red, 0xFF0000u);
        solid(green, 0x00C000u);
        faces.AddBitmap(&red, "");
        faces.AddBitmap(&green, "");
        faces.SetCurSel(0);
        colour.SetColour(RGB(1, 2, 3));
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CColourPicker::kMsgColourChosen)
            chosen.emplace_back(wParam, lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST_F(SkinPickersTest, InAModalDialogAPickedColourReachesTheDialogAndTheChooserShowsItsChoice)
{
    CPickerDialog dialog;
    ScopedUiResponder ui;
    ui.answerColor(RGB(12, 200, 99));
    bool ownerDrawn = false, delivered = false;
    COLORREF closedFace = CLR_INVALID;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        ownerDrawn = (dialog.colour.GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW &&
                     (dialog.faces.GetStyle() & CBS_OWNERDRAWFIXED) != 0;
        dialog.colour.Click();
        delivered = pumpUntil([&] { return !dialog.chosen.empty(); }, 5000);
        // The closed chooser paints the selected item's bitmap in its field.
        dialog.faces.SetCurSel(1);
        pumpEvents();
        const std::string path = (std::filesystem::temp_directory_path() / "velkari_face_chooser.png").string();
        if (AfxGrabWindowToPng(&dialog.faces, path.c_str())) {
            const QImage shot(QString::fromStdString(path));
            // The bitmap starts at the field's left margin, centred in height.
            for (int x = 0; x < shot.width() / 2 && closedFace == CLR_INVALID; ++x) {
                const QColor c = shot.pixelColor(x, shot.height() / 2);
                if (c.green() == 0xC0 && c.red() == 0 && c.blue() == 0)
                    closedFace = RGB(c.red(), c.green(), c.blue());
            }
            std::filesystem::remove(path);
        }
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(ownerDrawn) << "taken over from the template, both pickers draw themselves";
    ASSERT_TRUE(delivered);
    ASSERT_EQ(dialog.chosen.size(), 1u);
    EXPECT_EQ(dialog.chosen[0].first, static_cast<WPARAM>(RGB(12, 200, 99)));
    EXPECT_EQ(dialog.chosen[0].second, kColourButton);
    EXPECT_EQ(dialog.colour.GetColour(), RGB(12, 200, 99));
    EXPECT_EQ(closedFace, RGB(0, 0xC0, 0)) << "the closed chooser shows the selected bitmap";
}
