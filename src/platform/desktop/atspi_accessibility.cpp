#include "atspi_accessibility.h"

#include <atspi/atspi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// How long a call waits for a program (or the registry) that does not
// answer.
constexpr int kCallTimeoutMs = 1500;
// A call that took this long waited for a program that does not answer (a
// frozen or busy one): the rest of the operation is given up, so that the
// operation costs about one call's timeout, not one per element it reads.
constexpr auto kSlowCall = std::chrono::milliseconds(kCallTimeoutMs * 2 / 3);
// How long one operation of the interface may read elements at most.
constexpr auto kOperationTime = std::chrono::milliseconds(2500);
// How deep the menu bar may lie under its frame (Qt: a child of the frame;
// GTK: a grandchild, under a filler), and how many elements the look for
// it reads at most.
constexpr int kMenuBarDepth = 4;
constexpr int kMenuBarBudget = 400;
// The walks through a frame for its labels and buttons: a question's
// dialog has a few dozen elements; a main window's editors and logs are
// not walked to their end.
constexpr int kWalkDepth = 16;
constexpr int kWalkBudget = 3000;
// Children read of one element at most (a list of thousands of rows is no
// place for a label or a menu item).
constexpr int kMaxChildren = 1000;

// Every libatspi call of the process goes through this lock: the library
// keeps one connection and its tables for the whole process.
std::mutex g_atspiMutex;
// 0 not tried yet, 1 connected, -1 no accessibility bus.
int g_connection = 0;
// The library's own main context: the bus's messages (the programs' events
// and the library's deferred work) are dispatched there, at each call,
// whatever runs the process's default context.
GMainContext* g_context = nullptr;
// The desktop (the registry's root), held for the process's life.
AtspiAccessible* g_desktop = nullptr;
// The running operation's end, and whether a program did not answer it.
Clock::time_point g_deadline;
bool g_unanswered = false;

struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <class T>
using GRef = std::unique_ptr<T, GObjectUnref>;
using Ref = GRef<AtspiAccessible>;

// A call's error, freed when the next call reuses it or it goes.
class Error {
public:
    Error() = default;
    ~Error() { clear(); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    GError** out()
    {
        clear();
        return &m_error;
    }
    explicit operator bool() const { return m_error != nullptr; }

private:
    void clear()
    {
        if (m_error) {
            g_error_free(m_error);
            m_error = nullptr;
        }
    }
    GError* m_error = nullptr;
};

std::string takeString(gchar* text)
{
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

// Connects the process, once; under g_atspiMutex.
bool connectProcess()
{
    if (g_connection != 0)
        return g_connection > 0;
    g_connection = -1;
    const int result = atspi_init();
    // 1: the process had already connected it.
    if (result != 0 && result != 1)
        return false;
    g_context = g_main_context_new();
    atspi_set_main_context(g_context);
    // No longer wait for a program in its first seconds on the bus.
    atspi_set_timeout(kCallTimeoutMs, -1);
    // The library's cache stays as it is made: without it, the library's
    // own handling of an event that arrives during a call (it looks at the
    // element's states) makes a call of its own there, and the connection
    // waits for itself for ever.
    g_desktop = atspi_get_desktop(0);
    if (!g_desktop)
        return false;
    g_connection = 1;
    return true;
}

// Begins an operation of the interface: dispatches what the bus has
// brought since the last one (bounded: a program that floods the bus does
// not hold the caller) and sets its time.
void beginOperation()
{
    for (int i = 0; i < 10000 && g_main_context_iteration(g_context, FALSE); ++i) {
    }
    g_deadline = Clock::now() + kOperationTime;
    g_unanswered = false;
}

// Whether the operation reads no more: its time is up or a program did
// not answer it.
bool givenUp() { return g_unanswered || Clock::now() >= g_deadline; }

// Times a call: one that waited (nearly) its whole timeout marks the
// operation as unanswered (the library does not always say so: a name or
// a child then reads as none).
class CallTime {
public:
    CallTime() : m_start(Clock::now()) {}
    ~CallTime()
    {
        if (Clock::now() - m_start >= kSlowCall)
            g_unanswered = true;
    }
    CallTime(const CallTime&) = delete;
    CallTime& operator=(const CallTime&) = delete;

private:
    Clock::time_point m_start;
};

std::string nameOf(AtspiAccessible* object)
{
    if (givenUp())
        return {};
    const CallTime time;
    Error error;
    std::string name = takeString(atspi_accessible_get_name(object, error.out()));
    return error ? std::string() : name;
}

AtspiRole roleOf(AtspiAccessible* object)
{
    if (givenUp())
        return ATSPI_ROLE_INVALID;
    const CallTime time;
    Error error;
    const AtspiRole role = atspi_accessible_get_role(object, error.out());
    return error ? ATSPI_ROLE_INVALID : role;
}

int childCount(AtspiAccessible* object)
{
    if (givenUp())
        return 0;
    const CallTime time;
    Error error;
    const int count = atspi_accessible_get_child_count(object, error.out());
    return error || count < 0 ? 0 : std::min(count, kMaxChildren);
}

Ref childAt(AtspiAccessible* object, int index)
{
    if (givenUp())
        return {};
    const CallTime time;
    Error error;
    Ref child(atspi_accessible_get_child_at_index(object, index, error.out()));
    return error ? Ref() : std::move(child);
}

Ref reference(AtspiAccessible* object) { return Ref(object ? static_cast<AtspiAccessible*>(g_object_ref(object)) : nullptr); }

// Whether the program has marked the element as gone; false when it does
// not answer.
bool isDefunct(AtspiAccessible* object)
{
    if (givenUp())
        return false;
    const CallTime time;
    GRef<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return !states || atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT);
}

bool isTopLevelRole(AtspiRole role)
{
    switch (role) {
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_DIALOG:
    case ATSPI_ROLE_ALERT:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_FILE_CHOOSER:
    case ATSPI_ROLE_COLOR_CHOOSER:
    case ATSPI_ROLE_FONT_CHOOSER:
        return true;
    default:
        return false;
    }
}

bool isMenuEntryRole(AtspiRole role)
{
    return role == ATSPI_ROLE_MENU || role == ATSPI_ROLE_MENU_ITEM || role == ATSPI_ROLE_CHECK_MENU_ITEM ||
           role == ATSPI_ROLE_RADIO_MENU_ITEM;
}

// Whether the look for the menu bar goes into the element: not into menus,
// texts, lists and tables (a menu bar never lies there, and they can be
// long).
bool mayHoldMenuBar(AtspiRole role)
{
    switch (role) {
    case ATSPI_ROLE_MENU:
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_POPUP_MENU:
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_DOCUMENT_TEXT:
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
    case ATSPI_ROLE_TABLE:
    case ATSPI_ROLE_TREE_TABLE:
    case ATSPI_ROLE_TREE:
    case ATSPI_ROLE_COMBO_BOX:
        return false;
    default:
        return true;
    }
}

// The frame's menu bar: breadth-first, the nearest one.
Ref findMenuBar(AtspiAccessible* frame)
{
    std::deque<std::pair<Ref, int>> queue;
    queue.emplace_back(reference(frame), 0);
    int budget = kMenuBarBudget;
    while (!queue.empty()) {
        auto [node, depth] = std::move(queue.front());
        queue.pop_front();
        const int count = childCount(node.get());
        for (int i = 0; i < count; ++i) {
            if (--budget < 0)
                return {};
            Ref child = childAt(node.get(), i);
            if (!child)
                continue;
            const AtspiRole role = roleOf(child.get());
            if (role == ATSPI_ROLE_MENU_BAR)
                return child;
            if (depth + 1 < kMenuBarDepth && mayHoldMenuBar(role))
                queue.emplace_back(std::move(child), depth + 1);
        }
    }
    return {};
}

// The entry of a menu (or the menu bar) with that plain label. The entries
// are the menu's children (GTK), or the children of a popup menu that the
// menu's entry holds (Qt).
Ref findMenuEntry(AtspiAccessible* menu, const std::string& label, bool inPopup = false)
{
    const int count = childCount(menu);
    for (int i = 0; i < count; ++i) {
        Ref child = childAt(menu, i);
        if (!child)
            continue;
        const std::string name = nameOf(child.get());
        if (name.empty()) {
            const AtspiRole role = roleOf(child.get());
            if (!inPopup && (role == ATSPI_ROLE_POPUP_MENU || role == ATSPI_ROLE_MENU)) {
                if (Ref entry = findMenuEntry(child.get(), label, true))
                    return entry;
            }
            continue;
        }
        if (CAtspiAccessibility::plainLabel(name) == label && isMenuEntryRole(roleOf(child.get())))
            return child;
    }
    return {};
}

// Visits the element and its descendants in tree order (bounded) until
// visit() returns true; true when it did.
bool walk(AtspiAccessible* node, int depth, int& budget, const std::function<bool(AtspiAccessible*)>& visit)
{
    if (--budget < 0)
        return false;
    if (visit(node))
        return true;
    if (depth >= kWalkDepth)
        return false;
    const int count = childCount(node);
    for (int i = 0; i < count && budget >= 0; ++i) {
        Ref child = childAt(node, i);
        if (child && walk(child.get(), depth + 1, budget, visit))
            return true;
    }
    return false;
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool CAtspiAccessibility::sessionHasBus()
{
    // Without an address libdbus would look further (and, with a display,
    // start a bus of its own through dbus-launch): only a named bus counts.
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

std::string CAtspiAccessibility::plainLabel(const std::string& label)
{
    std::string text = label.substr(0, label.find('\t'));
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '&' || c == '_') && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == c) {
                plain += c;
                ++i;
                continue;
            }
            if (std::isalnum(static_cast<unsigned char>(next)))
                continue;
        }
        plain += c;
    }
    const size_t first = plain.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = plain.find_last_not_of(" \t\r\n");
    return plain.substr(first, last - first + 1);
}

CAtspiAccessibility::CAtspiAccessibility()
{
    if (!sessionHasBus())
        return;
    std::lock_guard<std::mutex> lock(g_atspiMutex);
    m_connected = connectProcess();
}

CAtspiAccessibility::~CAtspiAccessibility()
{
    std::lock_guard<std::mutex> lock(g_atspiMutex);
    for (auto& [id, object] : m_objects)
        g_object_unref(object);
}

AccessibleElement CAtspiAccessibility::idOf(AtspiAccessible* object)
{
    if (!object)
        return 0;
    const AtspiObject* base = ATSPI_OBJECT(object);
    std::string key = base->app && base->app->bus_name ? base->app->bus_name : "";
    key += '\n';
    key += base->path ? base->path : "";
    const auto known = m_ids.find(key);
    if (known != m_ids.end())
        return known->second;
    const AccessibleElement id = m_nextId++;
    m_ids.emplace(std::move(key), id);
    m_objects.emplace(id, static_cast<AtspiAccessible*>(g_object_ref(object)));
    return id;
}

AtspiAccessible* CAtspiAccessibility::objectOf(AccessibleElement element) const
{
    const auto found = m_objects.find(element);
    return found == m_objects.end() ? nullptr : found->second;
}

bool CAtspiAccessibility::available()
{
    if (!m_connected)
        return false;
    std::lock_guard<std::mutex> lock(g_atspiMutex);
    beginOperation();
    Error error;
    atspi_accessible_get_child_count(g_desktop, error.out());
    return !error;
}

std::vector<AccessibleFrame> CAtspiAccessibility::frames(DWORD processId)
{
    std::vector<AccessibleFrame> found;
    if (!m_connected)
        return found;
    std::lock_guard<std::mutex> lock(g_atspiMutex);
    beginOperation();
    const int applications = childCount(g_desktop);
    for (int i = 0; i < applications; ++i) {
        Ref application = childAt(g_desktop, i);
        if (!application)
            continue;
        Error error;
        guint pid = 0;
        {
            const CallTime time;
            pid = atspi_accessible_get_process_id(application.get(), error.out());
        }
        if (error || pid != processId)
            continue;
        const int windows = childCount(application.get());
        for (int j = 0; j < windows; ++j) {
            Ref window = childAt(application.get(), j);
            if (!window || !isTopLevelRole(roleOf(window.get())) || isDefunct(window.get()))
                continue;
            const std::string title = nameOf(window.get());
            if (!title.empty())
                found.push_back({idOf(window.get()), CString(title)});
        }
    }
    return found;
}

template <class Result, class Body>
Result CAtspiAccessibility::onElement(AccessibleElement element, Result none, Body body)
{
    if (!m_connected)
        return none;
    std::lock_guard<std::mutex> lock(g_atspiMutex);
    AtspiAccessible* object = objectOf(element);
    if (!object)
        return none;
    beginOperation();
    return body(object);
}

AccessibleElement CAtspiAccessibility::findMenuItem(AccessibleElement frame, const std::vector<CString>& path)
{
    if (path.empty())
        return 0;
    return onElement(frame, AccessibleElement(0), [&](AtspiAccessible* object) -> AccessibleElement {
        Ref node = findMenuBar(object);
        for (const CString& step : path) {
            if (!node)
                return 0;
            node = findMenuEntry(node.get(), plainLabel(step.str()));
        }
        return node ? idOf(node.get()) : 0;
    });
}

std::vector<CString> CAtspiAccessibility::labels(AccessibleElement frame)
{
    return onElement(frame, std::vector<CString>(), [](AtspiAccessible* object) {
        std::vector<CString> texts;
        int budget = kWalkBudget;
        walk(object, 0, budget, [&texts](AtspiAccessible* node) {
            const AtspiRole role = roleOf(node);
            if (role != ATSPI_ROLE_LABEL && role != ATSPI_ROLE_STATIC && role != ATSPI_ROLE_TEXT)
                return false;
            std::string text = nameOf(node);
            // A label that names nothing may still show a text.
            if (text.empty() && role != ATSPI_ROLE_TEXT && !givenUp()) {
                const CallTime time;
                if (GRef<AtspiText> textInterface{atspi_accessible_get_text_iface(node)}) {
                    Error error;
                    const int length = atspi_text_get_character_count(textInterface.get(), error.out());
                    if (!error && length > 0)
                        text = takeString(atspi_text_get_text(textInterface.get(), 0, length, error.out()));
                    if (error)
                        text.clear();
                }
            }
            if (!text.empty())
                texts.emplace_back(text);
            return false;
        });
        return texts;
    });
}

AccessibleElement CAtspiAccessibility::findButton(AccessibleElement frame, const CString& name)
{
    const std::string wanted = plainLabel(name.str());
    return onElement(frame, AccessibleElement(0), [&](AtspiAccessible* object) -> AccessibleElement {
        Ref button;
        int budget = kWalkBudget;
        walk(object, 0, budget, [&](AtspiAccessible* node) {
            const AtspiRole role = roleOf(node);
            if ((role == ATSPI_ROLE_PUSH_BUTTON || role == ATSPI_ROLE_TOGGLE_BUTTON) &&
                plainLabel(nameOf(node)) == wanted) {
                button = reference(node);
                return true;
            }
            return false;
        });
        return button ? idOf(button.get()) : 0;
    });
}

bool CAtspiAccessibility::doAction(AccessibleElement element, const CString& action)
{
    // GTK calls a button's or menu item's action "click", Qt "Press": the
    // one stands for the other where the asked name is missing.
    const std::string wanted = lowered(action.str());
    return onElement(element, false, [&](AtspiAccessible* object) {
        std::vector<std::string> names;
        GRef<AtspiAction> actions;
        {
            const CallTime time;
            actions.reset(atspi_accessible_get_action_iface(object));
            if (!actions)
                return false;
            Error error;
            const int count = atspi_action_get_n_actions(actions.get(), error.out());
            if (error)
                return false;
            for (int i = 0; i < count; ++i) {
                std::string actionName = takeString(atspi_action_get_action_name(actions.get(), i, error.out()));
                names.push_back(error ? std::string() : lowered(std::move(actionName)));
            }
        }
        // A program that did not answer is not asked to do anything (it
        // could do it when it wakes, long after).
        if (givenUp())
            return false;
        auto index = std::find(names.begin(), names.end(), wanted);
        if (index == names.end() && (wanted == "click" || wanted == "press"))
            index = std::find(names.begin(), names.end(), wanted == "click" ? "press" : "click");
        if (index == names.end())
            return false;
        Error error;
        const gboolean done =
            atspi_action_do_action(actions.get(), static_cast<gint>(index - names.begin()), error.out());
        return !error && done;
    });
}

bool CAtspiAccessibility::exists(AccessibleElement element)
{
    return onElement(element, false, [](AtspiAccessible* object) {
        const AtspiRole role = roleOf(object);
        // A program that does not answer has not said that the element went.
        if (g_unanswered)
            return true;
        if (role == ATSPI_ROLE_INVALID)
            return false;
        const bool defunct = isDefunct(object);
        return g_unanswered || !defunct;
    });
}
