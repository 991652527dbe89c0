#include "collections_array.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    SerializeValues(ar);
}

void CStringArray::Serialize(CArchive& ar)
{
    SerializeValues(ar);
}

void CDWordArray::Serialize(CArchive& ar)
{
    SerializeValues(ar);
}

void CWordArray::Serialize(CArchive& ar)
{
    SerializeValues(ar);
}

void CByteArray::Serialize(CArchive& ar)
{
    SerializeValues(ar);
}
