#include "codegen/ide/ide_accessible_route.h"

#include "platform/sync_clock.h"

#include <string>

namespace {

std::string itemKey(DWORD processId, const std::vector<CString>& path)
{
    std::string key = std::to_string(processId) + ":";
    for (const CString& step : path)
        key += step.str() + "\x1f";
    return key;
}

}  // namespace

bool CIDEAccessibleRoute::busAvailable() { return GetAccessibility().available(); }

AccessibleElement CIDEAccessibleRoute::mainFrame(DWORD processId, CString* title)
{
    if (processId == 0)
        return 0;
    for (const AccessibleFrame& frame : GetAccessibility().frames(processId)) {
        if (m_isMainTitle(frame.title)) {
            if (title)
                *title = frame.title;
            return frame.element;
        }
    }
    return 0;
}

CIDEAccessibleRoute::Reach CIDEAccessibleRoute::reach(DWORD processId)
{
    IAccessibility& bus = GetAccessibility();
    if (processId == 0 || !bus.available())
        return Reach::None;
    const auto busy = m_busySeenAt.find(processId);
    if (busy != m_busySeenAt.end()) {
        if (GetTickCount() - busy->second < kBusyLookMs)
            return Reach::Busy;
        m_busySeenAt.erase(busy);
    }
    if (mainFrame(processId) != 0)
        return Reach::Answers;
    if (!bus.lastUnanswered())
        return Reach::None;
    m_busySeenAt[processId] = GetTickCount();
    return Reach::Busy;
}

CString CIDEAccessibleRoute::mainTitle(DWORD processId)
{
    CString title;
    mainFrame(processId, &title);
    return title;
}

bool CIDEAccessibleRoute::doMenuItem(DWORD processId, const std::vector<CString>& path)
{
    IAccessibility& bus = GetAccessibility();
    if (processId == 0 || path.empty() || !bus.available())
        return false;
    const std::string key = itemKey(processId, path);
    auto kept = m_items.find(key);
    if (kept != m_items.end() && bus.doAction(kept->second, "click"))
        return true;
    // Not kept yet, or gone (the IDE rebuilt its menu): looked for anew.
    if (kept != m_items.end())
        m_items.erase(kept);
    const AccessibleElement frame = mainFrame(processId);
    if (!frame)
        return false;
    ++m_nSearches;
    const AccessibleElement item = bus.findMenuItem(frame, path);
    if (!item)
        return false;
    m_items[key] = item;
    return bus.doAction(item, "click");
}

std::vector<CIDEAccessibleRoute::Question> CIDEAccessibleRoute::questions(DWORD processId)
{
    std::vector<Question> shown;
    IAccessibility& bus = GetAccessibility();
    if (processId == 0 || !bus.available())
        return shown;
    for (const AccessibleFrame& frame : bus.frames(processId)) {
        if (frame.title.IsEmpty() || m_isMainTitle(frame.title))
            continue;
        shown.push_back({frame.element, frame.title, bus.labels(frame.element)});
    }
    return shown;
}

bool CIDEAccessibleRoute::answer(const Question& question, const CString& button)
{
    IAccessibility& bus = GetAccessibility();
    const AccessibleElement element = bus.findButton(question.frame, button);
    return element != 0 && bus.doAction(element, "click");
}

bool CIDEAccessibleRoute::isShown(DWORD processId, AccessibleElement frame)
{
    for (const AccessibleFrame& shown : GetAccessibility().frames(processId))
        if (shown.element == frame)
            return true;
    return false;
}
