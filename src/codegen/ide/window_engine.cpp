#include "codegen/ide/window_engine.h"

#include "platform/sync_clock.h"

CCriticalSection g_windowSearchLock;
CWindowEngine* g_pActiveWindowEngine = nullptr;

namespace {

constexpr DWORD kWaitPollMs = 750;

// At most nMax bytes, never cutting a character in two.
CString limited(const CString& text, int nMax)
{
    if (text.GetLength() <= nMax)
        return text;
    int n = nMax;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.Left(n);
}

CString lowered(CString text)
{
    text.MakeLower();
    return text;
}

}  // namespace

CWindowEngine::CWindowEngine(const char* title, const char* className, const char* childText, bool exactTitle,
                             bool findAll, bool caseSensitive)
    : m_sTitle(title), m_sClassName(className), m_sChildText(childText), m_bExactTitle(exactTitle),
      m_bFindAll(findAll), m_bCaseSensitive(caseSensitive)
{
    if (!m_bCaseSensitive) {
        m_sTitleLower = lowered(m_sTitle);
        m_sChildTextLower = lowered(m_sChildText);
    }
    findWindows();
}

CWindowEngine::~CWindowEngine() { m_foundWindows.clear(); }

void CWindowEngine::findWindows()
{
    m_foundWindows.clear();
    UINT flags = 0;
    if (m_bExactTitle)
        flags |= SEARCH_EXACT_TITLE;
    if (!m_sTitle.IsEmpty())
        flags |= SEARCH_BY_TITLE;
    if (!m_sClassName.IsEmpty())
        flags |= SEARCH_BY_CLASS;
    if (!m_sChildText.IsEmpty())
        flags |= SEARCH_BY_CHILD_TEXT;
    if (m_bFindAll)
        flags |= SEARCH_FIND_ALL;
    if (m_bCaseSensitive)
        flags |= SEARCH_CASE_SENSITIVE;

    CSingleLock lock(&g_windowSearchLock, TRUE);
    g_pActiveWindowEngine = this;
    for (DesktopWindow window : GetDesktop().topLevelWindows())
        if (!onTopLevelWindow(window, flags))
            break;
    if (m_dwProcessId != 0)
        std::erase_if(m_foundWindows,
                      [this](DesktopWindow w) { return GetDesktop().windowProcessId(w) != m_dwProcessId; });
}

void CWindowEngine::keepOnlyProcess(DWORD processId)
{
    m_dwProcessId = processId;
    if (processId != 0)
        findWindows();
}

bool CWindowEngine::titleMatches(DesktopWindow window, UINT flags) const
{
    const CString title = limited(GetDesktop().windowText(window), kMaxTitle);
    if (title.IsEmpty())
        return false;
    if (flags & SEARCH_EXACT_TITLE)
        return (flags & SEARCH_CASE_SENSITIVE) ? title.Compare(m_sTitle) == 0 : title.CompareNoCase(m_sTitle) == 0;
    if (flags & SEARCH_CASE_SENSITIVE)
        return title.Find(m_sTitle) >= 0;
    return lowered(title).Find(m_sTitleLower) >= 0;
}

bool CWindowEngine::classMatches(DesktopWindow window, UINT flags) const
{
    const CString className = limited(GetDesktop().windowClass(window), kMaxTitle);
    if (className.IsEmpty())
        return false;
    return (flags & SEARCH_CASE_SENSITIVE) ? className.Compare(m_sClassName) == 0
                                           : className.CompareNoCase(m_sClassName) == 0;
}

bool CWindowEngine::onTopLevelWindow(DesktopWindow window, UINT flags)
{
    CWindowEngine* engine = g_pActiveWindowEngine;
    if (!engine || !window)
        return false;
    bool match = true;
    if (flags & SEARCH_BY_TITLE)
        match = engine->titleMatches(window, flags);
    if (match && (flags & SEARCH_BY_CLASS))
        match = engine->classMatches(window, flags);
    if (match && (flags & SEARCH_BY_CHILD_TEXT))
        match = hasChildWithText(window);
    if (!match)
        return true;
    engine->m_foundWindows.push_back(window);
    return (flags & SEARCH_FIND_ALL) != 0;
}

bool CWindowEngine::hasChildWithText(DesktopWindow window)
{
    for (DesktopWindow child : GetDesktop().childWindows(window)) {
        CWindowEngine* engine = g_pActiveWindowEngine;
        if (!engine || !child)
            return false;
        const CString text = limited(GetDesktop().windowText(child), kMaxChildText);
        if (text.IsEmpty())
            continue;
        const bool contains = engine->m_bCaseSensitive ? text.Find(engine->m_sChildText) >= 0
                                                       : lowered(text).Find(engine->m_sChildTextLower) >= 0;
        if (contains)
            return true;
    }
    return false;
}

bool CWindowEngine::applyToFound(const std::function<void(IDesktop&, DesktopWindow)>& action)
{
    if (m_foundWindows.empty())
        return false;
    IDesktop& desktop = GetDesktop();
    for (DesktopWindow window : m_foundWindows)
        action(desktop, window);
    return true;
}

bool CWindowEngine::activate()
{
    return applyToFound([](IDesktop& d, DesktopWindow w) { d.setForegroundWindow(w); });
}

bool CWindowEngine::close()
{
    return applyToFound([](IDesktop& d, DesktopWindow w) { d.postCloseRequest(w); });
}

bool CWindowEngine::minimize()
{
    return applyToFound([](IDesktop& d, DesktopWindow w) {
        d.showWindow(w, DesktopShow::Minimize);
        d.setForegroundWindow(w);
    });
}

bool CWindowEngine::maximize()
{
    return applyToFound([](IDesktop& d, DesktopWindow w) { d.showWindow(w, DesktopShow::Maximize); });
}

bool CWindowEngine::restore()
{
    return applyToFound([](IDesktop& d, DesktopWindow w) { d.showWindow(w, DesktopShow::Restore); });
}

bool CWindowEngine::hide()
{
    return applyToFound([](IDesktop& d, DesktopWindow w) { d.showWindow(w, DesktopShow::Hide); });
}

bool CWindowEngine::move(int x, int y)
{
    return applyToFound([x, y](IDesktop& d, DesktopWindow w) {
        RECT rect{};
        if (d.getWindowRect(w, rect))
            d.moveWindow(w, x, y, rect.right - rect.left, rect.bottom - rect.top);
    });
}

bool CWindowEngine::resize(int width, int height)
{
    return applyToFound([width, height](IDesktop& d, DesktopWindow w) {
        RECT rect{};
        if (d.getWindowRect(w, rect))
            d.moveWindow(w, rect.left, rect.top, width, height);
    });
}

bool CWindowEngine::waitUntilFound(bool wantFound, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        findWindows();
        if (m_foundWindows.empty() != wantFound)
            return true;
        if (timeoutMs != 0 && GetTickCount() - start > timeoutMs)
            return false;
        Sleep(kWaitPollMs);
    }
}

bool CWindowEngine::waitForWindow(DWORD timeoutMs) { return waitUntilFound(true, timeoutMs); }

bool CWindowEngine::waitForWindowGone(DWORD timeoutMs) { return waitUntilFound(false, timeoutMs); }
