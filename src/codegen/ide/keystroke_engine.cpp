#include "codegen/ide/keystroke_engine.h"

#include "codegen/ide/window_engine.h"
#include "platform/desktop/desktop.h"
#include "platform/sync_clock.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

namespace {

constexpr BYTE kShiftBit = 1;
constexpr BYTE kCtrlBit = 2;
constexpr BYTE kAltBit = 4;

enum class TokenKind {
    Key,          // one key press
    LockOn,       // a key press unless the lock is on already
    LockOff,      // a key press when the lock is on
    Modifiers,    // pressed now, released after the next key
    LockItem,     // a held modifier pressed or released
    Delay,
    Repeat,
    EndRepeat,
};

struct Token {
    const char* name;
    TokenKind kind;
    BYTE vk;
    int type;       // the item type of a lock item
    int action;     // the action of a lock item
    BYTE modifiers[3];  // the modifiers a modifier token presses, in order (0 ends)
};

constexpr Token key(const char* name, BYTE vk) { return {name, TokenKind::Key, vk, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}}; }

const Token kTokens[] = {
    key("ENTER", 13), key("BACK", 8), key("TAB", 9), key("ESC", 27), key("PAGEUP", 33), key("PAGEDOWN", 34),
    key("END", 35), key("HOME", 36), key("LEFT", 37), key("UP", 38), key("RIGHT", 39), key("DOWN", 40),
    key("PRINTSCRN", 44), key("INSERT", 45), key("DELETE", 46), key("LWIN", 91), key("RWIN", 92), key("APPS", 93),
    key("NUMPAD0", 96), key("NUMPAD1", 97), key("NUMPAD2", 98), key("NUMPAD3", 99), key("NUMPAD4", 100),
    key("NUMPAD5", 101), key("NUMPAD6", 102), key("NUMPAD7", 103), key("NUMPAD8", 104), key("NUMPAD9", 105),
    key("F1", 112), key("F2", 113), key("F3", 114), key("F4", 115), key("F5", 116), key("F6", 117), key("F7", 118),
    key("F8", 119), key("F9", 120), key("F10", 121), key("F11", 122), key("F12", 123), key("PAUSE", 19),
    key("CAPSLOCK", 20), key("NUMLOCK", 144), key("SCROLLLOCK", 145),
    {"CAPSLOCK_ON", TokenKind::LockOn, 20, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}},
    {"NUMLOCK_ON", TokenKind::LockOn, 144, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}},
    {"SCROLLLOCK_ON", TokenKind::LockOn, 145, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}},
    {"CAPSLOCK_OFF", TokenKind::LockOff, 20, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}},
    {"NUMLOCK_OFF", TokenKind::LockOff, 144, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}},
    {"SCROLLLOCK_OFF", TokenKind::LockOff, 145, KEYITEM_KEY, KEY_PRESS, {0, 0, 0}},
    {"SHIFT", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_SHIFT, 0, 0}},
    {"CTRL", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_CONTROL, 0, 0}},
    {"ALT", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_MENU, 0, 0}},
    {"CTRL+ALT", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_CONTROL, VK_MENU, 0}},
    {"CTRL+SHIFT", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_CONTROL, VK_SHIFT, 0}},
    {"ALT+SHIFT", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_SHIFT, VK_MENU, 0}},
    {"CTRL+ALT+SHIFT", TokenKind::Modifiers, 0, KEYITEM_KEY, KEY_DOWN, {VK_CONTROL, VK_MENU, VK_SHIFT}},
    {"SHIFT_LOCK", TokenKind::LockItem, VK_SHIFT, KEYITEM_SHIFT_LOCK, KEY_DOWN, {0, 0, 0}},
    {"SHIFT_UNLOCK", TokenKind::LockItem, VK_SHIFT, KEYITEM_SHIFT_UNLOCK, KEY_UP, {0, 0, 0}},
    {"CTRL_LOCK", TokenKind::LockItem, VK_CONTROL, KEYITEM_CTRL_LOCK, KEY_DOWN, {0, 0, 0}},
    {"CTRL_UNLOCK", TokenKind::LockItem, VK_CONTROL, KEYITEM_CTRL_UNLOCK, KEY_UP, {0, 0, 0}},
    {"ALT_LOCK", TokenKind::LockItem, VK_MENU, KEYITEM_ALT_LOCK, KEY_DOWN, {0, 0, 0}},
    {"ALT_UNLOCK", TokenKind::LockItem, VK_MENU, KEYITEM_ALT_UNLOCK, KEY_UP, {0, 0, 0}},
    {"DELAY", TokenKind::Delay, 0, KEYITEM_DELAY, KEY_PRESS, {0, 0, 0}},
    {"REPEAT", TokenKind::Repeat, 0, KEYITEM_REPEAT, KEY_PRESS, {0, 0, 0}},
    {"END_REPEAT", TokenKind::EndRepeat, 0, KEYITEM_END_REPEAT, KEY_PRESS, {0, 0, 0}},
};

const Token* findToken(const std::string& name)
{
    for (const Token& token : kTokens)
        if (name == token.name)
            return &token;
    return nullptr;
}

// One character of UTF-8 text and its length in bytes; a byte that starts
// no valid sequence stands for itself.
char32_t decodeCharacter(const std::string& text, size_t pos, size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const size_t extra = lead < 0xC0 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : 0;
    length = 1;
    if (extra == 0 || pos + extra >= text.size())
        return lead;
    char32_t ch = lead & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return lead;
        ch = (ch << 6) | (next & 0x3F);
    }
    length = extra + 1;
    return ch;
}

// The leading decimal number of a text: blanks skipped, an optional sign,
// the digits up to the first other character; 0 without digits.
int leadingNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = std::min<long long>(value * 10 + (text[i++] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Whether one of the windows has the keyboard focus.
bool holdsFocus(const std::vector<DesktopWindow>& windows)
{
    const DesktopWindow foreground = GetDesktop().foregroundWindow();
    return std::find(windows.begin(), windows.end(), foreground) != windows.end();
}

}  // namespace

CKeystrokeEngine::CKeystrokeEngine(const CString& script) : m_sScript(script) { parse(); }

CKeystrokeEngine::~CKeystrokeEngine()
{
    // No modifier stays down after an engine, whatever its script did or
    // wherever the playing stopped.
    IDesktop& desktop = GetDesktop();
    desktop.sendKeyEvent(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    desktop.sendKeyEvent(VK_MENU, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    desktop.sendKeyEvent(VK_SHIFT, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    m_keyList.clear();
}

void CKeystrokeEngine::setKeyDelay(bool on, int ms)
{
    m_bKeyDelay = on;
    if (ms > 0)
        m_nKeyDelayMs = ms;
}

void CKeystrokeEngine::setAutoActivate(bool on, int seconds)
{
    m_bAutoActivate = on;
    if (seconds < 0)
        m_bAutoActivate = false;
    else
        m_nActivateWaitSec = seconds;
}

KeyItem CKeystrokeEngine::keyItem(BYTE vk, int action, int type, int value) const
{
    KeyItem item;
    item.vk = vk;
    item.scanCode = vk ? GetDesktop().scanCodeOfKey(vk) : 0;
    item.action = action;
    item.type = type;
    item.value = value;
    return item;
}

void CKeystrokeEngine::parse()
{
    m_keyList.clear();
    IDesktop& desktop = GetDesktop();
    const KeyItem shiftDown = keyItem(VK_SHIFT, KEY_DOWN), shiftUp = keyItem(VK_SHIFT, KEY_UP);
    const KeyItem ctrlDown = keyItem(VK_CONTROL, KEY_DOWN), ctrlUp = keyItem(VK_CONTROL, KEY_UP);
    const KeyItem altDown = keyItem(VK_MENU, KEY_DOWN), altUp = keyItem(VK_MENU, KEY_UP);
    const auto downOf = [&](BYTE vk) { return vk == VK_SHIFT ? shiftDown : vk == VK_CONTROL ? ctrlDown : altDown; };
    // Presses go SHIFT, CTRL, ALT; releases ALT, CTRL, SHIFT.
    const auto appendDowns = [&](BYTE bits) {
        if (bits & kShiftBit)
            m_keyList.push_back(shiftDown);
        if (bits & kCtrlBit)
            m_keyList.push_back(ctrlDown);
        if (bits & kAltBit)
            m_keyList.push_back(altDown);
    };
    const auto appendUps = [&](BYTE bits) {
        if (bits & kAltBit)
            m_keyList.push_back(altUp);
        if (bits & kCtrlBit)
            m_keyList.push_back(ctrlUp);
        if (bits & kShiftBit)
            m_keyList.push_back(shiftUp);
    };
    BYTE pending = 0;
    const auto appendPending = [&] { appendUps(pending); };

    const std::string& s = m_sScript.str();
    const size_t length = s.size();
    bool literal = false;
    size_t pos = 0;
    while (pos < length) {
        if (literal || s[pos] != '<' || pos == length - 1) {
            // A plain character, with the shift state its key needs.
            literal = false;
            size_t charLength = 1;
            const char32_t ch = decodeCharacter(s, pos, charLength);
            const auto scan = static_cast<unsigned short>(desktop.vkKeyScan(ch));
            const auto vk = static_cast<BYTE>(scan & 0xFF);
            const auto shift = static_cast<BYTE>(scan >> 8);
            appendDowns(shift);
            m_keyList.push_back(keyItem(vk, KEY_PRESS));
            appendUps(shift);
            appendPending();
            pending = 0;
            pos += charLength;
            continue;
        }

        // A token: "<", a name of up to 19 characters, then ">" or a blank.
        literal = false;
        const size_t nameStart = pos + 1;
        size_t nameEnd = nameStart;
        bool terminated = false;
        while (nameEnd < length && nameEnd - nameStart <= static_cast<size_t>(kMaxTokenName)) {
            if (s[nameEnd] == ' ' || s[nameEnd] == '>') {
                terminated = true;
                break;
            }
            ++nameEnd;
        }
        if (!terminated || nameEnd - nameStart > static_cast<size_t>(kMaxTokenName)) {
            literal = true;  // the "<" is typed, and what follows it
            continue;
        }
        const Token* token = findToken(s.substr(nameStart, nameEnd - nameStart));
        if (!token) {
            literal = true;  // the whole bracketed text is typed
            continue;
        }
        const bool withArgument = s[nameEnd] == ' ';
        size_t next = nameEnd + 1;
        const bool takesArgument = token->kind == TokenKind::Delay || token->kind == TokenKind::Repeat;
        if (withArgument && !takesArgument) {
            const size_t close = s.find('>', nameEnd);
            if (close == std::string::npos) {
                literal = true;
                continue;
            }
            next = close + 1;
        }

        TokenKind kind = token->kind;
        bool nothing = false;
        if (kind == TokenKind::LockOn)
            nothing = (desktop.keyState(token->vk) & 0xFF) != 0;
        else if (kind == TokenKind::LockOff)
            nothing = (desktop.keyState(token->vk) & 0xFF) != 1;
        if (kind == TokenKind::LockOn || kind == TokenKind::LockOff)
            kind = TokenKind::Key;

        const bool ownItem = !nothing && (kind == TokenKind::Key || kind == TokenKind::LockItem || kind == TokenKind::EndRepeat);
        if (!ownItem)
            appendPending();

        if (nothing) {
            pending = 0;
        } else if (ownItem) {
            m_keyList.push_back(keyItem(token->vk, token->action, token->type));
            appendPending();
            pending = 0;
        } else if (kind == TokenKind::Modifiers) {
            pending = 0;
            for (BYTE vk : token->modifiers) {
                if (!vk)
                    break;
                m_keyList.push_back(downOf(vk));
                pending |= vk == VK_SHIFT ? kShiftBit : vk == VK_CONTROL ? kCtrlBit : kAltBit;
            }
        } else {
            // DELAY or REPEAT: the argument up to the next ">".
            if (withArgument) {
                const size_t close = s.find('>', nameEnd + 1);
                std::string argument;
                if (close == std::string::npos) {
                    argument = s.substr(nameEnd + 1);
                    next = nameEnd + 1;  // the rest is typed as it stands
                } else {
                    argument = s.substr(nameEnd + 1, close - nameEnd - 1);
                    next = close + 1;
                }
                m_keyList.push_back(keyItem(0, KEY_PRESS, token->type, leadingNumber(argument)));
            }
            pending = 0;
        }
        pos = next;
    }
}

bool CKeystrokeEngine::checkTarget(bool activateWhenNeeded)
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    const auto& found = target.foundWindows();
    if (found.empty())
        return false;
    if (holdsFocus(found))
        return true;
    if (!activateWhenNeeded)
        return false;
    Sleep(static_cast<DWORD>(std::max(0, m_nActivateWaitSec)) * 1000u);
    target.activate();
    // A window that could not be given the focus gets no keys: they would
    // go to whatever window has it.
    return holdsFocus(found);
}

bool CKeystrokeEngine::run(bool adjustShowState)
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    if (m_bCheckWindow) {
        target.findWindows();
        const auto& found = target.foundWindows();
        if (found.empty())
            return false;
        if (!holdsFocus(found))
            target.activate();
        if (adjustShowState) {
            const bool anyMaximized = std::any_of(found.begin(), found.end(),
                                                  [](DesktopWindow w) { return GetDesktop().isWindowMaximized(w); });
            if (anyMaximized)
                target.maximize();
            else
                target.restore();
            // A window that was minimised takes the focus only once shown.
            if (!holdsFocus(found))
                target.activate();
        }
    }

    bool ctrlLocked = false, altLocked = false, shiftLocked = false;
    size_t i = 0;
    while (i < m_keyList.size()) {
        const KeyItem& item = m_keyList[i];
        if (item.type == KEYITEM_REPEAT && item.value >= 2) {
            size_t end = i + 1;
            while (end < m_keyList.size() && m_keyList[end].type != KEYITEM_REPEAT &&
                   m_keyList[end].type != KEYITEM_END_REPEAT)
                ++end;
            for (int n = 0; n < item.value; ++n)
                for (size_t k = i + 1; k < end; ++k)
                    if (!playItem(m_keyList[k], ctrlLocked, altLocked, shiftLocked))
                        return false;
            if (end >= m_keyList.size())
                return true;
            i = end + 1;  // the item that ended the block is skipped
            continue;
        }
        if (!playItem(item, ctrlLocked, altLocked, shiftLocked))
            return false;
        ++i;
    }
    return true;
}

bool CKeystrokeEngine::playItem(const KeyItem& item, bool& ctrlLocked, bool& altLocked, bool& shiftLocked)
{
    switch (item.type) {
    case KEYITEM_KEY:
        return sendKey(item, ctrlLocked, altLocked, shiftLocked);
    case KEYITEM_SHIFT_LOCK:
    case KEYITEM_SHIFT_UNLOCK:
        shiftLocked = item.type == KEYITEM_SHIFT_LOCK;
        return sendKey(item, ctrlLocked, altLocked, shiftLocked);
    case KEYITEM_CTRL_LOCK:
    case KEYITEM_CTRL_UNLOCK:
        ctrlLocked = item.type == KEYITEM_CTRL_LOCK;
        return sendKey(item, ctrlLocked, altLocked, shiftLocked);
    case KEYITEM_ALT_LOCK:
    case KEYITEM_ALT_UNLOCK:
        altLocked = item.type == KEYITEM_ALT_LOCK;
        return sendKey(item, ctrlLocked, altLocked, shiftLocked);
    case KEYITEM_DELAY:
        if (item.value > 0)
            Sleep(static_cast<DWORD>(item.value));
        return true;
    default:  // a repeat of one or less, an end outside a block
        return true;
    }
}

bool CKeystrokeEngine::sendKey(const KeyItem& item, bool ctrlLocked, bool altLocked, bool shiftLocked)
{
    if (m_keyGuard && !m_keyGuard())
        return false;
    if (m_bCheckWindow && !checkTarget(m_bAutoActivate))
        return false;
    const bool sends = item.type != KEYITEM_DELAY && item.type != KEYITEM_REPEAT && item.type != KEYITEM_END_REPEAT;
    // A held modifier survives the script's own releases.
    const bool keepsLock = item.type == KEYITEM_KEY && item.action == KEY_UP &&
                           ((item.vk == VK_CONTROL && ctrlLocked) || (item.vk == VK_MENU && altLocked) ||
                            (item.vk == VK_SHIFT && shiftLocked));
    if (sends && !keepsLock) {
        IDesktop& desktop = GetDesktop();
        const auto scan = static_cast<BYTE>(item.scanCode & 0xFF);
        if (item.action == KEY_DOWN || item.action == KEY_PRESS)
            desktop.sendKeyEvent(item.vk, scan, KEYEVENTF_EXTENDEDKEY);
        if (item.action == KEY_UP || item.action == KEY_PRESS)
            desktop.sendKeyEvent(item.vk, scan, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    }
    if (m_bKeyDelay)
        Sleep(static_cast<DWORD>(std::max(0, m_nKeyDelayMs)));
    return true;
}

void CKeystrokeEngine::activateWindow()
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    target.activate();
}

void CKeystrokeEngine::minimizeWindow()
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    target.minimize();
}

void CKeystrokeEngine::maximizeWindow()
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    target.maximize();
}

void CKeystrokeEngine::restoreWindow()
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    target.restore();
}

void CKeystrokeEngine::hideWindow()
{
    CWindowEngine target(m_pszWindowTitle, m_pszWindowClass, nullptr, m_bExactTitle, true, m_bCaseSensitive);
    target.keepOnlyProcess(m_dwProcessId);
    target.hide();
}
