// The joystick set-up dialog: the preview square over its placeholder with
// the puck in the middle, colours chosen on the buttons reaching the preview
// one by one, and what OK, Remove and Cancel hand back (Cancel: the colours
// as given).
#include "templategui/setup_gui_joystick_dialog.h"

#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/setup_gui_joystick_dialog.h"

#include "../prototype/dialogs/dialog_test_support.h"

#include <vector>

namespace velkari::test {
namespace {

constexpr COLORREF kGivenBackground = RGB(211, 211, 211);
constexpr COLORREF kGivenPuck = RGB(0, 0, 255);
constexpr COLORREF kGivenBorder = RGB(0, 0, 0);

struct Colours {
    COLORREF background, puck, border;
    bool operator==(const Colours&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Colours& c)
{
    return os << std::hex << "{" << c.background << ", " << c.puck << ", " << c.border << "}";
}

Colours previewColours(const CSetupGUIJoystickDlg& d)
{
    return {d.m_preview.m_crBackground, d.m_preview.m_crPuck, d.m_preview.m_crLines};
}

class JoystickSetupTest : public UiTest {
protected:
    void give(CSetupGUIJoystickDlg& d)
    {
        d.m_clrBackground = kGivenBackground;
        d.m_clrPuck = kGivenPuck;
        d.m_clrBorder = kGivenBorder;
    }
};

TEST_F(JoystickSetupTest, ThePreviewIsACentredSquareOfThePlaceholdersHeightWithThePuckInItsMiddle)
{
    struct Case {
        CRect placeholder;
        CRect square;
    };
    const Case cases[] = {
        {CRect(10, 20, 110, 80), CRect(30, 20, 90, 80)},   // wider than high
        {CRect(10, 20, 71, 80), CRect(10, 20, 70, 80)},    // one pixel more: truncated
        {CRect(0, 0, 50, 50), CRect(0, 0, 50, 50)},        // square already
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSetupGUIJoystickDlg::previewSquare(c.placeholder), c.square);

    CSetupGUIJoystickDlg dlg;
    give(dlg);
    CRect placeholder, preview;
    Colours shown{};
    runModal(dlg, [&](CDialog&) {
        CWnd* pPlace = dlg.GetDlgItem(IDC_JOYSTICK_SETUP_FRAME);
        ASSERT_NE(pPlace, nullptr);
        EXPECT_FALSE(pPlace->IsWindowVisible());
        pPlace->GetWindowRect(&placeholder);
        dlg.ScreenToClient(&placeholder);
        dlg.m_preview.GetWindowRect(&preview);
        dlg.ScreenToClient(&preview);
        EXPECT_EQ(dlg.m_preview.GetDlgCtrlID(), static_cast<int>(CSetupGUIJoystickDlg::kPreviewId));
        EXPECT_EQ(dlg.m_preview.m_ptPuck, CPoint(preview.Width() / 2, preview.Height() / 2));
        EXPECT_FLOAT_EQ(dlg.m_preview.m_fAMix, 0.25f);
        EXPECT_FLOAT_EQ(dlg.m_preview.m_fDMix, 0.25f);
        shown = previewColours(dlg);
        EXPECT_EQ((Colours{dlg.m_BackgroundColour.GetColour(), dlg.m_PuckColour.GetColour(),
                           dlg.m_BorderColour.GetColour()}),
                  (Colours{kGivenBackground, kGivenPuck, kGivenBorder}));
        grabDialogPicture(dlg, "joystick-setup-dialog.png");
        click(dlg, IDOK);
    });
    ASSERT_GT(placeholder.Width(), placeholder.Height()) << "the form's placeholder is wider than high";
    EXPECT_EQ(preview, CSetupGUIJoystickDlg::previewSquare(placeholder));
    EXPECT_EQ(shown, (Colours{kGivenBackground, kGivenPuck, kGivenBorder}));
}

TEST_F(JoystickSetupTest, EachColourButtonRecoloursOnlyItsPartOfThePreview)
{
    struct Case {
        const char* what;
        int button;
        COLORREF chosen;
        Colours after;
    };
    const COLORREF c = RGB(250, 128, 10);
    const Case cases[] = {
        {"background", IDC_JOYSTICK_SETUP_BACKGROUND, c, {c, kGivenPuck, kGivenBorder}},
        {"puck", IDC_JOYSTICK_SETUP_PUCK, c, {kGivenBackground, c, kGivenBorder}},
        {"border", IDC_JOYSTICK_SETUP_BORDER, c, {kGivenBackground, kGivenPuck, c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CSetupGUIJoystickDlg dlg;
        give(dlg);
        ScopedUiResponder ui;
        Colours preview{};
        runModal(dlg, [&](CDialog&) {
            ui.answerColor(k.chosen);
            click(dlg, k.button);
            ASSERT_TRUE(pumpUntil([&] { return previewColours(dlg) == k.after; }));
            preview = previewColours(dlg);
            click(dlg, IDOK);
        });
        EXPECT_EQ(preview, k.after);
        EXPECT_EQ((Colours{dlg.m_clrBackground, dlg.m_clrPuck, dlg.m_clrBorder}), k.after);
    }
}

TEST_F(JoystickSetupTest, OkRemoveAndCancelHandBackTheirResults)
{
    struct Case {
        const char* what;
        int button;
        INT_PTR result;
        bool removed;
        bool keepsChosen;
    };
    const Case cases[] = {
        {"OK", IDOK, IDOK, false, true},
        {"Remove", IDC_JOYSTICK_SETUP_REMOVE, IDOK, true, true},
        {"Cancel", IDCANCEL, IDCANCEL, false, false},
    };
    const Colours chosen{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CSetupGUIJoystickDlg dlg;
        give(dlg);
        ScopedUiResponder ui;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            ui.answerColor(chosen.background);
            ui.answerColor(chosen.puck);
            ui.answerColor(chosen.border);
            for (int id : {IDC_JOYSTICK_SETUP_BACKGROUND, IDC_JOYSTICK_SETUP_PUCK, IDC_JOYSTICK_SETUP_BORDER})
                click(dlg, id);
            ASSERT_TRUE(pumpUntil([&] { return previewColours(dlg) == chosen; }));
            click(dlg, k.button);
        });
        EXPECT_EQ(result, k.result);
        EXPECT_EQ(dlg.m_bRemove, k.removed);
        const Colours given{kGivenBackground, kGivenPuck, kGivenBorder};
        EXPECT_EQ((Colours{dlg.m_clrBackground, dlg.m_clrPuck, dlg.m_clrBorder}), k.keepsChosen ? chosen : given);
    }
}

}  // namespace
}  // namespace velkari::test
