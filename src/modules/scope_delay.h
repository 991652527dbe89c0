// CDelay: the oscilloscope's ring buffer of float samples, with trigger search
// and block read-out, and the straight-line interpolation it aligns with.
#pragma once

#include "platform/types.h"

// Value at x on the straight line through (x1, y1) and (x2, y2); y1 when the
// two x values coincide.
float linearInterpolate(float x1, float x2, float y1, float y2, float x);

class CDelay {
public:
    CDelay();
    virtual ~CDelay();

    CDelay(const CDelay&) = delete;
    CDelay& operator=(const CDelay&) = delete;

    // Frees any previous buffer and makes a new one of n zeros; the write index
    // goes back to 0.
    void createBuffer(UINT n);
    // Zeros every sample and rewinds the write index.
    void flushBuffer();
    // Stores x at the write index and moves the index on (wrapping).
    bool writeSample(float x);

    // The sample at index, which must lie in [0, length).
    float readAt(int index) const;
    // r[index], r[index+1] (wrapping); moves index on by one when advance is set.
    bool readPair(int& index, float& first, float& second, bool advance);
    // r[index], r[index+1], r[index+2] (wrapping); moves index on when advance is set.
    bool readTriple(int& index, float& first, float& second, float& third, bool advance);

    // Searches count samples from start for a trigger. Mode 0 runs free, 1 finds
    // a rising and 2 a falling crossing of level (the position before the
    // crossing is returned); with onset set, the first non-zero sample after two
    // zeros is found instead. On a miss notFound is set and the result is -1
    // after an onset search, start otherwise. The result is not reduced modulo
    // the length.
    int findTrigger(int start, int count, float level, int mode, bool& notFound, bool onset) const;

    // Fills count doubles: integer part of count * leadFraction zeros first, then
    // the ring from start on, optionally resampled at the sub-sample offset where
    // the line through the first two samples reaches level.
    void readBlock(int start, int count, double* destination, bool interpolate, float leadFraction,
                   float level) const;

    int getLength() const { return m_nBufferLength; }
    int getWriteIndex() const { return m_nWriteIndex; }

    // Owned by the plot window; nothing here depends on them.
    float m_fTriggerLevel = 0.01f;
    int m_nTriggerMode = 1;

private:
    // Position brought into [0, length); any int is accepted.
    int wrap(long long index) const;
    float at(long long index) const { return m_pBuffer[wrap(index)]; }

    float* m_pBuffer = nullptr;
    int m_nBufferLength = 0;
    int m_nWriteIndex = 0;
};
