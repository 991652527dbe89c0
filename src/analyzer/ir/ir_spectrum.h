// The spectrum of a 1024-tap stereo impulse response as the impulse-response
// tools show and scale it: a 1024-point transform per channel, the levels of
// bins 0 ... 511, each channel's peak (first bin at it) and lowest level, the
// DC level, and the scale factor that brings the higher peak to 0 dB.
// Window-free.
#pragma once

#include "analyzer/magnitude_levels.h"

#include <vector>

struct SIRSpectrum {
    static constexpr int kTaps = 1024;
    static constexpr int kBins = kTaps / 2;

    std::vector<double> levels[2];  // dB per bin, left and right
    SLevelScale scale[2];
    double peakHz[2] = {};  // peak bin times sample rate / 2 / 512
    double dcDB[2] = {};
    double minDB = 0.0;  // the lower of the two channels' lowest levels
    double maxDB = 0.0;  // the higher of the two peaks
    bool anyLevel = false;
};

// Needs 1024 taps per channel.
SIRSpectrum computeIRSpectrum(const float* pLeft, const float* pRight, int sampleRate);

// 1 / 10^(max / 20), max the higher peak level; 1 for an impulse response
// without any level (all zero).
double autoscaleFactor(const SIRSpectrum& spectrum);
