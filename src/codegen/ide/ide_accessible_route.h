// CIDEAccessibleRoute: the IDE reached through the desktop's accessibility
// interface instead of its keyboard. A command is the IDE's menu item, done
// through its action; a question the IDE asks (a window of its own beside
// its main window) is read there (its title and labels: a "Reload file?"
// names the file's full path) and answered through its button. None of the
// IDE's windows is made active for it, so nothing the user types at the
// program can land in the IDE.
//
// The menu items are looked for once per IDE process and kept: a command
// walks no tree while its item is still published.
#pragma once

#include "platform/cstring.h"
#include "platform/desktop/accessibility.h"
#include "platform/types.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CIDEAccessibleRoute {
public:
    // Tells the IDE's main window by its title.
    using MainTitleTest = std::function<bool(const CString&)>;
    explicit CIDEAccessibleRoute(MainTitleTest isMainTitle) : m_isMainTitle(std::move(isMainTitle)) {}

    // Whether the desktop has an accessibility bus at all.
    static bool busAvailable();
    // How the IDE process stands on the bus: it publishes its main window
    // there, or it did not answer the look (busy or stopped for a moment:
    // it is looked at again, not driven another way), or it publishes no
    // main window there. A look that went unanswered stands for the
    // following ones for a second: a busy IDE costs the window's thread
    // one call's bound at most each second.
    enum class Reach { None, Answers, Busy };
    Reach reach(DWORD processId);
    // Whether the IDE is on the bus (it answers, or is busy for a moment).
    bool reaches(DWORD processId) { return reach(processId) != Reach::None; }
    // The title of the IDE's main window as the bus has it; empty when none.
    CString mainTitle(DWORD processId);
    // Does the menu item at the path (its labels, "Build" > "Build") of the
    // IDE's main window; false when the IDE publishes no such item or
    // refused the action. A kept item that has gone is looked for again.
    bool doMenuItem(DWORD processId, const std::vector<CString>& path);

    // A window of the IDE's that is not its main window: a question.
    struct Question {
        AccessibleElement frame = 0;
        CString title;
        std::vector<CString> texts;  // its labels
    };
    std::vector<Question> questions(DWORD processId);
    // Clicks the question's button of that name; false when it has no such
    // button or the IDE refused.
    bool answer(const Question& question, const CString& button);
    // Whether the question (its frame) is still among the IDE's windows: a
    // dialog that has gone may still answer on the bus for a while.
    bool isShown(DWORD processId, AccessibleElement frame);

    // The menu items kept for every process, and the looks that went
    // unanswered, are forgotten.
    void forget()
    {
        m_items.clear();
        m_busySeenAt.clear();
    }
    static constexpr DWORD kBusyLookMs = 1000;
    // How many times a menu item was looked for in the IDE's tree (tests).
    int searches() const { return m_nSearches; }

private:
    AccessibleElement mainFrame(DWORD processId, CString* title = nullptr);
    MainTitleTest m_isMainTitle;
    std::map<std::string, AccessibleElement> m_items;  // "<process>:<path>"
    std::map<DWORD, DWORD> m_busySeenAt;                // process: when its look went unanswered
    int m_nSearches = 0;
};
