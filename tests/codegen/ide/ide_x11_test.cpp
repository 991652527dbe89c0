// The window engine and keystroke scripts on a real X server of the test's
// own (Xvfb), with small windows of the test's own: keys are synthesised
// through XTest and arrive as X key events.
#include "codegen/ide/keystroke_engine.h"
#include "codegen/ide/window_engine.h"
#include "ide_test_support.h"
#include "platform/desktop/x11_desktop.h"
#include "x11_test_display.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velkari::test {
namespace {

class IDEOnX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        m_test = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        m_x11 = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_x11->isOpen() && m_x11->canSendKeys());
        m_hooked = std::make_unique<HookedDesktop>(*m_x11);
        m_scope = std::make_unique<CScopedDesktop>(*m_hooked);
        m_target = m_test->createWindow("Echo - Probe Editor", "ProbeEditor", {"Output", "Build succeeded"}, 10, 10,
                                        300, 200);
        m_bystander = m_test->createWindow("Bystander", "ProbeEditor", {"Output"}, 400, 10, 300, 200);
        m_test->focus(m_bystander);
    }

    void TearDown() override { m_scope.reset(); }

    std::unique_ptr<CKeystrokeEngine> engine(const char* script, bool autoActivate)
    {
        auto e = std::make_unique<CKeystrokeEngine>(script);
        e->setWindowTitle("Probe Editor");
        e->setCaseSensitive(true);
        e->setCheckWindow(true);
        e->setKeyDelay(true, 0);
        e->setAutoActivate(autoActivate, 0);
        return e;
    }

    // "+a -a" for the key events that reached one window.
    static std::string keysAt(const std::vector<X11KeyRecord>& keys, XWindowId window, bool pressesOnly = false)
    {
        std::string text;
        for (const X11KeyRecord& k : keys) {
            if (k.window != window || (pressesOnly && !k.press))
                continue;
            if (!text.empty())
                text += ' ';
            text += (k.press ? "+" : "-") + k.key;
        }
        return text;
    }

    bool anyModifierDown()
    {
        for (const char* key : {"Shift_L", "Control_L", "Alt_L"})
            if (m_test->isKeyDown(key))
                return true;
        return false;
    }

    XvfbServer m_xvfb;
    std::unique_ptr<X11TestDisplay> m_test;
    std::unique_ptr<CX11Desktop> m_x11;
    std::unique_ptr<HookedDesktop> m_hooked;
    std::unique_ptr<CScopedDesktop> m_scope;
    XWindowId m_target = 0;
    XWindowId m_bystander = 0;
};

TEST_F(IDEOnX11Test, TheEngineFindsTheWindowByTitleAndChildTextAndMovesHidesAndRestoresIt)
{
    CWindowEngine byChild("Probe", nullptr, "Build succeeded", false, true, true);
    ASSERT_EQ(byChild.foundWindows(), std::vector<DesktopWindow>{m_target});
    CWindowEngine byTitle("echo - probe editor", "ProbeEditor", nullptr, true, true, false);
    ASSERT_EQ(byTitle.foundWindows(), std::vector<DesktopWindow>{m_target});
    CWindowEngine both(nullptr, "ProbeEditor", "Output", false, true, true);
    EXPECT_EQ(both.foundWindows().size(), 2u);

    ASSERT_TRUE(byChild.move(500, 300));
    RECT rect{};
    ASSERT_TRUE(m_x11->getWindowRect(m_target, rect));
    EXPECT_EQ(rect.left, 500);
    EXPECT_EQ(rect.top, 300);
    EXPECT_EQ(rect.right - rect.left, 300) << "the size stays";
    ASSERT_TRUE(byChild.resize(320, 240));
    ASSERT_TRUE(m_x11->getWindowRect(m_target, rect));
    EXPECT_EQ(rect.left, 500) << "the corner stays";
    EXPECT_EQ(rect.bottom - rect.top, 240);

    ASSERT_TRUE(byChild.hide());
    EXPECT_FALSE(m_test->isViewable(m_target));
    EXPECT_TRUE(m_test->isViewable(m_bystander));
    byChild.findWindows();
    EXPECT_EQ(byChild.foundWindows(), std::vector<DesktopWindow>{m_target}) << "a hidden window is still found";
    ASSERT_TRUE(byChild.restore());
    EXPECT_TRUE(m_test->isViewable(m_target));
    ASSERT_TRUE(byChild.activate());
    EXPECT_EQ(m_x11->foregroundWindow(), m_target);

    ASSERT_TRUE(byChild.close());
    EXPECT_TRUE(m_test->closeRequested(m_target));
    EXPECT_FALSE(m_test->closeRequested(m_bystander));
}

TEST_F(IDEOnX11Test, AScriptArrivesAsTheExpectedKeyEvents)
{
    ASSERT_TRUE(engine("aB1<ENTER><CTRL>x<F7>", true)->run(true));
    const auto keys = m_test->takeKeys();
    EXPECT_EQ(keysAt(keys, m_target),
              "+a -a +Shift_L +b -b -Shift_L +1 -1 +Return -Return +Control_L +x -x -Control_L +F7 -F7");
    EXPECT_EQ(keysAt(keys, m_bystander, true), "") << "the window that had the focus gets no key";
    for (const X11KeyRecord& k : keys) {
        if (k.press && k.key == "b") {
            EXPECT_TRUE(k.state & kXShiftMask);
        }
        if (k.press && k.key == "x") {
            EXPECT_TRUE(k.state & kXControlMask);
        }
        if (k.press && k.key == "a") {
            EXPECT_EQ(k.state & (kXShiftMask | kXControlMask | kXAltMask), 0u);
        }
    }
    EXPECT_FALSE(anyModifierDown());
}

TEST_F(IDEOnX11Test, AScriptStopsWhenTheWindowClosesAndLeavesNoModifierPressed)
{
    std::vector<X11KeyRecord> seen;
    m_hooked->afterKey = [&](BYTE vk, DWORD flags) {
        // Read as they come: a window's events go with it.
        for (const X11KeyRecord& k : m_test->takeKeys())
            seen.push_back(k);
        if (vk == 'B' && (flags & KEYEVENTF_KEYUP)) {
            m_test->destroyWindow(m_target);
            m_test->focus(m_bystander);
        }
    };
    {
        auto e = engine("<CTRL_LOCK><SHIFT_LOCK>abcd", true);
        EXPECT_FALSE(e->run(false));
        EXPECT_TRUE(m_test->isKeyDown("Control_L")) << "held until the engine goes";
    }
    m_hooked->afterKey = nullptr;
    for (const X11KeyRecord& k : m_test->takeKeys())
        seen.push_back(k);
    EXPECT_EQ(keysAt(seen, m_target), "+Control_L +Shift_L +a -a +b -b");
    EXPECT_FALSE(anyModifierDown()) << "the engine let CTRL and SHIFT go";
    EXPECT_EQ(keysAt(seen, m_bystander, true), "") << "c and d went nowhere";
}

TEST_F(IDEOnX11Test, KeysNeverGoToAWindowThatLostTheFocus)
{
    m_hooked->afterKey = [this](BYTE vk, DWORD flags) {
        if (vk == 'B' && (flags & KEYEVENTF_KEYUP))
            m_test->focus(m_bystander);  // the user clicks elsewhere
    };
    EXPECT_FALSE(engine("abcd", false)->run(false));
    auto keys = m_test->takeKeys();
    EXPECT_EQ(keysAt(keys, m_target), "+a -a +b -b");
    EXPECT_EQ(keysAt(keys, m_bystander, true), "");

    // With automatic activation the target is given the focus back first.
    m_test->focus(m_bystander);
    EXPECT_TRUE(engine("abcd", true)->run(false));
    keys = m_test->takeKeys();
    EXPECT_EQ(keysAt(keys, m_target), "+a -a +b -b +c -c +d -d");
    EXPECT_EQ(keysAt(keys, m_bystander, true), "");
}

}  // namespace
}  // namespace velkari::test
