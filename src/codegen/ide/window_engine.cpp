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

bool CWindowEngine::activate()
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows)
        GetDesktop().setForegroundWindow(window);
    return true;
}

bool CWindowEngine::close()
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows)
        GetDesktop().postCloseRequest(window);
    return true;
}

bool CWindowEngine::minimize()
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows) {
        GetDesktop().showWindow(window, DesktopShow::Minimize);
        GetDesktop().setForegroundWindow(window);
    }
    return true;
}

bool CWindowEngine::maximize()
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows)
        GetDesktop().showWindow(window, DesktopShow::Maximize);
    return true;
}

bool CWindowEngine::restore()
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows)
        GetDesktop().showWindow(window, DesktopShow::Restore);
    return true;
}

bool CWindowEngine::hide()
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows)
        GetDesktop().showWindow(window, DesktopShow::Hide);
    return true;
}

bool CWindowEngine::move(int x, int y)
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows) {
        RECT rect{};
        if (GetDesktop().getWindowRect(window, rect))
            GetDesktop().moveWindow(window, x, y, rect.right - rect.left, rect.bottom - rect.top);
    }
    return true;
}

bool CWindowEngine::resize(int width, int height)
{
    if (m_foundWindows.empty())
        return false;
    for (DesktopWindow window : m_foundWindows) {
        RECT rect{};
        if (GetDesktop().getWindowRect(window, rect))
            GetDesktop().moveWindow(window, rect.left, rect.top, width, height);
    }
    return true;
}

bool CWindowEngine::waitForWindow(DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        findWindows();
        if (!m_foundWindows.empty())
            return true;
        if (timeoutMs != 0 && GetTickCount() - start > timeoutMs)
            return false;
        Sleep(kWaitPollMs);
    }
}

bool CWindowEngine::waitForWindowGone(DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        findWindows();
        if (m_foundWindows.empty())
            return true;
        if (timeoutMs != 0 && GetTickCount() - start > timeoutMs)
            return false;
        Sleep(kWaitPollMs);
    }
}
