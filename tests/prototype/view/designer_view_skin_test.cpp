// The prototype panel's layout and skin: the rows following the view's
// height by quarters, the stacked buttons, the groove style on every
// slider, the black-and-white skin, and the skin dialog opened from the
// View menu (slot frames, Reset To Default, Cancel, background files chosen
// through the scripted file prompt, the LCD preview), with pictures.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "app/version_info.h"
#include "platform/data_folder.h"
#include "platform/path.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "platform/ui/controls/combo_box.h"
#include "prototype/dialogs/customize_skin_dialog.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/customize_skin_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"

#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"
#include "screenshot_file.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace velkari::test {
namespace {

using velkari::rack::kBankIds;
using velkari::rack::kSlotIds;
namespace fs = std::filesystem;

// The stored skin fields as the settings file writes them (lines 13-47).
std::vector<CString> storedSkinLines(const CSettingsFile& settings)
{
    std::vector<CString> lines;
    for (int line = 13; line <= 47; ++line)
        lines.push_back(settings.getSettingsLine(line));
    return lines;
}

class DesignerViewSkinTest : public DesignerViewTest {
protected:
    CRect rectOf(int id)
    {
        CRect rc;
        if (CWnd* pItem = item(id)) {
            pItem->GetWindowRect(&rc);
            view->ScreenToClient(&rc);
        }
        return rc;
    }
    CSize viewSize()
    {
        CRect rc;
        view->GetClientRect(&rc);
        return rc.Size();
    }
    void resizeFrame(int cx, int cy)
    {
        frame->MoveWindow(0, 0, cx, cy);
        frame->ShowWindow(SW_SHOW);
        pumpEvents();
    }
    // A combo's entry chosen as the user does: selected, then its parent told.
    static void choose(CDialog& dlg, int id, int index)
    {
        auto* pList = dynamic_cast<CComboBox*>(dlg.GetDlgItem(id));
        ASSERT_NE(pList, nullptr) << id;
        ASSERT_EQ(pList->SetCurSel(index), index) << id;
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pList->GetSafeHwnd()));
    }
    static int entryOf(CDialog& dlg, int id, const char* text)
    {
        auto* pList = dynamic_cast<CComboBox*>(dlg.GetDlgItem(id));
        return pList ? pList->FindStringExact(-1, text) : -1;
    }
    // View > Customize with the test driving the dialog.
    INT_PTR customize(const std::function<void(CCustomizeZuvovuDialog&)>& drive)
    {
        INT_PTR result = -1;
        CDialog::ScopedModalDriver driver([&](CDialog& dlg) {
            auto* pSkin = dynamic_cast<CCustomizeZuvovuDialog*>(&dlg);
            ASSERT_NE(pSkin, nullptr);
            drive(*pSkin);
        });
        view->SendMessage(WM_COMMAND, CDesignerView::kCmdCustomizeSkin, 0);
        pumpEvents();
        EXPECT_EQ(driver.dialogsShown(), 1);
        EXPECT_EQ(driver.dialogsLeftOpen(), 0);
        return result;
    }
    static void press(CDialog& dlg, int id)
    {
        auto* pButton = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
        ASSERT_NE(pButton, nullptr) << id;
        pButton->Click();
    }
    CString skinFolder() const { return joinPath(getVelkariDataFolder(), "Skin"); }
    // A small 24-bit bitmap file of one colour.
    static void writeBmp(const fs::path& path, int w, int h, QColor colour)
    {
        QImage image(w, h, QImage::Format_RGB888);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
    }
    void grabView(const char* pszName)
    {
        pumpEvents();
        const std::string path = screenshotFile(pszName, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        ASSERT_TRUE(AfxGrabWindowToPng(view, path.c_str()));
        EXPECT_GT(fs::file_size(path), 1000u);
    }
    void grabDialogPictureOf(CDialog& d, const char* pszName = "skin_dialog_custom_background.png")
    {
        d.ShowWindow(SW_SHOW);
        pumpEvents();
        const std::string path = screenshotFile(pszName, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        ASSERT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
        EXPECT_GT(fs::file_size(path), 1000u);
    }
    QImage viewImage()
    {
        pumpEvents();
        const std::string path = (fs::temp_directory_path() / "velkari_skin_view.png").string();
        EXPECT_TRUE(AfxGrabWindowToPng(view, path.c_str()));
        QImage image(QString::fromStdString(path));
        fs::remove(path);
        return image;
    }
};

TEST_F(DesignerViewSkinTest, ATallerViewMovesAndStretchesTheRowsByQuartersAndAWiderOneMovesNothing)
{
    resizeFrame(1700, 1000);
    const CSize before = viewSize();
    struct Item {
        int id;
        int row;
        bool stretches;
    };
    std::vector<Item> items;
    for (int row = 0; row < 4; ++row) {
        const int s = 10 * row + 3;
        items.push_back({kSlotIds[s].slider, row, true});
        items.push_back({kSlotIds[s].frame, row, true});
        items.push_back({kSlotIds[s].label, row, true});
        items.push_back({kSlotIds[s].edit, row, false});
        items.push_back({kSlotIds[s].units, row, false});
        items.push_back({kSlotIds[s].name, row, false});
        items.push_back({kBankIds[row].buttons[0], row, false});
        items.push_back({kBankIds[row].frame, row, true});
    }
    std::vector<CRect> old;
    for (const Item& i : items)
        old.push_back(rectOf(i.id));
    const CRect oldColumn = rectOf(velkari::rack::kBankColumnFrameId);

    resizeFrame(1700, 1400);
    const int grew = viewSize().cy - before.cy;
    ASSERT_EQ(grew, 400);
    for (size_t k = 0; k < items.size(); ++k) {
        const Item& i = items[k];
        const CRect now = rectOf(i.id);
        EXPECT_EQ(now.left, old[k].left) << i.id;
        EXPECT_EQ(now.Width(), old[k].Width()) << i.id;
        EXPECT_EQ(now.top - old[k].top, i.row * 100) << i.id << " row " << i.row;
        EXPECT_EQ(now.Height() - old[k].Height(), i.stretches ? 100 : 0) << i.id << " row " << i.row;
    }
    // Row 1's value boxes move by 100 pixels; the tall frame takes the whole growth.
    EXPECT_EQ(rectOf(velkari::rack::kBankColumnFrameId).Height() - oldColumn.Height(), 400);
    grabView("prototype_panel_taller.png");

    // Wider: nothing moves.
    std::vector<CRect> tall;
    for (const Item& i : items)
        tall.push_back(rectOf(i.id));
    resizeFrame(2000, 1400);
    for (size_t k = 0; k < items.size(); ++k)
        EXPECT_EQ(rectOf(items[k].id), tall[k]) << items[k].id;
}

TEST_F(DesignerViewSkinTest, ButtonsAreStackedUnderEachOtherAfterEveryResize)
{
    for (int height : {900, 1300}) {
        resizeFrame(1700, height);
        EXPECT_EQ(rectOf(IDC_ROUTE_AUX).top, rectOf(IDC_ROUTE_INSERT).bottom + 1);
        EXPECT_EQ(rectOf(IDC_ROUTE_2_2).top, rectOf(IDC_ROUTE_AUX).bottom + 4);
        EXPECT_EQ(rectOf(IDC_ROUTE_1_1).top, rectOf(IDC_ROUTE_2_2).bottom + 1);
        EXPECT_EQ(rectOf(IDC_ROUTE_1_2).top, rectOf(IDC_ROUTE_1_1).bottom + 1);
        for (int bank = 0; bank < 4; ++bank) {
            EXPECT_EQ(rectOf(kBankIds[bank].buttons[0]).top, rectOf(kSlotIds[10 * bank + 9].edit).top) << bank;
            for (int k = 1; k < 8; ++k) {
                const CRect prev = rectOf(kBankIds[bank].buttons[k - 1]);
                const CRect now = rectOf(kBankIds[bank].buttons[k]);
                EXPECT_EQ(now.top, prev.bottom + 1) << "bank " << bank << " button " << k;
                EXPECT_EQ(now.left, prev.left);
                EXPECT_EQ(now.Height(), prev.Height());
            }
        }
    }
}

TEST_F(DesignerViewSkinTest, EverySliderTakesTheGrooveStyleAndTheGainSlidersKeepTheirHandleHeight)
{
    struct Row {
        bool filled, outline, slotted;
        int code;
    };
    const Row rows[] = {
        {true, false, false, 0}, {true, true, false, 1}, {false, false, false, 2}, {false, true, false, 3},
        {true, true, true, 5},   {false, false, true, 5},
    };
    const float gainHandle = view->m_InputGainSlider.getHandleHeightFactor();
    for (const Row& r : rows) {
        CSkinSettings& skin = doc->m_SkinSettings;
        skin.m_bFilledGroove = r.filled;
        skin.m_bPaintGrooveOutline = r.outline;
        skin.m_bSlottedGroove = r.slotted;
        skin.m_fHandleHeightFactor = 0.25f;
        skin.m_crGrooveColor = RGB(1, 2, 3);
        skin.m_crHandleActiveColor = RGB(4, 5, 6);
        view->applySkin(false);
        for (int s = 0; s < CDesignerView::kSlotCount; ++s) {
            EXPECT_EQ(view->m_SlotSliders[s].m_nBackStyle, r.code) << "slot " << s;
            EXPECT_FLOAT_EQ(view->m_SlotSliders[s].getHandleHeightFactor(), 0.25f);
            EXPECT_EQ(view->m_SlotSliders[s].m_crBack, RGB(1, 2, 3));
            EXPECT_EQ(view->m_SlotSliders[s].m_crThumbDrag, RGB(4, 5, 6));
            EXPECT_EQ(view->m_SlotSliders[s].m_bPaintGrooveOutline, r.outline);
        }
        for (cqzSliderCtrl* pGain : {&view->m_InputGainSlider, &view->m_OutputGainSlider}) {
            EXPECT_EQ(pGain->m_nBackStyle, r.code);
            EXPECT_EQ(pGain->m_crBack, RGB(1, 2, 3));
            EXPECT_FLOAT_EQ(pGain->getHandleHeightFactor(), gainHandle);
        }
    }
}

TEST_F(DesignerViewSkinTest, ThePanelStartsWithTheDefaultSkinAndItsPicture)
{
    resizeFrame(1560, 800);
    EXPECT_EQ(view->getBackgroundBitmap(), view->getDefaultBackground());
    ASSERT_NE(view->getDefaultBackground(), nullptr);
    EXPECT_EQ(view->m_SlotSliders[0].m_nBackStyle, 3) << "transparent groove with outline";
    EXPECT_EQ(view->m_SlotName[0].getTextColor(), doc->m_SkinSettings.m_crLabelTextColor);
    EXPECT_EQ(view->m_VectorJoystick.m_crBackground, 0xD3D3D3u);
    EXPECT_TRUE(view->m_SlotName[0].hasBackground() || !view->m_SlotName[0].IsWindowVisible())
        << "the labels take the background under them";
    grabPicture("prototype_panel_default_skin.png");
}

TEST_F(DesignerViewSkinTest, BankSwitchAndPaneButtonsCaptionInHeightTwelveThePushButtonsKeepTheirFont)
{
    resizeFrame(1560, 800);
    auto heightOf = [](CWnd& w) {
        CFont* f = w.GetFont();
        LOGFONT lf{};
        return f && f->GetLogFont(&lf) ? lf.lfHeight : 0;
    };
    for (auto& bank : view->m_RadioButtons)
        for (CxSkinButton& button : bank)
            EXPECT_EQ(heightOf(button), 12);
    for (CxSkinButton& button : view->m_Switches)
        EXPECT_EQ(heightOf(button), 12);
    for (CxSkinButton& button : view->m_GraphButtons)
        EXPECT_EQ(heightOf(button), 12);
    CWnd* make = view->GetDlgItem(IDC_MAKE_VST);
    ASSERT_NE(make, nullptr);
    EXPECT_NE(heightOf(*make), 12);
    // The black-and-white skin applies it again.
    view->OnBlackAndWhiteSkin();
    EXPECT_EQ(heightOf(view->m_Switches[0]), 12);
}

TEST_F(DesignerViewSkinTest, BlackAndWhiteTwiceLooksTheSameAndTheSkinDialogShowsItsSettings)
{
    resizeFrame(1560, 800);
    view->SendMessage(WM_COMMAND, CDesignerView::kCmdBlackAndWhiteSkin, 0);
    const std::vector<CString> once = storedSkinLines(*doc);
    const HBITMAP hOnce = view->getBackgroundBitmap();
    EXPECT_NE(hOnce, view->getDefaultBackground());
    const QImage first = viewImage();
    grabPicture("prototype_panel_black_and_white.png");

    view->SendMessage(WM_COMMAND, CDesignerView::kCmdBlackAndWhiteSkin, 0);
    EXPECT_EQ(storedSkinLines(*doc), once);
    const QImage second = viewImage();
    ASSERT_EQ(first.size(), second.size());
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    // The CPU meter may have moved between the two pictures; nothing else.
    EXPECT_LT(differing, first.width() * first.height() / 500) << differing << " pixels differ";
    const CSkinSettings& skin = doc->m_SkinSettings;
    EXPECT_EQ(skin.m_crEditBackColor, 0xFFFFFFu);
    EXPECT_EQ(skin.m_nRadioInImage, 11);
    EXPECT_TRUE(skin.m_bSlottedGroove);
    for (int s = 0; s < CDesignerView::kSlotCount; ++s)
        EXPECT_EQ(view->m_SlotSliders[s].m_nBackStyle, 5);

    customize([&](CCustomizeZuvovuDialog& dlg) {
        EXPECT_EQ(dlg.m_EditBackColour.GetColour(), 0xFFFFFFu);
        EXPECT_EQ(dlg.m_EditTextColour.GetColour(), 0u);
        EXPECT_EQ(dlg.m_LabelColour.GetColour(), 0u);
        EXPECT_EQ(dlg.m_LCDOffColour.GetColour(), 0xA9A9A9u);
        EXPECT_EQ(dlg.m_RadioInPicker.GetCurSel(), 11);
        EXPECT_EQ(dlg.m_RadioOutPicker.GetCurSel(), 0);
        EXPECT_EQ(dlg.m_AssignInPicker.GetCurSel(), 4);
        EXPECT_EQ(dlg.m_AssignOutPicker.GetCurSel(), 2);
        EXPECT_EQ(dlg.m_RadioInText.GetColour(), 0u);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SKIN_SLOTTED_GROOVE), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(dlg.m_Slider.m_nBackStyle, 5);
        dlg.EndDialog(IDCANCEL);
    });
    // Cancel keeps the black-and-white background.
    EXPECT_EQ(view->getBackgroundBitmap(), hOnce);
}

TEST_F(DesignerViewSkinTest, NoneHidesTheSlotFrameAndGreyShowsItAgain)
{
    customize([&](CCustomizeZuvovuDialog& dlg) {
        CWnd* pFrame = dlg.GetDlgItem(IDC_SKIN_SLOT_FRAME);
        ASSERT_NE(pFrame, nullptr);
        EXPECT_TRUE(pFrame->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(pFrame->GetStyle() & 0x1F, static_cast<DWORD>(SS_BLACKFRAME)) << "black for a new document";
        choose(dlg, IDC_SKIN_SLOT_FRAME_LIST, entryOf(dlg, IDC_SKIN_SLOT_FRAME_LIST, "none"));
        EXPECT_FALSE(pFrame->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(dlg.m_SkinSettings.m_sSlotFrameColor, "none");
        choose(dlg, IDC_SKIN_SLOT_FRAME_LIST, entryOf(dlg, IDC_SKIN_SLOT_FRAME_LIST, "grey"));
        EXPECT_TRUE(pFrame->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(pFrame->GetStyle() & 0x1F, static_cast<DWORD>(SS_GRAYFRAME));
        choose(dlg, IDC_SKIN_SLOT_FRAME_LIST, entryOf(dlg, IDC_SKIN_SLOT_FRAME_LIST, "none"));
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(doc->m_SkinSettings.m_sSlotFrameColor, "none");
    for (int s = 0; s < CDesignerView::kSlotCount; ++s)
        EXPECT_FALSE(visible(kSlotIds[s].label)) << s;

    customize([&](CCustomizeZuvovuDialog& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(IDC_SKIN_SLOT_FRAME)->GetStyle() & WS_VISIBLE) << "the dialog shows the setting";
        choose(dlg, IDC_SKIN_SLOT_FRAME_LIST, entryOf(dlg, IDC_SKIN_SLOT_FRAME_LIST, "grey"));
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(doc->m_SkinSettings.m_sSlotFrameColor, "grey");
    EXPECT_EQ(view->getSlotLabelStyle(), static_cast<DWORD>(SS_GRAYFRAME));
    // Labels show where their slider shows.
    for (int s = 0; s < CDesignerView::kSlotCount; ++s)
        EXPECT_EQ(visible(kSlotIds[s].label), visible(kSlotIds[s].slider)) << s;
}

TEST_F(DesignerViewSkinTest, ResetToDefaultRestoresTheFactorySkinAndTheBuiltInBackground)
{
    const fs::path file = fs::path(getVelkariDataFolder().GetString()) / "green.bmp";
    writeBmp(file, 40, 30, QColor(0, 160, 0));
    ScopedUiResponder ui;
    ui.answerFile(file.string().c_str());
    customize([&](CCustomizeZuvovuDialog& dlg) {
        choose(dlg, IDC_SKIN_BACKGROUND_LIST, entryOf(dlg, IDC_SKIN_BACKGROUND_LIST, "Browse for a Custom BMP File"));
        ASSERT_TRUE(dlg.m_SkinSettings.m_bCustomBackground);
        choose(dlg, IDC_SKIN_SLOT_FRAME_LIST, entryOf(dlg, IDC_SKIN_SLOT_FRAME_LIST, "white"));
        press(dlg, IDC_SKIN_FILLED_GROOVE);
        choose(dlg, IDC_SKIN_ALPHA_FACE_PICKER, 3);
        choose(dlg, IDC_SKIN_RADIO_OUT_PICKER, 2);
        choose(dlg, IDC_SKIN_GROOVE_WIDTH_LIST, 4);
        ui.answerColor(RGB(9, 9, 9));
        press(dlg, IDC_SKIN_EDIT_BACK_COLOR);
        pumpUntil([&] { return dlg.m_SkinSettings.m_crEditBackColor == RGB(9, 9, 9); });
        ASSERT_EQ(dlg.m_SkinSettings.m_crEditBackColor, RGB(9, 9, 9));

        press(dlg, IDC_SKIN_RESET);
        const CSkinSettings factory;
        const CSkinSettings& s = dlg.m_SkinSettings;
        EXPECT_FALSE(s.m_bCustomBackground);
        EXPECT_EQ(s.m_sSlotFrameColor, "black");
        EXPECT_FALSE(s.m_bFilledGroove);
        EXPECT_EQ(s.m_nAlphaWheelFace, 0);
        EXPECT_EQ(s.m_nRadioOutImage, 0);
        EXPECT_FLOAT_EQ(s.m_fGrooveWidth, 1.0f);
        EXPECT_EQ(s.m_crEditBackColor, factory.m_crEditBackColor);
        EXPECT_EQ(s.m_sSkinFolder, skinFolder()) << "the skin folder stays the opener's";
        // Pickers, lists and previews follow.
        EXPECT_EQ(dlg.m_EditBackColour.GetColour(), factory.m_crEditBackColor);
        EXPECT_EQ(dlg.m_AlphaFacePicker.GetCurSel(), 0);
        EXPECT_EQ(dlg.m_RadioOutPicker.GetCurSel(), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SKIN_TRANSPARENT_GROOVE), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(dlg.m_Slider.m_nBackStyle, 3);
        EXPECT_EQ(static_cast<HBITMAP>(*dlg.m_pBackgroundImage), view->getDefaultBackground());
        auto* pList = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_SKIN_BACKGROUND_LIST));
        EXPECT_EQ(pList->GetCurSel(), 0);
        dlg.EndDialog(IDOK);
    });
    EXPECT_FALSE(doc->m_SkinSettings.m_bCustomBackground);
    EXPECT_EQ(view->getBackgroundBitmap(), view->getDefaultBackground());
    EXPECT_EQ(doc->m_SkinSettings.m_crEditBackColor, 0xE5E5E5u);
}

// Each of the four button image pickers sets its own image and no other.
TEST_F(DesignerViewSkinTest, EachButtonImagePickerSetsItsOwnImageOnly)
{
    struct Case {
        int picker;
        int CSkinSettings::*image;
    };
    const Case cases[] = {
        {IDC_SKIN_RADIO_IN_PICKER, &CSkinSettings::m_nRadioInImage},
        {IDC_SKIN_RADIO_OUT_PICKER, &CSkinSettings::m_nRadioOutImage},
        {IDC_SKIN_ASSIGN_IN_PICKER, &CSkinSettings::m_nAssignInImage},
        {IDC_SKIN_ASSIGN_OUT_PICKER, &CSkinSettings::m_nAssignOutImage},
    };
    for (const Case& c : cases) {
        int pick = -1;
        customize([&](CCustomizeZuvovuDialog& dlg) {
            const CSkinSettings before = dlg.m_SkinSettings;
            pick = before.*c.image == 2 ? 3 : 2;
            choose(dlg, c.picker, pick);
            for (const Case& other : cases)
                EXPECT_EQ(dlg.m_SkinSettings.*other.image, other.picker == c.picker ? pick : before.*other.image)
                    << "picker " << c.picker << ", image of " << other.picker;
            dlg.EndDialog(IDOK);
        });
        EXPECT_EQ(doc->m_SkinSettings.*c.image, pick) << "kept by OK: " << c.picker;
    }
}

// The dialog that View > Customize Velkari GUI opens is titled after the command.
TEST_F(DesignerViewSkinTest, TheSkinDialogIsTitledAfterItsCommand)
{
    customize([&](CCustomizeZuvovuDialog& dlg) {
        CString title;
        dlg.GetWindowText(title);
        EXPECT_EQ(title, CString("Customize Velkari GUI"));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(DesignerViewSkinTest, CancelChangesNothingOnThePanelOrInTheDocument)
{
    const std::vector<CString> before = storedSkinLines(*doc);
    const HBITMAP hBefore = view->getBackgroundBitmap();
    const int styleBefore = view->m_SlotSliders[5].m_nBackStyle;
    std::vector<bool> labelsBefore;
    for (int s = 0; s < CDesignerView::kSlotCount; ++s)
        labelsBefore.push_back(visible(kSlotIds[s].label));
    const fs::path file = fs::path(getVelkariDataFolder().GetString()) / "blue.bmp";
    writeBmp(file, 20, 20, QColor(0, 0, 200));
    ScopedUiResponder ui;
    ui.answerFile(file.string().c_str());
    customize([&](CCustomizeZuvovuDialog& dlg) {
        choose(dlg, IDC_SKIN_BACKGROUND_LIST, entryOf(dlg, IDC_SKIN_BACKGROUND_LIST, "Browse for a Custom BMP File"));
        choose(dlg, IDC_SKIN_SLOT_FRAME_LIST, entryOf(dlg, IDC_SKIN_SLOT_FRAME_LIST, "none"));
        press(dlg, IDC_SKIN_SLOTTED_GROOVE);
        choose(dlg, IDC_SKIN_LCD_DOT_PICKER, 2);
        choose(dlg, IDC_SKIN_ASSIGN_IN_PICKER, 5);
        ui.answerColor(RGB(1, 1, 1));
        press(dlg, IDC_SKIN_LABEL_COLOR);
        pumpUntil([&] { return dlg.m_SkinSettings.m_crLabelTextColor == RGB(1, 1, 1); });
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(storedSkinLines(*doc), before);
    EXPECT_EQ(view->getBackgroundBitmap(), hBefore);
    EXPECT_EQ(view->m_SlotSliders[5].m_nBackStyle, styleBefore);
    for (int s = 0; s < CDesignerView::kSlotCount; ++s)
        EXPECT_EQ(visible(kSlotIds[s].label), labelsBefore[static_cast<size_t>(s)]) << s;
}

TEST_F(DesignerViewSkinTest, AGoodBitmapIsCopiedIntoTheSkinFolderAndBecomesThePanelsBackground)
{
    const fs::path outside = fs::path(getVelkariDataFolder().GetString()) / "outside";
    fs::create_directories(outside);
    const fs::path file = outside / "Red Brick.bmp";
    writeBmp(file, 64, 48, QColor(180, 30, 20));
    ScopedUiResponder ui;
    ui.answerFile(file.string().c_str());
    const CString copy = joinPath(skinFolder(), "Red Brick.bmp");
    customize([&](CCustomizeZuvovuDialog& dlg) {
        choose(dlg, IDC_SKIN_BACKGROUND_LIST, entryOf(dlg, IDC_SKIN_BACKGROUND_LIST, "Browse for a Custom BMP File"));
        const auto files = ui.promptsOf(ScopedUiResponder::Kind::FileDialog);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].file.filter, "Bitmap Files (*.bmp)|*.bmp||");
        EXPECT_EQ(files[0].file.initialFolder, skinFolder());
        EXPECT_TRUE(fs::exists(copy.GetString()));
        EXPECT_TRUE(dlg.m_SkinSettings.m_bCustomBackground);
        EXPECT_EQ(dlg.m_SkinSettings.m_sBackgroundName, "Red Brick.bmp");
        EXPECT_EQ(dlg.m_SkinSettings.m_sBackgroundFile, copy) << "the copy, not the original";
        EXPECT_NE(static_cast<HBITMAP>(*dlg.m_pBackgroundImage), view->getDefaultBackground());
        EXPECT_TRUE(ui.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());
        grabDialogPictureOf(dlg);
        dlg.EndDialog(IDOK);
    });
    EXPECT_TRUE(doc->m_SkinSettings.m_bCustomBackground);
    EXPECT_EQ(doc->m_SkinSettings.m_sBackgroundFile, copy);
    EXPECT_EQ(doc->m_SkinSettings.m_sBackgroundName, "Red Brick.bmp");
    ASSERT_NE(view->getBackgroundBitmap(), view->getDefaultBackground());
    BITMAP bm;
    ASSERT_TRUE(CBitmap::FromHandle(view->getBackgroundBitmap())->GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 64);
    EXPECT_EQ(bm.bmHeight, 48);
    resizeFrame(1560, 800);
    grabPicture("prototype_panel_custom_background.png");

    // The next opening lists the file's name and selects it.
    customize([&](CCustomizeZuvovuDialog& dlg) {
        auto* pList = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_SKIN_BACKGROUND_LIST));
        ASSERT_EQ(pList->GetCount(), 3);
        CString entry;
        pList->GetLBText(pList->GetCurSel(), entry);
        EXPECT_EQ(entry, "Red Brick.bmp");
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(DesignerViewSkinTest, ABrokenBitmapIsReportedAndThePanelKeepsItsBuiltInBackground)
{
    const fs::path file = fs::path(getVelkariDataFolder().GetString()) / "broken.bmp";
    {
        std::ofstream out(file, std::ios::binary);
        out << "BM this is not a bitmap at all";
    }
    ScopedUiResponder ui;
    ui.answerFile(file.string().c_str());
    customize([&](CCustomizeZuvovuDialog& dlg) {
        const HBITMAP hShown = *dlg.m_pBackgroundImage;
        choose(dlg, IDC_SKIN_BACKGROUND_LIST, entryOf(dlg, IDC_SKIN_BACKGROUND_LIST, "Browse for a Custom BMP File"));
        const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "This bitmap file has invalid content and can not be loaded. Please check formatting.");
        EXPECT_FALSE(dlg.m_SkinSettings.m_bCustomBackground);
        EXPECT_EQ(static_cast<HBITMAP>(*dlg.m_pBackgroundImage), hShown) << "the preview stays";
        dlg.EndDialog(IDOK);
    });
    EXPECT_FALSE(doc->m_SkinSettings.m_bCustomBackground);
    EXPECT_TRUE(doc->m_SkinSettings.m_sBackgroundFile.IsEmpty());
    EXPECT_EQ(view->getBackgroundBitmap(), view->getDefaultBackground());
}

TEST_F(DesignerViewSkinTest, TheSettingsBackgroundIsTakenWhenItLoadsAndForgottenWhenItDoesNot)
{
    const fs::path good = fs::path(skinFolder().GetString()) / "Slate.bmp";
    fs::create_directories(good.parent_path());
    writeBmp(good, 24, 24, QColor(60, 60, 70));
    const fs::path gone = fs::path(skinFolder().GetString()) / "Gone.bmp";
    struct Case {
        fs::path file;
        bool loads;
    };
    for (const Case& c : {Case{good, true}, Case{gone, false}}) {
        CSkinSettings& skin = doc->m_SkinSettings;
        skin.m_bCustomBackground = true;
        skin.m_sBackgroundFile = c.file.string().c_str();
        skin.m_sBackgroundName = c.file.filename().string().c_str();
        view->takeBackgroundFromSettings();
        EXPECT_EQ(skin.m_bCustomBackground, c.loads) << c.file;
        EXPECT_EQ(view->getBackgroundBitmap() != view->getDefaultBackground(), c.loads) << c.file;
        EXPECT_EQ(skin.m_sBackgroundFile.IsEmpty(), !c.loads) << c.file;
    }
}

TEST_F(DesignerViewSkinTest, ACopyThatFailsIsReportedAndChangesNothing)
{
    const fs::path file = fs::path(getVelkariDataFolder().GetString()) / "fine.bmp";
    writeBmp(file, 16, 16, QColor(20, 20, 20));
    // The skin folder cannot be made: a file stands in its place.
    const fs::path blocker = fs::path(getVelkariDataFolder().GetString()) / "blocked";
    std::ofstream(blocker) << "x";
    ScopedUiResponder ui;
    ui.answerFile(file.string().c_str());
    CCustomizeZuvovuDialog dlg(view);
    dlg.m_SkinSettings.m_sSkinFolder = joinPath(CString(blocker.string().c_str()), "Skin");
    dlg.m_SkinSettings.m_hDefaultBackground = view->getDefaultBackground();
    dlg.m_SkinSettings.m_hBackground = view->getDefaultBackground();
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        choose(d, IDC_SKIN_BACKGROUND_LIST, entryOf(d, IDC_SKIN_BACKGROUND_LIST, "Browse for a Custom BMP File"));
        d.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].text.Find("could not be copied"), 0) << boxes[0].text.GetString();
    EXPECT_FALSE(dlg.m_SkinSettings.m_bCustomBackground);
    EXPECT_TRUE(dlg.m_SkinSettings.m_sBackgroundFile.IsEmpty());
}

TEST_F(DesignerViewSkinTest, TheLCDPreviewShowsTheVersionLineAndTheGrooveWidthListItsChoice)
{
    struct Row {
        const char* version;
        const char* title;
    };
    const Row rows[] = {
        {"6.6.2.3A", "Velkari(tm) 6.6."},
        {"6,6,2,3A", "Velkari(tm) 6.6."},
        {"2.0.17.4", "Velkari(tm) 2.0"},  // 8 characters, last point at 6: 3 kept
        {"7", "Velkari(tm) 7"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CCustomizeZuvovuDialog::makePreviewTitle(r.version), r.title) << r.version;
    const float widths[] = {0.6f, 0.8f, 1.0f, 1.5f, 2.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(CCustomizeZuvovuDialog::grooveWidthAt(i), widths[i]);
        EXPECT_EQ(CCustomizeZuvovuDialog::grooveWidthEntry(widths[i]), i);
    }
    EXPECT_EQ(CCustomizeZuvovuDialog::grooveWidthEntry(1.2f), -1);

    customize([&](CCustomizeZuvovuDialog& dlg) {
        CVersionInfo version;
        EXPECT_EQ(dlg.m_LCD.GetLineText(0).Trim(),
                  CCustomizeZuvovuDialog::makePreviewTitle(version.getValue("ProductVersion")).Trim());
        EXPECT_EQ(dlg.m_LCD.GetLineText(2).Trim(), "Customize Me!");
        // A new document: default background, "black", "Normal", transparent groove with outline.
        auto* pBackground = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_SKIN_BACKGROUND_LIST));
        CString entry;
        pBackground->GetLBText(pBackground->GetCurSel(), entry);
        EXPECT_EQ(entry, "Use Default Velkari Background");
        auto* pWidth = dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_SKIN_GROOVE_WIDTH_LIST));
        pWidth->GetLBText(pWidth->GetCurSel(), entry);
        EXPECT_EQ(entry, "Normal");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SKIN_TRANSPARENT_GROOVE), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SKIN_GROOVE_OUTLINE), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(dlg.m_AlphaFacePicker.GetCurSel(), 0);
        EXPECT_EQ(dlg.m_RadioInPicker.GetCurSel(), 0);
        choose(dlg, IDC_SKIN_GROOVE_WIDTH_LIST, 3);
        EXPECT_FLOAT_EQ(dlg.m_SkinSettings.m_fGrooveWidth, 1.5f);
        grabDialogPictureOf(dlg, "skin_dialog.png");
        dlg.EndDialog(IDOK);
    });
    // The groove width stays the document's.
    EXPECT_FLOAT_EQ(doc->m_SkinSettings.m_fGrooveWidth, 1.0f);
}

}  // namespace
}  // namespace velkari::test
