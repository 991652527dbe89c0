// CFloatPoint: a point with float coordinates and a flag, serialisable so that
// lists of points can be archived.
#pragma once

#include "platform/archive.h"
#include "platform/object.h"

class CFloatPoint : public CObject {
    DECLARE_SERIAL(CFloatPoint)
public:
    CFloatPoint() = default;
    CFloatPoint(float fx, float fy, int nFlag) : x(fx), y(fy), m_bFlag(nFlag != 0) {}
    CFloatPoint(const CFloatPoint& other) : CObject(), m_nSchema(other.m_nSchema), x(other.x), y(other.y), m_bFlag(other.m_bFlag) {}
    CFloatPoint& operator=(const CFloatPoint& other)
    {
        m_nSchema = other.m_nSchema;
        x = other.x;
        y = other.y;
        m_bFlag = other.m_bFlag;
        return *this;
    }
    ~CFloatPoint() override = default;

    void Serialize(CArchive& ar) override;

    int m_nSchema = 0;  // the schema number read by the last load
    float x = 0.0f;
    float y = 0.0f;
    bool m_bFlag = false;
};
