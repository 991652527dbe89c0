// The assignable-button set-up dialog: what it shows on opening, the
// previews following the typing, what OK and Cancel hand back, and a picture.
#include "prototype/dialogs/assignable_button_dlg.h"

#include "platform/ui/controls/edit.h"
#include "resources/dialogs/assignable_button_dialog.h"

#include "dialog_test_support.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using velkari::test::click;
using velkari::test::grabDialogPicture;
using velkari::test::itemText;
using velkari::test::pumpEvents;
using velkari::test::runModal;
using velkari::test::UiTest;

constexpr int kPreviews[3] = {IDC_ASSIGNABLE_PREVIEW1, IDC_ASSIGNABLE_PREVIEW2, IDC_ASSIGNABLE_PREVIEW3};
constexpr int kEdits[3] = {IDC_ASSIGNABLE_NAME1, IDC_ASSIGNABLE_NAME2, IDC_ASSIGNABLE_NAME3};
constexpr int kChecks[3] = {IDC_ASSIGNABLE_LATCHING1, IDC_ASSIGNABLE_LATCHING2, IDC_ASSIGNABLE_LATCHING3};

// Types into an edit the way the user does, key by key.
void type(CDialog& dlg, int id, const char* text)
{
    CWnd* edit = dlg.GetDlgItem(id);
    ASSERT_NE(edit, nullptr) << "edit " << id;
    QTest::keyClicks(edit->widget(), text);
    pumpEvents();
}

class AssignableButtonDlgTest : public UiTest {
protected:
    // A project's captions and flags, as the caller copies them in.
    void fill(CAssignableButtonDlg& dlg)
    {
        dlg.m_sButton1Name = "Tap";
        dlg.m_sButton2Name = "Reset";
        dlg.m_sButton3Name = "Dump";
        dlg.m_bLatching1 = true;
        dlg.m_bLatching2 = false;
        dlg.m_bLatching3 = true;
    }
};

TEST_F(AssignableButtonDlgTest, OpensWithTheCaptionsOnPreviewsAndEditsAndTheLatchingChecks)
{
    CAssignableButtonDlg dlg;
    EXPECT_FALSE(dlg.m_bInitializing);
    fill(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "Assignable Button Setup");
        EXPECT_EQ(d.GetTemplate()->id, 192u);
        EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_FRAME), "Assignable Buttons");
        const char* names[3] = {"Tap", "Reset", "Dump"};
        const bool checked[3] = {true, false, true};
        for (int i = 0; i < 3; ++i) {
            // Filling one edit must not read the others before they are filled.
            EXPECT_EQ(itemText(d, kPreviews[i]), names[i]) << i;
            EXPECT_EQ(itemText(d, kEdits[i]), names[i]) << i;
            EXPECT_EQ(itemText(d, kChecks[i]), "Latching") << i;
            EXPECT_EQ(d.IsDlgButtonChecked(kChecks[i]) == BST_CHECKED, checked[i]) << i;
        }
        EXPECT_EQ(itemText(d, IDOK), "OK");
        EXPECT_EQ(itemText(d, IDCANCEL), "Cancel");
        EXPECT_FALSE(static_cast<CAssignableButtonDlg&>(d).m_bInitializing);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.m_sButton1Name, "Tap");
    EXPECT_EQ(dlg.m_sButton2Name, "Reset");
    EXPECT_EQ(dlg.m_sButton3Name, "Dump");
}

TEST_F(AssignableButtonDlgTest, TypingRelabelsOnlyItsOwnPreviewAtOnce)
{
    CAssignableButtonDlg dlg;
    fill(dlg);
    runModal(dlg, [](CDialog& d) {
        CWnd* edit = d.GetDlgItem(IDC_ASSIGNABLE_NAME2);
        edit->SetFocus();
        d.SendDlgItemMessage(IDC_ASSIGNABLE_NAME2, EM_SETSEL, 0, -1);
        type(d, IDC_ASSIGNABLE_NAME2, "Go");
        EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_PREVIEW2), "Go");
        EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_PREVIEW1), "Tap");
        EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_PREVIEW3), "Dump");
        type(d, IDC_ASSIGNABLE_NAME2, "!");
        EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_PREVIEW2), "Go!");
        click(d, IDOK);
    });
    EXPECT_EQ(dlg.m_sButton1Name, "Tap");
    EXPECT_EQ(dlg.m_sButton2Name, "Go!");
    EXPECT_EQ(dlg.m_sButton3Name, "Dump");
}

TEST_F(AssignableButtonDlgTest, OKHandsBackTheCaptionsAsTypedAndTheChecks)
{
    struct Case {
        const char* name1;
        const char* name3;
        bool toggle1, toggle2, toggle3;
        bool latching1, latching2, latching3;
    };
    // Empty captions and any characters are taken as they are.
    const Case cases[] = {
        {"Tap", "Dump", false, false, false, true, false, true},
        {"", "Say \"hi\" \\ ,;", true, true, true, false, true, false},
        {"  ", "Ünïcode", false, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.name1 << "' '" << c.name3 << "'");
        CAssignableButtonDlg dlg;
        fill(dlg);
        const INT_PTR result = runModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_ASSIGNABLE_NAME1, c.name1);
            d.SetDlgItemText(IDC_ASSIGNABLE_NAME3, c.name3);
            EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_PREVIEW1), c.name1);
            EXPECT_EQ(itemText(d, IDC_ASSIGNABLE_PREVIEW3), c.name3);
            const bool toggles[3] = {c.toggle1, c.toggle2, c.toggle3};
            for (int i = 0; i < 3; ++i)
                if (toggles[i])
                    click(d, kChecks[i]);
            click(d, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_sButton1Name, c.name1);
        EXPECT_EQ(dlg.m_sButton2Name, "Reset");
        EXPECT_EQ(dlg.m_sButton3Name, c.name3);
        EXPECT_EQ(dlg.m_bLatching1, c.latching1);
        EXPECT_EQ(dlg.m_bLatching2, c.latching2);
        EXPECT_EQ(dlg.m_bLatching3, c.latching3);
    }
}

TEST_F(AssignableButtonDlgTest, CancelAfterTypingAndTogglingLeavesTheCheckFlagsAsTheyWere)
{
    CAssignableButtonDlg dlg;
    fill(dlg);
    const INT_PTR result = runModal(dlg, [](CDialog& d) {
        d.SetDlgItemText(IDC_ASSIGNABLE_NAME1, "Changed");
        for (int id : kChecks)
            click(d, id);
        click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The caller takes nothing after Cancel; the flags were never read back.
    EXPECT_TRUE(dlg.m_bLatching1);
    EXPECT_FALSE(dlg.m_bLatching2);
    EXPECT_TRUE(dlg.m_bLatching3);
}

TEST_F(AssignableButtonDlgTest, PictureOfTheDialog)
{
    CAssignableButtonDlg dlg;
    fill(dlg);
    runModal(dlg, [](CDialog& d) {
        grabDialogPicture(d, "assignable_button_dialog.png");
        click(d, IDOK);
    });
}

}  // namespace
