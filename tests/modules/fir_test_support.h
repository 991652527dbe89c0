// Signals and the reference convolution for the tests of the 1024-tap FIR
// plug-ins.
#pragma once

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

}  // namespace fir_test
