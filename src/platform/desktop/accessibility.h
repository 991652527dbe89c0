// The desktop's accessibility interface: what other programs publish of
// their windows for screen readers and test tools (on Linux the AT-SPI 2
// bus). A program is reached there without its keyboard: its menu items
// are done through their actions, its dialogs are read (their labels) and
// answered through their buttons, and none of its windows is made active
// for it.
//
// One seam, like the desktop's: the program works on the session's bus
// (libatspi) where there is one; without one the accessibility interface
// is unavailable and holds no application. Tests install a fake one, or a
// real one on a bus of their own.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <cstdint>
#include <vector>

// An element of the accessibility tree; 0 is none. An element stays known
// (its id the same) as long as the program that published it keeps it.
using AccessibleElement = std::uint64_t;

// A top-level window (a frame or dialog) that a program publishes.
struct AccessibleFrame {
    AccessibleElement element = 0;
    CString title;
};

class IAccessibility {
public:
    virtual ~IAccessibility() = default;

    // Whether the desktop has an accessibility bus to reach programs on.
    virtual bool available() = 0;
    // The top-level windows that the process publishes, the newest last;
    // empty when it publishes none (it is not on the bus).
    virtual std::vector<AccessibleFrame> frames(DWORD processId) = 0;
    // The menu item at a path of labels in the frame's menu bar ("Build",
    // "Rebuild"; a label's mnemonic marks and accelerator are no part of
    // it); 0 when the frame has no such item.
    virtual AccessibleElement findMenuItem(AccessibleElement frame, const std::vector<CString>& path) = 0;
    // The texts of the frame's labels (a question's message), in the
    // frame's order.
    virtual std::vector<CString> labels(AccessibleElement frame) = 0;
    // The frame's push button of that name ("Yes"); 0 when none.
    virtual AccessibleElement findButton(AccessibleElement frame, const CString& name) = 0;
    // Does the element's action of that name ("click"); false when the
    // element has gone, has no such action or the program refused it, or
    // when the program did not answer before it was asked (lastUnanswered()
    // then; it may be tried again). Asked and not answered in time, it
    // counts as done: the program does it when it wakes.
    virtual bool doAction(AccessibleElement element, const CString& action) = 0;
    // Whether the element is still published (its program has not
    // destroyed it).
    virtual bool exists(AccessibleElement element) = 0;
    // Whether the last operation went unanswered: a program (or the bus)
    // did not answer one of its calls within the call's bound, being busy
    // or stopped. What that operation read is incomplete (a program found
    // publishing nothing may still be there), and an action it was to do
    // may not have been asked.
    virtual bool lastUnanswered() = 0;
};

// The accessibility interface in use: the installed one, else the default
// (the session's AT-SPI bus, reached at the first call and again when it
// could not be or has gone; unavailable without one).
IAccessibility& GetAccessibility();
// Installs one (not owned) and returns the one installed before; NULL goes
// back to the default.
IAccessibility* SetAccessibility(IAccessibility* pAccessibility);

// Installs an accessibility interface for as long as the object lives.
class CScopedAccessibility {
public:
    explicit CScopedAccessibility(IAccessibility& accessibility) : m_pPrevious(SetAccessibility(&accessibility)) {}
    ~CScopedAccessibility() { SetAccessibility(m_pPrevious); }
    CScopedAccessibility(const CScopedAccessibility&) = delete;
    CScopedAccessibility& operator=(const CScopedAccessibility&) = delete;

private:
    IAccessibility* m_pPrevious;
};
