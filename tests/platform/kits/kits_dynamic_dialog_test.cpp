// The resizing dialog kit: controls registered by mode or by shares follow
// the dialog's client area when it is resized, and a control registered
// after a resize is taken back to the initial frame first.
#include "platform/kits/dynamic_dialog.h"

#include "../ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

constexpr UINT kDialog = 9512;
constexpr int kGrid = 100, kOk = 101, kLabel = 102, kHalf = 103;

const DialogItemTemplate kItems[] = {
    {"LISTBOX", kGrid, "", WS_BORDER, 7, 7, 150, 80},
    {"BUTTON", kOk, "OK", BS_PUSHBUTTON, 120, 95, 40, 14},
    {"STATIC", kLabel, "Count", SS_LEFT, 7, 97, 40, 8},
    {"STATIC", kHalf, "Half", SS_LEFT, 60, 97, 40, 8},
};
const DialogTemplate kTemplate = {kDialog, "Resizing", 0, 0, 170, 115, WS_POPUP | WS_CAPTION | WS_THICKFRAME,
                                  "MS Shell Dlg", 8, kItems, std::size(kItems)};
const DialogTemplateRegistrar kRegistrar{kTemplate};

class CTestDynamicDialog : public cdxCDynamicDialog {
public:
    CTestDynamicDialog() : cdxCDynamicDialog(kDialog) {}
    BOOL OnInitDialog() override
    {
        cdxCDynamicDialog::OnInitDialog();
        AddSzControl(kGrid, mdResize, mdResize);
        AddSzControl(kOk, mdRepos, mdRepos);
        AddSzControl(kLabel, mdNone, mdRepos);
        return TRUE;
    }
};

CRect childRect(CWnd& parent, int id)
{
    CRect r;
    parent.GetDlgItem(id)->GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

using DynamicDialogTest = velkari::test::UiTest;

TEST_F(DynamicDialogTest, ControlsFollowTheClientArea)
{
    CTestDynamicDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialog, nullptr));
    dlg.ShowWindow(SW_SHOW);
    velkari::test::pumpEvents();
    EXPECT_EQ(dlg.GetSzControlCount(), 3);
    const CRect grid = childRect(dlg, kGrid), ok = childRect(dlg, kOk), label = childRect(dlg, kLabel);
    const CRect half = childRect(dlg, kHalf);
    CRect window;
    dlg.GetWindowRect(&window);
    dlg.MoveWindow(window.left, window.top, window.Width() + 100, window.Height() + 40);
    velkari::test::pumpEvents();
    EXPECT_EQ(childRect(dlg, kGrid), CRect(grid.left, grid.top, grid.right + 100, grid.bottom + 40));
    EXPECT_EQ(childRect(dlg, kOk), CRect(ok.left + 100, ok.top + 40, ok.right + 100, ok.bottom + 40));
    EXPECT_EQ(childRect(dlg, kLabel), CRect(label.left, label.top + 40, label.right, label.bottom + 40));
    EXPECT_EQ(childRect(dlg, kHalf), half) << "an unregistered control stays";

    // Registered now, after the growth: taken back to the initial frame, it
    // takes half of the whole growth.
    dlg.AddSzControl(kHalf, 50, 50, 50, 50);
    dlg.MoveWindow(window.left, window.top, window.Width() + 200, window.Height() + 40);
    velkari::test::pumpEvents();
    EXPECT_EQ(childRect(dlg, kHalf), CRect(half.left + 50, half.top, half.right + 50, half.bottom));
    EXPECT_EQ(childRect(dlg, kGrid).right, grid.right + 200);
    dlg.DestroyWindow();
}

}  // namespace
