#include "analyzer/ir/ir_spectrum.h"

#include "analyzer/fft.h"

#include <algorithm>
#include <cmath>

SIRSpectrum computeIRSpectrum(const float* pLeft, const float* pRight, int sampleRate)
{
    SIRSpectrum spectrum;
    const double hzPerBin = sampleRate / 2.0 / SIRSpectrum::kBins;
    const float* channels[2] = {pLeft, pRight};
    std::vector<double> input(SIRSpectrum::kTaps), re(SIRSpectrum::kTaps), im(SIRSpectrum::kTaps);
    CFFT fft;
    for (int c = 0; c < 2; ++c) {
        std::copy(channels[c], channels[c] + SIRSpectrum::kTaps, input.begin());
        fft.transformDouble(SIRSpectrum::kTaps, false, input.data(), nullptr, re.data(), im.data());
        spectrum.levels[c].assign(SIRSpectrum::kBins, 0.0);
        spectrum.scale[c] = levelsInDB(re.data(), im.data(), SIRSpectrum::kBins, spectrum.levels[c].data());
        spectrum.peakHz[c] = spectrum.scale[c].peakBin * hzPerBin;
        spectrum.dcDB[c] = spectrum.levels[c][0];
    }
    // A silent channel does not widen the range of the other.
    const SLevelScale& l = spectrum.scale[0];
    const SLevelScale& r = spectrum.scale[1];
    spectrum.anyLevel = l.anyLevel || r.anyLevel;
    const bool both = l.anyLevel == r.anyLevel;
    spectrum.minDB = both ? std::min(l.minDB, r.minDB) : (l.anyLevel ? l.minDB : r.minDB);
    spectrum.maxDB = both ? std::max(l.maxDB, r.maxDB) : (l.anyLevel ? l.maxDB : r.maxDB);
    return spectrum;
}

double autoscaleFactor(const SIRSpectrum& spectrum)
{
    if (!spectrum.anyLevel)
        return 1.0;
    return 1.0 / std::pow(10.0, spectrum.maxDB / 20.0);
}
