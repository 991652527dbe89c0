// CBaseObject: reference counting and messages, the root of the library's
// objects. An object starts with one reference, held by whoever made it;
// remember() adds one, forget() drops one and deletes the object when none
// is left. A container that is given a view takes over the maker's
// reference (see CViewContainer::addView).
#pragma once

#include "vstgui/vstgui_types.h"

#include <cstring>
#include <utility>

namespace VSTGUI {

enum CMessageResult { kMessageUnknown = 0, kMessageNotified = 1 };

class CBaseObject {
public:
    CBaseObject() = default;
    // A copy starts with one reference of its own.
    CBaseObject(const CBaseObject&) {}
    CBaseObject& operator=(const CBaseObject&) { return *this; }
    virtual ~CBaseObject() = default;

    void remember() { ++m_nbReference; }
    void forget()
    {
        if (--m_nbReference == 0)
            delete this;
    }
    int32 getNbReference() const { return m_nbReference; }

    // A message from another object (a timer's kMsgTimer, an animation's
    // end); kMessageUnknown when the object does not handle it.
    virtual CMessageResult notify(CBaseObject* /*sender*/, IdStringPtr /*message*/) { return kMessageUnknown; }
    virtual bool isTypeOf(IdStringPtr type) const { return std::strcmp(type, "CBaseObject") == 0; }
    // A copy of the object made by its copy constructor; none by default.
    virtual CBaseObject* newCopy() const { return nullptr; }

private:
    int32 m_nbReference = 1;
};

// Holds one reference for its life.
template <class T>
class CReference {
public:
    CReference() = default;
    // Takes over a reference the caller already holds.
    static CReference adopt(T* p)
    {
        CReference r;
        r.m_p = p;
        return r;
    }
    explicit CReference(T* p) : m_p(p)
    {
        if (m_p)
            m_p->remember();
    }
    CReference(const CReference& o) : CReference(o.m_p) {}
    CReference(CReference&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
    CReference& operator=(CReference o) noexcept
    {
        std::swap(m_p, o.m_p);
        return *this;
    }
    ~CReference()
    {
        if (m_p)
            m_p->forget();
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

}  // namespace VSTGUI
