// cqzTypedPtrList: the typed list of object pointers that owns its elements.
//
// The owner empties it with deleteAll (in its destructor or before refilling
// it), which deletes every element and empties the list. Destroying the list
// itself frees only its nodes. Removing a node through the base list's
// RemoveAt, RemoveHead or RemoveAll hands the element back undeleted.
//
// Index access walks from the head (FindIndex), so getAt, insertAt, replaceAt
// and deleteAt take time linear in the index.
//
// Serialize writes the count and each element as an object. Loading appends
// the stored elements; the list owns each of them, so every one must be a new
// object of the element class: a back-reference to an object read before is
// refused (CArchiveException badIndex). On a damaged archive the elements that
// this load appended are deleted again before the exception goes on.
#pragma once

#include "platform/collections_list.h"

template <class BASE_CLASS, class TYPE>
class cqzTypedPtrList : public CTypedPtrList<BASE_CLASS, TYPE> {
    using Base = CTypedPtrList<BASE_CLASS, TYPE>;

public:
    explicit cqzTypedPtrList(int nBlockSize = 10) : Base(nBlockSize) {}
    // Frees the nodes only: the owner calls deleteAll first.
    ~cqzTypedPtrList() override = default;

    using Base::AddTail;
    using Base::GetNext;

    void Serialize(CArchive& ar) override
    {
        if constexpr (Base::kSerialisable) {
            if (ar.IsLoading()) {
                load(ar);
                return;
            }
        }
        Base::Serialize(ar);
    }

    // The element at a zero-based index; NULL when the index is negative or not below the count.
    TYPE getAt(int nIndex) const
    {
        POSITION pos = this->FindIndex(nIndex);
        return pos ? this->GetAt(pos) : nullptr;
    }

    // Inserts the element before the one at the index; an index out of range puts it at the head.
    void insertAt(TYPE element, int nIndex)
    {
        this->InsertBefore(this->FindIndex(nIndex), element);
    }

    // The new element takes the index and the old one is deleted. An index out
    // of range appends the new element at the tail and deletes nothing.
    void replaceAt(TYPE element, int nIndex)
    {
        POSITION pos = this->FindIndex(nIndex);
        if (!pos) {
            this->AddTail(element);
            return;
        }
        this->InsertAfter(pos, element);
        deleteAt(nIndex);
    }

    // Deletes the element at the index and removes its node. Nothing happens
    // for an index out of range; a NULL element keeps its node.
    void deleteAt(int nIndex)
    {
        POSITION pos = this->FindIndex(nIndex);
        if (!pos)
            return;
        TYPE element = this->GetAt(pos);
        if (!element)
            return;
        destroy(element);
        this->RemoveAt(pos);
    }

    // Deletes every non-NULL element, then empties the list.
    void deleteAll()
    {
        for (POSITION pos = this->GetHeadPosition(); pos;) {
            TYPE element = this->GetNext(pos);
            if (element)
                destroy(element);
        }
        this->RemoveAll();
    }

private:
    void load(CArchive& ar)
    {
        const POSITION oldTail = this->GetTailPosition();
        const DWORD nMark = ar.GetLoadMark();
        try {
            DWORD_PTR nNewCount = ar.ReadCount();
            while (nNewCount--) {
                TYPE element = Base::ReadElement(ar, true);
                try {
                    this->AddTail(element);
                } catch (...) {
                    if (element)
                        destroy(element);
                    throw;
                }
            }
        } catch (...) {
            POSITION pos = oldTail;
            if (pos)
                this->GetNext(pos);
            else
                pos = this->GetHeadPosition();
            while (pos) {
                const POSITION at = pos;
                TYPE element = this->GetNext(pos);
                this->RemoveAt(at);
                if (element)
                    destroy(element);
            }
            ar.ForgetObjectsFrom(nMark);
            throw;
        }
    }

    // Elements that are CObjects go through their virtual destructor; plain
    // records (userVariable) through their own.
    static void destroy(TYPE element)
    {
        static_assert(sizeof(*element) > 0, "the element type must be complete where the list deletes");
        delete element;
    }
};
