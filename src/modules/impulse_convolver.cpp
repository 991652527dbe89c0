#include "modules/impulse_convolver.h"

#include "modules/module_catalogue.h"

#include <algorithm>

CImpulseConvolver::CImpulseConvolver()
{
    setUp("ImpulseConvolver1024");
    std::fill(m_h_Left, m_h_Left + 1024, 0.0f);
    std::fill(m_h_Right, m_h_Right + 1024, 0.0f);
    m_h_Left[0] = 1.0f;
    m_h_Right[0] = 1.0f;
    takeUpTaps();
}

CImpulseConvolver::~CImpulseConvolver()
{
    freeDelayLines();
}

void CImpulseConvolver::commitImpulseResponse()
{
    m_Frame.taps.publish(m_h_Left, kTaps);
}

void CImpulseConvolver::loadImpulseResponse(const float* pLeft, const float* pRight, int nCount)
{
    m_nIRLength = copyTaps(m_h_Left, m_h_Right, pLeft, pRight, nCount);
    commitImpulseResponse();
}

CPlugIn* createImpulseConvolverPlugIn()
{
    return new CImpulseConvolver;
}
