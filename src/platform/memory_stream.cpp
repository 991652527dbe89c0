#include "memory_stream.h"

#include <algorithm>
#include <cstring>

UINT CMemoryStream::Read(void* lpBuf, UINT nCount)
{
    const size_t available = m_nPos < m_data.size() ? m_data.size() - m_nPos : 0;
    const size_t n = std::min<size_t>(available, nCount);
    if (n)
        std::memcpy(lpBuf, m_data.data() + m_nPos, n);
    m_nPos += n;
    return static_cast<UINT>(n);
}

void CMemoryStream::Write(const void* lpBuf, UINT nCount)
{
    // Writes overwrite from the current position and extend the buffer, as a file would.
    if (m_nPos + nCount > m_data.size())
        m_data.resize(m_nPos + nCount);
    if (nCount)
        std::memcpy(m_data.data() + m_nPos, lpBuf, nCount);
    m_nPos += nCount;
}
