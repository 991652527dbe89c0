#include "activation_evidence.h"

#include <cstdint>
#include <iterator>

namespace {

// A long time without a change of the active window keeps only the latest.
constexpr std::size_t kMaxItems = 512;

}  // namespace

void CActivationEvidence::add(const Item& item)
{
    // Keys in a row: only the last one's time counts.
    if (item.kind == Kind::Key && !m_items.empty() && m_items.back().kind == Kind::Key)
        m_items.pop_back();
    m_items.push_back(item);
    if (m_items.size() > kMaxItems)
        m_items.pop_front();
}

void CActivationEvidence::userClicked(DesktopWindow rootChild) { add({Kind::Click, rootChild}); }

void CActivationEvidence::userKey(DWORD at) { add({Kind::Key, 0, DesktopActivation::Unknown, at}); }

void CActivationEvidence::requested(DesktopWindow window, DesktopActivation source)
{
    add({Kind::Request, window, source});
}

void CActivationEvidence::mapped(DesktopWindow rootChild) { add({Kind::Map, rootChild}); }

void CActivationEvidence::gone(DesktopWindow rootChild) { add({Kind::Gone, rootChild}); }

DesktopActivation CActivationEvidence::causeOf(DesktopWindow window, DesktopWindow rootChild,
                                               DesktopWindow previousRootChild, DWORD at) const
{
    if (!window)
        return DesktopActivation::Unknown;
    const auto holds = [&](DesktopWindow w) { return w != 0 && (w == rootChild || w == window); };
    const auto clickedBefore = [&](auto it) {
        for (; it != m_items.rend(); ++it)
            if (it->kind == Kind::Click && holds(it->window))
                return true;
        return false;
    };
    // The latest click on the window or request for it decides.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->kind == Kind::Click && holds(it->window))
            return DesktopActivation::UserClick;
        if (it->kind == Kind::Request && it->window == window)
            return it->source == DesktopActivation::OwnRequest && clickedBefore(std::next(it))
                       ? DesktopActivation::UserClick
                       : it->source;
    }
    // Else its being mapped: the manager focused a new window (a window
    // that a request brings back from its icon is mapped too, for that
    // request).
    for (const Item& item : m_items)
        if (item.kind == Kind::Map && holds(item.window))
            return DesktopActivation::NewWindow;
    // Else the user's keys just before, unless a click elsewhere or the
    // going of the window that was active came after them (the focus
    // passed on as it went).
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->kind == Kind::Click || (it->kind == Kind::Gone && it->window != 0 && it->window == previousRootChild))
            return DesktopActivation::Unknown;
        if (it->kind == Kind::Key)
            return static_cast<std::int32_t>(at - it->at) <= static_cast<std::int32_t>(kKeysJustBeforeMs)
                       ? DesktopActivation::UserKeys
                       : DesktopActivation::Unknown;
    }
    return DesktopActivation::Unknown;
}
