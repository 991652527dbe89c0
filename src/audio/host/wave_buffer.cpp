#include "audio/host/wave_buffer.h"

#include <algorithm>
#include <cstring>

CWaveBuffer::~CWaveBuffer()
{
    delete[] m_pData;
}

void CWaveBuffer::attach(BYTE* pData, UINT uFrames, UINT uBlockSize)
{
    if (pData != m_pData)
        delete[] m_pData;
    m_pData = pData;
    m_uFrames = pData ? uFrames : 0;
    m_uBlockSize = uBlockSize;
}

void CWaveBuffer::allocate(UINT uFrames, UINT uBlockSize)
{
    const size_t bytes = static_cast<size_t>(uFrames) * uBlockSize;
    attach(bytes ? new BYTE[bytes] : nullptr, uFrames, uBlockSize);
}

void CWaveBuffer::copyFrom(const BYTE* pSource, UINT uFrames, UINT uBlockSize)
{
    if (!m_pData)
        allocate(uFrames, uBlockSize);
    const UINT uCommonFrames = std::min(uFrames, m_uFrames);
    if (uCommonFrames == 0 || uBlockSize == 0 || !m_pData)
        return;
    std::memset(m_pData, 0, getByteCount());
    const size_t bytes = std::min(static_cast<size_t>(uCommonFrames) * uBlockSize, getByteCount());
    if (pSource)
        std::memcpy(m_pData, pSource, bytes);
}
