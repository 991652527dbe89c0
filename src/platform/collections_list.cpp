#include "collections_list.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
        for (Node* p = m_pNodeHead; p; p = p->pNext)
            ar << p->data;
    } else {
        DWORD_PTR nNewCount = ar.ReadCount();
        while (nNewCount--) {
            CObject* pOb = nullptr;
            ar >> pOb;
            AddTail(pOb);
        }
    }
}

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
        for (Node* p = m_pNodeHead; p; p = p->pNext)
            ar << p->data;
    } else {
        DWORD_PTR nNewCount = ar.ReadCount();
        while (nNewCount--) {
            CString s;
            ar >> s;
            AddTail(s);
        }
    }
}
