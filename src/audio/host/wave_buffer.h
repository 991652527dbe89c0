// CWaveBuffer: the raw sample bytes of one PCM sound: frames of a fixed
// number of bytes (the block size), owned as one array.
#pragma once

#include "platform/types.h"

class CWaveBuffer {
public:
    CWaveBuffer() = default;
    virtual ~CWaveBuffer();
    CWaveBuffer(const CWaveBuffer&) = delete;
    CWaveBuffer& operator=(const CWaveBuffer&) = delete;

    // Frees the old data and takes ownership of pData (an array from new[]).
    void attach(BYTE* pData, UINT uFrames, UINT uBlockSize);
    // A new, uninitialised array of uFrames x uBlockSize bytes.
    void allocate(UINT uFrames, UINT uBlockSize);
    // Without data yet, allocates uFrames x uBlockSize bytes first. Then
    // zeroes the whole buffer and copies as many whole frames as both sides
    // hold (never more bytes than the buffer has).
    void copyFrom(const BYTE* pSource, UINT uFrames, UINT uBlockSize);

    BYTE* getData() const { return m_pData; }
    UINT getFrameCount() const { return m_uFrames; }
    UINT getBlockSize() const { return m_uBlockSize; }
    // Frames x block size.
    size_t getByteCount() const { return static_cast<size_t>(m_uFrames) * m_uBlockSize; }

private:
    UINT m_uBlockSize = 0;
    BYTE* m_pData = nullptr;
    UINT m_uFrames = 0;
};
