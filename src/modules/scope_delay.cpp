#include "modules/scope_delay.h"

#include <algorithm>
#include <cmath>

float linearInterpolate(float x1, float x2, float y1, float y2, float x)
{
    const float span = x2 - x1;
    if (span == 0.0f)
        return y1;
    const float t = (x - x1) / span;
    return t * y2 + (1.0f - t) * y1;
}

CDelay::CDelay() = default;

CDelay::~CDelay()
{
    delete[] m_pBuffer;
}

void CDelay::createBuffer(UINT n)
{
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    m_nBufferLength = 0;
    m_nWriteIndex = 0;
    if (n == 0)
        return;
    m_pBuffer = new float[n]();
    m_nBufferLength = static_cast<int>(n);
}

void CDelay::flushBuffer()
{
    if (m_pBuffer)
        std::fill(m_pBuffer, m_pBuffer + m_nBufferLength, 0.0f);
    m_nWriteIndex = 0;
}

bool CDelay::writeSample(float x)
{
    if (!m_pBuffer)
        return true;
    m_pBuffer[m_nWriteIndex] = x;
    if (++m_nWriteIndex >= m_nBufferLength)
        m_nWriteIndex = 0;
    return true;
}

int CDelay::wrap(long long index) const
{
    long long r = index % m_nBufferLength;
    if (r < 0)
        r += m_nBufferLength;
    return static_cast<int>(r);
}

float CDelay::readAt(int index) const
{
    if (!m_pBuffer)
        return 0.0f;
    return at(index);
}

bool CDelay::readPair(int& index, float& first, float& second, bool advance)
{
    if (!m_pBuffer) {
        first = second = 0.0f;
        return advance;
    }
    first = at(index);
    second = at(static_cast<long long>(index) + 1);
    if (advance)
        index = wrap(static_cast<long long>(index) + 1);
    return advance;
}

bool CDelay::readTriple(int& index, float& first, float& second, float& third, bool advance)
{
    if (!m_pBuffer) {
        first = second = third = 0.0f;
        return advance;
    }
    first = at(index);
    second = at(static_cast<long long>(index) + 1);
    third = at(static_cast<long long>(index) + 2);
    if (advance)
        index = wrap(static_cast<long long>(index) + 1);
    return advance;
}

int CDelay::findTrigger(int start, int count, float level, int mode, bool& notFound, bool onset) const
{
    notFound = false;
    if (mode == 0) {
        notFound = true;
        return start;
    }
    if (onset) {
        if (m_pBuffer) {
            for (int j = 0; j + 2 < count; ++j) {
                const long long p = static_cast<long long>(start) + j;
                if (at(p) == 0.0f && at(p + 1) == 0.0f && at(p + 2) != 0.0f)
                    return start + j + 2;
            }
        }
        notFound = true;
        return -1;
    }
    if (m_pBuffer && (mode == 1 || mode == 2)) {
        float a = at(start);
        for (int i = 0; i + 1 < count; ++i) {
            const float b = at(static_cast<long long>(start) + i + 1);
            const bool hit = (mode == 1) ? (a < level && b > level) : (a > level && b < level);
            if (hit)
                return start + i;
            a = b;
        }
    }
    notFound = true;
    return start;
}

void CDelay::readBlock(int start, int count, double* destination, bool interpolate, float leadFraction,
                       float level) const
{
    if (count <= 0 || !destination)
        return;
    // Leading zeros: never more than the block, never fewer than none.
    const double lead = std::trunc(static_cast<double>(count) * static_cast<double>(leadFraction));
    const int zeros = (lead > 0.0) ? static_cast<int>(std::min<double>(lead, count)) : 0;
    std::fill(destination, destination + zeros, 0.0);
    if (!m_pBuffer) {
        std::fill(destination + zeros, destination + count, 0.0);
        return;
    }
    const int remaining = count - zeros;
    if (!interpolate) {
        for (int m = 0; m < remaining; ++m)
            destination[zeros + m] = static_cast<double>(at(static_cast<long long>(start) + m));
        return;
    }
    const float a = at(start);
    const float b = at(static_cast<long long>(start) + 1);
    float d = b - a;
    if (d == 0.0f)
        d = 1e-8f;
    const float e = (level - a) / d;
    float y1 = a;
    for (int m = 0; m < remaining; ++m) {
        const float y2 = at(static_cast<long long>(start) + m + 1);
        destination[zeros + m] = static_cast<double>(linearInterpolate(0.0f, 1.0f, y1, y2, e));
        y1 = y2;
    }
}
