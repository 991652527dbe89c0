// Doubly linked lists with MFC's POSITION interface: CObList, CPtrList,
// CStringList and the typed list CTypedPtrList.
//
// Positions stay valid until their node is removed. GetNext/GetPrev return the
// element at the position and move the position on (NULL past the end). Index
// access (FindIndex) walks from the head. Access to an element of an empty list
// or through a NULL position throws CInvalidArgException, as MFC's release
// builds do.
#pragma once

#include "archive.h"
#include "cstring.h"
#include "exception.h"
#include "object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

struct VelkariListPosition;
using POSITION = VelkariListPosition*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))

// The list shared by every element type. Not used directly: use the named lists.
template <typename T>
class CListImpl : public CObject {
public:
    using ARG_TYPE = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    explicit CListImpl(INT_PTR nBlockSize = 10) : m_nBlockSize(nBlockSize) {}
    ~CListImpl() override { RemoveAll(); }
    CListImpl(const CListImpl&) = delete;
    CListImpl& operator=(const CListImpl&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    T& GetHead() { return Require(m_pNodeHead)->data; }
    const T& GetHead() const { return Require(m_pNodeHead)->data; }
    T& GetTail() { return Require(m_pNodeTail)->data; }
    const T& GetTail() const { return Require(m_pNodeTail)->data; }

    T RemoveHead()
    {
        Node* old = Require(m_pNodeHead);
        T value = old->data;
        Unlink(old);
        return value;
    }
    T RemoveTail()
    {
        Node* old = Require(m_pNodeTail);
        T value = old->data;
        Unlink(old);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(nullptr, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(nullptr, newElement); }
    // A null element (not a null list).
    POSITION AddHead(std::nullptr_t) requires std::is_pointer_v<T> { return AddHead(T{}); }
    POSITION AddTail(std::nullptr_t) requires std::is_pointer_v<T> { return AddTail(T{}); }
    void AddHead(const CListImpl* pNewList)
    {
        // Walk backwards so that the other list keeps its order at our head.
        for (Node* p = pNewList->m_pNodeTail; p; p = p->pPrev)
            AddHead(p->data);
    }
    void AddTail(const CListImpl* pNewList)
    {
        for (Node* p = pNewList->m_pNodeHead; p; p = p->pNext)
            AddTail(p->data);
    }

    void RemoveAll()
    {
        Node* p = m_pNodeHead;
        while (p) {
            Node* next = p->pNext;
            delete p;
            p = next;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPos(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPos(m_pNodeTail); }

    T& GetNext(POSITION& rPosition)
    {
        Node* p = Require(FromPos(rPosition));
        rPosition = ToPos(p->pNext);
        return p->data;
    }
    const T& GetNext(POSITION& rPosition) const
    {
        Node* p = Require(FromPos(rPosition));
        rPosition = ToPos(p->pNext);
        return p->data;
    }
    T& GetPrev(POSITION& rPosition)
    {
        Node* p = Require(FromPos(rPosition));
        rPosition = ToPos(p->pPrev);
        return p->data;
    }
    const T& GetPrev(POSITION& rPosition) const
    {
        Node* p = Require(FromPos(rPosition));
        rPosition = ToPos(p->pPrev);
        return p->data;
    }

    T& GetAt(POSITION position) { return Require(FromPos(position))->data; }
    const T& GetAt(POSITION position) const { return Require(FromPos(position))->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Require(FromPos(pos))->data = newElement; }
    void RemoveAt(POSITION position) { Unlink(Require(FromPos(position))); }

    // Before/after a NULL position: at the head/tail.
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        Node* before = FromPos(position);
        Node* node = new Node{newElement};
        if (!before) {
            node->pNext = m_pNodeHead;
            if (m_pNodeHead)
                m_pNodeHead->pPrev = node;
            else
                m_pNodeTail = node;
            m_pNodeHead = node;
        } else {
            node->pPrev = before->pPrev;
            node->pNext = before;
            if (before->pPrev)
                before->pPrev->pNext = node;
            else
                m_pNodeHead = node;
            before->pPrev = node;
        }
        ++m_nCount;
        return ToPos(node);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        Node* after = FromPos(position);
        Node* node = new Node{newElement};
        if (!after) {
            node->pPrev = m_pNodeTail;
            if (m_pNodeTail)
                m_pNodeTail->pNext = node;
            else
                m_pNodeHead = node;
            m_pNodeTail = node;
        } else {
            node->pNext = after->pNext;
            node->pPrev = after;
            if (after->pNext)
                after->pNext->pPrev = node;
            else
                m_pNodeTail = node;
            after->pNext = node;
        }
        ++m_nCount;
        return ToPos(node);
    }

    // The node at a zero-based index; NULL when the index is negative or not below the count.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        Node* p = m_pNodeHead;
        while (nIndex--)
            p = p->pNext;
        return ToPos(p);
    }
    // The first node holding the value after startAfter (from the head when NULL); NULL if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        Node* p = startAfter ? FromPos(startAfter)->pNext : m_pNodeHead;
        for (; p; p = p->pNext)
            if (p->data == searchValue)
                return ToPos(p);
        return nullptr;
    }

    INT_PTR GetBlockSize() const { return m_nBlockSize; }

protected:
    struct Node {
        T data;
        Node* pNext = nullptr;
        Node* pPrev = nullptr;
    };

    static POSITION ToPos(Node* p) { return reinterpret_cast<POSITION>(p); }
    static Node* FromPos(POSITION pos)
    {
        return pos == BEFORE_START_POSITION ? nullptr : reinterpret_cast<Node*>(pos);
    }
    static Node* Require(Node* p)
    {
        if (!p)
            AfxThrowInvalidArgException();
        return p;
    }
    void Unlink(Node* node)
    {
        if (node->pPrev)
            node->pPrev->pNext = node->pNext;
        else
            m_pNodeHead = node->pNext;
        if (node->pNext)
            node->pNext->pPrev = node->pPrev;
        else
            m_pNodeTail = node->pPrev;
        delete node;
        --m_nCount;
    }

    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
    INT_PTR m_nBlockSize;
};

// A list of object pointers; Serialize writes the count and each element as an object.
class CObList : public CListImpl<CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(INT_PTR nBlockSize = 10) : CListImpl(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

// A list of untyped pointers (not serialisable).
class CPtrList : public CListImpl<void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(INT_PTR nBlockSize = 10) : CListImpl(nBlockSize) {}
};

// A list of strings; Serialize writes the count and each string.
class CStringList : public CListImpl<CString> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(INT_PTR nBlockSize = 10) : CListImpl(nBlockSize) {}
    void Serialize(CArchive& ar) override;
};

// A list of TYPE pointers over CObList or CPtrList. Over CObList, with TYPE a
// pointer to a CObject class, Serialize is the object list's: the count, then
// each element as an object (loading asks the archive for the element class,
// so an object of another class is refused before it is made).
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public CListImpl<TYPE> {
    static_assert(std::is_pointer_v<TYPE>, "CTypedPtrList holds pointers");

protected:
    using Element = std::remove_cv_t<std::remove_pointer_t<TYPE>>;
    static constexpr bool kSerialisable = std::is_same_v<BASE_CLASS, CObList> && std::derived_from<Element, CObject>;

    // Reads one element; with bOwned, as an owner that will delete it (no back-references).
    static TYPE ReadElement(CArchive& ar, bool bOwned)
        requires kSerialisable
    {
        const DWORD nMark = ar.GetLoadMark();
        CObject* pOb = bOwned ? ar.ReadOwnedObject(Element::GetThisClass()) : ar.ReadObject(Element::GetThisClass());
        TYPE pTyped = dynamic_cast<TYPE>(pOb);
        if (pOb && !pTyped) {
            // A class derived from the element class without run-time class
            // information of its own: the archive's class check let it through.
            if (bOwned) {
                ar.ForgetObjectsFrom(nMark);
                delete pOb;
            } else {
                ar.DiscardNewObject(pOb);
            }
            AfxThrowArchiveException(CArchiveException::badClass);
        }
        return pTyped;
    }

public:
    explicit CTypedPtrList(INT_PTR nBlockSize = 10) : CListImpl<TYPE>(nBlockSize) {}

    void Serialize(CArchive& ar) override
    {
        if constexpr (kSerialisable) {
            if (ar.IsStoring()) {
                ar.WriteCount(static_cast<DWORD_PTR>(this->GetCount()));
                for (POSITION pos = this->GetHeadPosition(); pos;)
                    ar << static_cast<const CObject*>(this->GetNext(pos));
            } else {
                DWORD_PTR nNewCount = ar.ReadCount();
                while (nNewCount--)
                    this->AddTail(ReadElement(ar, false));
            }
        } else {
            CObject::Serialize(ar);
        }
    }
};
