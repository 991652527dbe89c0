// Keystroke scripts played into a window of a desktop held in memory.
#include "ide_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velkari::test {
namespace {

class KeystrokePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_other = m_desktop.addWindow("Some other program");
        m_target = m_desktop.addWindow("Echo - Target Editor");
        m_desktop.focus(m_other);
    }

    // An engine set up as the compiler controller sets its engines up.
    std::unique_ptr<CKeystrokeEngine> engine(const char* script, bool autoActivate = true)
    {
        auto e = std::make_unique<CKeystrokeEngine>(script);
        e->setWindowTitle("Target Editor");
        e->setCaseSensitive(true);
        e->setCheckWindow(true);
        e->setKeyDelay(true, 0);
        e->setAutoActivate(autoActivate, 0);
        return e;
    }

    // The events up to the engine's closing releases.
    std::string played(const char* script)
    {
        engine(script)->run(false);
        return renderKeyEvents(m_desktop.keyEvents);
    }

    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    DesktopWindow m_other = 0;
    DesktopWindow m_target = 0;
};

constexpr const char* kClosingReleases = " -CTRL -ALT -SHIFT";

TEST_F(KeystrokePlayerTest, RepeatBlocksPlayTheirItemsTheGivenNumberOfTimes)
{
    const struct {
        const char* script;
        std::string expected;
    } cases[] = {
        {"a<REPEAT 3>b<END_REPEAT>c", "+A -A +B -B +B -B +B -B +C -C"},
        {"a<REPEAT 1>b<END_REPEAT>c", "+A -A +B -B +C -C"},
        {"a<REPEAT 0>b<END_REPEAT>c", "+A -A +B -B +C -C"},
        // Without an end item the block runs to the end of the script, and the playing ends.
        {"a<REPEAT 2>bc", "+A -A +B -B +C -C +B -B +C -C"},
        // A repeat item that ends a block has no effect of its own.
        {"<REPEAT 2>a<REPEAT 3>b", "+A -A +A -A +B -B"},
        {"a<END_REPEAT>b", "+A -A +B -B"},
        // Modifiers inside the block repeat with it.
        {"<REPEAT 2><CTRL>x<END_REPEAT>", "+CTRL +X -X -CTRL +CTRL +X -X -CTRL"},
    };
    for (const auto& c : cases) {
        m_desktop.keyEvents.clear();
        EXPECT_EQ(played(c.script), c.expected + kClosingReleases) << c.script;
    }
}

TEST_F(KeystrokePlayerTest, HeldModifiersSurviveTheScriptsOwnReleases)
{
    EXPECT_EQ(played("<CTRL_LOCK>ab<CTRL_UNLOCK>"), std::string("+CTRL +A -A +B -B -CTRL") + kClosingReleases);
    m_desktop.keyEvents.clear();
    // A CTRL token covers the next key only.
    EXPECT_EQ(played("<CTRL>ab"), std::string("+CTRL +A -A -CTRL +B -B") + kClosingReleases);
    m_desktop.keyEvents.clear();
    // Upper-case letters need SHIFT; while SHIFT is held, their releases of SHIFT are not sent.
    EXPECT_EQ(played("<SHIFT_LOCK>AB<SHIFT_UNLOCK>c"),
              std::string("+SHIFT +SHIFT +A -A +SHIFT +B -B -SHIFT +C -C") + kClosingReleases);
}

TEST_F(KeystrokePlayerTest, EveryKeyGoesToTheTargetWithTheExtendedFlagAndTheLowScanByte)
{
    ASSERT_TRUE(engine("<CTRL+SHIFT>S")->run(true));
    ASSERT_FALSE(m_desktop.keyEvents.empty());
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents),
              std::string("+CTRL +SHIFT +SHIFT +S -S -SHIFT -CTRL -SHIFT") + kClosingReleases);
    const size_t scriptEvents = m_desktop.keyEvents.size() - 3;
    for (size_t i = 0; i < m_desktop.keyEvents.size(); ++i) {
        const FakeKeyEvent& e = m_desktop.keyEvents[i];
        EXPECT_TRUE(e.flags & KEYEVENTF_EXTENDEDKEY) << i;
        if (i < scriptEvents) {
            EXPECT_EQ(e.target, m_target) << i;
            EXPECT_EQ(e.scanCode, static_cast<BYTE>(m_desktop.scanCodeOfKey(e.vk) & 0xFF)) << i;
        } else {
            EXPECT_EQ(e.scanCode, 0) << "the closing releases carry no scan code";
        }
    }
    EXPECT_TRUE(m_desktop.pressedKeys().empty());
}

TEST_F(KeystrokePlayerTest, AHeldModifierIsReleasedWhenTheEngineGoes)
{
    {
        auto e = engine("<CTRL_LOCK><ALT_LOCK>x");
        ASSERT_TRUE(e->run(false));
        EXPECT_TRUE(m_desktop.pressedKeys().count(VK_CONTROL));
        EXPECT_TRUE(m_desktop.pressedKeys().count(VK_MENU));
    }
    EXPECT_TRUE(m_desktop.pressedKeys().empty());
}

TEST_F(KeystrokePlayerTest, NoKeyGoesToAWindowThatLostTheFocus)
{
    // The user clicks another program between two keys.
    m_desktop.afterKey = [this](const FakeKeyEvent& e) {
        if (e.vk == 'B' && e.isRelease())
            m_desktop.focus(m_other);
    };
    {
        auto e = engine("<CTRL_LOCK>abc", false);
        EXPECT_FALSE(e->run(false));
    }
    const std::string events = renderKeyEvents(m_desktop.keyEvents);
    EXPECT_EQ(events, std::string("+CTRL +A -A +B -B") + kClosingReleases) << "c is never typed";
    for (const FakeKeyEvent& e : m_desktop.keyEvents)
        EXPECT_TRUE(e.target == m_target || e.isRelease()) << keyName(e.vk);
    EXPECT_TRUE(m_desktop.pressedKeys().empty()) << "the held CTRL is let go";

    // With automatic activation the target is brought back and the script goes on.
    m_desktop.keyEvents.clear();
    m_desktop.focus(m_other);
    EXPECT_TRUE(engine("abc", true)->run(false));
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents), std::string("+A -A +B -B +C -C") + kClosingReleases);
    for (size_t i = 0; i + 3 < m_desktop.keyEvents.size(); ++i)
        EXPECT_EQ(m_desktop.keyEvents[i].target, m_target) << i;
}

TEST_F(KeystrokePlayerTest, AWindowThatClosesMidwayStopsTheScript)
{
    m_desktop.afterKey = [this](const FakeKeyEvent& e) {
        if (e.vk == 'B' && e.isRelease())
            m_desktop.removeWindow(m_target);
    };
    {
        auto e = engine("<SHIFT_LOCK>abcd", true);
        EXPECT_FALSE(e->run(false));
    }
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents), std::string("+SHIFT +A -A +B -B") + kClosingReleases);
    EXPECT_TRUE(m_desktop.pressedKeys().empty());
}

TEST_F(KeystrokePlayerTest, TheWindowCheckComesFirst)
{
    // No target: nothing is played.
    auto missing = std::make_unique<CKeystrokeEngine>("abc");
    missing->setWindowTitle("No such window");
    missing->setCheckWindow(true);
    EXPECT_FALSE(missing->run(true));
    missing.reset();
    EXPECT_EQ(renderKeyEvents(m_desktop.keyEvents), "-CTRL -ALT -SHIFT");

    // An empty script checks the window, activates it and sets its show state.
    m_desktop.keyEvents.clear();
    m_desktop.log.clear();
    EXPECT_TRUE(engine("")->run(true));
    EXPECT_EQ(m_desktop.foregroundWindow(), m_target);
    EXPECT_NE(std::find(m_desktop.log.begin(), m_desktop.log.end(), "restore " + std::to_string(m_target)),
              m_desktop.log.end());
    m_desktop.window(m_target)->maximized = true;
    m_desktop.log.clear();
    EXPECT_TRUE(engine("")->run(true));
    EXPECT_EQ(m_desktop.log, std::vector<std::string>{"maximize " + std::to_string(m_target)})
        << "a maximised window stays maximised, and the focused one is not activated again";

    // Without the check the keys go wherever the focus is.
    m_desktop.keyEvents.clear();
    m_desktop.focus(m_other);
    auto unchecked = std::make_unique<CKeystrokeEngine>("x");
    unchecked->setWindowTitle("Target Editor");
    EXPECT_TRUE(unchecked->run(true));
    EXPECT_EQ(m_desktop.keyEvents.at(0).target, m_other);
}

TEST_F(KeystrokePlayerTest, WindowActionsReachEveryMatchingWindow)
{
    const DesktopWindow second = m_desktop.addWindow("Second Target Editor");
    auto e = engine("");
    e->minimizeWindow();
    EXPECT_TRUE(m_desktop.window(m_target)->minimized);
    EXPECT_TRUE(m_desktop.window(second)->minimized);
    e->maximizeWindow();
    EXPECT_TRUE(m_desktop.window(m_target)->maximized && m_desktop.window(second)->maximized);
    e->restoreWindow();
    EXPECT_FALSE(m_desktop.window(m_target)->maximized || m_desktop.window(second)->maximized);
    e->hideWindow();
    EXPECT_FALSE(m_desktop.window(m_target)->visible || m_desktop.window(second)->visible);
    EXPECT_TRUE(m_desktop.window(m_other)->visible);
    e->restoreWindow();
    m_desktop.log.clear();
    e->activateWindow();
    ASSERT_EQ(m_desktop.log.size(), 2u);
    EXPECT_NE(std::find(m_desktop.log.begin(), m_desktop.log.end(), "foreground " + std::to_string(second)),
              m_desktop.log.end());
    EXPECT_NE(std::find(m_desktop.log.begin(), m_desktop.log.end(), "foreground " + std::to_string(m_target)),
              m_desktop.log.end());
}

}  // namespace
}  // namespace velkari::test
