#include "analyzer/window/analyzer_tap_target.h"

#include "modules/fir_designer.h"
#include "modules/impulse_convolver.h"
#include "project/shared_value.h"

#include <algorithm>

bool STapTarget::write(const float* pFromLeft, const float* pFromRight, int nCount) const
{
    if (!exists() || !pFromLeft || !pFromRight)
        return false;
    const int n = std::clamp(nCount, 0, kTaps);
    if (auto* pConvolver = dynamic_cast<CImpulseConvolver*>(pPlugIn); pConvolver && pConvolver->m_h_Left == pLeft) {
        pConvolver->loadImpulseResponse(pFromLeft, pFromRight, n);
        return true;
    }
    if (auto* pDesigner = dynamic_cast<CFIRDesigner*>(pPlugIn);
        pDesigner && pDesigner->m_fFIRCoeffLeft == pLeft) {
        pDesigner->loadCoefficients(pFromLeft, pFromRight, n);
        return true;
    }
    // A user plug-in reads its arrays on the audio thread as they are.
    for (int i = 0; i < kTaps; ++i) {
        storeShared(&pLeft[i], i < n ? pFromLeft[i] : 0.0f);
        storeShared(&pRight[i], i < n ? pFromRight[i] : 0.0f);
    }
    return true;
}
