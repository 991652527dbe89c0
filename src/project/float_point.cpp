#include "float_point.h"

IMPLEMENT_SERIAL(CFloatPoint, CObject, 1)

void CFloatPoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << 1 << x << y << static_cast<BYTE>(m_bFlag ? 1 : 0);
        return;
    }
    ar >> m_nSchema;
    if (m_nSchema != 1)
        return;  // an unknown layout: nothing more is read
    BYTE flag = 0;
    ar >> x >> y >> flag;
    m_bFlag = flag == 1;
}
