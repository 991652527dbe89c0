// The panel follows the main window's size: each radio bank's label stays
// right above its first button, clear of every button of the rack, when the
// window is maximised, made taller or smaller and restored; the suite keeps
// a picture of the maximised window.
#include "main_frame_fixture.h"

#include "prototype/rack/rack_ids.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velkari::test {
namespace {

namespace rack = velkari::rack;

class MainFrameResizeTest : public MainFrameTest {
protected:
    CRect rectOf(int id)
    {
        CRect r;
        prototype()->GetDlgItem(id)->GetWindowRect(&r);
        prototype()->ScreenToClient(&r);
        return r;
    }
    // How far each bank's first button lies below the bottom of its label.
    int gapUnderLabel(int bank) { return rectOf(rack::kBankIds[bank].buttons[0]).top - rectOf(rack::kBankIds[bank].label).bottom; }
    void expectLabelsOverTheirButtons(const char* when, const int (&gaps)[rack::kBankCount])
    {
        for (int bank = 0; bank < rack::kBankCount; ++bank) {
            const rack::BankIds& ids = rack::kBankIds[bank];
            const CRect label = rectOf(ids.label);
            const CRect first = rectOf(ids.buttons[0]);
            EXPECT_EQ(gapUnderLabel(bank), gaps[bank]) << "bank " << bank << ", " << when;
            EXPECT_LT(label.left, first.right) << "bank " << bank << ", " << when;
            EXPECT_GT(label.right, first.left) << "bank " << bank << ", " << when;
            // No button of any bank covers a label.
            for (const rack::BankIds& other : rack::kBankIds) {
                for (int id : other.buttons) {
                    CRect overlap;
                    EXPECT_FALSE(overlap.IntersectRect(label, rectOf(id)))
                        << "the label of bank " << bank << " under button " << id << ", " << when;
                }
            }
        }
    }
};

TEST_F(MainFrameResizeTest, EachBankLabelSitsOverItsButtonsAtEverySize)
{
    ASSERT_NE(frame, nullptr);
    pumpEvents();
    int gaps[rack::kBankCount];
    for (int bank = 0; bank < rack::kBankCount; ++bank) {
        gaps[bank] = gapUnderLabel(bank);
        ASSERT_GE(gaps[bank], 0) << "at the start the label is above its first button";
    }
    CRect start;
    frame->GetWindowRect(&start);

    frame->ShowWindow(SW_SHOWMAXIMIZED);
    pumpEvents();
    CRect now;
    frame->GetWindowRect(&now);
    ASSERT_GT(now.Height(), start.Height()) << "maximised, the window is taller";
    expectLabelsOverTheirButtons("maximised", gaps);
    const std::string shot = screenshotPath("main_window_maximised.png");
    ASSERT_TRUE(AfxGrabWindowToPng(frame, shot.c_str()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);

    frame->ShowWindow(SW_RESTORE);
    pumpEvents();
    expectLabelsOverTheirButtons("restored", gaps);

    struct Size {
        const char* what;
        int dy;
    };
    for (const Size& s : {Size{"taller", 60}, Size{"smaller", -80}, Size{"as at the start", 0}}) {
        frame->MoveWindow(start.left, 0, start.Width(), start.Height() + s.dy);
        pumpEvents();
        expectLabelsOverTheirButtons(s.what, gaps);
    }
}

}  // namespace
}  // namespace velkari::test
