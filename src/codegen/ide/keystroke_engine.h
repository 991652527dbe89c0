// CKeystrokeEngine: a keystroke script (plain characters and tokens such as
// "<CTRL+SHIFT>", "<F7>", "<DELAY 500>") parsed into key items when the
// engine is made, and played into a target window through synthesised keys.
// Before it plays, and before every key, it makes sure that the target
// window exists and has the focus, so that no key lands in another program.
// Whatever happens, its destruction releases CTRL, ALT and SHIFT.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <vector>

// What a key item does with its key.
enum : int {
    KEY_DOWN = 0,   // press only
    KEY_UP = 1,     // release only
    KEY_PRESS = 2,  // press, then release
};

// Kinds of key items.
enum : int {
    KEYITEM_KEY = 0,
    KEYITEM_SHIFT_LOCK = 1,
    KEYITEM_SHIFT_UNLOCK = 2,
    KEYITEM_CTRL_LOCK = 3,
    KEYITEM_CTRL_UNLOCK = 4,
    KEYITEM_ALT_LOCK = 5,
    KEYITEM_ALT_UNLOCK = 6,
    KEYITEM_DELAY = 7,
    KEYITEM_REPEAT = 8,
    KEYITEM_END_REPEAT = 9,
};

struct KeyItem {
    BYTE vk = 0;
    UINT scanCode = 0;  // taken when the item is made; only its low byte is sent
    int action = KEY_PRESS;
    int type = KEYITEM_KEY;
    int value = 0;  // milliseconds of a delay, count of a repeat

    bool operator==(const KeyItem& other) const
    {
        return vk == other.vk && scanCode == other.scanCode && action == other.action && type == other.type &&
               value == other.value;
    }
};

class CKeystrokeEngine {
public:
    // The longest token name.
    static constexpr int kMaxTokenName = 19;

    // Parses the script at once (lock states named by it are read now).
    explicit CKeystrokeEngine(const CString& script);
    virtual ~CKeystrokeEngine();
    CKeystrokeEngine(const CKeystrokeEngine&) = delete;
    CKeystrokeEngine& operator=(const CKeystrokeEngine&) = delete;

    // The caller keeps the texts alive while the engine is used.
    void setWindowTitle(const char* title) { m_pszWindowTitle = title; }
    void setWindowClass(const char* className) { m_pszWindowClass = className; }
    void setExactTitle(bool exact) { m_bExactTitle = exact; }
    void setCaseSensitive(bool caseSensitive) { m_bCaseSensitive = caseSensitive; }
    void setCheckWindow(bool check) { m_bCheckWindow = check; }
    // Only that process's windows are the target (0: any of the title).
    void setWindowProcess(DWORD processId) { m_dwProcessId = processId; }
    // The delay changes only when ms is greater than 0.
    void setKeyDelay(bool on, int ms);
    // Negative seconds switch the activation off and keep the wait.
    void setAutoActivate(bool on, int seconds);

    // Asked before each key when set: false stops the playing there (the
    // user came back to the keyboard), as a failed window check does.
    void setKeyGuard(std::function<bool()> guard) { m_keyGuard = std::move(guard); }

    // Plays the list; false when a window check failed (the keys sent
    // before it stay sent).
    bool run(bool adjustShowState);
    // Plays one item; false when the window check failed.
    bool sendKey(const KeyItem& item, bool ctrlLocked, bool altLocked, bool shiftLocked);

    // The window actions on every window that matches the target.
    void activateWindow();
    void minimizeWindow();
    void maximizeWindow();
    void restoreWindow();
    void hideWindow();

    const std::vector<KeyItem>& keyList() const { return m_keyList; }
    const CString& script() const { return m_sScript; }

private:
    void parse();
    KeyItem keyItem(BYTE vk, int action, int type = KEYITEM_KEY, int value = 0) const;
    bool playItem(const KeyItem& item, bool& ctrlLocked, bool& altLocked, bool& shiftLocked);
    // Searches the target; false when it is gone, or when it has not the
    // focus and may not be given it.
    bool checkTarget(bool activateWhenNeeded);

    CString m_sScript;
    const char* m_pszWindowTitle = nullptr;
    const char* m_pszWindowClass = nullptr;
    bool m_bKeyDelay = false;
    bool m_bCheckWindow = false;
    bool m_bExactTitle = false;
    bool m_bCaseSensitive = false;
    bool m_bAutoActivate = false;
    int m_nKeyDelayMs = 0;
    int m_nActivateWaitSec = 0;
    DWORD m_dwProcessId = 0;
    std::function<bool()> m_keyGuard;
    std::vector<KeyItem> m_keyList;
};
