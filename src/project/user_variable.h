// userVariable: one preset-stored user variable of a project. A plain record:
// the project's list deletes it without a virtual destructor.
#pragma once

#include "platform/cstring.h"

struct userVariable {
    // Data type: 0 integer, 1 float, 2 double, 3 UINT, 4 VSTGUI.
    int m_nDataType = 0;
    int m_nReserved = 0;  // always 0
    CString m_sName;
    CString m_sInitialValue;  // as the user typed it

    userVariable() = default;
    userVariable(int nDataType, int nReserved, const CString& sName, const CString& sInitialValue)
        : m_nDataType(nDataType), m_nReserved(nReserved), m_sName(sName), m_sInitialValue(sInitialValue)
    {
    }
};
