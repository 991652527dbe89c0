// The designer's two small windows: the help window's three texts (each
// "Help:" until set, a text set while hidden shown when it is next shown)
// and the GUI host window, which survives Enter and Esc and tells the
// designer view (message 2024) that a user template was saved.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/vkri_gui_wnd.h"
#include "descgui/designer/vstgui_designer_help_dlg.h"
#include "resources/dialogs/vstgui_designer_help_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingView : public CWnd {
public:
    std::vector<UINT> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CVkriGUIWnd::kMsgUserTemplateSaved)
            received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class DesignerWindowsTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, "designer", WS_POPUP, ::CRect(0, 0, 200, 100), nullptr, 0));
    }
    void TearDown() override
    {
        if (view.GetSafeHwnd())
            view.DestroyWindow();
        UiTest::TearDown();
    }
    RecordingView view;
};

TEST_F(DesignerWindowsTest, HelpTextsStartAsHelpAndFollowTheirSettersShownOrHidden)
{
    CVSTDesignerHelpDlg help;
    help.setControlsHelp("kept before the window");
    ASSERT_TRUE(help.Create(CVSTDesignerHelpDlg::IDD, &view));
    auto shown = [&](int id) {
        CString text;
        help.GetDlgItemText(id, text);
        return text.str();
    };
    const int statics[] = {IDC_VGH_PALETTE_HELP, IDC_VGH_CONTROLS_HELP, IDC_VGH_OPTIONS_HELP};
    for (int id : statics)
        EXPECT_EQ(shown(id), "Help:") << id;
    EXPECT_EQ(help.getControlsHelp(), "kept before the window");
    CString caption;
    help.GetWindowText(caption);
    EXPECT_EQ(caption, "Help");

    struct Set {
        void (CVSTDesignerHelpDlg::*setter)(CString);
        const CString& (CVSTDesignerHelpDlg::*getter)() const;
        int id;
        const char* text;
    };
    const Set sets[] = {
        {&CVSTDesignerHelpDlg::setPaletteHelp, &CVSTDesignerHelpDlg::getPaletteHelp, IDC_VGH_PALETTE_HELP, "Fonts:"},
        {&CVSTDesignerHelpDlg::setControlsHelp, &CVSTDesignerHelpDlg::getControlsHelp, IDC_VGH_CONTROLS_HELP,
         "Controls:"},
        {&CVSTDesignerHelpDlg::setOptionsHelp, &CVSTDesignerHelpDlg::getOptionsHelp, IDC_VGH_OPTIONS_HELP,
         "Options:"},
    };
    ASSERT_FALSE(help.IsWindowVisible());
    for (const Set& s : sets)
        (help.*s.setter)(s.text);
    help.ShowWindow(SW_SHOW);
    for (const Set& s : sets) {
        EXPECT_EQ(shown(s.id), s.text);
        EXPECT_EQ((help.*s.getter)(), s.text);
    }
    help.DestroyWindow();
}

TEST_F(DesignerWindowsTest, TheHostWindowSurvivesEnterAndEscAndReportsASavedUserTemplate)
{
    CVkriGUIWnd host(&view);
    ASSERT_TRUE(host.Create(CVkriGUIWnd::IDD, &view));
    host.ShowWindow(SW_SHOW);
    host.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    host.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    EXPECT_TRUE(host.GetSafeHwnd());
    EXPECT_TRUE(host.IsWindowVisible());

    // Without a designer view set the parent hears it; with one, the view.
    host.notifyUserTemplateSaved();
    EXPECT_EQ(view.received, (std::vector<UINT>{2024}));
    RecordingView other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP, ::CRect(0, 0, 10, 10), nullptr, 0));
    host.setDesignerView(&other);
    host.notifyUserTemplateSaved();
    EXPECT_EQ(view.received.size(), 1u);
    EXPECT_EQ(other.received, (std::vector<UINT>{2024}));
    host.DestroyWindow();
    other.DestroyWindow();
}

}  // namespace
