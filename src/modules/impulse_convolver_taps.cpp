#include "modules/impulse_convolver_taps.h"

#include <algorithm>

CFIRTapExchange::CFIRTapExchange() : m_nMiddle(1), m_nBack(2), m_nFront(0)
{
    for (TapSet& set : m_sets) {
        std::fill(set.h, set.h + kMaxTaps, 0.0f);
        set.count = 0;
    }
}

void CFIRTapExchange::publish(const float* taps, int count)
{
    TapSet& set = m_sets[m_nBack];
    int n = std::clamp(count, 0, kMaxTaps);
    if (!taps)
        n = 0;
    std::copy(taps, taps + n, set.h);
    std::fill(set.h + n, set.h + kMaxTaps, 0.0f);
    set.count = n;
    const int previous = m_nMiddle.exchange(m_nBack | kFresh, std::memory_order_acq_rel);
    m_nBack = previous & 3;
}

const float* CFIRTapExchange::acquire()
{
    if (m_nMiddle.load(std::memory_order_relaxed) & kFresh) {
        const int previous = m_nMiddle.exchange(m_nFront, std::memory_order_acq_rel);
        m_nFront = previous & 3;
    }
    return m_sets[m_nFront].h;
}

float runFIRFrame(float x, float* line, int taps, const float* h, int& readIndex, int& coeffIndex,
                  int& writeIndex)
{
    if (taps <= 0 || !line || !h)
        return 0.0f;
    if (writeIndex < 0 || writeIndex >= taps)
        writeIndex = 0;
    line[writeIndex] = x;
    float sum = 0.0f;
    // Newest to oldest: line[w], line[w-1] ... line[0], then line[taps-1] ... line[w+1].
    coeffIndex = 0;
    for (readIndex = writeIndex; readIndex >= 0; --readIndex)
        sum += line[readIndex] * h[coeffIndex++];
    for (readIndex = taps - 1; coeffIndex < taps; --readIndex)
        sum += line[readIndex] * h[coeffIndex++];
    // After taps steps back the read position stands where it began.
    readIndex = writeIndex;
    if (++writeIndex >= taps)
        writeIndex = 0;
    return sum;
}
