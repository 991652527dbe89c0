// The oscilloscope's capture: each pushed block goes into the ring; from the
// ring the window cuts a trigger-aligned stretch of the shown length, shifted
// by a fraction of a sample when interpolating so that the trigger level falls
// exactly on the trigger position, and makes it its data.
#include "analyzer/plot/frequency_graph.h"

#include <algorithm>

namespace {

// The ring holds 20 blocks; once it has been filled, the searched block
// trails the block about to be overwritten by 11 blocks.
constexpr int kRingBlocks = 20;
constexpr int kPrimedBlockCount = 9;

}  // namespace

void CFrequencyGraph::addScopeSamples(int count, const double* samples, int, int, bool bOnsetTrigger)
{
    if (m_bPainting || count <= 0 || !samples)
        return;
    if (m_bRingPrimed)
        showTriggeredStretch(count, bOnsetTrigger);
    for (int i = 0; i < count; ++i)
        m_ScopeRing.writeSample(static_cast<float>(samples[i]));
    countBlock();
}

void CFrequencyGraph::addScopeSamplesFloat(int count, const float* samples, int, int, bool bOnsetTrigger)
{
    if (m_bPainting || count <= 0 || !samples)
        return;
    if (m_bRingPrimed)
        showTriggeredStretch(count, bOnsetTrigger);
    for (int i = 0; i < count; ++i)
        m_ScopeRing.writeSample(samples[i]);
    countBlock();
}

void CFrequencyGraph::countBlock()
{
    if (++m_nBlockCount >= kRingBlocks) {
        m_nBlockCount = 0;
        if (!m_bRingPrimed) {
            m_bRingPrimed = true;
            m_nBlockCount = kPrimedBlockCount;
        }
    }
}

void CFrequencyGraph::showTriggeredStretch(int count, bool bOnsetTrigger)
{
    bool notFound = false;
    int index = m_nTriggerIndex;
    if (!m_bExternalTrigger) {
        index = m_ScopeRing.findTrigger(m_nBlockCount * count, count, m_fTriggerThreshold, m_nTriggerMode, notFound,
                                        bOnsetTrigger);
        m_nTriggerIndex = index;
    }
    if (index < 0)
        return;  // no onset: the picture stays as it was
    const float level = m_bExternalTrigger ? m_ScopeRing.readAt(index) : m_fTriggerThreshold;
    reallocData(m_nShownSamples);
    if (!m_pData)
        return;
    const bool interpolate = !notFound && m_bInterpolate && !bOnsetTrigger;
    m_ScopeRing.readBlock(index, m_nShownSamples, m_pData, interpolate, m_fTriggerPosition, level);

    // A stretch longer than the samples written since the trigger point would
    // run on into the oldest part of the ring: that part shows as silence.
    const int length = m_ScopeRing.getLength();
    int newer = ((m_ScopeRing.getWriteIndex() - index) % length + length) % length;
    if (newer == 0)
        newer = length;
    const double leadZeros = static_cast<double>(m_nShownSamples) * static_cast<double>(m_fTriggerPosition);
    const int lead = leadZeros > 0.0 ? static_cast<int>(std::min<double>(leadZeros, m_nShownSamples)) : 0;
    const int valid = lead + newer - (interpolate ? 1 : 0);
    if (valid < m_nShownSamples)
        std::fill(m_pData + std::max(valid, 0), m_pData + m_nShownSamples, 0.0);
    refresh();
}
