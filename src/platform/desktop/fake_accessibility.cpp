#include "fake_accessibility.h"

#include "platform/sync_clock.h"

#include <algorithm>

AccessibleElement CFakeAccessibility::add(AccessibleElement parent, Role role, const CString& name, DWORD processId)
{
    const AccessibleElement id = m_next++;
    Element& e = m_elements[id];
    e.role = role;
    e.name = name;
    e.processId = processId;
    e.parent = parent;
    if (parent)
        m_elements[parent].children.push_back(id);
    return id;
}

AccessibleElement CFakeAccessibility::child(AccessibleElement parent, Role role, const CString& name) const
{
    const auto it = m_elements.find(parent);
    if (it == m_elements.end())
        return 0;
    for (AccessibleElement c : it->second.children) {
        const Element& e = m_elements.at(c);
        if (e.role == role && e.name == name)
            return c;
    }
    return 0;
}

AccessibleElement CFakeAccessibility::addFrame(DWORD processId, const CString& title)
{
    const AccessibleElement frame = add(0, Role::Frame, title, processId);
    m_frames.push_back(frame);
    return frame;
}

AccessibleElement CFakeAccessibility::addMenuItem(AccessibleElement frame, const std::vector<CString>& path,
                                                  std::function<void()> onClick)
{
    if (!exists(frame) || path.empty())
        return 0;
    const DWORD process = m_elements[frame].processId;
    AccessibleElement at = child(frame, Role::MenuBar, CString());
    if (!at)
        at = add(frame, Role::MenuBar, CString(), process);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        AccessibleElement menu = child(at, Role::Menu, path[i]);
        at = menu ? menu : add(at, Role::Menu, path[i], process);
    }
    const AccessibleElement item = add(at, Role::MenuItem, path.back(), process);
    m_elements[item].onClick = std::move(onClick);
    return item;
}

AccessibleElement CFakeAccessibility::addLabel(AccessibleElement frame, const CString& text)
{
    return exists(frame) ? add(frame, Role::Label, text, m_elements[frame].processId) : 0;
}

AccessibleElement CFakeAccessibility::addButton(AccessibleElement frame, const CString& name,
                                                std::function<void()> onClick)
{
    if (!exists(frame))
        return 0;
    const AccessibleElement button = add(frame, Role::PushButton, name, m_elements[frame].processId);
    m_elements[button].onClick = std::move(onClick);
    return button;
}

void CFakeAccessibility::remove(AccessibleElement element)
{
    const auto it = m_elements.find(element);
    if (it == m_elements.end())
        return;
    const std::vector<AccessibleElement> children = it->second.children;
    for (AccessibleElement c : children)
        remove(c);
    const AccessibleElement parent = m_elements[element].parent;
    if (parent && m_elements.count(parent)) {
        auto& siblings = m_elements[parent].children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), element), siblings.end());
    }
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), element), m_frames.end());
    m_elements.erase(element);
}

void CFakeAccessibility::setTitle(AccessibleElement frame, const CString& title)
{
    if (exists(frame))
        m_elements[frame].name = title;
}

bool CFakeAccessibility::answers(DWORD processId)
{
    m_unanswered = false;
    const auto busy = busyFor.find(processId);
    if (busy == busyFor.end() || busy->second == 0)
        return true;
    if (busy->second > 0)
        --busy->second;
    m_unanswered = true;
    return false;
}

bool CFakeAccessibility::answersFor(AccessibleElement element)
{
    const auto it = m_elements.find(element);
    return answers(it == m_elements.end() ? 0 : it->second.processId);
}

std::vector<AccessibleFrame> CFakeAccessibility::frames(DWORD processId)
{
    std::vector<AccessibleFrame> result;
    if (!busAvailable)
        return result;
    ++frameReads;
    if (frameReadMs)
        Sleep(frameReadMs);
    if (!answers(processId))
        return result;
    for (AccessibleElement frame : m_frames) {
        const Element& e = m_elements.at(frame);
        if (e.processId == processId)
            result.push_back({frame, e.name});
    }
    return result;
}

AccessibleElement CFakeAccessibility::findMenuItem(AccessibleElement frame, const std::vector<CString>& path)
{
    ++searches;
    if (!busAvailable || path.empty() || !answersFor(frame))
        return 0;
    AccessibleElement at = child(frame, Role::MenuBar, CString());
    for (size_t i = 0; at && i + 1 < path.size(); ++i)
        at = child(at, Role::Menu, path[i]);
    return at ? child(at, Role::MenuItem, path.back()) : 0;
}

std::vector<CString> CFakeAccessibility::labels(AccessibleElement frame)
{
    std::vector<CString> texts;
    const auto it = m_elements.find(frame);
    if (!busAvailable || it == m_elements.end() || !answersFor(frame))
        return texts;
    for (AccessibleElement c : it->second.children)
        if (m_elements.at(c).role == Role::Label)
            texts.push_back(m_elements.at(c).name);
    return texts;
}

AccessibleElement CFakeAccessibility::findButton(AccessibleElement frame, const CString& name)
{
    ++searches;
    return busAvailable && answersFor(frame) ? child(frame, Role::PushButton, name) : 0;
}

std::string CFakeAccessibility::pathOf(AccessibleElement element) const
{
    std::vector<std::string> names;
    for (AccessibleElement at = element; at; at = m_elements.at(at).parent) {
        const Element& e = m_elements.at(at);
        if (e.role != Role::MenuBar)
            names.push_back(e.name.str());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    return path;
}

bool CFakeAccessibility::doAction(AccessibleElement element, const CString& action)
{
    if (!busAvailable || !exists(element) || !answersFor(element) || action != "click")
        return false;
    const Element& e = m_elements.at(element);
    if (e.role != Role::MenuItem && e.role != Role::PushButton)
        return false;
    if (const auto busy = busyActionsFor.find(e.processId); busy != busyActionsFor.end() && busy->second > 0) {
        --busy->second;
        m_unanswered = true;
        return false;
    }
    log.push_back("click " + pathOf(element));
    if (beforeAction)
        beforeAction(element);
    // The program's response may remove the element (a question's button
    // closes the question): the function is kept while it runs.
    if (!exists(element))
        return true;
    const std::function<void()> onClick = m_elements.at(element).onClick;
    if (onClick)
        onClick();
    return true;
}

bool CFakeAccessibility::exists(AccessibleElement element) { return busAvailable && m_elements.count(element) > 0; }
