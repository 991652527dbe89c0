// The small chooser dialogs: what they show when they open, and what they
// hand back for each way of closing them.
#include "controls/four_radio_button_dialog.h"
#include "controls/generic_combo_chooser.h"
#include "controls/generic_name_change_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/window_grab.h"

#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using velkari::test::UiTest;

void click(CDialog& dlg, int id)
{
    auto* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << "button " << id;
    button->Click();
}

CString itemText(const CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

bool shown(const CDialog& dlg, int id)
{
    CWnd* w = dlg.GetDlgItem(id);
    return w && (w->GetStyle() & WS_VISIBLE);
}

// Grabs the open dialog to a PNG in the test's folder (and the screenshot folder).
void screenshot(CDialog& d, const char* name)
{
    velkari::test::pumpEvents();
    EXPECT_TRUE(AfxGrabWindowToPng(&d, name));
    if (const char* dir = std::getenv("VELKARI_SCREENSHOT_DIR")) {
        EXPECT_TRUE(AfxGrabWindowToPng(&d, (std::string(dir) + "/" + name).c_str()));
    }
}

// Runs DoModal with a driver that looks at the open dialog and closes it.
INT_PTR runModal(CDialog& dlg, const std::function<void(CDialog&)>& drive)
{
    CDialog::ScopedModalDriver driver(drive);
    INT_PTR result = dlg.DoModal();
    EXPECT_EQ(driver.dialogsShown(), 1);
    EXPECT_EQ(driver.dialogsLeftOpen(), 0);
    return result;
}

// ---- CGenericNameChangeDialog ----

class NameChangeDialogTest : public UiTest {};

TEST_F(NameChangeDialogTest, DefaultsOfTheMembers)
{
    CGenericNameChangeDialog dlg;
    EXPECT_EQ(dlg.m_sOldNameLabel, "Old Name:");
    EXPECT_EQ(dlg.m_sNewNameLabel, "New Name:");
    EXPECT_EQ(dlg.m_sCaption, "Change Name");
    EXPECT_TRUE(dlg.m_sOption1.IsEmpty());
    EXPECT_TRUE(dlg.m_sOption2.IsEmpty());
    EXPECT_TRUE(dlg.m_sOldName.IsEmpty());
    EXPECT_FALSE(dlg.m_bShowRemove);
    EXPECT_FALSE(dlg.m_bRemovePressed);
}

TEST_F(NameChangeDialogTest, OpensWithTheMembersTextsAndWithoutOptionsReturnsNoChoice)
{
    CGenericNameChangeDialog dlg;
    dlg.m_sOldName = "Delay Left";
    dlg.m_sOldNameLabel = "Old Preset:";
    dlg.m_sNewNameLabel = "New Preset:";
    dlg.m_sCaption = "Rename Preset";
    dlg.m_sNewName = "stale";
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Rename Preset");
        EXPECT_EQ(itemText(d, 1764), "Old Preset:");
        EXPECT_EQ(itemText(d, 1765), "New Preset:");
        EXPECT_EQ(itemText(d, 1581), "Delay Left");
        EXPECT_EQ(itemText(d, 1582), "");  // the edit starts empty
        EXPECT_FALSE(shown(d, 1110));
        EXPECT_FALSE(shown(d, 1064));
        EXPECT_FALSE(shown(d, 1785));  // "Remove" only when asked for
        EXPECT_TRUE(shown(d, IDOK));
        d.SetDlgItemText(1582, "Delay Right");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_sNewName, "Delay Right");
    EXPECT_TRUE(dlg.m_sChosenOption.IsEmpty());
    EXPECT_FALSE(dlg.m_bRemovePressed);
}

TEST_F(NameChangeDialogTest, TheCheckedOptionIsReturned)
{
    struct Case {
        const char* option1;
        const char* option2;
        int clickRadio;  // 0: leave the opening checks
        bool shows1, shows2;
        bool checked1, checked2;  // on opening
        const char* chosen;
    };
    const Case cases[] = {
        {"Copy", "Move", 0, true, true, true, false, "Copy"},
        {"Copy", "Move", 1064, true, true, true, false, "Move"},
        {"Copy", "", 0, true, false, true, false, "Copy"},
        {"", "Move", 0, false, true, false, false, ""},
        {"", "Move", 1064, false, true, false, false, "Move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "options '" << c.option1 << "' '" << c.option2 << "' click " << c.clickRadio);
        CGenericNameChangeDialog dlg;
        dlg.m_sOption1 = c.option1;
        dlg.m_sOption2 = c.option2;
        INT_PTR result = runModal(dlg, [&](CDialog& d) {
            EXPECT_EQ(shown(d, 1110), c.shows1);
            EXPECT_EQ(shown(d, 1064), c.shows2);
            EXPECT_EQ(d.IsDlgButtonChecked(1110) == BST_CHECKED, c.checked1);
            EXPECT_EQ(d.IsDlgButtonChecked(1064) == BST_CHECKED, c.checked2);
            if (c.shows1) {
                EXPECT_EQ(itemText(d, 1110), c.option1);
            }
            if (c.shows2) {
                EXPECT_EQ(itemText(d, 1064), c.option2);
            }
            if (c.clickRadio)
                click(d, c.clickRadio);
            click(d, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_sChosenOption, c.chosen);
    }
}

// Each option shows its whole text: its radio is as wide as the radio's
// style needs for the indicator and the text in the radio's own font
// (whatever font the machine draws it in), inside the dialog and clear of
// the other option and the buttons. The options are the longest the
// callers give (Save Project As, the analyzer's graph data export).
TEST_F(NameChangeDialogTest, EachOptionShowsItsWholeText)
{
    const std::pair<const char*, const char*> callers[] = {{"Copy entire folder", "Omit VST/GUI Libraries"},
                                                           {"C/C++ Array", "MATLAB Array: open with fscanf()"}};
    for (const auto& [option1, option2] : callers) {
        SCOPED_TRACE(option2);
        CGenericNameChangeDialog dlg;
        dlg.m_sOption1 = option1;
        dlg.m_sOption2 = option2;
        dlg.m_bShowRemove = true;
        runModal(dlg, [&](CDialog& d) {
            velkari::test::pumpEvents();
            const auto rectOf = [&](int id) {
                CRect r;
                d.GetDlgItem(id)->GetWindowRect(&r);
                d.ScreenToClient(&r);
                return r;
            };
            CRect client;
            d.GetClientRect(&client);
            for (int id : {1110, 1064}) {
                const QWidget* radio = d.GetDlgItem(id)->widget();
                EXPECT_GE(radio->width(), radio->sizeHint().width())
                    << itemText(d, id).str() << " needs " << radio->sizeHint().width() << " pixels in \""
                    << radio->font().family().toStdString() << "\" " << radio->font().pointSizeF();
                const CRect r = rectOf(id);
                EXPECT_TRUE(client.left <= r.left && r.right <= client.right && r.bottom <= client.bottom);
                for (int other : {id == 1110 ? 1064 : 1110, IDOK, IDCANCEL, 1785}) {
                    CRect overlap;
                    EXPECT_FALSE(overlap.IntersectRect(r, rectOf(other))) << id << " over " << other;
                }
            }
            screenshot(d, "name_change_dialog_options.png");
            click(d, IDCANCEL);
        });
    }
}

TEST_F(NameChangeDialogTest, RemoveClosesWithOkAndFillsTheResults)
{
    CGenericNameChangeDialog dlg;
    dlg.m_bShowRemove = true;
    dlg.m_sOption1 = "All";
    dlg.m_sOption2 = "This one only";
    dlg.m_sOldName = "Mix";
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        EXPECT_TRUE(shown(d, 1785));
        EXPECT_EQ(itemText(d, 1785), "Remove");
        d.SetDlgItemText(1582, "Old Mix");
        screenshot(d, "name_change_dialog.png");
        click(d, 1785);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dlg.m_bRemovePressed);
    EXPECT_EQ(dlg.m_sNewName, "Old Mix");
    EXPECT_EQ(dlg.m_sChosenOption, "All");
}

TEST_F(NameChangeDialogTest, CancelReturnsNothing)
{
    CGenericNameChangeDialog dlg;
    dlg.m_sOption1 = "A";
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        d.SetDlgItemText(1582, "typed");
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dlg.m_sNewName.IsEmpty());
    EXPECT_TRUE(dlg.m_sChosenOption.IsEmpty());
    EXPECT_FALSE(dlg.m_bRemovePressed);
}

// ---- CGenericComboChooser ----

class ComboChooserTest : public UiTest {};

CComboBox* comboOf(CDialog& d) { return dynamic_cast<CComboBox*>(d.GetDlgItem(1525)); }

TEST_F(ComboChooserTest, DefaultsOfTheMembers)
{
    CGenericComboChooser dlg;
    EXPECT_TRUE(dlg.m_sCaption.IsEmpty());
    EXPECT_TRUE(dlg.m_sPrompt.IsEmpty());
    EXPECT_TRUE(dlg.m_sSelection.IsEmpty());
    EXPECT_EQ(dlg.m_sCancelText, "Cancel");
    EXPECT_TRUE(dlg.m_Items.empty());
}

TEST_F(ComboChooserTest, OpensWithCaptionPromptCancelTextAndSortedItems)
{
    CGenericComboChooser dlg;
    dlg.m_sCaption = "Choose a Skin";
    dlg.m_sPrompt = "Skins in the folder:";
    dlg.m_sCancelText = "Skip";
    dlg.m_Items = {"Delta", "Alpha", "Charlie"};
    runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Choose a Skin");
        EXPECT_EQ(itemText(d, 1935), "Skins in the folder:");
        EXPECT_EQ(itemText(d, IDCANCEL), "Skip");
        CComboBox* combo = comboOf(d);
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->GetCount(), 3);
        screenshot(d, "combo_chooser.png");
        const char* sorted[] = {"Alpha", "Charlie", "Delta"};
        for (int i = 0; i < 3; ++i) {
            CString text;
            combo->GetLBText(i, text);
            EXPECT_EQ(text, sorted[i]);
        }
        click(d, IDOK);
    });
}

TEST_F(ComboChooserTest, PreselectionAndResult)
{
    struct Case {
        const char* preselect;
        const char* result;
    };
    const Case cases[] = {
        {"", "Alpha"},              // nothing asked: entry 0
        {"Charlie", "Charlie"},
        {"cHARLIE", "Charlie"},     // the exact search ignores case
        {"Char", "Alpha"},          // a prefix is not an exact match
        {"Zulu", "Alpha"},          // not found: entry 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preselect);
        CGenericComboChooser dlg;
        dlg.m_Items = {"Delta", "Alpha", "Charlie"};
        dlg.m_sSelection = c.preselect;
        INT_PTR result = runModal(dlg, [](CDialog& d) { click(d, IDOK); });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_sSelection, c.result);
    }
}

TEST_F(ComboChooserTest, WithoutItemsOffersNoItemsFound)
{
    CGenericComboChooser dlg;
    dlg.m_sSelection = "Anything";
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        CComboBox* combo = comboOf(d);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetCount(), 1);
        EXPECT_EQ(combo->GetCurSel(), 0);
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.m_sSelection, "No Items Found.");
}

TEST_F(ComboChooserTest, CancelStillReturnsTheSelectedEntry)
{
    CGenericComboChooser dlg;
    dlg.m_Items = {"Delta", "Alpha", "Charlie"};
    dlg.m_sSelection = "Delta";
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        CComboBox* combo = comboOf(d);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetCurSel(), 2);
        combo->SetCurSel(1);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_sSelection, "Charlie");
}

TEST_F(ComboChooserTest, NoSelectionGivesAnEmptyResult)
{
    CGenericComboChooser dlg;
    dlg.m_Items = {"Alpha"};
    dlg.m_sSelection = "stale";
    runModal(dlg, [](CDialog& d) {
        comboOf(d)->SetCurSel(-1);
        click(d, IDOK);
    });
    EXPECT_TRUE(dlg.m_sSelection.IsEmpty());
}

// ---- CFourRadioButtonDialog ----

class FourRadioDialogTest : public UiTest {};

TEST_F(FourRadioDialogTest, DefaultsOfTheMembers)
{
    CFourRadioButtonDialog dlg;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dlg.m_sOption[i].IsEmpty());
        EXPECT_FALSE(dlg.m_bShow[i]);
        EXPECT_EQ(dlg.m_bCheck[i], i == 0);
    }
    EXPECT_TRUE(dlg.m_sPrompt.IsEmpty());
}

TEST_F(FourRadioDialogTest, ShowsTheFlaggedOptionsAndReadsTheChecksBackOnOk)
{
    CFourRadioButtonDialog dlg;
    dlg.m_sPrompt = "Which channel?";
    const char* texts[] = {"Left", "Right", "Both", "None"};
    for (int i = 0; i < 4; ++i)
        dlg.m_sOption[i] = texts[i];
    dlg.m_bShow[0] = dlg.m_bShow[1] = dlg.m_bShow[2] = true;
    INT_PTR result = runModal(dlg, [&](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Please Choose...");
        EXPECT_EQ(itemText(d, 1114), "Which channel?");
        const int ids[] = {1110, 1064, 1111, 1104};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown(d, ids[i]), i < 3) << i;
            EXPECT_EQ(itemText(d, ids[i]), texts[i]);
            EXPECT_EQ(d.IsDlgButtonChecked(ids[i]) == BST_CHECKED, i == 0) << i;
        }
        click(d, 1111);
        screenshot(d, "four_radio_button_dialog.png");
        click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(dlg.m_bCheck[0]);
    EXPECT_FALSE(dlg.m_bCheck[1]);
    EXPECT_TRUE(dlg.m_bCheck[2]);
    EXPECT_FALSE(dlg.m_bCheck[3]);
}

TEST_F(FourRadioDialogTest, CancelKeepsTheFlags)
{
    CFourRadioButtonDialog dlg;
    dlg.m_bShow[0] = dlg.m_bShow[1] = true;
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        click(d, 1064);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dlg.m_bCheck[0]);
    EXPECT_FALSE(dlg.m_bCheck[1]);
}

}  // namespace
