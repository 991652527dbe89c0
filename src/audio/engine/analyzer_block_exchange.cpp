#include "audio/engine/analyzer_block_exchange.h"

void CAnalyzerBlockExchange::publish()
{
    const unsigned previous = m_uMiddle.exchange(m_uBack | kFresh, std::memory_order_acq_rel);
    m_uBack = previous & 3u;
    m_uPublished.fetch_add(1, std::memory_order_release);
}

bool CAnalyzerBlockExchange::takeLatest()
{
    if (!(m_uMiddle.load(std::memory_order_acquire) & kFresh))
        return false;
    const unsigned previous = m_uMiddle.exchange(m_uFront, std::memory_order_acq_rel);
    m_uFront = previous & 3u;
    return true;
}
