#include "modules/fir_designer.h"

#include "modules/module_catalogue.h"

#include <algorithm>

CFIRDesigner::CFIRDesigner()
{
    setUp("FIR Rezizido");
    std::fill(m_fFIRCoeffLeft, m_fFIRCoeffLeft + kTaps, 0.0f);
    std::fill(m_fFIRCoeffRight, m_fFIRCoeffRight + kTaps, 0.0f);
    takeUpTaps();
}

CFIRDesigner::~CFIRDesigner()
{
    freeDelayLines();
}

void CFIRDesigner::commitCoefficients()
{
    // The tap count may come from a design; it never reaches past the arrays.
    m_Frame.taps.publish(m_fFIRCoeffLeft, std::clamp(m_nTaps, 0, kTaps));
}

void CFIRDesigner::loadCoefficients(const float* pLeft, const float* pRight, int nCount)
{
    copyTaps(m_fFIRCoeffLeft, m_fFIRCoeffRight, pLeft, pRight, nCount);
    m_nTaps = kTaps;
    commitCoefficients();
}

CPlugIn* createFIRDesignerPlugIn()
{
    return new CFIRDesigner;
}
