#include "atspi_accessibility.h"

#include <atspi/atspi-constants.h>
#include <gio/gio.h>

#include <algorithm>
#include <map>
#include <vector>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// How long a call waits for a program (or the registry) that does not
// answer.
constexpr int kCallTimeoutMs = 1500;
// How long after a failed try to reach the bus the next one waits.
constexpr auto kRetryInterval = std::chrono::seconds(2);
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

const char* const kAccessible = "org.a11y.atspi.Accessible";
const char* const kRegistry = "org.a11y.atspi.Registry";
const char* const kRootPath = "/org/a11y/atspi/accessible/root";

// The bus is reached with plain method calls on a connection of its own,
// and nothing is ever subscribed to: no program's event is dispatched
// into the middle of a call (a client that listens for them, as the
// library of at-spi2-core does for its cache, can be made to wait for
// itself for ever while a program such as Code::Blocks sends its events).
// Every call goes through this lock.
std::mutex g_busMutex;
// The process's connection, none while there is no bus. Each new one has
// a number of its own: what was known of the programs on an earlier bus
// (their names, their elements) means nothing on it.
GDBusConnection* g_bus = nullptr;
unsigned g_connectionNumber = 0;
// The session's names of its buses that the connection was made for, or
// that the last try was; and when that try failed (unset: none failed).
std::string g_sessionNamesTried;
std::optional<Clock::time_point> g_failedAt;
// The process of each program's bus name, once asked.
std::map<std::string, guint32> g_processOfName;
// The running operation's end, and whether a program did not answer it.
Clock::time_point g_deadline;
bool g_unanswered = false;

// An element on the bus: its program's bus name and its object path.
struct Node {
    std::string name;
    std::string path;
    explicit operator bool() const { return !name.empty() && !path.empty(); }
};

struct VariantUnref {
    void operator()(GVariant* v) const
    {
        if (v)
            g_variant_unref(v);
    }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

// Whether the operation reads no more: a program did not answer it, or
// its time is up (what it has read is incomplete all the same).
bool givenUp()
{
    if (Clock::now() >= g_deadline)
        g_unanswered = true;
    return g_unanswered;
}

// One method call, timed: one that waited (nearly) its whole timeout marks
// the operation as unanswered. None on an error.
Variant call(const Node& node, const char* interface, const char* method, GVariant* parameters,
             const char* replyType)
{
    if (givenUp() || !node) {
        if (parameters)
            g_variant_unref(g_variant_ref_sink(parameters));
        return {};
    }
    const Clock::time_point start = Clock::now();
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(g_bus, node.name.c_str(), node.path.c_str(), interface, method,
                                                  parameters, replyType ? G_VARIANT_TYPE(replyType) : nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &error);
    if (Clock::now() - start >= kSlowCall)
        g_unanswered = true;
    if (error) {
        g_error_free(error);
        return {};
    }
    return Variant(reply);
}

// A property of the element's interface, as its variant; none on an error.
Variant property(const Node& node, const char* interface, const char* name)
{
    Variant reply = call(node, "org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", interface, name), "(v)");
    if (!reply)
        return {};
    GVariant* value = nullptr;
    g_variant_get(reply.get(), "(v)", &value);
    return Variant(value);
}

std::string nameOf(const Node& node)
{
    Variant value = property(node, kAccessible, "Name");
    if (!value || !g_variant_is_of_type(value.get(), G_VARIANT_TYPE_STRING))
        return {};
    return g_variant_get_string(value.get(), nullptr);
}

AtspiRole roleOf(const Node& node)
{
    Variant reply = call(node, kAccessible, "GetRole", nullptr, "(u)");
    if (!reply)
        return ATSPI_ROLE_INVALID;
    guint32 role = 0;
    g_variant_get(reply.get(), "(u)", &role);
    return static_cast<AtspiRole>(role);
}

std::vector<Node> childrenOf(const Node& node)
{
    std::vector<Node> children;
    Variant reply = call(node, kAccessible, "GetChildren", nullptr, "(a(so))");
    if (!reply)
        return children;
    GVariantIter* iter = nullptr;
    g_variant_get(reply.get(), "(a(so))", &iter);
    const gchar* name = nullptr;
    const gchar* path = nullptr;
    while (g_variant_iter_loop(iter, "(&s&o)", &name, &path)) {
        if (static_cast<int>(children.size()) >= kMaxChildren)
            break;
        children.push_back({name, path});
    }
    g_variant_iter_free(iter);
    return children;
}

// The process behind a program's bus name, as the bus itself knows it;
// 0 when it cannot tell.
guint32 processOf(const std::string& busName)
{
    const auto known = g_processOfName.find(busName);
    if (known != g_processOfName.end())
        return known->second;
    Variant reply = call({"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus",
                         "GetConnectionUnixProcessID", g_variant_new("(s)", busName.c_str()), "(u)");
    guint32 pid = 0;
    if (reply)
        g_variant_get(reply.get(), "(u)", &pid);
    if (pid != 0)
        g_processOfName[busName] = pid;
    return pid;
}

// The address of the session's accessibility bus: AT_SPI_BUS_ADDRESS where
// it names one, else what the session bus's org.a11y.Bus says. Empty when
// there is none.
std::string accessibilityBusAddress()
{
    if (const char* direct = std::getenv("AT_SPI_BUS_ADDRESS"); direct && *direct)
        return direct;
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!session || !*session)
        return {};
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        session,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (error) {
        g_error_free(error);
        return {};
    }
    std::string address;
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                                  nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
                                                  kCallTimeoutMs * 2, nullptr, &error);
    if (error) {
        g_error_free(error);
    } else {
        const gchar* text = nullptr;
        g_variant_get(reply, "(&s)", &text);
        address = text ? text : "";
        g_variant_unref(reply);
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return address;
}

// The session's names of its buses, as its environment gives them now.
std::string sessionNames()
{
    std::string names;
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"}) {
        if (const char* value = std::getenv(variable))
            names += value;
        names += '\n';
    }
    return names;
}

// Connects the process; under g_busMutex. A connection that has closed
// (the bus went: the session's bus launcher was started again), or that
// was made for buses the session no longer names, is replaced. A bus that
// could not be reached is tried again a while later: one that is slow to
// come up at the session's start, or that comes back, is found, and one
// that is not there costs each operation nothing.
bool connectProcess()
{
    const std::string names = sessionNames();
    if (g_bus) {
        if (!g_dbus_connection_is_closed(g_bus)) {
            if (names == g_sessionNamesTried)
                return true;
            g_dbus_connection_close_sync(g_bus, nullptr, nullptr);
        }
        g_object_unref(g_bus);
        g_bus = nullptr;
        g_processOfName.clear();
    }
    if (!CAtspiAccessibility::sessionHasBus())
        return false;
    if (g_failedAt && names == g_sessionNamesTried && Clock::now() - *g_failedAt < kRetryInterval)
        return false;
    g_sessionNamesTried = names;
    g_failedAt = Clock::now();
    const std::string address = accessibilityBusAddress();
    if (address.empty())
        return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (error) {
        g_error_free(error);
        if (bus)
            g_object_unref(bus);
        return false;
    }
    // The connection outlives a bus that goes: it is then closed, and
    // replaced at the next operation.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_bus = bus;
    g_failedAt.reset();
    ++g_connectionNumber;
    return true;
}

// Begins an operation of the interface and sets its time.
void beginOperation()
{
    g_deadline = Clock::now() + kOperationTime;
    g_unanswered = false;
}

// The desktop: the registry's root, whose children are the programs.
const Node& desktop()
{
    static const Node root{kRegistry, kRootPath};
    return root;
}

// Whether the program has marked the element as gone, or no longer knows
// it; false when it does not answer.
bool isDefunct(const Node& node)
{
    Variant reply = call(node, kAccessible, "GetState", nullptr, "(au)");
    if (!reply)
        return !g_unanswered;
    GVariantIter* iter = nullptr;
    g_variant_get(reply.get(), "(au)", &iter);
    guint32 word = 0;
    int index = 0;
    bool defunct = false;
    while (g_variant_iter_next(iter, "u", &word)) {
        const int bit = static_cast<int>(ATSPI_STATE_DEFUNCT) - 32 * index;
        if (bit >= 0 && bit < 32 && (word & (1u << bit)) != 0)
            defunct = true;
        ++index;
    }
    g_variant_iter_free(iter);
    return defunct;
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
Node findMenuBar(const Node& frame)
{
    std::deque<std::pair<Node, int>> queue;
    queue.emplace_back(frame, 0);
    int budget = kMenuBarBudget;
    while (!queue.empty()) {
        auto [node, depth] = std::move(queue.front());
        queue.pop_front();
        for (Node& child : childrenOf(node)) {
            if (--budget < 0)
                return {};
            const AtspiRole role = roleOf(child);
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
Node findMenuEntry(const Node& menu, const std::string& label, bool inPopup = false)
{
    for (const Node& child : childrenOf(menu)) {
        const std::string name = nameOf(child);
        if (name.empty()) {
            const AtspiRole role = roleOf(child);
            if (!inPopup && (role == ATSPI_ROLE_POPUP_MENU || role == ATSPI_ROLE_MENU)) {
                if (Node entry = findMenuEntry(child, label, true))
                    return entry;
            }
            continue;
        }
        if (CAtspiAccessibility::plainLabel(name) == label && isMenuEntryRole(roleOf(child)))
            return child;
    }
    return {};
}

// Visits the element and its descendants in tree order (bounded) until
// visit() returns true; true when it did.
bool walk(const Node& node, int depth, int& budget, const std::function<bool(const Node&)>& visit)
{
    if (--budget < 0)
        return false;
    if (visit(node))
        return true;
    if (depth >= kWalkDepth)
        return false;
    for (const Node& child : childrenOf(node)) {
        if (budget < 0)
            break;
        if (walk(child, depth + 1, budget, visit))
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
    std::lock_guard<std::mutex> lock(g_busMutex);
    connected();
}

bool CAtspiAccessibility::connected()
{
    if (!connectProcess())
        return false;
    // Elements of an earlier connection are gone with its bus; their ids
    // are never given again.
    if (m_connectionNumber != g_connectionNumber) {
        m_connectionNumber = g_connectionNumber;
        m_ids.clear();
        m_objects.clear();
    }
    return true;
}

CAtspiAccessibility::~CAtspiAccessibility() = default;

AccessibleElement CAtspiAccessibility::idOf(const std::string& busName, const std::string& path)
{
    if (busName.empty() || path.empty())
        return 0;
    std::string key = busName + '\n' + path;
    const auto known = m_ids.find(key);
    if (known != m_ids.end())
        return known->second;
    const AccessibleElement id = m_nextId++;
    m_ids.emplace(std::move(key), id);
    m_objects.emplace(id, std::make_pair(busName, path));
    return id;
}

bool CAtspiAccessibility::available()
{
    std::lock_guard<std::mutex> lock(g_busMutex);
    if (!connected())
        return false;
    beginOperation();
    return call(desktop(), kAccessible, "GetRole", nullptr, "(u)") != nullptr;
}

std::vector<AccessibleFrame> CAtspiAccessibility::frames(DWORD processId)
{
    std::vector<AccessibleFrame> found;
    if (processId == 0)
        return found;
    std::lock_guard<std::mutex> lock(g_busMutex);
    if (!connected())
        return found;
    beginOperation();
    for (const Node& application : childrenOf(desktop())) {
        // The bus tells the process behind a name: the program itself is
        // asked nothing (this program's own windows are never read).
        if (processOf(application.name) != processId)
            continue;
        for (const Node& window : childrenOf(application)) {
            if (!isTopLevelRole(roleOf(window)) || isDefunct(window))
                continue;
            const std::string title = nameOf(window);
            if (!title.empty())
                found.push_back({idOf(window.name, window.path), CString(title)});
        }
    }
    return found;
}

template <class Result, class Body>
Result CAtspiAccessibility::onElement(AccessibleElement element, Result none, Body body)
{
    std::lock_guard<std::mutex> lock(g_busMutex);
    if (!connected())
        return none;
    const auto found = m_objects.find(element);
    if (found == m_objects.end())
        return none;
    beginOperation();
    return body(Node{found->second.first, found->second.second});
}

AccessibleElement CAtspiAccessibility::findMenuItem(AccessibleElement frame, const std::vector<CString>& path)
{
    if (path.empty())
        return 0;
    return onElement(frame, AccessibleElement(0), [&](const Node& object) -> AccessibleElement {
        Node node = findMenuBar(object);
        for (const CString& step : path) {
            if (!node)
                return 0;
            node = findMenuEntry(node, plainLabel(step.str()));
        }
        return node ? idOf(node.name, node.path) : 0;
    });
}

std::vector<CString> CAtspiAccessibility::labels(AccessibleElement frame)
{
    return onElement(frame, std::vector<CString>(), [](const Node& object) {
        std::vector<CString> texts;
        int budget = kWalkBudget;
        walk(object, 0, budget, [&texts](const Node& node) {
            const AtspiRole role = roleOf(node);
            if (role != ATSPI_ROLE_LABEL && role != ATSPI_ROLE_STATIC && role != ATSPI_ROLE_TEXT)
                return false;
            std::string text = nameOf(node);
            // A label that names nothing may still show a text.
            if (text.empty() && role != ATSPI_ROLE_TEXT && !givenUp()) {
                if (Variant reply = call(node, "org.a11y.atspi.Text", "GetText", g_variant_new("(ii)", 0, -1), "(s)")) {
                    const gchar* shown = nullptr;
                    g_variant_get(reply.get(), "(&s)", &shown);
                    text = shown ? shown : "";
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
    return onElement(frame, AccessibleElement(0), [&](const Node& object) -> AccessibleElement {
        Node button;
        int budget = kWalkBudget;
        walk(object, 0, budget, [&](const Node& node) {
            const AtspiRole role = roleOf(node);
            if ((role == ATSPI_ROLE_PUSH_BUTTON || role == ATSPI_ROLE_TOGGLE_BUTTON) &&
                plainLabel(nameOf(node)) == wanted) {
                button = node;
                return true;
            }
            return false;
        });
        return button ? idOf(button.name, button.path) : 0;
    });
}

bool CAtspiAccessibility::doAction(AccessibleElement element, const CString& action)
{
    // GTK calls a button's or menu item's action "click", Qt "Press": the
    // one stands for the other where the asked name is missing.
    const std::string wanted = lowered(action.str());
    return onElement(element, false, [&](const Node& object) {
        std::vector<std::string> names;
        {
            Variant reply = call(object, "org.a11y.atspi.Action", "GetActions", nullptr, "(a(sss))");
            if (!reply)
                return false;
            GVariantIter* iter = nullptr;
            g_variant_get(reply.get(), "(a(sss))", &iter);
            const gchar* actionName = nullptr;
            const gchar* description = nullptr;
            const gchar* keys = nullptr;
            while (g_variant_iter_loop(iter, "(&s&s&s)", &actionName, &description, &keys))
                names.push_back(lowered(actionName ? actionName : ""));
            g_variant_iter_free(iter);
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
        const Clock::time_point asked = Clock::now();
        Variant done = call(object, "org.a11y.atspi.Action", "DoAction",
                            g_variant_new("(i)", static_cast<gint32>(index - names.begin())), "(b)");
        // Asked, and not answered in time: the program does it as it wakes
        // (asked again, it would do it twice).
        if (!done)
            return Clock::now() - asked >= kSlowCall;
        gboolean result = FALSE;
        g_variant_get(done.get(), "(b)", &result);
        return result != FALSE;
    });
}

bool CAtspiAccessibility::lastUnanswered()
{
    std::lock_guard<std::mutex> lock(g_busMutex);
    return g_unanswered;
}

bool CAtspiAccessibility::exists(AccessibleElement element)
{
    return onElement(element, false, [](const Node& object) {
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
