#include "desktop_focus_log.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Ticks wrap after 49.7 days.
bool atOrAfter(DWORD time, DWORD tick) { return static_cast<std::int32_t>(time - tick) >= 0; }

bool olderThanKept(DWORD time, DWORD now) { return !atOrAfter(time, now - CDesktopFocusLog::kKeepMs); }

}  // namespace

bool CDesktopFocusLog::activate(DesktopWindow window, DWORD processId, DesktopActivation cause, DWORD at, bool anew)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!anew && !m_spans.empty() && m_spans.back().window == window)
        return false;
    // 0 stands for a span that has not ended.
    if (!m_spans.empty())
        m_spans.back().to = at ? at : 1;
    m_spans.push_back({window, processId, at, 0, cause});
    forgetOld(at);
    return true;
}

DesktopFocusSpan CDesktopFocusLog::current() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_spans.empty() ? DesktopFocusSpan{} : m_spans.back();
}

void CDesktopFocusLog::userKey(DWORD at, bool modifierOnly, const CString& focusTitle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    DesktopUserKey key;
    key.at = at;
    key.modifierOnly = modifierOnly;
    if (!m_spans.empty()) {
        key.focus = m_spans.back().window;
        key.processId = m_spans.back().processId;
        key.focusCause = m_spans.back().cause;
    }
    key.focusTitle = focusTitle;
    m_keys.push_back(key);
    forgetOld(at);
}

void CDesktopFocusLog::watchTitle(DesktopWindow window, DWORD at, const CString& title)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& titles = m_titles[window];
    if (titles.empty())
        titles.emplace_back(at, title);
}

bool CDesktopFocusLog::watchesTitle(DesktopWindow window) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_titles.count(window) != 0;
}

void CDesktopFocusLog::titleChanged(DesktopWindow window, DWORD at, const CString& title)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_titles.find(window);
    if (it == m_titles.end() || (!it->second.empty() && it->second.back().second == title))
        return;
    it->second.emplace_back(at, title);
    forgetOld(at);
}

void CDesktopFocusLog::forgetOld(DWORD now)
{
    while (!m_spans.empty() && (m_spans.size() > kKeepEntries ||
                                (m_spans.front().to != 0 && olderThanKept(m_spans.front().to, now))))
        m_spans.pop_front();
    while (!m_keys.empty() && (m_keys.size() > kKeepEntries || olderThanKept(m_keys.front().at, now)))
        m_keys.pop_front();
    // A title is dropped once the next one is beyond the reach too: the
    // title a window had at the earliest moment kept stays known.
    for (auto& [window, titles] : m_titles)
        while (titles.size() > 1 && (titles.size() > kKeepEntries || olderThanKept(titles[1].first, now)))
            titles.pop_front();
}

std::vector<DesktopFocusSpan> CDesktopFocusLog::spansSince(DWORD tick) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DesktopFocusSpan> spans;
    for (const DesktopFocusSpan& span : m_spans)
        if (span.to == 0 || atOrAfter(span.to, tick))
            spans.push_back(span);
    return spans;
}

std::vector<DesktopUserKey> CDesktopFocusLog::keysSince(DWORD tick) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DesktopUserKey> keys;
    for (const DesktopUserKey& key : m_keys)
        if (atOrAfter(key.at, tick))
            keys.push_back(key);
    return keys;
}

std::vector<DesktopTitleChange> CDesktopFocusLog::titlesSince(DesktopWindow window, DWORD tick) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<DesktopTitleChange> result;
    const auto it = m_titles.find(window);
    if (it == m_titles.end())
        return result;
    const auto& titles = it->second;
    const auto first = std::find_if(titles.begin(), titles.end(),
                                    [&](const DesktopTitleChange& change) { return atOrAfter(change.first, tick); });
    // The title it had at the tick: the last one set before, unless one
    // was set at the tick itself.
    if (first != titles.begin() && (first == titles.end() || first->first != tick))
        result.push_back(*std::prev(first));
    result.insert(result.end(), first, titles.end());
    return result;
}
