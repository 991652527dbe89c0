#include "fake_desktop.h"

#include "platform/sync_clock.h"

#include <algorithm>

namespace {

std::string windowName(DesktopWindow window) { return std::to_string(window); }

// The keys that type nothing alone (as X11 counts modifiers).
bool isModifierKey(BYTE vk)
{
    switch (vk) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_LSHIFT: case VK_RSHIFT: case VK_LCONTROL:
    case VK_RCONTROL: case VK_LMENU: case VK_RMENU: case VK_LWIN: case VK_RWIN: case VK_CAPITAL: case VK_NUMLOCK:
        return true;
    default:
        return false;
    }
}

}  // namespace

CFakeDesktop::CFakeDesktop() : m_dwUserInputAt(GetTickCount() - 3600000u), m_dwUserClickAt(m_dwUserInputAt) {}

DesktopWindow CFakeDesktop::addWindow(const CString& text, const CString& className, DWORD processId,
                                      DesktopWindow parent)
{
    const DesktopWindow id = m_next++;
    FakeDesktopWindow& w = m_windows[id];
    w.text = text;
    w.className = className;
    w.processId = processId;
    w.parent = parent;
    m_order.push_back(id);
    if (!parent)
        m_stack.push_back(id);
    return id;
}

void CFakeDesktop::removeWindow(DesktopWindow window)
{
    for (DesktopWindow child : childWindows(window))
        m_windows.erase(child);
    m_windows.erase(window);
    const auto gone = [this](DesktopWindow w) { return !m_windows.count(w); };
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(), gone), m_order.end());
    m_stack.erase(std::remove_if(m_stack.begin(), m_stack.end(), gone), m_stack.end());
    if (!m_windows.count(m_foreground))
        setForeground(0, DesktopActivation::Unknown);
}

DesktopWindow CFakeDesktop::mapAndFocus(const CString& text, const CString& className, DWORD processId)
{
    const DesktopWindow id = addWindow(text, className, processId);
    bringToFront(id, DesktopActivation::NewWindow);
    return id;
}

void CFakeDesktop::focus(DesktopWindow w) { setForeground(w, DesktopActivation::Unknown); }

void CFakeDesktop::setWindowText(DesktopWindow w, const CString& text)
{
    FakeDesktopWindow* p = window(w);
    if (!p)
        return;
    p->text = text;
    if (m_bRecordingFocus)
        m_focusLog.titleChanged(w, GetTickCount(), text);
}

void CFakeDesktop::setForeground(DesktopWindow w, DesktopActivation cause)
{
    m_foreground = w;
    if (m_bRecordingFocus)
        m_focusLog.activate(w, windowProcessId(w), cause, GetTickCount());
}

bool CFakeDesktop::bringToFront(DesktopWindow w, DesktopActivation cause)
{
    if (!window(w) || !window(w)->visible)
        return false;
    setForeground(w, cause);
    raiseOnItsOwn(w);
    return true;
}

FakeDesktopWindow* CFakeDesktop::window(DesktopWindow window)
{
    const auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

std::vector<DesktopWindow> CFakeDesktop::topLevelWindows()
{
    if (beforeList)
        beforeList();
    ++listReads;
    return std::vector<DesktopWindow>(m_stack.rbegin(), m_stack.rend());
}

std::vector<DesktopWindow> CFakeDesktop::childWindows(DesktopWindow parent)
{
    std::vector<DesktopWindow> result;
    for (DesktopWindow id : m_order) {
        if (m_windows[id].parent == parent) {
            result.push_back(id);
            for (DesktopWindow grandChild : childWindows(id))
                result.push_back(grandChild);
        }
    }
    return result;
}

bool CFakeDesktop::windowExists(DesktopWindow w) { return m_windows.count(w) != 0; }

CString CFakeDesktop::windowText(DesktopWindow w) { return window(w) ? window(w)->text : CString(); }

CString CFakeDesktop::windowClass(DesktopWindow w) { return window(w) ? window(w)->className : CString(); }

DWORD CFakeDesktop::windowProcessId(DesktopWindow w) { return window(w) ? window(w)->processId : 0; }

bool CFakeDesktop::isWindowShown(DesktopWindow w) { return window(w) && window(w)->visible; }

DesktopWindow CFakeDesktop::foregroundWindow() { return m_foreground; }

bool CFakeDesktop::setForegroundWindow(DesktopWindow w)
{
    log.push_back("foreground " + windowName(w));
    FakeDesktopWindow* p = window(w);
    if (!p || !p->visible)
        return false;
    setForeground(w, DesktopActivation::Program);
    m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), w), m_stack.end());
    m_stack.push_back(w);
    if (afterForeground)
        afterForeground(w);
    return true;
}

bool CFakeDesktop::raiseWindow(DesktopWindow w)
{
    log.push_back("raise " + windowName(w));
    if (!window(w))
        return false;
    raiseOnItsOwn(w);
    return true;
}

void CFakeDesktop::raiseOnItsOwn(DesktopWindow w)
{
    if (std::find(m_stack.begin(), m_stack.end(), w) == m_stack.end())
        return;
    m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), w), m_stack.end());
    m_stack.push_back(w);
}

bool CFakeDesktop::postCloseRequest(DesktopWindow w)
{
    log.push_back("close " + windowName(w));
    FakeDesktopWindow* p = window(w);
    if (!p)
        return false;
    ++p->closeRequests;
    if (p->closesOnRequest)
        removeWindow(w);
    if (afterCloseRequest)
        afterCloseRequest(w);
    return true;
}

bool CFakeDesktop::showWindow(DesktopWindow w, DesktopShow show)
{
    static const char* const kNames[] = {"minimize", "maximize", "restore", "hide"};
    log.push_back(std::string(kNames[static_cast<int>(show)]) + " " + windowName(w));
    FakeDesktopWindow* p = window(w);
    if (!p)
        return false;
    switch (show) {
    case DesktopShow::Minimize:
        p->minimized = true;
        p->visible = true;
        break;
    case DesktopShow::Maximize:
        p->maximized = true;
        p->minimized = false;
        p->visible = true;
        break;
    case DesktopShow::Restore:
        p->minimized = p->maximized = false;
        p->visible = true;
        break;
    case DesktopShow::Hide:
        p->visible = false;
        if (m_foreground == w)
            setForeground(0, DesktopActivation::Unknown);
        break;
    }
    return true;
}

bool CFakeDesktop::isWindowMaximized(DesktopWindow w) { return window(w) && window(w)->maximized; }

bool CFakeDesktop::getWindowRect(DesktopWindow w, RECT& rect)
{
    if (!window(w))
        return false;
    rect = window(w)->rect;
    return true;
}

bool CFakeDesktop::moveWindow(DesktopWindow w, int x, int y, int width, int height)
{
    log.push_back("move " + windowName(w) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                  std::to_string(width) + " " + std::to_string(height));
    FakeDesktopWindow* p = window(w);
    if (!p)
        return false;
    p->rect = RECT{x, y, x + width, y + height};
    return true;
}

SHORT CFakeDesktop::vkKeyScan(char32_t ch)
{
    // The US layout.
    if (ch >= U'a' && ch <= U'z')
        return static_cast<SHORT>('A' + (ch - U'a'));
    if (ch >= U'A' && ch <= U'Z')
        return static_cast<SHORT>(0x100 | ('A' + (ch - U'A')));
    if (ch >= U'0' && ch <= U'9')
        return static_cast<SHORT>(ch);
    static const struct {
        char32_t ch;
        SHORT code;
    } kKeys[] = {
        {U' ', VK_SPACE},         {U'\r', VK_RETURN},       {U'\n', VK_RETURN},        {U'\t', VK_TAB},
        {U'\b', VK_BACK},         {U';', VK_OEM_1},         {U':', 0x100 | VK_OEM_1},  {U'=', VK_OEM_PLUS},
        {U'+', 0x100 | VK_OEM_PLUS}, {U',', VK_OEM_COMMA},  {U'<', 0x100 | VK_OEM_COMMA}, {U'-', VK_OEM_MINUS},
        {U'_', 0x100 | VK_OEM_MINUS}, {U'.', VK_OEM_PERIOD}, {U'>', 0x100 | VK_OEM_PERIOD}, {U'/', VK_OEM_2},
        {U'?', 0x100 | VK_OEM_2}, {U'`', VK_OEM_3},         {U'~', 0x100 | VK_OEM_3},  {U'[', VK_OEM_4},
        {U'{', 0x100 | VK_OEM_4}, {U'\\', VK_OEM_5},        {U'|', 0x100 | VK_OEM_5},  {U']', VK_OEM_6},
        {U'}', 0x100 | VK_OEM_6}, {U'\'', VK_OEM_7},        {U'"', 0x100 | VK_OEM_7},  {U'!', 0x100 | '1'},
        {U'@', 0x100 | '2'},      {U'#', 0x100 | '3'},      {U'$', 0x100 | '4'},       {U'%', 0x100 | '5'},
        {U'^', 0x100 | '6'},      {U'&', 0x100 | '7'},      {U'*', 0x100 | '8'},       {U'(', 0x100 | '9'},
        {U')', 0x100 | '0'},
    };
    for (const auto& k : kKeys)
        if (k.ch == ch)
            return k.code;
    return -1;
}

UINT CFakeDesktop::scanCodeOfKey(UINT vk)
{
    // A made-up code whose high bits show that only the low byte is sent.
    return 0x100u | ((vk * 3u) & 0xFFu);
}

SHORT CFakeDesktop::keyState(int vk)
{
    SHORT state = 0;
    if (m_locks[vk])
        state |= 1;
    if (m_pressed.count(static_cast<BYTE>(vk)))
        state |= static_cast<SHORT>(0x8000);
    return state;
}

bool CFakeDesktop::sendKeyEvent(BYTE vk, BYTE scanCode, DWORD flags)
{
    FakeKeyEvent event{vk, scanCode, flags, m_foreground};
    if (event.isRelease())
        m_pressed.erase(vk);
    else
        m_pressed.insert(vk);
    keyEvents.push_back(event);
    if (afterKey)
        afterKey(event);
    return true;
}

void CFakeDesktop::beginActivationWatch()
{
    m_bWatchingActivations = true;
    m_activationRequests.clear();
}

int CFakeDesktop::activationRequests(DesktopWindow w)
{
    const auto it = m_activationRequests.find(w);
    return m_bWatchingActivations && it != m_activationRequests.end() ? it->second : 0;
}

void CFakeDesktop::endActivationWatch()
{
    m_bWatchingActivations = false;
    m_activationRequests.clear();
}

void CFakeDesktop::requestActivation(DesktopWindow w)
{
    log.push_back("request " + windowName(w));
    if (m_bWatchingActivations)
        ++m_activationRequests[w];
    if (window(w) && window(w)->visible)
        setForeground(w, DesktopActivation::OwnRequest);
}

void CFakeDesktop::userTypes(BYTE vk)
{
    m_dwUserInputAt = GetTickCount();
    if (m_bRecordingFocus)
        m_focusLog.userKey(m_dwUserInputAt, isModifierKey(vk), windowText(m_foreground));
    for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
        FakeKeyEvent event{vk, 0, flags, m_keyboardHolder ? m_keyboardHolder : m_foreground, true};
        keyEvents.push_back(event);
        if (afterKey)
            afterKey(event);
    }
}

void CFakeDesktop::userClicks(DesktopWindow w)
{
    m_dwUserInputAt = GetTickCount();
    m_dwUserClickAt = m_dwUserInputAt;
    log.push_back("click " + windowName(w));
    if (!window(w) || !window(w)->visible) {
        m_clicked = 0;
        return;
    }
    // The click lands in the middle of the window.
    const RECT& r = window(w)->rect;
    m_pointer = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    m_clicked = w;
    bringToFront(w, DesktopActivation::UserClick);
}

void CFakeDesktop::userActivatesFromPager(DesktopWindow w)
{
    m_dwUserInputAt = GetTickCount();
    m_dwUserClickAt = m_dwUserInputAt;
    log.push_back("pager " + windowName(w));
    // The click went to the pager, no window of the desktop's.
    m_clicked = 0;
    bringToFront(w, DesktopActivation::UserPager);
}

void CFakeDesktop::userSwitchesByKeys(DesktopWindow w)
{
    m_dwUserInputAt = GetTickCount();
    log.push_back("switch " + windowName(w));
    // Alt and Tab go to the window manager, as the window in front has
    // the focus still: recorded as the user's keys there.
    if (m_bRecordingFocus) {
        const CString title = windowText(m_foreground);
        m_focusLog.userKey(m_dwUserInputAt, true, title);
        m_focusLog.userKey(m_dwUserInputAt, false, title);
    }
    bringToFront(w, DesktopActivation::UserKeys);
}

void CFakeDesktop::userMovesPointer(int x, int y)
{
    // No window action: nothing for the log, and no input that counts.
    m_pointer = {x, y};
}

DWORD CFakeDesktop::userIdleMs() { return GetTickCount() - m_dwUserInputAt; }

DWORD CFakeDesktop::userButtonIdleMs() { return GetTickCount() - m_dwUserClickAt; }

DesktopWindow CFakeDesktop::windowUnderPointer()
{
    // The topmost shown window whose rectangle holds the pointer.
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
        const FakeDesktopWindow* w = window(*it);
        if (w && w->visible && m_pointer.x >= w->rect.left && m_pointer.x < w->rect.right &&
            m_pointer.y >= w->rect.top && m_pointer.y < w->rect.bottom)
            return *it;
    }
    return 0;
}

void CFakeDesktop::beginFocusRecord()
{
    if (m_bRecordingFocus)
        return;
    m_bRecordingFocus = true;
    m_focusLog.activate(m_foreground, windowProcessId(m_foreground), DesktopActivation::Unknown, GetTickCount());
}

std::vector<DesktopFocusSpan> CFakeDesktop::focusSpansSince(DWORD tick) { return m_focusLog.spansSince(tick); }

std::vector<DesktopUserKey> CFakeDesktop::userKeysSince(DWORD tick) { return m_focusLog.keysSince(tick); }

void CFakeDesktop::watchWindowTitle(DesktopWindow w)
{
    beginFocusRecord();
    if (window(w))
        m_focusLog.watchTitle(w, GetTickCount(), windowText(w));
}

std::vector<DesktopTitleChange> CFakeDesktop::windowTitlesSince(DesktopWindow w, DWORD tick)
{
    return m_focusLog.titlesSince(w, tick);
}
