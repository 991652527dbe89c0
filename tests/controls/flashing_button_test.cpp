// CFlashingButton: the blank and shown phases of its caption, and the
// caption it restores.
#include "controls/flashing_button.h"

#include "../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

class FlashingButtonTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 100),
                                      nullptr, 0));
        ASSERT_TRUE(m_button.Create("Build", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), &m_parent,
                                    1234));
    }
    void TearDown() override
    {
        m_button.DestroyWindow();
        m_parent.DestroyWindow();
        UiTest::TearDown();
    }
    CString caption() const
    {
        CString text;
        m_button.GetWindowText(text);
        return text;
    }
    // One tick of the flash timer, as the timer delivers it.
    void tick() { m_button.SendMessage(WM_TIMER, CFlashingButton::kFlashTimer, 0); }

    CWnd m_parent;
    CFlashingButton m_button;
};

TEST_F(FlashingButtonTest, Defaults)
{
    CFlashingButton b;
    EXPECT_EQ(b.m_nPeriod, 500);
    EXPECT_FALSE(b.m_bFlashing);
    EXPECT_TRUE(b.m_bBlankNext);
    EXPECT_FALSE(b.isFlashing());
}

TEST_F(FlashingButtonTest, TicksAlternateBlankAndShownCaptions)
{
    m_button.startFlashing();
    EXPECT_TRUE(m_button.isFlashing());
    EXPECT_EQ(caption(), "Build");  // the first phase starts with the first tick
    const char* expected[] = {"", "Build", "", "Build", ""};
    for (const char* text : expected) {
        tick();
        EXPECT_EQ(caption(), text);
    }
    m_button.stopFlashing();
    EXPECT_FALSE(m_button.isFlashing());
    EXPECT_EQ(caption(), "Build");
}

TEST_F(FlashingButtonTest, TheWindowTimerDrivesThePhases)
{
    m_button.m_nPeriod = 20;
    m_button.startFlashing();
    ASSERT_TRUE(pumpUntil([&] { return caption().IsEmpty(); }, 20000));
    ASSERT_TRUE(pumpUntil([&] { return caption() == "Build"; }, 20000));
    ASSERT_TRUE(pumpUntil([&] { return caption().IsEmpty(); }, 20000));
    m_button.stopFlashing();
    EXPECT_EQ(caption(), "Build");
    // No timer runs any more: the caption stays.
    pumpUntil([] { return false; }, 120);
    EXPECT_EQ(caption(), "Build");
}

TEST_F(FlashingButtonTest, StartingTwiceKeepsTheFirstCaption)
{
    m_button.startFlashing();
    tick();  // blank now
    ASSERT_EQ(caption(), "");
    m_button.startFlashing();  // already flashing: nothing is saved or started
    EXPECT_EQ(m_button.m_sCaption, "Build");
    m_button.stopFlashing();
    EXPECT_EQ(caption(), "Build");
    EXPECT_FALSE(m_button.isFlashing());
}

TEST_F(FlashingButtonTest, StoppingWithoutATimerChangesNothing)
{
    m_button.m_sCaption = "Saved";
    m_button.stopFlashing();
    EXPECT_EQ(caption(), "Build");
    EXPECT_FALSE(m_button.isFlashing());
    EXPECT_EQ(m_button.m_sCaption, "Saved");
}

TEST_F(FlashingButtonTest, EnablingTakesTheCurrentCaption)
{
    m_button.SetWindowText("Compile");
    m_button.EnableWindow(FALSE);
    EXPECT_EQ(m_button.m_sCaption, "Compile");
    m_button.EnableWindow(TRUE);
    m_button.startFlashing();
    m_button.SetWindowText("Link");
    m_button.EnableWindow(FALSE);  // shown phase: the caption is taken
    EXPECT_EQ(m_button.m_sCaption, "Link");
    m_button.stopFlashing();
    EXPECT_EQ(caption(), "Link");
}

TEST_F(FlashingButtonTest, EnablingDuringTheBlankPhaseKeepsTheCaptionToRestore)
{
    m_button.startFlashing();
    tick();
    ASSERT_EQ(caption(), "");
    m_button.EnableWindow(FALSE);
    m_button.EnableWindow(TRUE);
    EXPECT_EQ(m_button.m_sCaption, "Build");
    m_button.stopFlashing();
    EXPECT_EQ(caption(), "Build");
}

}  // namespace
