#include "project/dsp_filter_variable.h"

#include "platform/archive.h"

IMPLEMENT_SERIAL(CDSPFilterVariable, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr int kVariableSchema = 1;
}

CDSPFilterVariable::CDSPFilterVariable(const CDSPFilterVariable& other)
    : CObject(),
      m_sName(other.m_sName),
      m_pValue(other.m_pValue),
      m_pEnumValue(other.m_pEnumValue),
      m_nEnumValue(other.m_nEnumValue),
      m_nKind(other.m_nKind),
      m_bShowDecimal(other.m_bShowDecimal)
{
}

CDSPFilterVariable& CDSPFilterVariable::operator=(const CDSPFilterVariable& other)
{
    m_sName = other.m_sName;
    m_pValue = other.m_pValue;
    m_pEnumValue = other.m_pEnumValue;
    m_nEnumValue = other.m_nEnumValue;
    m_nKind = other.m_nKind;
    m_bShowDecimal = other.m_bShowDecimal;
    return *this;
}

CDSPFilterVariable::~CDSPFilterVariable() = default;

void CDSPFilterVariable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVariableSchema;
        ar << m_sName;
        ar << m_bShowDecimal;
        ar << m_nEnumValue;
        ar << m_nKind;
    } else {
        // Every schema number carries the same fields in the same order.
        int schema = 0;
        ar >> schema;
        ar >> m_sName;
        ar >> m_bShowDecimal;
        ar >> m_nEnumValue;
        ar >> m_nKind;
    }
}
