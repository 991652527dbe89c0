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
    bool keysCount = true;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        switch (it->kind) {
        case Kind::Click:
            if (holds(it->window))
                return DesktopActivation::UserClick;
            // A click elsewhere came after the keys: they did not choose.
            keysCount = false;
            break;
        case Kind::Request:
            if (it->window == window) {
                if (it->source == DesktopActivation::OwnRequest && clickedBefore(std::next(it)))
                    return DesktopActivation::UserClick;
                return it->source;
            }
            break;
        case Kind::Map:
            if (holds(it->window))
                return DesktopActivation::NewWindow;
            break;
        case Kind::Gone:
            // The focus passed on as the active window went.
            if (it->window != 0 && it->window == previousRootChild)
                keysCount = false;
            break;
        case Kind::Key:
            if (keysCount && static_cast<std::int32_t>(at - it->at) <= static_cast<std::int32_t>(kKeysJustBeforeMs))
                return DesktopActivation::UserKeys;
            keysCount = false;
            break;
        }
    }
    return DesktopActivation::Unknown;
}
