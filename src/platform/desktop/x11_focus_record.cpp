#include "x11_focus_record.h"

#include "activation_evidence.h"
#include "desktop_focus_log.h"
#include "platform/sync_clock.h"
#include "x11_errors.h"
#include "x11_window_properties.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace {

constexpr long kSourcePager = 2;  // a request on behalf of the user
// A request of this program's that has not come back in this long (the
// server never delivered it) is forgotten.
constexpr DWORD kProgramRequestMemoryMs = 5000;

// Whether a later change of one of the window's properties (either atom)
// waits in the queue already: the value read now is that later one's.
bool laterChangeQueued(Display* display, Window window, Atom atom, Atom otherAtom)
{
    struct Probe {
        Window window;
        Atom atom;
        Atom otherAtom;
        bool found;
    } probe{window, atom, otherAtom, false};
    // Looks at every queued event and takes none.
    const auto look = [](Display*, XEvent* event, XPointer argument) -> Bool {
        auto* p = reinterpret_cast<Probe*>(argument);
        if (event->type == PropertyNotify && event->xproperty.window == p->window &&
            (event->xproperty.atom == p->atom || event->xproperty.atom == p->otherAtom))
            p->found = true;
        return False;
    };
    XEvent unused;
    XCheckIfEvent(display, &unused, look, reinterpret_cast<XPointer>(&probe));
    return probe.found;
}

}  // namespace

struct CX11FocusRecord::Impl {
    explicit Impl(CX11UserInput& userInput) : input(userInput) {}

    CX11UserInput& input;
    bool recording = false;
    CDesktopFocusLog log;

    // The requests of this program's own, not yet seen.
    struct ProgramRequest {
        Window window = 0;
        unsigned long time = 0;
        DWORD markedAt = 0;
    };
    std::mutex requestsMutex;
    std::deque<ProgramRequest> programRequests;

    // The reader's side, under the connection.
    Window root = 0;
    Atom activeAtom = 0;
    Atom netWmName = 0;
    CActivationEvidence evidence;
    bool activeKnown = false;
    Window active = 0;
    // The root's child of the last window that was active (none is none).
    Window lastRootChild = 0;
    // Whether the active window went (unmapped or destroyed) since it
    // became active: the root naming it again is a new activation.
    bool activeGone = false;
    CString activeTitle;

    void start(Display* display)
    {
        root = DefaultRootWindow(display);
        activeAtom = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        netWmName = XInternAtom(display, "_NET_WM_NAME", False);
        XSelectInput(display, root, PropertyChangeMask | SubstructureNotifyMask);
        readActive(display, GetTickCount());
    }

    // Takes the active window the root names now.
    void readActive(Display* display, DWORD now)
    {
        const auto named = x11Property<Window>(display, root, activeAtom, XA_WINDOW);
        Window window = named.empty() ? 0 : named[0];
        if (activeKnown && window == active && !activeGone)
            return;
        const Window rootChild = window ? x11RootChildOf(display, window) : 0;
        // A window that has gone, whose name the root still holds, is none
        // (its id may come back with a new window).
        if (!rootChild)
            window = 0;
        if (activeKnown && window == active && !activeGone)
            return;
        const DesktopActivation cause = evidence.causeOf(window, rootChild, lastRootChild, now);
        // Its title is followed while it is active; another's no longer.
        follow(display, active, false);
        follow(display, window, true);
        activeTitle = x11WindowTitle(display, window);
        const DWORD processId = x11WindowProcessId(display, window);
        const bool anew = activeGone;
        activeKnown = true;
        activeGone = false;
        active = window;
        if (window) {
            lastRootChild = rootChild;
            // The events that led here are spent. A manager that passes
            // through none on its way to a window keeps them for it.
            evidence.clear();
        }
        log.activate(window, processId, cause, now, anew);
    }

    void rootChildGone(Window rootChild)
    {
        evidence.gone(rootChild);
        if (active && rootChild == lastRootChild)
            activeGone = true;
    }

    // Selects the window's property changes (or lets them go, unless its
    // title is watched).
    void follow(Display* display, Window window, bool on)
    {
        if (!window || (!on && log.watchesTitle(window)))
            return;
        CX11ErrorTrap trap(display);
        XSelectInput(display, window, on ? PropertyChangeMask : NoEventMask);
        trap.failed();
    }

    void titleChanged(Display* display, Window window, DWORD now)
    {
        const CString title = x11WindowTitle(display, window);
        if (window == active)
            activeTitle = title;
        log.titleChanged(window, now, title);
    }

    // Whether the request for the window (a pager's, of the time given)
    // is one that this program marked.
    bool isProgramRequest(Window window, unsigned long time)
    {
        std::lock_guard<std::mutex> lock(requestsMutex);
        const DWORD now = GetTickCount();
        while (!programRequests.empty() && now - programRequests.front().markedAt > kProgramRequestMemoryMs)
            programRequests.pop_front();
        const auto it = std::find_if(programRequests.begin(), programRequests.end(), [&](const ProgramRequest& r) {
            return r.window == window && (r.time == 0 || r.time == time);
        });
        if (it == programRequests.end())
            return false;
        programRequests.erase(it);
        return true;
    }
};

CX11FocusRecord::CX11FocusRecord(CX11UserInput& input) : m(std::make_unique<Impl>(input))
{
    m->recording = input.setListener(this, [this](Display* display) { m->start(display); });
}

CX11FocusRecord::~CX11FocusRecord()
{
    if (m->recording)
        m->input.setListener(nullptr);
}

bool CX11FocusRecord::isRecording() const { return m->recording; }

std::vector<DesktopFocusSpan> CX11FocusRecord::spansSince(DWORD tick) const { return m->log.spansSince(tick); }

std::vector<DesktopUserKey> CX11FocusRecord::keysSince(DWORD tick) const { return m->log.keysSince(tick); }

void CX11FocusRecord::watchTitle(DesktopWindow window)
{
    if (!window || m->log.watchesTitle(window))
        return;
    m->input.withConnection([&](Display* display) {
        const DWORD now = GetTickCount();
        const auto w = static_cast<Window>(window);
        // Selected before the title is read: no change falls in between.
        CX11ErrorTrap trap(display);
        XSelectInput(display, w, PropertyChangeMask);
        if (trap.failed())
            return;
        const CString title = x11WindowTitle(display, w);
        if (w == m->active)
            m->activeTitle = title;
        m->log.watchTitle(window, now, title);
    });
}

std::vector<DesktopTitleChange> CX11FocusRecord::titlesSince(DesktopWindow window, DWORD tick) const
{
    return m->log.titlesSince(window, tick);
}

void CX11FocusRecord::markProgramRequest(DesktopWindow window, unsigned long serverTime)
{
    std::lock_guard<std::mutex> lock(m->requestsMutex);
    m->programRequests.push_back({static_cast<Window>(window), serverTime & 0xFFFFFFFFul, GetTickCount()});
}

void CX11FocusRecord::onCoreEvent(Display* display, const XEvent& event)
{
    const DWORD now = GetTickCount();
    switch (event.type) {
    case PropertyNotify: {
        const XPropertyEvent& change = event.xproperty;
        if (change.window == m->root) {
            // A change that a later one follows at once is read there.
            if (change.atom == m->activeAtom && !laterChangeQueued(display, m->root, m->activeAtom, m->activeAtom))
                m->readActive(display, now);
        } else if ((change.atom == m->netWmName || change.atom == XA_WM_NAME) &&
                   !laterChangeQueued(display, change.window, m->netWmName, XA_WM_NAME)) {
            m->titleChanged(display, change.window, now);
        }
        break;
    }
    case ClientMessage:
        if (event.xclient.message_type == m->activeAtom && event.xclient.format == 32) {
            const auto window = event.xclient.window;
            const auto time = static_cast<unsigned long>(event.xclient.data.l[1]) & 0xFFFFFFFFul;
            DesktopActivation source = DesktopActivation::OwnRequest;
            if (event.xclient.data.l[0] == kSourcePager)
                source = m->isProgramRequest(window, time) ? DesktopActivation::Program : DesktopActivation::UserPager;
            m->evidence.requested(window, source);
        }
        break;
    case MapNotify:
        // Menus and tooltips place themselves and take no focus.
        if (event.xmap.event == m->root && !event.xmap.override_redirect)
            m->evidence.mapped(event.xmap.window);
        break;
    case UnmapNotify:
        if (event.xunmap.event == m->root)
            m->rootChildGone(event.xunmap.window);
        break;
    case DestroyNotify:
        if (event.xdestroywindow.event == m->root)
            m->rootChildGone(event.xdestroywindow.window);
        break;
    default:
        break;
    }
}

void CX11FocusRecord::onUserKey(Display* display, unsigned keycode, bool press)
{
    const DWORD now = GetTickCount();
    m->evidence.userKey(now);
    if (!press)
        return;
    const KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
    m->log.userKey(now, IsModifierKey(keysym), m->activeTitle);
}

void CX11FocusRecord::onUserButton(Display*, unsigned long rootChild)
{
    m->evidence.userClicked(rootChild);
}
