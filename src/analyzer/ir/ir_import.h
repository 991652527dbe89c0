// Impulse responses imported from WAV files, free of any window: truncated to
// the 1024 taps of a target (optionally scaled so that the spectrum peaks at
// 0 dB), or whole as the long impulse response. The left channel is the
// file's first, the right its last, so a mono file fills both.
#pragma once

#include <vector>

class CImpulseResponseImport {
public:
    static constexpr int kTaps = 1024;

    // Frames of a WAV file (samples / channels); -1 when it cannot be read.
    static int waveFrames(const char* pPath);

    // The first min(frames, 1024) frames into 1024-tap arrays, the rest zero;
    // with bAutoscale multiplied by autoscaleFactor of their spectrum (at
    // nSampleRate). *pScale (when given) receives the factor used. False,
    // arrays unchanged, when the file cannot be read.
    static bool importTruncated(const char* pPath, bool bAutoscale, int nSampleRate, float* pLeft, float* pRight,
                                double* pScale = nullptr);

    // Every frame, as doubles. False, vectors unchanged, when the file cannot
    // be read.
    static bool importWhole(const char* pPath, std::vector<double>& left, std::vector<double>& right);

    // Scales 1024-tap arrays so that the higher peak of their spectrum is at
    // 0 dB (silence stays as it is); returns the factor.
    static double autoscale(float* pLeft, float* pRight, int nSampleRate);
};
