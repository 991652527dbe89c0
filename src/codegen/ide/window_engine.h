// CWindowEngine: finds top-level windows of the desktop by their title, class
// and the text of one of their child windows, keeps the windows it found and
// applies a window action to each of them. It knows no IDE: the patterns come
// from its callers. An engine lives for one operation.
#pragma once

#include "platform/cstring.h"
#include "platform/desktop/desktop.h"
#include "platform/sync_lock.h"
#include "platform/types.h"

#include <functional>
#include <vector>

class CWindowEngine {
public:
    // Flag bits of one search.
    enum : UINT {
        SEARCH_EXACT_TITLE = 0x01,
        SEARCH_BY_TITLE = 0x02,
        SEARCH_BY_CLASS = 0x04,
        SEARCH_BY_CHILD_TEXT = 0x08,
        SEARCH_FIND_ALL = 0x10,
        SEARCH_CASE_SENSITIVE = 0x20,
    };
    // The longest title and class name read, and the longest child text.
    static constexpr int kMaxTitle = 254;
    static constexpr int kMaxChildText = 1023;

    // An empty or NULL text takes no part in the search. Searches once.
    CWindowEngine(const char* title, const char* className, const char* childText, bool exactTitle, bool findAll,
                  bool caseSensitive);
    virtual ~CWindowEngine();
    CWindowEngine(const CWindowEngine&) = delete;
    CWindowEngine& operator=(const CWindowEngine&) = delete;

    // Empties the list and searches again.
    void findWindows();
    const std::vector<DesktopWindow>& foundWindows() const { return m_foundWindows; }
    // From now on only that process's windows count (0: any); searches again.
    void keepOnlyProcess(DWORD processId);

    // Each applies to every window found, in order; false (and nothing done)
    // when none was found. None searches again.
    bool activate();
    bool close();
    bool minimize();  // then to the foreground
    bool maximize();
    bool restore();
    bool hide();
    bool move(int x, int y);               // keeps the size
    bool resize(int width, int height);  // keeps the top-left corner

    // Search every 750 ms until a window is found (gone); false when the
    // time-out (milliseconds, 0: none) has run out.
    bool waitForWindow(DWORD timeoutMs);
    bool waitForWindowGone(DWORD timeoutMs);

    // The enumeration's steps, for one top-level window and for one child:
    // whether to go on.
    static bool onTopLevelWindow(DesktopWindow window, UINT flags);
    static bool hasChildWithText(DesktopWindow window);

private:
    bool applyToFound(const std::function<void(IDesktop&, DesktopWindow)>& action);
    bool waitUntilFound(bool wantFound, DWORD timeoutMs);
    bool titleMatches(DesktopWindow window, UINT flags) const;
    bool classMatches(DesktopWindow window, UINT flags) const;

    CString m_sTitle;
    CString m_sClassName;
    CString m_sChildText;
    CString m_sTitleLower;
    CString m_sChildTextLower;
    bool m_bExactTitle;
    bool m_bFindAll;
    bool m_bCaseSensitive;
    DWORD m_dwProcessId = 0;
    std::vector<DesktopWindow> m_foundWindows;
};

// Serialises every search of top-level windows in the process.
extern CCriticalSection g_windowSearchLock;
// The engine whose search runs.
extern CWindowEngine* g_pActiveWindowEngine;
