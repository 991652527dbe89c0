// The accessibility interface on the session's AT-SPI 2 bus, reached with
// the protocol's plain method calls (GDBus, and at-spi2-core's names of
// roles and states) on a connection of the process's own that listens for
// no event: no program's event can come into the middle of a call.
//
// The process holds one connection, shared by every instance, to the
// accessibility bus the session's org.a11y.Bus names (or
// AT_SPI_BUS_ADDRESS). It is made at the first use, on a thread of its own
// that the caller waits for kConnectMs at most (the session's bus, its
// org.a11y.Bus and the accessibility bus, each with its handshake: a bus
// daemon that is stopped, or a socket that never speaks, costs no more). A
// bus that could not be reached in that time, or at all, is tried again at
// a later use (kRetryMs on at the soonest; meanwhile the instance finds
// nothing, and is unavailable where the try was refused, but available
// and unanswered, a busy bus, where it went unanswered), and a connection
// whose bus has
// gone is replaced, the elements read through it then gone. Without a
// named bus (neither DBUS_SESSION_BUS_ADDRESS nor AT_SPI_BUS_ADDRESS) it
// never tries: the instance is unavailable at once.
//
// An operation asks its calls at once where it can (the elements of one
// level of a tree together) and waits for their answers kOperationMs at
// most. A program that has not answered by then (frozen, or busy in a long
// task) leaves the operation unanswered (lastUnanswered() true): what it
// found is incomplete, and the elements it had read still exist (exists()
// true: the program has not said they went). Its calls left unanswered
// are not asked again: the same operation, called again within
// kContinueMs, goes on from the answers it had and those that came
// meanwhile, so a long walk (the look for a menu item in a main window's
// tree) is done over several calls of a few hundred milliseconds each,
// never in one long one; a call still unanswered kContinueMs after it was
// asked is asked anew. Nothing a slow program does makes a later operation
// wait longer: a call is never waited for beyond the operation that waits
// for it. A registry that does not answer in time is a busy bus:
// available() says true, and lastUnanswered().
//
// An action is asked only of a program that answered the look at the
// element's actions, while the operation has time to hear its answer: one
// it was asked and did not answer in time counts as done (doAction()
// true), as the program does it when it wakes; one it was never asked says
// false. So an action that says false may be tried again without being
// done twice. An action is never taken from an earlier try: each doAction()
// that says true asked the program once.
//
// Toolkits publish differently, and both are understood: GTK (wxWidgets,
// so Code::Blocks) names its menu bar's entries as menus holding their
// items, with the action "click"; Qt names them as menu items holding a
// popup menu of the items, the accelerator after a tab in the item's name,
// with the action "Press". A question is a dialog or an alert.
#pragma once

#include "platform/desktop/accessibility.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

class CAtspiAccessibility : public IAccessibility {
public:
    // Connects when the session has a bus (the process's connection, made
    // at the first time); available() tells whether it is there.
    CAtspiAccessibility();
    ~CAtspiAccessibility() override;
    CAtspiAccessibility(const CAtspiAccessibility&) = delete;
    CAtspiAccessibility& operator=(const CAtspiAccessibility&) = delete;

    bool available() override;
    std::vector<AccessibleFrame> frames(DWORD processId) override;
    AccessibleElement findMenuItem(AccessibleElement frame, const std::vector<CString>& path) override;
    std::vector<CString> labels(AccessibleElement frame) override;
    AccessibleElement findButton(AccessibleElement frame, const CString& name) override;
    bool doAction(AccessibleElement element, const CString& action) override;
    bool exists(AccessibleElement element) override;
    bool lastUnanswered() override;

    // The bounds of the caller's waits (see above), for the callers' own
    // timing: a look at a program that does not answer costs the calling
    // thread kOperationMs; the first use, or one after the bus went,
    // kConnectMs more.
    static constexpr int kOperationMs = 300;
    static constexpr int kContinueMs = 5000;
    static constexpr int kConnectMs = 1000;
    static constexpr int kRetryMs = 2000;

    // A label as a path step compares it: without its accelerator (what
    // follows a tab), its mnemonic marks ("&" or "_" before a letter; "&&"
    // and "__" stand for the character) and the spaces around it.
    static std::string plainLabel(const std::string& label);
    // Whether the session has a bus to look for the accessibility bus on.
    static bool sessionHasBus();

private:
    // The element's id, the same for the same object (its program's bus
    // name and its path).
    AccessibleElement idOf(const std::string& busName, const std::string& path);
    // Runs an operation (named by its kind and the element) on a known
    // element, under the bus's lock; none when the element is unknown or
    // there is no bus.
    template <class Result, class Body>
    Result onElement(AccessibleElement element, const std::string& operation, Result none, Body body);

    // Whether the process is connected, (re)connecting it as it can; under
    // the bus lock. Forgets the elements of an earlier connection.
    bool connected();

    unsigned m_connectionNumber = 0;
    std::map<std::string, AccessibleElement> m_ids;
    std::unordered_map<AccessibleElement, std::pair<std::string, std::string>> m_objects;
    AccessibleElement m_nextId = 1;
};
