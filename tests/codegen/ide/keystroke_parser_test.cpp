// Keystroke scripts parsed into key items, on a desktop with the US layout.
#include "ide_test_support.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

class KeystrokeParserTest : public ::testing::Test {
protected:
    std::string parsed(const char* script)
    {
        CKeystrokeEngine engine(script);
        return renderKeyList(engine.keyList());
    }

    // The items that typing the text as plain characters gives.
    std::string typed(const std::string& text)
    {
        std::string result;
        for (char ch : text) {
            const SHORT code = m_desktop.vkKeyScan(static_cast<unsigned char>(ch));
            const bool shift = code & 0x100;
            const std::string key = keyName(static_cast<BYTE>(code & 0xFF));
            if (!result.empty())
                result += ' ';
            result += shift ? "SHIFT+ " + key + " SHIFT-" : key;
        }
        return result;
    }

    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
};

TEST_F(KeystrokeParserTest, ScriptsGiveTheirKeyItems)
{
    const struct {
        const char* script;
        std::string expected;
    } cases[] = {
        // The worked examples.
        {"<CTRL+SHIFT>S", "CTRL+ SHIFT+ SHIFT+ S SHIFT- CTRL- SHIFT-"},
        {"<CTRL><F11>", "CTRL+ F11 CTRL-"},
        {"<ALT><F4>", "ALT+ F4 ALT-"},
        // Plain characters with the shift state their keys need.
        {"", ""},
        {"ab1", "A B 1"},
        {"aB!", "A SHIFT+ B SHIFT- SHIFT+ 1 SHIFT-"},
        {"a b", "A SPACE B"},
        // A "<" that cannot start a token is typed.
        {"<", typed("<")},
        {"a<", "A " + typed("<")},
        {"<>", typed("<>")},
        {"< >", typed("< >")},
        // Names are exact and case-sensitive: anything else is typed, brackets included.
        {"<enter>", typed("<enter>")},
        {"<Enter>", typed("<Enter>")},
        {"<NOPE>x", typed("<NOPE>x")},
        {"<ABCDEFGHIJKLMNOPQRS>", typed("<ABCDEFGHIJKLMNOPQRS>")},   // 19 characters, unknown
        {"<ABCDEFGHIJKLMNOPQRST>", typed("<ABCDEFGHIJKLMNOPQRST>")}, // 20 characters, too long
        {"<ENTER", typed("<ENTER")},
        // A key token with an argument is the same key; without a closing ">" it is typed.
        {"<ENTER>", "ENTER"},
        {"<ENTER and any text>x", "ENTER X"},
        {"<F7 x>", "F7"},
        {"<ENTER more", typed("<ENTER more")},
        // DELAY and REPEAT read their argument's leading number.
        {"<DELAY 500>", "DELAY(500)"},
        {"<DELAY>", ""},
        {"<DELAY   -20>", "DELAY(-20)"},
        {"<DELAY +7ms>", "DELAY(7)"},
        {"<DELAY abc>", "DELAY(0)"},
        {"<REPEAT 3>", "REPEAT(3)"},
        {"<REPEAT>", ""},
        {"<END_REPEAT>", "END_REPEAT"},
        {"<END_REPEAT 9>", "END_REPEAT"},
        // Unclosed: the rest's number is the value, and the rest is typed.
        {"a<DELAY 12xy", "A DELAY(12) " + typed("12xy")},
        {"<REPEAT 4", "REPEAT(4) " + typed("4")},
        // A modifier token holds for the next key only, key token or character.
        {"<CTRL>ab", "CTRL+ A CTRL- B"},
        {"<CTRL><ENTER>", "CTRL+ ENTER CTRL-"},
        {"<SHIFT>1", "SHIFT+ 1 SHIFT-"},
        {"<CTRL>", "CTRL+"},
        // Two modifier tokens do not combine: the second releases the first.
        {"<CTRL><SHIFT>a", "CTRL+ CTRL- SHIFT+ A SHIFT-"},
        {"<CTRL+ALT>x", "CTRL+ ALT+ X ALT- CTRL-"},
        {"<ALT+SHIFT>x", "SHIFT+ ALT+ X ALT- SHIFT-"},
        {"<CTRL+ALT+SHIFT>x", "CTRL+ ALT+ SHIFT+ X ALT- CTRL- SHIFT-"},
        // The pending release comes before DELAY and REPEAT, after items of their own.
        {"<SHIFT><DELAY 5>a", "SHIFT+ SHIFT- DELAY(5) A"},
        {"<ALT><REPEAT 2>a", "ALT+ ALT- REPEAT(2) A"},
        {"<CTRL><END_REPEAT>a", "CTRL+ END_REPEAT CTRL- A"},
        {"<CTRL><CTRL_LOCK>a", "CTRL+ CTRL_LOCK CTRL- A"},
        // An unknown token keeps the modifier for the "<" it types.
        {"<CTRL><NOPE>", "CTRL+ SHIFT+ #188 SHIFT- CTRL- " + typed("NOPE>")},
        // Held modifiers.
        {"<CTRL_LOCK>ab<CTRL_UNLOCK>", "CTRL_LOCK A B CTRL_UNLOCK"},
        {"<SHIFT_LOCK><ALT_LOCK><ALT_UNLOCK><SHIFT_UNLOCK>", "SHIFT_LOCK ALT_LOCK ALT_UNLOCK SHIFT_UNLOCK"},
        // A character the layout has no key for: whatever the mapping gives.
        {"\xC3\xA9", "SHIFT+ CTRL+ ALT+ #255 ALT- CTRL- SHIFT-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.script), c.expected) << '"' << c.script << '"';
}

TEST_F(KeystrokeParserTest, EveryKeyTokenIsOneKeyPressWithItsScanCode)
{
    std::vector<std::pair<std::string, int>> tokens = {
        {"ENTER", 13},  {"BACK", 8},      {"TAB", 9},         {"ESC", 27},     {"PAGEUP", 33},    {"PAGEDOWN", 34},
        {"END", 35},    {"HOME", 36},     {"LEFT", 37},       {"UP", 38},      {"RIGHT", 39},     {"DOWN", 40},
        {"PRINTSCRN", 44}, {"INSERT", 45}, {"DELETE", 46},    {"LWIN", 91},    {"RWIN", 92},      {"APPS", 93},
        {"PAUSE", 19},  {"CAPSLOCK", 20}, {"NUMLOCK", 144},   {"SCROLLLOCK", 145},
    };
    for (int i = 0; i <= 9; ++i)
        tokens.emplace_back("NUMPAD" + std::to_string(i), 96 + i);
    for (int i = 1; i <= 12; ++i)
        tokens.emplace_back("F" + std::to_string(i), 111 + i);
    for (const auto& [name, vk] : tokens) {
        CKeystrokeEngine engine(("<" + name + ">").c_str());
        ASSERT_EQ(engine.keyList().size(), 1u) << name;
        const KeyItem& item = engine.keyList()[0];
        EXPECT_EQ(item.vk, vk) << name;
        EXPECT_EQ(item.action, KEY_PRESS) << name;
        EXPECT_EQ(item.type, KEYITEM_KEY) << name;
        EXPECT_EQ(item.scanCode, m_desktop.scanCodeOfKey(static_cast<UINT>(vk))) << name;
    }

    const struct {
        const char* name;
        int vk, action, type;
    } locks[] = {
        {"SHIFT_LOCK", 16, KEY_DOWN, KEYITEM_SHIFT_LOCK}, {"SHIFT_UNLOCK", 16, KEY_UP, KEYITEM_SHIFT_UNLOCK},
        {"CTRL_LOCK", 17, KEY_DOWN, KEYITEM_CTRL_LOCK},   {"CTRL_UNLOCK", 17, KEY_UP, KEYITEM_CTRL_UNLOCK},
        {"ALT_LOCK", 18, KEY_DOWN, KEYITEM_ALT_LOCK},     {"ALT_UNLOCK", 18, KEY_UP, KEYITEM_ALT_UNLOCK},
    };
    for (const auto& lock : locks) {
        CKeystrokeEngine engine((std::string("<") + lock.name + ">").c_str());
        ASSERT_EQ(engine.keyList().size(), 1u) << lock.name;
        EXPECT_EQ(engine.keyList()[0].vk, lock.vk) << lock.name;
        EXPECT_EQ(engine.keyList()[0].action, lock.action) << lock.name;
        EXPECT_EQ(engine.keyList()[0].type, lock.type) << lock.name;
    }

    // The modifiers that tokens and characters add carry scan codes too.
    CKeystrokeEngine engine("<CTRL+ALT+SHIFT>A<DELAY 3>");
    for (const KeyItem& item : engine.keyList()) {
        const UINT expected = item.type == KEYITEM_DELAY ? 0u : m_desktop.scanCodeOfKey(item.vk);
        EXPECT_EQ(item.scanCode, expected) << keyName(item.vk);
    }
}

TEST_F(KeystrokeParserTest, LockTokensFollowTheLockStateAtParseTime)
{
    const struct {
        const char* token;
        int vk;
    } locks[] = {{"CAPSLOCK", 20}, {"NUMLOCK", 144}, {"SCROLLLOCK", 145}};
    for (const auto& lock : locks) {
        const std::string on = std::string("<") + lock.token + "_ON>";
        const std::string off = std::string("<") + lock.token + "_OFF>";
        const std::string key = keyName(static_cast<BYTE>(lock.vk));
        m_desktop.setLockState(lock.vk, false);
        EXPECT_EQ(parsed(on.c_str()), key) << on << " while off";
        EXPECT_EQ(parsed(off.c_str()), "") << off << " while off";
        m_desktop.setLockState(lock.vk, true);
        EXPECT_EQ(parsed(on.c_str()), "") << on << " while on";
        EXPECT_EQ(parsed(off.c_str()), key) << off << " while on";
    }
    // Nothing to do still ends a pending modifier.
    EXPECT_EQ(parsed("<CTRL><CAPSLOCK_ON>a"), "CTRL+ CTRL- A");

    // The state is read when the engine is made, not when it plays.
    m_desktop.setLockState(20, false);
    CKeystrokeEngine engine("<CAPSLOCK_ON>");
    m_desktop.setLockState(20, true);
    EXPECT_EQ(renderKeyList(engine.keyList()), "CAPSLOCK");
}

TEST_F(KeystrokeParserTest, ANegativeActivationWaitSwitchesTheActivationOff)
{
    const DesktopWindow target = m_desktop.addWindow("Target");
    const DesktopWindow other = m_desktop.addWindow("Other");
    // Another program takes the focus after every key.
    m_desktop.afterKey = [&](const FakeKeyEvent& e) {
        if (e.isRelease())
            m_desktop.focus(other);
    };
    const auto play = [&](int seconds) {
        m_desktop.keyEvents.clear();
        CKeystrokeEngine engine("xy");
        engine.setWindowTitle("Target");
        engine.setCheckWindow(true);
        engine.setKeyDelay(true, 0);
        engine.setAutoActivate(true, 0);
        engine.setAutoActivate(true, seconds);
        return engine.run(false);
    };
    EXPECT_FALSE(play(-1)) << "switched off: y finds the target without the focus";
    EXPECT_TRUE(play(0)) << "on: the target gets the focus back before y";
    EXPECT_EQ(m_desktop.keyEvents.at(2).target, target);
}

}  // namespace
}  // namespace velkari::test
