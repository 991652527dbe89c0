// Signals, the reference convolution and the check of the "Gain" control for
// the tests of the 1024-tap FIR plug-ins.
#pragma once

#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace fir_test {

inline std::vector<float> randomSignal(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
    std::vector<float> v(static_cast<size_t>(n));
    for (float& s : v)
        s = dist(gen);
    return v;
}

// y[n] = sum_k h[k] x[n-k], in double.
inline std::vector<double> convolve(const std::vector<float>& x, const float* h, int taps)
{
    std::vector<double> y(x.size(), 0.0);
    for (size_t n = 0; n < x.size(); ++n)
        for (int k = 0; k < taps && static_cast<size_t>(k) <= n; ++k)
            y[n] += static_cast<double>(h[k]) * x[n - static_cast<size_t>(k)];
    return y;
}

// The one control both plug-ins have: "Gain" in dB, -96..12, bound to pGain_dB.
inline void expectGainControl(const CUICtrl* c, const float* pGain_dB)
{
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->uControlType, 100u);
    EXPECT_EQ(c->uControlId, 0u);
    EXPECT_FLOAT_EQ(c->fUserDisplayDataLoLimit, -96.0f);
    EXPECT_FLOAT_EQ(c->fUserDisplayDataHiLimit, 12.0f);
    EXPECT_EQ(c->m_pUserCookedFloatData, pGain_dB);
    EXPECT_STREQ(c->cControlName, "Gain");
    EXPECT_STREQ(c->cControlUnits, "dB");
    EXPECT_STREQ(c->cVariableName, "m_fGain_dB");
    EXPECT_STREQ(c->cEnumeratedList, "SEL1,SEL2,SEL3");
}

}  // namespace fir_test
