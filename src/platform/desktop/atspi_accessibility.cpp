#include "atspi_accessibility.h"

#include <atspi/atspi-constants.h>
#include <gio/gio.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// How long an operation waits for the answers to its calls.
constexpr auto kOperationTime = Milliseconds(CAtspiAccessibility::kOperationMs);
// How long an answer that came is used by the same operation's later
// tries, and how long a call's answer is taken at all (GDBus drops one
// that comes later).
constexpr auto kAnswerLife = Milliseconds(CAtspiAccessibility::kContinueMs);
// How long the caller waits for the bus to be reached, and how long after
// a failed try the next one waits.
constexpr auto kConnectTime = Milliseconds(CAtspiAccessibility::kConnectMs);
constexpr auto kRetryInterval = Milliseconds(CAtspiAccessibility::kRetryMs);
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
// that the last try was; when that try failed (unset: none failed), and
// whether it failed for want of an answer (a bus there, but stopped or
// busy) rather than being refused.
std::string g_sessionNamesTried;
std::optional<Clock::time_point> g_failedAt;
bool g_connectUnanswered = false;
// The process of each program's bus name, once asked.
std::map<std::string, guint32> g_processOfName;

// An element on the bus: its program's bus name and its object path.
struct Node {
    std::string name;
    std::string path;
    explicit operator bool() const { return !name.empty() && !path.empty(); }
};

// A value read from the bus (shared: one answer serves every read of it).
using Variant = std::shared_ptr<GVariant>;

// Takes a reference to the value (sinking a floating one); none for none.
Variant hold(GVariant* value)
{
    return value ? Variant(g_variant_ref_sink(value), g_variant_unref) : Variant();
}

void dropConnection(GDBusConnection* connection)
{
    // Without a close of our own: disposing of it closes its stream in
    // GDBus's thread, where a peer that reads nothing cannot hold a caller.
    if (connection)
        g_object_unref(connection);
}

// -- Reaching the bus ---------------------------------------------------------

// One try to reach the accessibility bus. It runs on a thread of its own
// with GDBus's blocking calls, each of which its cancellation ends: the
// caller waits for it kConnectTime at most, then cancels it and leaves it
// to end by itself. Its connections are plain ones whose bus greeting
// (Hello) is sent as a call of our own, so that it too is bounded and
// cancelled (GDBus's own greeting waits 25 s, and no cancellation ends it).
struct BusTry {
    std::string direct;   // AT_SPI_BUS_ADDRESS, or empty
    std::string session;  // DBUS_SESSION_BUS_ADDRESS
    GCancellable* cancellable = g_cancellable_new();
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    GDBusConnection* bus = nullptr;

    BusTry() = default;
    BusTry(const BusTry&) = delete;
    BusTry& operator=(const BusTry&) = delete;
    ~BusTry()
    {
        dropConnection(bus);
        g_object_unref(cancellable);
    }
};

// A method call on a connection, waited for (bounded, cancellable); its
// reply's values, none on an error or a reply of another type.
Variant callBlocking(GDBusConnection* connection, const char* name, const char* path, const char* interface,
                     const char* method, const char* replyType, GCancellable* cancellable)
{
    GDBusMessage* message = g_dbus_message_new_method_call(name, path, interface, method);
    GDBusMessage* reply = g_dbus_connection_send_message_with_reply_sync(
        connection, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE, CAtspiAccessibility::kConnectMs, nullptr, cancellable,
        nullptr);
    g_object_unref(message);
    Variant values;
    if (reply && g_dbus_message_get_message_type(reply) == G_DBUS_MESSAGE_TYPE_METHOD_RETURN) {
        GVariant* body = g_dbus_message_get_body(reply);
        if (body && g_variant_is_of_type(body, G_VARIANT_TYPE(replyType)))
            values = hold(body);
    }
    if (reply)
        g_object_unref(reply);
    return values;
}

// Connects to a message bus and greets it; none when it cannot.
GDBusConnection* openBus(const std::string& address, GCancellable* cancellable)
{
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, cancellable, nullptr);
    if (!bus)
        return nullptr;
    // The connection outlives a bus that goes: it is then closed, and
    // replaced at the next operation.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    if (!callBlocking(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "Hello", "(s)",
                      cancellable)) {
        dropConnection(bus);
        return nullptr;
    }
    return bus;
}

// The try itself, on its thread: the address of the accessibility bus
// (AT_SPI_BUS_ADDRESS where it names one, else what the session bus's
// org.a11y.Bus says), then a connection to it.
void runBusTry(const std::shared_ptr<BusTry>& attempt)
{
    std::string address = attempt->direct;
    if (address.empty()) {
        if (GDBusConnection* session = openBus(attempt->session, attempt->cancellable)) {
            if (Variant reply = callBlocking(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                             "(s)", attempt->cancellable)) {
                const gchar* text = nullptr;
                g_variant_get(reply.get(), "(&s)", &text);
                address = text ? text : "";
            }
            dropConnection(session);
        }
    }
    GDBusConnection* bus = address.empty() ? nullptr : openBus(address, attempt->cancellable);
    std::lock_guard<std::mutex> lock(attempt->mutex);
    attempt->bus = bus;
    attempt->done = true;
    attempt->ended.notify_all();
}

// The accessibility bus, reached within kConnectTime; none when it could
// not be (unanswered: it did not answer in that time).
GDBusConnection* reachAccessibilityBus(bool& unanswered)
{
    unanswered = false;
    auto attempt = std::make_shared<BusTry>();
    if (const char* direct = std::getenv("AT_SPI_BUS_ADDRESS"))
        attempt->direct = direct;
    if (const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        attempt->session = session;
    if (attempt->direct.empty() && attempt->session.empty())
        return nullptr;
    try {
        std::thread(runBusTry, attempt).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(attempt->mutex);
    if (!attempt->ended.wait_for(lock, kConnectTime, [&] { return attempt->done; })) {
        lock.unlock();
        g_cancellable_cancel(attempt->cancellable);
        unanswered = true;
        return nullptr;
    }
    return std::exchange(attempt->bus, nullptr);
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

// -- Calls and their answers --------------------------------------------------

// A method call of the protocol.
struct Request {
    Node node;
    const char* interface = nullptr;
    const char* method = nullptr;
    Variant parameters;  // none: it takes none
    const char* replyType = nullptr;
};

// The answer to one call of an operation.
struct Answer {
    // Awaited: asked, no answer yet. Given: answered (a reply, or none for
    // an error). Lost: not answered in the call's life; asked anew.
    enum class State { Awaited, Given, Lost };
    State state = State::Awaited;
    Clock::time_point asked;
    Variant reply;
};

// What an operation has read, by call; kept while the operation goes on
// in a later call.
struct Reading {
    std::map<std::string, Answer> answers;
    Clock::time_point lastUsed;
};

// The operations that gave up, by their kind and arguments: each goes on
// from what it read when it is called again.
std::map<std::string, std::shared_ptr<Reading>> g_readings;
// The running operation: what it reads, its end, and whether a program did
// not answer it.
std::shared_ptr<Reading> g_reading;
Clock::time_point g_deadline;
bool g_unanswered = false;

// The context where the answers come in: only the operations, under the
// bus's lock, dispatch it.
GMainContext* answerContext()
{
    static GMainContext* const context = g_main_context_new();
    return context;
}

// A call's way back to the reading that asked it.
struct Pending {
    std::weak_ptr<Reading> reading;
    std::string key;
    Clock::time_point asked;
    const char* replyType;
};

void onAnswer(GObject* source, GAsyncResult* result, gpointer data)
{
    const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    GError* error = nullptr;
    GDBusMessage* reply =
        g_dbus_connection_send_message_with_reply_finish(G_DBUS_CONNECTION(source), result, &error);
    const std::shared_ptr<Reading> reading = pending->reading.lock();
    if (reading) {
        const auto found = reading->answers.find(pending->key);
        if (found != reading->answers.end() && found->second.asked == pending->asked &&
            found->second.state == Answer::State::Awaited) {
            Answer& answer = found->second;
            // A call that timed out was not answered; one whose bus went
            // was (with an error), as any refusal.
            answer.state = !reply && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ? Answer::State::Lost
                                                                                               : Answer::State::Given;
            if (reply && g_dbus_message_get_message_type(reply) == G_DBUS_MESSAGE_TYPE_METHOD_RETURN) {
                GVariant* body = g_dbus_message_get_body(reply);
                if (body && g_variant_is_of_type(body, G_VARIANT_TYPE(pending->replyType)))
                    answer.reply = hold(body);
            }
        }
    }
    if (error)
        g_error_free(error);
    if (reply)
        g_object_unref(reply);
}

// Takes in the answers that have come meanwhile, waiting for none.
void takeAnswers()
{
    while (g_main_context_iteration(answerContext(), FALSE)) {
    }
}

// Takes in answers as they come until done() or the operation's end.
void awaitAnswers(const std::function<bool()>& done)
{
    GMainContext* context = answerContext();
    takeAnswers();
    while (!done()) {
        const auto left = std::chrono::ceil<Milliseconds>(g_deadline - Clock::now()).count();
        if (left <= 0)
            return;
        GSource* timer = g_timeout_source_new(static_cast<guint>(left));
        g_source_set_callback(timer, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(timer, context);
        g_main_context_iteration(context, TRUE);
        g_source_destroy(timer);
        g_source_unref(timer);
    }
}

std::string keyOf(const Request& request)
{
    std::string key = request.node.name + '\n' + request.node.path + '\n' + request.interface + '.' + request.method;
    if (request.parameters) {
        gchar* text = g_variant_print(request.parameters.get(), FALSE);
        key += '\n';
        key += text;
        g_free(text);
    }
    return key;
}

// Whether the operation asks no more: a program did not answer it, or its
// time is up (what it has read is incomplete all the same). What it has
// read is still there to use.
bool givenUp()
{
    if (Clock::now() >= g_deadline)
        g_unanswered = true;
    return g_unanswered;
}

// Sends the call; its answer comes into the running operation's reading.
void send(const Request& request, const std::string& key, Clock::time_point asked)
{
    Answer& answer = g_reading->answers[key];
    answer = Answer{};
    answer.asked = asked;
    if (!g_dbus_is_name(request.node.name.c_str()) || !g_variant_is_object_path(request.node.path.c_str())) {
        answer.state = Answer::State::Given;
        return;
    }
    GDBusMessage* message = g_dbus_message_new_method_call(request.node.name.c_str(), request.node.path.c_str(),
                                                           request.interface, request.method);
    if (request.parameters)
        g_dbus_message_set_body(message, request.parameters.get());
    auto* pending = new Pending{g_reading, key, asked, request.replyType};
    g_main_context_push_thread_default(answerContext());
    g_dbus_connection_send_message_with_reply(g_bus, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE,
                                              CAtspiAccessibility::kContinueMs, nullptr, nullptr, onAnswer, pending);
    g_main_context_pop_thread_default(answerContext());
    g_object_unref(message);
}

// Asks the calls that the operation has no answer to (nor awaits), all at
// once, and waits for the answers to all of them until the operation's
// end; one still unanswered then leaves the operation unanswered. Once
// the operation has given up it asks nothing more.
void ask(const std::vector<Request>& requests)
{
    if (!g_reading)
        return;
    const Clock::time_point now = Clock::now();
    std::vector<const Answer*> awaited;
    for (const Request& request : requests) {
        if (!request.node)
            continue;
        std::string key = keyOf(request);
        const auto found = g_reading->answers.find(key);
        const bool current = found != g_reading->answers.end() && found->second.state != Answer::State::Lost &&
                             now - found->second.asked < kAnswerLife;
        if (!current) {
            if (givenUp())
                continue;
            send(request, key, now);
        }
        awaited.push_back(&g_reading->answers.at(key));
    }
    awaitAnswers([&] {
        return std::none_of(awaited.begin(), awaited.end(),
                            [](const Answer* answer) { return answer->state == Answer::State::Awaited; });
    });
    for (const Answer* answer : awaited)
        if (answer->state != Answer::State::Given)
            g_unanswered = true;
}

// The reply the operation has to the call; none when it has none (an
// error, or no answer).
Variant answerTo(const Request& request)
{
    if (!g_reading || !request.node)
        return {};
    const auto found = g_reading->answers.find(keyOf(request));
    if (found == g_reading->answers.end() || found->second.state != Answer::State::Given)
        return {};
    return found->second.reply;
}

// One call: asked (where the operation has no answer yet) and waited for.
Variant call(const Request& request)
{
    ask({request});
    return answerTo(request);
}

// An operation of the interface, named by its kind and arguments: it goes
// on from what the same operation read when it last gave up (within
// kAnswerLife), and leaves what it read for its next try when it gives up
// itself. One that was answered leaves nothing: the next one reads anew.
class Operation {
public:
    explicit Operation(std::string key) : m_key(std::move(key))
    {
        takeAnswers();
        const Clock::time_point now = Clock::now();
        for (auto it = g_readings.begin(); it != g_readings.end();)
            it = now - it->second->lastUsed >= kAnswerLife ? g_readings.erase(it) : std::next(it);
        const auto kept = g_readings.find(m_key);
        g_reading = kept != g_readings.end() ? kept->second : std::make_shared<Reading>();
        g_deadline = now + kOperationTime;
        g_unanswered = false;
    }
    ~Operation()
    {
        if (g_unanswered) {
            g_reading->lastUsed = Clock::now();
            g_readings[m_key] = g_reading;
        } else {
            g_readings.erase(m_key);
        }
        g_reading.reset();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    std::string m_key;
};

Variant parameters(GVariant* value) { return hold(value); }

Request nameRequest(const Node& node)
{
    return {node, "org.freedesktop.DBus.Properties", "Get", parameters(g_variant_new("(ss)", kAccessible, "Name")),
            "(v)"};
}
Request roleRequest(const Node& node) { return {node, kAccessible, "GetRole", {}, "(u)"}; }
Request childrenRequest(const Node& node) { return {node, kAccessible, "GetChildren", {}, "(a(so))"}; }
Request stateRequest(const Node& node) { return {node, kAccessible, "GetState", {}, "(au)"}; }
Request processRequest(const std::string& busName)
{
    return {{"org.freedesktop.DBus", "/org/freedesktop/DBus"},
            "org.freedesktop.DBus",
            "GetConnectionUnixProcessID",
            parameters(g_variant_new("(s)", busName.c_str())),
            "(u)"};
}

std::string nameOf(const Node& node)
{
    Variant reply = call(nameRequest(node));
    if (!reply)
        return {};
    GVariant* value = nullptr;
    g_variant_get(reply.get(), "(v)", &value);
    const Variant name = hold(value);
    if (!name || !g_variant_is_of_type(name.get(), G_VARIANT_TYPE_STRING))
        return {};
    return g_variant_get_string(name.get(), nullptr);
}

AtspiRole roleOf(const Node& node)
{
    Variant reply = call(roleRequest(node));
    if (!reply)
        return ATSPI_ROLE_INVALID;
    guint32 role = 0;
    g_variant_get(reply.get(), "(u)", &role);
    return static_cast<AtspiRole>(role);
}

std::vector<Node> childrenOf(const Node& node)
{
    std::vector<Node> children;
    Variant reply = call(childrenRequest(node));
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
    Variant reply = call(processRequest(busName));
    guint32 pid = 0;
    if (reply)
        g_variant_get(reply.get(), "(u)", &pid);
    if (pid != 0)
        g_processOfName[busName] = pid;
    return pid;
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
        if (!g_dbus_connection_is_closed(g_bus) && names == g_sessionNamesTried)
            return true;
        dropConnection(g_bus);
        g_bus = nullptr;
        g_processOfName.clear();
        g_readings.clear();
    }
    if (!CAtspiAccessibility::sessionHasBus()) {
        g_connectUnanswered = false;
        return false;
    }
    if (g_failedAt && names == g_sessionNamesTried && Clock::now() - *g_failedAt < kRetryInterval)
        return false;
    g_sessionNamesTried = names;
    g_failedAt = Clock::now();
    GDBusConnection* bus = reachAccessibilityBus(g_connectUnanswered);
    if (!bus)
        return false;
    g_bus = bus;
    g_failedAt.reset();
    ++g_connectionNumber;
    return true;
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
    Variant reply = call(stateRequest(node));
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

// The frame's menu bar: breadth-first, the nearest one. Each level is
// read at once: the children of the elements it goes into, then their
// roles.
Node findMenuBar(const Node& frame)
{
    std::vector<Node> level{frame};
    int budget = kMenuBarBudget;
    for (int depth = 0; !level.empty() && depth < kMenuBarDepth; ++depth) {
        std::vector<Request> requests;
        for (const Node& node : level)
            requests.push_back(childrenRequest(node));
        ask(requests);
        std::vector<Node> children;
        bool spent = false;
        for (const Node& node : level) {
            for (Node& child : childrenOf(node)) {
                if (--budget < 0) {
                    spent = true;
                    break;
                }
                children.push_back(std::move(child));
            }
            if (spent)
                break;
        }
        requests.clear();
        for (const Node& child : children)
            requests.push_back(roleRequest(child));
        ask(requests);
        std::vector<Node> next;
        for (Node& child : children) {
            const AtspiRole role = roleOf(child);
            if (role == ATSPI_ROLE_MENU_BAR)
                return child;
            if (depth + 1 < kMenuBarDepth && mayHoldMenuBar(role))
                next.push_back(std::move(child));
        }
        if (spent)
            return {};
        level = std::move(next);
    }
    return {};
}

// The entry of a menu (or the menu bar) with that plain label. The entries
// are the menu's children (GTK), or the children of a popup menu that the
// menu's entry holds (Qt). Their names and roles are read at once.
Node findMenuEntry(const Node& menu, const std::string& label, bool inPopup = false)
{
    const std::vector<Node> children = childrenOf(menu);
    std::vector<Request> requests;
    for (const Node& child : children) {
        requests.push_back(nameRequest(child));
        requests.push_back(roleRequest(child));
    }
    ask(requests);
    for (const Node& child : children) {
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

// Reads ahead what a walk from the element reads of each element (its
// role, its name and, above the walk's depth, its children), a level at
// a time, each level's calls at once: the walk then costs a wait per
// level of the tree, not per element.
void readAhead(const Node& root)
{
    std::vector<Node> level{root};
    int budget = kWalkBudget - 1;
    for (int depth = 0; !level.empty() && !givenUp(); ++depth) {
        std::vector<Request> requests;
        for (const Node& node : level) {
            requests.push_back(roleRequest(node));
            requests.push_back(nameRequest(node));
            if (depth < kWalkDepth)
                requests.push_back(childrenRequest(node));
        }
        ask(requests);
        if (depth >= kWalkDepth)
            break;
        std::vector<Node> next;
        for (const Node& node : level) {
            for (Node& child : childrenOf(node)) {
                if (budget-- <= 0)
                    break;
                next.push_back(std::move(child));
            }
        }
        level = std::move(next);
    }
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

// Walks the frame (read ahead first) as walk() does.
bool walkFrame(const Node& frame, const std::function<bool(const Node&)>& visit)
{
    readAhead(frame);
    int budget = kWalkBudget;
    return walk(frame, 0, budget, visit);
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
    if (!connectProcess()) {
        // An operation that finds no bus was not answered when the last try
        // to reach it was not.
        g_unanswered = g_connectUnanswered;
        return false;
    }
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
    // A bus that took the try to reach it and did not answer is there,
    // and busy (lastUnanswered()); one that refused it is none.
    if (!connected())
        return g_unanswered;
    const Operation operation("available");
    // A registry that does not answer in time is busy (lastUnanswered()),
    // not gone; one that refuses, or a bus that closed, is no bus.
    return call(roleRequest(desktop())) != nullptr || g_unanswered;
}

std::vector<AccessibleFrame> CAtspiAccessibility::frames(DWORD processId)
{
    std::vector<AccessibleFrame> found;
    if (processId == 0)
        return found;
    std::lock_guard<std::mutex> lock(g_busMutex);
    if (!connected())
        return found;
    const Operation operation("frames\n" + std::to_string(processId));
    const std::vector<Node> applications = childrenOf(desktop());
    // The bus tells the process behind a name: the program itself is asked
    // nothing (this program's own windows are never read). The names not
    // known yet are asked at once.
    std::vector<Request> requests;
    for (const Node& application : applications)
        if (g_processOfName.find(application.name) == g_processOfName.end())
            requests.push_back(processRequest(application.name));
    ask(requests);
    std::vector<Node> programs;
    for (const Node& application : applications)
        if (processOf(application.name) == processId)
            programs.push_back(application);
    requests.clear();
    for (const Node& program : programs)
        requests.push_back(childrenRequest(program));
    ask(requests);
    std::vector<Node> windows;
    for (const Node& program : programs)
        for (Node& window : childrenOf(program))
            windows.push_back(std::move(window));
    requests.clear();
    for (const Node& window : windows) {
        requests.push_back(roleRequest(window));
        requests.push_back(stateRequest(window));
        requests.push_back(nameRequest(window));
    }
    ask(requests);
    for (const Node& window : windows) {
        if (!isTopLevelRole(roleOf(window)) || isDefunct(window))
            continue;
        const std::string title = nameOf(window);
        if (!title.empty())
            found.push_back({idOf(window.name, window.path), CString(title)});
    }
    return found;
}

template <class Result, class Body>
Result CAtspiAccessibility::onElement(AccessibleElement element, const std::string& operation, Result none, Body body)
{
    std::lock_guard<std::mutex> lock(g_busMutex);
    if (!connected())
        return none;
    const auto found = m_objects.find(element);
    if (found == m_objects.end())
        return none;
    const Node node{found->second.first, found->second.second};
    const Operation running(operation + '\n' + node.name + '\n' + node.path);
    return body(node);
}

AccessibleElement CAtspiAccessibility::findMenuItem(AccessibleElement frame, const std::vector<CString>& path)
{
    if (path.empty())
        return 0;
    std::string operation = "menu item";
    for (const CString& step : path)
        operation += '\n' + plainLabel(step.str());
    return onElement(frame, operation, AccessibleElement(0), [&](const Node& object) -> AccessibleElement {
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
    return onElement(frame, "labels", std::vector<CString>(), [](const Node& object) {
        std::vector<CString> texts;
        walkFrame(object, [&texts](const Node& node) {
            const AtspiRole role = roleOf(node);
            if (role != ATSPI_ROLE_LABEL && role != ATSPI_ROLE_STATIC && role != ATSPI_ROLE_TEXT)
                return false;
            std::string text = nameOf(node);
            // A label that names nothing may still show a text.
            if (text.empty() && role != ATSPI_ROLE_TEXT && !givenUp()) {
                if (Variant reply = call({node, "org.a11y.atspi.Text", "GetText",
                                          parameters(g_variant_new("(ii)", 0, -1)), "(s)"})) {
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
    return onElement(frame, "button\n" + wanted, AccessibleElement(0), [&](const Node& object) -> AccessibleElement {
        Node button;
        walkFrame(object, [&](const Node& node) {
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
    return onElement(element, "action\n" + wanted, false, [&](const Node& object) {
        std::vector<std::string> names;
        {
            Variant reply = call({object, "org.a11y.atspi.Action", "GetActions", {}, "(a(sss))"});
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
        // A program that did not answer, or an operation whose time is up,
        // asks nothing (the program could do it when it wakes, long after).
        if (givenUp())
            return false;
        auto index = std::find(names.begin(), names.end(), wanted);
        if (index == names.end() && (wanted == "click" || wanted == "press"))
            index = std::find(names.begin(), names.end(), wanted == "click" ? "press" : "click");
        if (index == names.end())
            return false;
        // The action is asked once: its answer is read apart from what the
        // operation keeps for a later try, which never takes it as its own.
        const Request doing{object, "org.a11y.atspi.Action", "DoAction",
                            parameters(g_variant_new("(i)", static_cast<gint32>(index - names.begin()))), "(b)"};
        const std::shared_ptr<Reading> kept = std::exchange(g_reading, std::make_shared<Reading>());
        ask({doing});
        const auto answer = g_reading->answers.find(keyOf(doing));
        const bool asked = answer != g_reading->answers.end();
        const bool answered = asked && answer->second.state == Answer::State::Given;
        const Variant done = answerTo(doing);
        g_reading = kept;
        if (!asked)
            return false;
        // Asked, and not answered in time: the program does it as it wakes
        // (asked again, it would do it twice).
        if (!answered)
            return true;
        if (!done)
            return false;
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
    return onElement(element, "exists", false, [](const Node& object) {
        ask({roleRequest(object), stateRequest(object)});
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
