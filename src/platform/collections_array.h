// Growable arrays with MFC's interface: CObArray, CPtrArray, CStringArray,
// CUIntArray, CDWordArray, CWordArray, CByteArray and CTypedPtrArray.
//
// An index outside the array (GetAt, SetAt, ElementAt, operator[], RemoveAt) or
// a negative size throws CInvalidArgException, as MFC's release builds do.
// SetSize, SetAtGrow and InsertAt past the end fill the new room with zero
// (empty strings).
#pragma once

#include "archive.h"
#include "cstring.h"
#include "exception.h"
#include "object.h"

#include <concepts>
#include <type_traits>
#include <vector>

template <typename T>
class CArrayImpl : public CObject {
public:
    using ARG_TYPE = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

    CArrayImpl() = default;
    CArrayImpl(const CArrayImpl&) = delete;
    CArrayImpl& operator=(const CArrayImpl&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        if (nNewSize < 0)
            AfxThrowInvalidArgException();
        if (nGrowBy >= 0)
            m_nGrowBy = nGrowBy;
        m_data.resize(static_cast<size_t>(nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const T& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    T& GetAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    T& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    const T& ElementAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    T& operator[](INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    const T& operator[](INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }

    T* GetData() { return m_data.data(); }
    const T* GetData() const { return m_data.data(); }

    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (nIndex >= GetSize())
            m_data.resize(static_cast<size_t>(nIndex) + 1);
        m_data[static_cast<size_t>(nIndex)] = newElement;
    }
    INT_PTR Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    // Appends the other array; returns the index of its first element here.
    INT_PTR Append(const CArrayImpl& src)
    {
        const INT_PTR nOldSize = GetSize();
        if (&src == this) {
            std::vector<T> copy(m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        return nOldSize;
    }
    void Copy(const CArrayImpl& src)
    {
        if (&src != this)
            m_data = src.m_data;
    }

    // Inserts nCount copies before nIndex; at or past the end the array grows
    // to nIndex + nCount and the copies land at nIndex.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            AfxThrowInvalidArgException();
        if (nCount == 0)
            return;
        const T value = newElement;  // may refer into the array
        if (nIndex >= GetSize()) {
            m_data.resize(static_cast<size_t>(nIndex + nCount));
            for (INT_PTR i = nIndex; i < nIndex + nCount; ++i)
                m_data[static_cast<size_t>(i)] = value;
        } else {
            m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), value);
        }
    }
    void InsertAt(INT_PTR nStartIndex, const CArrayImpl* pNewArray)
    {
        if (nStartIndex < 0 || !pNewArray)
            AfxThrowInvalidArgException();
        const std::vector<T> copy(pNewArray->m_data);
        if (copy.empty())
            return;
        if (nStartIndex >= GetSize())
            m_data.resize(static_cast<size_t>(nStartIndex));
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    size_t Checked(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(nIndex);
    }
    // Archive forms shared by the serialisable arrays: the count, then each element.
    void SerializeValues(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD_PTR>(m_data.size()));
            for (const T& v : m_data)
                ar << v;
        } else {
            // Grown element by element, so a corrupt count meets the end of the
            // data instead of allocating what the count claims.
            m_data.clear();
            DWORD_PTR nCount = ar.ReadCount();
            while (nCount--) {
                T v{};
                ar >> v;
                m_data.push_back(v);
            }
        }
    }

    std::vector<T> m_data;
    INT_PTR m_nGrowBy = -1;
};

class CObArray : public CArrayImpl<CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    void Serialize(CArchive& ar) override;
};

class CPtrArray : public CArrayImpl<void*> {
    DECLARE_DYNAMIC(CPtrArray)
};

class CStringArray : public CArrayImpl<CString> {
    DECLARE_SERIAL(CStringArray)
public:
    void Serialize(CArchive& ar) override;
};

// UINT has no fixed size across platforms, so this array has no archive form.
class CUIntArray : public CArrayImpl<UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};

class CDWordArray : public CArrayImpl<DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CWordArray : public CArrayImpl<WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CByteArray : public CArrayImpl<BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    void Serialize(CArchive& ar) override;
};

// An array of TYPE pointers (BASE_CLASS is CObArray or CPtrArray). Over
// CObArray, with TYPE a pointer to a CObject class, Serialize writes the count
// and each element as an object.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public CArrayImpl<TYPE> {
    static_assert(std::is_pointer_v<TYPE>, "CTypedPtrArray holds pointers");

public:
    void Serialize(CArchive& ar) override
    {
        using Element = std::remove_cv_t<std::remove_pointer_t<TYPE>>;
        if constexpr (std::is_same_v<BASE_CLASS, CObArray> && std::derived_from<Element, CObject>) {
            if (ar.IsStoring()) {
                ar.WriteCount(static_cast<DWORD_PTR>(this->GetSize()));
                for (TYPE p : this->m_data)
                    ar << static_cast<const CObject*>(p);
            } else {
                this->m_data.clear();
                DWORD_PTR nCount = ar.ReadCount();
                while (nCount--) {
                    CObject* pOb = ar.ReadObject(nullptr);
                    TYPE pTyped = dynamic_cast<TYPE>(pOb);
                    if (pOb && !pTyped) {
                        ar.DiscardNewObject(pOb);
                        AfxThrowArchiveException(CArchiveException::badClass);
                    }
                    this->m_data.push_back(pTyped);
                }
            }
        } else {
            CObject::Serialize(ar);
        }
    }
};
