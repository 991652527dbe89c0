// The designer's font and colour dialogs: the font's automatic names, a
// given name kept, a taken name refused; the colour chosen first from a
// colour dialog starting at white, no new colour ending the dialog, an
// empty name refused, the chosen colour shown; pictures of both.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/add_font_dialog.h"
#include "descgui/designer/new_color_dialog.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/add_font_dialog.h"
#include "resources/dialogs/new_color_dialog.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using velkari::test::pumpEvents;

CString itemText(const CWnd& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

void clickButton(CDialog& d, int id)
{
    auto* button = dynamic_cast<CButton*>(d.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->Click();
    pumpEvents();
}

// The user picks the entry of a combo box.
void chooseEntry(CDialog& d, int id, const char* text)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    ASSERT_NE(combo, nullptr) << id;
    const int item = combo->FindStringExact(-1, text);
    ASSERT_GE(item, 0) << text;
    combo->SetCurSel(item);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    pumpEvents();
}

CString selectedEntry(CDialog& d, int id)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(id));
    CString text;
    if (combo && combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

bool isOpen(CDialog& d) { return d.GetSafeHwnd() && d.IsWindowVisible(); }

void grabPicture(CDialog& d, const char* name)
{
    d.ShowWindow(SW_SHOW);
    pumpEvents();
    const std::string path = velkari::test::screenshotFile(name, VELKARI_DEFAULT_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(&d, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// A face the test machine has, to choose in the typeface list.
CString installedFace(CDialog& d)
{
    auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_ADD_FONT_FACE));
    CString face;
    if (combo && combo->GetCount() > 0)
        combo->GetLBText(0, face);
    return face;
}

class FontColorDialogsTest : public velkari::test::UiTest {};

TEST_F(FontColorDialogsTest, TheFontDialogNamesTheFontFromEveryChoiceUntilItCloses)
{
    CAddFontDialog dlg;
    CString face;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        // Defaults: Arial at 10 points, no styles.
        EXPECT_EQ(itemText(d, IDC_ADD_FONT_NAME), "Arial 10  ");
        EXPECT_EQ(selectedEntry(d, IDC_ADD_FONT_SIZE), "10");
        auto* sizes = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_ADD_FONT_SIZE));
        ASSERT_NE(sizes, nullptr);
        ASSERT_EQ(sizes->GetCount(), 33);
        CString first, last;
        sizes->GetLBText(0, first);
        sizes->GetLBText(32, last);
        EXPECT_EQ(first, "4");
        EXPECT_EQ(last, "36");

        face = installedFace(d);
        ASSERT_FALSE(face.IsEmpty()) << "no typeface installed";
        const struct {
            std::function<void()> change;
            CString expected;
        } kSteps[] = {
            {[&] { clickButton(d, IDC_ADD_FONT_BOLD); }, "Arial 10 bold "},
            {[&] { chooseEntry(d, IDC_ADD_FONT_SIZE, "24"); }, "Arial 24 bold "},
            {[&] { clickButton(d, IDC_ADD_FONT_ITALIC); }, "Arial 24 bold ital"},
            {[&] { clickButton(d, IDC_ADD_FONT_BOLD); }, "Arial 24  ital"},
            {[&] { chooseEntry(d, IDC_ADD_FONT_FACE, face); }, face + " 24  ital"},
            // A name typed by hand goes at the next change.
            {[&] {
                 d.SetDlgItemText(IDC_ADD_FONT_NAME, "Mine");
                 chooseEntry(d, IDC_ADD_FONT_SIZE, "8");
             },
             face + " 8  ital"},
        };
        for (const auto& step : kSteps) {
            step.change();
            EXPECT_EQ(itemText(d, IDC_ADD_FONT_NAME), step.expected);
        }
        clickButton(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_sFace, face);
    EXPECT_EQ(dlg.m_nSize, 8);
    EXPECT_FALSE(dlg.m_bBold);
    EXPECT_TRUE(dlg.m_bItalic);
    EXPECT_EQ(dlg.m_sFontName, face + " 8  ital");
    EXPECT_FALSE(dlg.m_bNameFixed);
}

TEST_F(FontColorDialogsTest, AFontDialogOpenedWithANameKeepsItAndStartsFromTheMembers)
{
    CAddFontDialog dlg;
    dlg.m_sFontName = "Title";
    dlg.m_nSize = 14;
    dlg.m_bBold = true;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        EXPECT_EQ(itemText(d, IDC_ADD_FONT_NAME), "Title");
        EXPECT_EQ(selectedEntry(d, IDC_ADD_FONT_SIZE), "14");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_ADD_FONT_BOLD));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_ADD_FONT_ITALIC));
        clickButton(d, IDC_ADD_FONT_ITALIC);
        chooseEntry(d, IDC_ADD_FONT_SIZE, "30");
        EXPECT_EQ(itemText(d, IDC_ADD_FONT_NAME), "Title");
        clickButton(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_bNameFixed);
    EXPECT_EQ(dlg.m_sFontName, "Title");
    EXPECT_EQ(dlg.m_nSize, 30);
    EXPECT_TRUE(dlg.m_bBold);
    EXPECT_TRUE(dlg.m_bItalic);
    EXPECT_EQ(dlg.m_sFace, "Arial") << "a face the list lacks stays the face";
}

TEST_F(FontColorDialogsTest, AFontNameAlreadyTakenIsRefusedAndTheDialogStaysOpen)
{
    const struct {
        const char* typed;
        bool refused;
    } kCases[] = {
        {"Title", true},
        {"title", false},  // letter case tells names apart
        {"Title ", false},
        {"Body", true},
        {"Caption", false},
    };
    for (const auto& c : kCases) {
        ScopedUiResponder ui;
        CAddFontDialog dlg;
        dlg.m_TakenNames = {"Title", "Body"};
        bool stayedOpen = false;
        DWORD selection = 0;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_ADD_FONT_NAME, c.typed);
            clickButton(d, IDOK);
            stayedOpen = isOpen(d);
            selection = static_cast<DWORD>(d.SendDlgItemMessage(IDC_ADD_FONT_NAME, EM_GETSEL, 0, 0));
            if (stayedOpen)
                clickButton(d, IDCANCEL);
        });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(stayedOpen, c.refused) << c.typed;
        EXPECT_EQ(result, c.refused ? IDCANCEL : IDOK) << c.typed;
        const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused) {
            EXPECT_EQ(boxes[0].text, "Font name already exists, please provide a unique name.");
            EXPECT_EQ(LOWORD(selection), 0u) << "the whole name is selected";
            EXPECT_EQ(HIWORD(selection), std::string(c.typed).size());
        } else {
            EXPECT_EQ(dlg.m_sFontName, c.typed);
        }
    }
}

TEST_F(FontColorDialogsTest, TheColourDialogEndsWithCancelWhenNoNewColourIsChosen)
{
    const struct {
        const char* what;
        bool pickerAnswers;
        COLORREF picked;
        INT_PTR result;
        int shown;
    } kCases[] = {
        {"picker cancelled", false, 0, IDCANCEL, 0},
        {"picker left at white", true, RGB(255, 255, 255), IDCANCEL, 0},
        {"a colour chosen", true, RGB(12, 140, 200), IDOK, 1},
        {"black chosen", true, RGB(0, 0, 0), IDOK, 1},
    };
    for (const auto& c : kCases) {
        ScopedUiResponder ui;
        if (c.pickerAnswers)
            ui.answerColor(c.picked);
        else
            ui.cancelColor();
        CNewColorDialog dlg;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            EXPECT_EQ(itemText(d, IDC_NEW_COLOR_NAME), "");
            d.SetDlgItemText(IDC_NEW_COLOR_NAME, "Chosen");
            clickButton(d, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_EQ(driver.dialogsShown(), c.shown) << c.what << ": the picker comes before the dialog";
        const auto pickers = ui.promptsOf(ScopedUiResponder::Kind::ColorDialog);
        ASSERT_EQ(pickers.size(), 1u) << c.what;
        EXPECT_EQ(pickers[0].initialColor, RGB(255, 255, 255)) << c.what;
        if (c.result == IDOK) {
            EXPECT_EQ(dlg.m_Color, c.picked) << c.what;
            EXPECT_EQ(dlg.m_sName, "Chosen") << c.what;
        }
    }
}

TEST_F(FontColorDialogsTest, TheColourDialogRefusesAnEmptyNameAndShowsTheColour)
{
    ScopedUiResponder ui;
    ui.answerColor(RGB(200, 40, 90));
    CNewColorDialog dlg;
    bool stayedOpen = false;
    QColor swatch;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Add  New VSTGUI Color ");
        EXPECT_EQ(itemText(d, IDC_STATIC), "Name the New Color:");
        clickButton(d, IDOK);
        stayedOpen = isOpen(d);
        grabPicture(d, "new_color_dialog.png");
        // The middle of the swatch shows the colour.
        CRect rect;
        d.GetDlgItem(IDC_NEW_COLOR_SWATCH)->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        const std::string path = velkari::test::screenshotFile("new_color_dialog.png", VELKARI_DEFAULT_SCREENSHOT_DIR);
        const QImage shot(QString::fromStdString(path));
        CRect client;
        d.GetClientRect(&client);
        // The grab holds the client area.
        const double scale = shot.width() / static_cast<double>(client.Width());
        swatch = shot.pixelColor(static_cast<int>(rect.CenterPoint().x * scale),
                                 static_cast<int>(rect.CenterPoint().y * scale));
        d.SetDlgItemText(IDC_NEW_COLOR_NAME, "Berry");
        clickButton(d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    const auto boxes = ui.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You must provide a name.");
    EXPECT_EQ(dlg.m_sName, "Berry");
    EXPECT_EQ(dlg.m_Color, RGB(200, 40, 90));
    EXPECT_EQ(swatch, QColor(200, 40, 90));
}

TEST_F(FontColorDialogsTest, APictureOfTheFontDialog)
{
    CAddFontDialog dlg;
    dlg.m_bBold = true;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Add Font");
        EXPECT_EQ(itemText(d, IDC_ADD_FONT_FACE_LABEL), "Font Name:");
        EXPECT_EQ(itemText(d, IDC_ADD_FONT_SIZE_LABEL), "Font Size:");
        chooseEntry(d, IDC_ADD_FONT_FACE, installedFace(d));
        grabPicture(d, "add_font_dialog.png");
        clickButton(d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
