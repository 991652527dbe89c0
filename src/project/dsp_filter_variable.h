// CDSPFilterVariable: a named value that a module control carries beside its
// own bound variable: a coefficient shown on a coefficient display, a radio
// bank entry, or the variable that holds a radio bank's choice.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/types.h"

class CArchive;

// Kinds of CDSPFilterVariable::m_nKind.
enum : int {
    DSP_VARIABLE_NAMED_FLOAT = 400,   // m_pValue names a float (a coefficient)
    DSP_VARIABLE_ENUM_VARIABLE = 403, // m_pEnumValue holds the chosen enumeration value
    DSP_VARIABLE_ENUM_ENTRY = 404     // m_nEnumValue is the value this radio entry stands for
};

class CDSPFilterVariable : public CObject {
    DECLARE_SERIAL(CDSPFilterVariable)
public:
    CDSPFilterVariable() = default;
    CDSPFilterVariable(const CDSPFilterVariable& other);
    CDSPFilterVariable& operator=(const CDSPFilterVariable& other);
    ~CDSPFilterVariable() override;

    // Schema 1: name, show-decimal flag, enumeration value, kind. Pointers are
    // never archived.
    void Serialize(CArchive& ar) override;

    CString m_sName;
    float* m_pValue = nullptr;     // kind 400; not owned
    UINT* m_pEnumValue = nullptr;  // kind 403; not owned
    int m_nEnumValue = 0;          // kind 404
    int m_nKind = DSP_VARIABLE_NAMED_FLOAT;
    bool m_bShowDecimal = false;
};
