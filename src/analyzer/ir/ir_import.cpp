#include "analyzer/ir/ir_import.h"

#include "analyzer/ir/ir_spectrum.h"
#include "audio/plugin/pluginconstants.h"

#include <algorithm>

namespace {

// A readable file's interleaved samples with its channel and frame counts.
struct SWave {
    const float* samples = nullptr;
    unsigned channels = 0;
    size_t frames = 0;

    float left(size_t frame) const { return samples[frame * channels]; }
    float right(size_t frame) const { return samples[frame * channels + channels - 1]; }
};

bool open(CWaveFileReader& reader, const char* pPath, SWave& wave)
{
    if (!pPath || !reader.readWaveFile(pPath) || !reader.m_bWaveLoaded || reader.m_uNumChannels == 0 ||
        (!reader.m_pWaveBuffer && reader.m_uSampleCount > 0))
        return false;
    wave.samples = reader.m_pWaveBuffer;
    wave.channels = reader.m_uNumChannels;
    wave.frames = reader.m_uSampleCount / reader.m_uNumChannels;
    return true;
}

}  // namespace

int CImpulseResponseImport::waveFrames(const char* pPath)
{
    CWaveFileReader reader;
    SWave wave;
    if (!open(reader, pPath, wave))
        return -1;
    return static_cast<int>(std::min<size_t>(wave.frames, 0x7FFFFFFF));
}

bool CImpulseResponseImport::importTruncated(const char* pPath, bool bAutoscale, int nSampleRate, float* pLeft,
                                             float* pRight, double* pScale)
{
    CWaveFileReader reader;
    SWave wave;
    if (!pLeft || !pRight || !open(reader, pPath, wave))
        return false;
    std::vector<float> left(kTaps, 0.0f), right(kTaps, 0.0f);
    const size_t frames = std::min<size_t>(wave.frames, kTaps);
    for (size_t j = 0; j < frames; ++j) {
        left[j] = wave.left(j);
        right[j] = wave.right(j);
    }
    const double scale = bAutoscale ? autoscale(left.data(), right.data(), nSampleRate) : 1.0;
    std::copy(left.begin(), left.end(), pLeft);
    std::copy(right.begin(), right.end(), pRight);
    if (pScale)
        *pScale = scale;
    return true;
}

bool CImpulseResponseImport::importWhole(const char* pPath, std::vector<double>& left, std::vector<double>& right)
{
    CWaveFileReader reader;
    SWave wave;
    if (!open(reader, pPath, wave))
        return false;
    left.resize(wave.frames);
    right.resize(wave.frames);
    for (size_t j = 0; j < wave.frames; ++j) {
        left[j] = wave.left(j);
        right[j] = wave.right(j);
    }
    return true;
}

double CImpulseResponseImport::autoscale(float* pLeft, float* pRight, int nSampleRate)
{
    const double scale = autoscaleFactor(computeIRSpectrum(pLeft, pRight, nSampleRate));
    for (int i = 0; i < kTaps; ++i) {
        pLeft[i] = static_cast<float>(pLeft[i] * scale);
        pRight[i] = static_cast<float>(pRight[i] * scale);
    }
    return scale;
}
