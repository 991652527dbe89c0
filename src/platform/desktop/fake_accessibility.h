// An accessibility bus held in memory, for tests: programs (by process id)
// publish frames named by their titles, menu bars with menus and items,
// labels and push buttons; every element's action runs a function of the
// test's (the program's response), and every action done is logged.
#pragma once

#include "accessibility.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CFakeAccessibility : public IAccessibility {
public:
    enum class Role { Frame, MenuBar, Menu, MenuItem, Label, PushButton };

    // Whether a bus is there (without one nothing is published).
    bool busAvailable = true;

    // A frame of the process, newest last.
    AccessibleElement addFrame(DWORD processId, const CString& title);
    // The menu item at the path under the frame's menu bar, made with the
    // menus on its way as needed; its "click" runs onClick.
    AccessibleElement addMenuItem(AccessibleElement frame, const std::vector<CString>& path,
                                  std::function<void()> onClick);
    AccessibleElement addLabel(AccessibleElement frame, const CString& text);
    AccessibleElement addButton(AccessibleElement frame, const CString& name, std::function<void()> onClick);
    // Removes the element with everything under it.
    void remove(AccessibleElement element);
    void setTitle(AccessibleElement frame, const CString& title);

    // Every action done, e.g. "click File/Save everything", "click Reload file?/Yes".
    std::vector<std::string> log;
    // How many times a menu item or a button was searched for (the tree
    // walked), and a program's frames were read.
    int searches = 0;
    int frameReads = 0;
    // How long each read of a program's frames takes (a program that does
    // not answer makes the caller wait for the call's bound).
    DWORD frameReadMs = 0;
    // Runs before every action is done (a test plays the program's or the
    // user's work there).
    std::function<void(AccessibleElement)> beforeAction;
    // A busy program: how many more operations on it (a read of its frames,
    // a look or an action on its elements) it leaves unanswered; then it
    // answers again. A negative count: it answers nothing any more.
    std::map<DWORD, int> busyFor;
    // How many more actions on its elements the process leaves unanswered
    // before it is asked them (they are not done), while it answers looks.
    std::map<DWORD, int> busyActionsFor;

    bool available() override { return busAvailable; }
    std::vector<AccessibleFrame> frames(DWORD processId) override;
    AccessibleElement findMenuItem(AccessibleElement frame, const std::vector<CString>& path) override;
    std::vector<CString> labels(AccessibleElement frame) override;
    AccessibleElement findButton(AccessibleElement frame, const CString& name) override;
    bool doAction(AccessibleElement element, const CString& action) override;
    bool exists(AccessibleElement element) override;
    bool lastUnanswered() override { return m_unanswered; }

private:
    // Begins an operation on the process: false (the operation unanswered)
    // while the program is busy.
    bool answers(DWORD processId);
    // The same for the process that published the element.
    bool answersFor(AccessibleElement element);
    struct Element {
        Role role = Role::Frame;
        CString name;
        DWORD processId = 0;
        AccessibleElement parent = 0;
        std::vector<AccessibleElement> children;
        std::function<void()> onClick;
    };
    AccessibleElement add(AccessibleElement parent, Role role, const CString& name, DWORD processId);
    AccessibleElement child(AccessibleElement parent, Role role, const CString& name) const;
    // The frame's title and the names on the way to the element, "/"-joined.
    std::string pathOf(AccessibleElement element) const;
    std::map<AccessibleElement, Element> m_elements;
    std::vector<AccessibleElement> m_frames;
    AccessibleElement m_next = 0x1000;
    bool m_unanswered = false;
};
