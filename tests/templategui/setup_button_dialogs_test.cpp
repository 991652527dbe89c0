// The radio bank and assignable button set-up dialogs: the previews (only
// the first radio button lit, the chosen bitmaps and caption colours), the
// choosers built from the theme, the control and label of a radio bank,
// Defaults, Remove and Cancel; with pictures.
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/setup_assignable_button_dialog.h"
#include "resources/dialogs/setup_gui_button_group_dialog.h"
#include "templategui/setup_assignable_button_dlg.h"
#include "templategui/setup_gui_button_group_dlg.h"

#include "../prototype/dialogs/project_dialog_test_support.h"
#include "setup_dialog_layout.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

const CSetupControlChoices kRadioControls = {{"none", 0}, {"Waveform", 31}, {"Wave Shape", 32}, {"Mode", 33}};

CComboBox& comboOf(CDialog& dlg, int id)
{
    return *dynamic_cast<CComboBox*>(dlg.GetDlgItem(id));
}

void choose(CDialog& dlg, int id, int index)
{
    CComboBox& list = comboOf(dlg, id);
    ASSERT_EQ(list.SetCurSel(index), index) << id;
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
    pumpEvents();
}

CRect rectIn(CDialog& dlg, CWnd& item)
{
    CRect rc;
    item.GetWindowRect(&rc);
    dlg.ScreenToClient(&rc);
    return rc;
}

// The dialog as the screen shows it.
QImage pictureOf(CDialog& dlg)
{
    pumpEvents();
    const std::string path = (std::filesystem::temp_directory_path() / "velkari_setup_button_dialog.png").string();
    EXPECT_TRUE(AfxGrabWindowToPng(&dlg, path.c_str()));
    QImage image(QString::fromStdString(path));
    std::filesystem::remove(path);
    return image;
}

// The colour of a theme bitmap near its left end, half-way down (clear of
// the caption), and the button's own pixel there.
QColor bitmapSample(UINT id)
{
    const QImage bitmap(QString(":/velkari/bitmap/%1.png").arg(id));
    return bitmap.pixelColor(4, bitmap.height() / 2);
}
QColor buttonSample(const QImage& picture, const CRect& rc)
{
    return picture.pixelColor(rc.left + 4, rc.top + rc.Height() / 2);
}
int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

class SetupButtonDialogsTest : public UiTest {};

TEST_F(SetupButtonDialogsTest, TheRadioBankPreviewLightsOnlyTheFirstButtonInTheChosenBitmapsAndColours)
{
    CSetupGUIButtonGroupDlg dlg;
    dlg.m_Controls = kRadioControls;
    dlg.m_nInIndex = 2;   // 350
    dlg.m_nOutIndex = 3;  // 506
    dlg.m_crInTextColour = RGB(10, 200, 10);
    dlg.m_crOutTextColour = RGB(200, 10, 10);
    runModal(dlg, [&](CDialog& shown) {
        EXPECT_EQ(dlg.inIds()[2], 350u);
        EXPECT_EQ(dlg.outIds()[3], 506u);
        const QImage picture = pictureOf(shown);
        const QColor lit = bitmapSample(350);
        const QColor unlit = bitmapSample(506);
        ASSERT_GT(distance(lit, unlit), 60) << "the two bitmaps tell apart";
        for (int i = 0; i < CSetupGUIButtonGroupDlg::kPreviewButtons; ++i) {
            SCOPED_TRACE(i);
            CxSkinButton& button = dlg.previewButton(i);
            EXPECT_EQ(button.isChecked(), i == 0);
            EXPECT_EQ(button.getTextColor(), RGB(200, 10, 10));
            EXPECT_EQ(button.getPressedTextColor(), RGB(10, 200, 10));
            const QColor seen = buttonSample(picture, rectIn(shown, button));
            EXPECT_LT(distance(seen, i == 0 ? lit : unlit), distance(seen, i == 0 ? unlit : lit))
                << "RB" << i + 1 << " shows the " << (i == 0 ? "IN" : "OUT") << " bitmap";
        }
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_nInIndex, 2);
    EXPECT_EQ(dlg.m_nOutIndex, 3);
}

TEST_F(SetupButtonDialogsTest, TheRadioBankControlIsPreselectedAndTheLabelSitsOnTheFirstButton)
{
    struct Case {
        const char* name;
        const char* shown;
        int id;
    };
    const Case cases[] = {{"", "Waveform", 31}, {"Wave", "Waveform", 31}, {"Mode", "Mode", 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSetupGUIButtonGroupDlg dlg;
        dlg.m_Controls = kRadioControls;
        dlg.m_sControlName = c.name;
        dlg.m_nFontSize = 18;
        runModal(dlg, [&](CDialog& shown) {
            EXPECT_EQ(itemText(shown, IDC_BANKSETUP_LABEL), CString(c.shown));
            EXPECT_EQ(dlg.bankLabel().getTextColor(), RGB(0, 0, 0));
            EXPECT_FALSE(isVisible(shown, IDC_BANKSETUP_CONTROL)) << "the control chooser stays hidden";
            EXPECT_FALSE(isVisible(shown, IDC_BANKSETUP_LABEL_COLOR));
            CString size;
            comboOf(shown, IDC_BANKSETUP_FONT_SIZE).GetLBText(comboOf(shown, IDC_BANKSETUP_FONT_SIZE).GetCurSel(), size);
            EXPECT_EQ(size, CString("18"));
            const CRect first = rectIn(shown, dlg.previewButton(0));
            const CRect label = rectIn(shown, dlg.bankLabel());
            EXPECT_EQ(label.bottom, first.top);
            EXPECT_NEAR(label.CenterPoint().x, first.CenterPoint().x, 1);
            click(shown, IDOK);
        });
        EXPECT_EQ(dlg.m_sControlName, CString(c.shown));
        EXPECT_EQ(dlg.m_nControlId, c.id);
        EXPECT_EQ(dlg.m_nFontSize, 18);
    }
}

TEST_F(SetupButtonDialogsTest, ALongBankNameWidensTheLabelOverTheFirstButton)
{
    CSetupGUIButtonGroupDlg dlg;
    dlg.m_Controls = {{"none", 0}, {"Oscillator Mode", 5}};
    runModal(dlg, [&](CDialog& shown) {
        int cx = 0;
        int cy = 0;
        dlg.bankLabel().getTextExtent(&cx, &cy);
        const CRect label = rectIn(shown, dlg.bankLabel());
        EXPECT_EQ(label.Width(), cx) << "not cut to the width of the form's sample text";
        EXPECT_EQ(label.bottom, rectIn(shown, dlg.previewButton(0)).top);
        click(shown, IDOK);
    });
}

TEST_F(SetupButtonDialogsTest, ThePickedCaptionColoursReachAllEightButtonsAndOK)
{
    CSetupGUIButtonGroupDlg dlg;
    dlg.m_Controls = kRadioControls;
    ScopedUiResponder ui;
    ui.answerColor(RGB(1, 2, 250));
    ui.answerColor(RGB(250, 2, 1));
    runModal(dlg, [&](CDialog& shown) {
        click(shown, IDC_BANKSETUP_IN_TEXT_COLOR);
        ASSERT_TRUE(pumpUntil([&] { return dlg.previewButton(7).getPressedTextColor() == RGB(1, 2, 250); }));
        click(shown, IDC_BANKSETUP_OUT_TEXT_COLOR);
        ASSERT_TRUE(pumpUntil([&] { return dlg.previewButton(7).getTextColor() == RGB(250, 2, 1); }));
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_crInTextColour, RGB(1, 2, 250));
    EXPECT_EQ(dlg.m_crOutTextColour, RGB(250, 2, 1));
}

TEST_F(SetupButtonDialogsTest, TheChoosersListTheThemesDefaultsFirstAndThenItsLists)
{
    CSetupGUIButtonGroupDlg bank;
    bank.m_Controls = kRadioControls;
    runModal(bank, [&](CDialog& shown) {
        EXPECT_EQ(bank.inChooser().GetCount(), 28);
        EXPECT_EQ(bank.outChooser().GetCount(), 18);
        EXPECT_EQ(bank.inIds().front(), 517u);
        EXPECT_EQ(bank.outIds().front(), 522u);
        EXPECT_EQ(bank.inIds().back(), 523u);
        EXPECT_EQ(bank.outIds().back(), 518u);
        for (int i = 0; i < bank.inChooser().GetCount(); ++i)
            EXPECT_NE(bank.inChooser().GetBitmapAt(i), nullptr) << i;
        click(shown, IDCANCEL);
    });
    CSetupAssignableButtonDlg assign;
    runModal(assign, [&](CDialog& shown) {
        EXPECT_EQ(assign.inChooser().GetCount(), 17);
        EXPECT_EQ(assign.outChooser().GetCount(), 7);
        EXPECT_EQ(assign.inIds().front(), 4010u);
        EXPECT_EQ(assign.outIds().front(), 508u);
        EXPECT_EQ(assign.inIds().back(), 515u);
        EXPECT_EQ(assign.outIds().back(), 514u);
        click(shown, IDCANCEL);
    });
}

TEST_F(SetupButtonDialogsTest, DefaultsResetsBitmapsAndColoursToTheThemeAndLeavesTheFontSize)
{
    CSetupGUIButtonGroupDlg bank;
    bank.m_Controls = kRadioControls;
    bank.m_nInIndex = 5;
    bank.m_nOutIndex = 4;
    bank.m_crInTextColour = RGB(1, 1, 1);
    bank.m_crOutTextColour = RGB(2, 2, 2);
    bank.m_crLabelColour = RGB(3, 3, 3);
    bank.m_nFontSize = 22;
    runModal(bank, [&](CDialog& shown) {
        click(shown, IDC_BANKSETUP_DEFAULTS);
        EXPECT_EQ(bank.inChooser().GetCurSel(), 0);
        EXPECT_EQ(bank.outChooser().GetCurSel(), 0);
        EXPECT_EQ(bank.previewButton(0).getPressedTextColor(), RGB(139, 0, 0));
        EXPECT_EQ(bank.previewButton(3).getTextColor(), RGB(127, 127, 127));
        click(shown, IDOK);
    });
    EXPECT_EQ(bank.m_nInIndex, 0);
    EXPECT_EQ(bank.m_nOutIndex, 0);
    EXPECT_EQ(bank.m_crInTextColour, RGB(139, 0, 0));
    EXPECT_EQ(bank.m_crOutTextColour, RGB(127, 127, 127));
    EXPECT_EQ(bank.m_crLabelColour, RGB(192, 192, 192));
    EXPECT_EQ(bank.m_nFontSize, 22);

    CSetupAssignableButtonDlg assign;
    assign.m_nInIndex = 3;
    assign.m_nOutIndex = 2;
    assign.m_crInTextColour = RGB(1, 1, 1);
    assign.m_crOutTextColour = RGB(2, 2, 2);
    runModal(assign, [&](CDialog& shown) {
        click(shown, IDC_ASSIGNSETUP_DEFAULTS);
        EXPECT_EQ(assign.previewButton().getTextColor(), RGB(127, 127, 127));
        click(shown, IDOK);
    });
    EXPECT_EQ(assign.inIds()[static_cast<size_t>(assign.m_nInIndex)], 4010u);
    EXPECT_EQ(assign.outIds()[static_cast<size_t>(assign.m_nOutIndex)], 508u);
    EXPECT_EQ(assign.m_crInTextColour, RGB(139, 0, 0));
    EXPECT_EQ(assign.m_crOutTextColour, RGB(127, 127, 127));
}

TEST_F(SetupButtonDialogsTest, RemoveEndsWithOKAndTheRemovedMarkEvenAfterTheBitmapsChangedAndCancelEndsWithCancel)
{
    CSetupGUIButtonGroupDlg bank;
    bank.m_Controls = kRadioControls;
    EXPECT_EQ(runModal(bank, [&](CDialog& shown) {
                  choose(shown, IDC_BANKSETUP_IN, 4);
                  click(shown, IDC_BANKSETUP_REMOVE);
              }),
              IDOK);
    EXPECT_TRUE(bank.m_bRemoved);

    CSetupAssignableButtonDlg assign;
    EXPECT_EQ(runModal(assign, [&](CDialog& shown) {
                  choose(shown, IDC_ASSIGNSETUP_OUT, 3);
                  click(shown, IDC_ASSIGNSETUP_REMOVE);
              }),
              IDOK);
    EXPECT_TRUE(assign.m_bRemoved);

    CSetupAssignableButtonDlg cancelled;
    EXPECT_EQ(runModal(cancelled, [&](CDialog& shown) { click(shown, IDCANCEL); }), IDCANCEL);
    EXPECT_FALSE(cancelled.m_bRemoved);
}

TEST_F(SetupButtonDialogsTest, TheAssignablePreviewShowsTheChosenReleasedBitmapAndCaptionColours)
{
    CSetupAssignableButtonDlg dlg;
    dlg.m_crInTextColour = RGB(0, 120, 0);
    dlg.m_crOutTextColour = RGB(0, 0, 120);
    ScopedUiResponder ui;
    ui.answerColor(RGB(240, 240, 0));
    runModal(dlg, [&](CDialog& shown) {
        EXPECT_EQ(itemText(shown, IDC_ASSIGNSETUP_PREVIEW), CString("Button"));
        EXPECT_EQ(dlg.previewButton().getTextColor(), RGB(0, 0, 120));
        EXPECT_EQ(dlg.previewButton().getPressedTextColor(), RGB(0, 120, 0));
        const QColor defaultOut = bitmapSample(508);
        choose(shown, IDC_ASSIGNSETUP_OUT, 3);  // 336, bluer than the default
        const QColor chosenOut = bitmapSample(dlg.outIds()[3]);
        ASSERT_GT(distance(defaultOut, chosenOut), 30);
        const QColor seen = buttonSample(pictureOf(shown), rectIn(shown, dlg.previewButton()));
        EXPECT_LT(distance(seen, chosenOut), distance(seen, defaultOut));
        click(shown, IDC_ASSIGNSETUP_IN_TEXT_COLOR);
        ASSERT_TRUE(pumpUntil([&] { return dlg.previewButton().getPressedTextColor() == RGB(240, 240, 0); }));
        expectCleanLayout(shown);
        savePicture(shown, "setup_assignable_button");
        click(shown, IDOK);
    });
    EXPECT_EQ(dlg.m_nOutIndex, 3);
    EXPECT_EQ(dlg.m_crInTextColour, RGB(240, 240, 0));
}

TEST_F(SetupButtonDialogsTest, TheRadioBankDialogIsLaidOutWithoutOverlaps)
{
    CSetupGUIButtonGroupDlg dlg;
    dlg.m_Controls = kRadioControls;
    dlg.m_nFontSize = 16;
    runModal(dlg, [&](CDialog& shown) {
        expectCleanLayout(shown);
        savePicture(shown, "setup_radio_bank");
        click(shown, IDCANCEL);
    });
}

}  // namespace
}  // namespace velkari::test
