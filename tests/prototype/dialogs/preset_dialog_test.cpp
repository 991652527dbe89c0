// The Save Preset dialog: what it shows on opening, what OK and Cancel hand
// back, and a picture.
#include "prototype/dialogs/preset_dialog.h"

#include "resources/dialogs/preset_dialog.h"

#include "dialog_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace velkari::test;

using PresetDialogTest = UiTest;

TEST_F(PresetDialogTest, OpensWithTheProposedNameAndItsTexts)
{
    CPresetDialog dlg;
    EXPECT_TRUE(dlg.m_sPresetName.IsEmpty());
    dlg.m_sPresetName = "Warm Pad";
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Save Preset");
        EXPECT_EQ(d.GetTemplate()->id, 193u);
        EXPECT_EQ(d.GetTemplate()->cx, 256);
        EXPECT_EQ(d.GetTemplate()->cy, 62);
        EXPECT_EQ(itemText(d, IDC_PRESET_NAME), "Warm Pad");
        EXPECT_EQ(itemText(d, IDOK), "OK");
        EXPECT_EQ(itemText(d, IDCANCEL), "Cancel");
        bool label = false;
        for (size_t i = 0; i < d.GetTemplate()->itemCount; ++i)
            label |= std::string(d.GetTemplate()->items[i].text) == "Save Current Control Settings as:";
        EXPECT_TRUE(label);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PresetDialogTest, OKHandsBackTheTypedNameAndCancelNothing)
{
    struct Case {
        const char* typed;
        int button;
        const char* result;
    };
    const Case cases[] = {{"Deep Bass", IDOK, "Deep Bass"},
                          {"", IDOK, ""},
                          {"  spaced  ", IDOK, "  spaced  "},
                          {"Ünïcode / \"quoted\"", IDOK, "Ünïcode / \"quoted\""},
                          {"Thrown away", IDCANCEL, "Proposed"}};
    for (const Case& c : cases) {
        CPresetDialog dlg;
        dlg.m_sPresetName = "Proposed";
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_PRESET_NAME, "");
            // Typed key by key where the keys exist; other characters pasted.
            const std::string typed = c.typed;
            if (std::all_of(typed.begin(), typed.end(), [](char ch) { return ch > 0 && ch < 127; }))
                QTest::keyClicks(d.GetDlgItem(IDC_PRESET_NAME)->widget(), QString::fromStdString(typed));
            else
                d.SetDlgItemText(IDC_PRESET_NAME, c.typed);
            pumpEvents();
            click(d, c.button);
        });
        EXPECT_EQ(result, c.button) << c.typed;
        EXPECT_EQ(dlg.m_sPresetName, c.result) << c.typed;
    }
}

TEST_F(PresetDialogTest, TheProposedNameOpensSelectedSoTypingReplacesIt)
{
    CPresetDialog dlg;
    dlg.m_sPresetName = "P1";
    runModal(dlg, [](CDialog& d) {
        QTest::keyClicks(d.GetDlgItem(IDC_PRESET_NAME)->widget(), "P2");
        pumpEvents();
        click(d, IDOK);
    });
    EXPECT_EQ(dlg.m_sPresetName, "P2");
}

TEST_F(PresetDialogTest, PictureOfTheDialog)
{
    CPresetDialog dlg;
    dlg.m_sPresetName = "Warm Pad";
    runModal(dlg, [](CDialog& d) {
        grabDialogPicture(d, "preset_dialog.png");
        click(d, IDOK);
    });
}

}  // namespace
