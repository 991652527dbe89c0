// The accessibility interface on the session's AT-SPI 2 bus, reached with
// the protocol's plain method calls (GDBus, and at-spi2-core's names of
// roles and states) on a connection of the process's own that listens for
// no event: no program's event can come into the middle of a call.
//
// The process holds one connection, shared by every instance, to the
// accessibility bus the session's org.a11y.Bus names (or
// AT_SPI_BUS_ADDRESS). It is made at the first use; a bus that could not
// be reached is tried again at a later use (2 s on at the soonest), and a
// connection whose bus has gone is replaced, the elements read through it
// then gone. Without a named bus (neither DBUS_SESSION_BUS_ADDRESS nor
// AT_SPI_BUS_ADDRESS) it never tries: the instance is unavailable at once.
//
// A program that does not answer (frozen, or busy in a long task) costs an
// operation about one call's timeout (1.5 s), then the operation gives up
// (lastUnanswered() true): nothing is found, and its elements still exist
// (exists() true: the program has not said they went). An action is asked
// only of a program that answered the look at the element's actions: one
// it was asked and did not answer in time counts as done (doAction() true),
// as the program does it when it wakes; one it was never asked says false.
// So an action that says false may be tried again without being done twice.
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
    // Runs an operation on a known element (under the library's lock, with
    // the bus's news dispatched first); none when the element is unknown or
    // there is no bus.
    template <class Result, class Body>
    Result onElement(AccessibleElement element, Result none, Body body);

    // Whether the process is connected, (re)connecting it as it can; under
    // the bus lock. Forgets the elements of an earlier connection.
    bool connected();

    unsigned m_connectionNumber = 0;
    std::map<std::string, AccessibleElement> m_ids;
    std::unordered_map<AccessibleElement, std::pair<std::string, std::string>> m_objects;
    AccessibleElement m_nextId = 1;
};
