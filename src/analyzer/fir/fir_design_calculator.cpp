#include "analyzer/fir/fir_design_calculator.h"

#include "analyzer/fir/equiripple_design.h"
#include "analyzer/fir/taps_from_amplitude.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

using Result = SFIRDesignOutcome::Result;

const char* const kLabels[4][4] = {
    {"F_pass low", "F_stop high", "", ""},
    {"F_stop high", "F_pass high", "", ""},
    {"F_stop low", "F_pass low", "F_pass high", "F_stop high"},
    {"F_pass low", "F_stop low", "F_stop high", "F_pass high"},
};

int clampOrder(long long order)
{
    return static_cast<int>(std::clamp<long long>(order, CFIRDesignCalculator::kMinOrder,
                                                  CFIRDesignCalculator::kMaxOrder));
}

bool isBandType(FIRFilterType type)
{
    return type == FIRFilterType::BandPass || type == FIRFilterType::BandStop;
}

// Writes nTaps taps into both arrays (the rest zero), sets the length and
// commits.
void writeTarget(const SFIRDesignTarget& target, const std::vector<double>& left, const std::vector<double>& right)
{
    const int n = static_cast<int>(left.size());
    std::fill(target.pLeft, target.pLeft + CFIRDesignCalculator::kTargetTaps, 0.0f);
    std::fill(target.pRight, target.pRight + CFIRDesignCalculator::kTargetTaps, 0.0f);
    for (int i = 0; i < n; ++i) {
        target.pLeft[i] = static_cast<float>(left[static_cast<size_t>(i)]);
        target.pRight[i] = static_cast<float>(right[static_cast<size_t>(i)]);
    }
    *target.pLength = n;
    if (target.commit)
        target.commit();
}

}  // namespace

const char* CFIRDesignCalculator::edgeLabel(FIRFilterType type, int edge)
{
    if (edge < 0 || edge > 3)
        return "";
    return kLabels[static_cast<int>(type)][edge];
}

int CFIRDesignCalculator::visibleEdges(FIRFilterType type)
{
    return isBandType(type) ? 4 : 2;
}

int CFIRDesignCalculator::orderFromText(const CString& text)
{
    return clampOrder(leadingInteger(text));
}

int CFIRDesignCalculator::orderFromSpin(int boxOrder, int spinPosition, int delta)
{
    const long long order = boxOrder == spinPosition ? static_cast<long long>(spinPosition) + delta : spinPosition;
    return clampOrder(order);
}

int CFIRDesignCalculator::orderFromTrackBar(FIROrderTrackMove move, int trackPosition, int thumbPosition,
                                            int currentOrder)
{
    switch (move) {
    case FIROrderTrackMove::Line:
    case FIROrderTrackMove::Page:
        return clampOrder(trackPosition);
    case FIROrderTrackMove::Thumb:
        return clampOrder(thumbPosition);
    case FIROrderTrackMove::Top:
        return 1022;
    case FIROrderTrackMove::Bottom:
        return kMinOrder;
    case FIROrderTrackMove::EndScroll:
        break;
    }
    return currentOrder;
}

int CFIRDesignCalculator::equirippleTapCount(FIRFilterType type, int order)
{
    switch (type) {
    case FIRFilterType::LowPass:
        return std::min(order, kTargetTaps);
    case FIRFilterType::BandPass:
        return std::min(order + 1, kMaxOddTaps);
    case FIRFilterType::HighPass:
    case FIRFilterType::BandStop:
        break;
    }
    return std::min(order % 2 ? order : order + 1, kMaxOddTaps);
}

SFIRDesignOutcome CFIRDesignCalculator::refuse(const char* message, int selectEdge)
{
    SFIRDesignOutcome outcome;
    outcome.result = Result::Refused;
    outcome.message = message;
    outcome.selectEdge = selectEdge;
    return outcome;
}

SFIRDesignOutcome CFIRDesignCalculator::designOptimal(const SFIRDesignSpec& spec, const SFIRDesignTarget& target)
{
    if (!target.complete())
        return SFIRDesignOutcome();

    const FIRFilterType type = spec.type;
    const bool band = isBandType(type);
    const int edgeCount = visibleEdges(type);
    double e[4] = {};
    for (int i = 0; i < edgeCount; ++i)
        e[i] = leadingNumber(spec.edges[i]);

    // Edges ascend: each type names its own edges in the message.
    if (!band) {
        if (!(e[1] > e[0]))
            return refuse(type == FIRFilterType::LowPass ? kLowPassEdgeOrder : kHighPassEdgeOrder, 0);
    } else {
        const bool pass = type == FIRFilterType::BandPass;
        if (!(e[1] > e[0]))
            return refuse(pass ? kBandPassLowEdges : kBandStopLowEdges, 0);
        if (!(e[2] > e[0] && e[2] > e[1] && e[3] > e[0] && e[3] > e[1]))
            return refuse(kInvalidBandEdges, 2);
        if (!(e[3] > e[2]))
            return refuse(pass ? kBandPassHighEdges : kBandStopHighEdges, 3);
    }
    const double nyquist = spec.sampleRate / 2.0;
    for (int i = 0; i < edgeCount; ++i)
        if (!(e[i] > 0.0 && e[i] <= nyquist))
            return refuse(kEdgesOutOfRange, i);
    for (int i = 0; i < edgeCount; ++i) {
        if (e[i] == nyquist)
            e[i] *= 0.99;
        e[i] /= spec.sampleRate;
    }

    const double ripple = leadingNumber(spec.ripple);
    const double attenuation = leadingNumber(spec.attenuation);
    const double order = leadingNumber(spec.order);
    if (!(order >= 4.0))  // also text that reads as "nan"
        return refuse(kOrderTooSmall, -1);
    if (!spec.equalRipple && !(ripple > 0.0 && attenuation > 0.0))
        return refuse(kRippleNotPositive, -1);

    const double deltaPass = std::pow(10.0, ripple / 20.0) - 1.0;
    const double deltaStop = std::pow(10.0, -attenuation / 20.0);
    const double ratio = spec.equalRipple ? 1.0 : deltaPass / deltaStop;

    double bands[6] = {};
    double desired[3] = {};
    double weights[3] = {};
    int numBands = 2;
    bands[0] = 0.0;
    bands[1] = e[0];
    bands[2] = e[1];
    switch (type) {
    case FIRFilterType::LowPass:
    case FIRFilterType::HighPass: {
        const bool low = type == FIRFilterType::LowPass;
        bands[3] = 0.5;
        desired[0] = low ? 1.0 : 0.0;
        desired[1] = low ? 0.0 : 1.0;
        weights[0] = low ? 1.0 : ratio;
        weights[1] = low ? ratio : 1.0;
        break;
    }
    case FIRFilterType::BandPass:
    case FIRFilterType::BandStop: {
        const bool pass = type == FIRFilterType::BandPass;
        numBands = 3;
        bands[3] = e[2];
        bands[4] = e[3];
        bands[5] = 0.5;
        desired[0] = desired[2] = pass ? 0.0 : 1.0;
        desired[1] = pass ? 1.0 : 0.0;
        weights[0] = weights[2] = pass ? ratio : 1.0;
        weights[1] = pass ? 1.0 : ratio;
        break;
    }
    }

    const int taps = equirippleTapCount(type, static_cast<int>(std::min(order, 1.0e6)));
    std::vector<double> h(static_cast<size_t>(taps), 0.0);
    switch (designEquiripple(h.data(), taps, numBands, bands, desired, weights, kEquirippleBandFilter)) {
    case EquirippleStatus::Converged:
        break;
    case EquirippleStatus::NotConverged: {
        SFIRDesignOutcome outcome;
        outcome.result = Result::NotConverged;
        outcome.message = kNotConverged;
        return outcome;
    }
    case EquirippleStatus::InvalidArguments:
        return refuse(kEdgesOutOfRange, -1);
    }
    writeTarget(target, h, h);
    SFIRDesignOutcome outcome;
    outcome.result = Result::Designed;
    outcome.taps = taps;
    return outcome;
}

int CFIRDesignCalculator::frequencySamplingPoints(int order)
{
    return std::clamp(order, 1, kTargetTaps) / 2 + 1;
}

SFIRDesignOutcome CFIRDesignCalculator::designFrequencySampling(int order, const std::vector<float>* pLeftGains,
                                                                const std::vector<float>* pRightGains,
                                                                const SFIRDesignTarget& target)
{
    if (!target.complete())
        return SFIRDesignOutcome();
    const int taps = std::clamp(order, 1, kTargetTaps);
    const size_t points = static_cast<size_t>(frequencySamplingPoints(taps));

    // Each channel from its own curve; one without a curve keeps its taps.
    auto design = [&](const std::vector<float>* pGains, float* pTarget) {
        if (!pGains || pGains->size() < points)
            return false;
        std::vector<double> A(pGains->begin(), pGains->begin() + static_cast<std::ptrdiff_t>(points));
        std::vector<double> h(static_cast<size_t>(taps));
        tapsFromAmplitude(taps, A.data(), h.data(), 1);
        std::fill(pTarget, pTarget + kTargetTaps, 0.0f);
        for (int i = 0; i < taps; ++i)
            pTarget[i] = static_cast<float>(h[static_cast<size_t>(i)]);
        return true;
    };
    const bool left = design(pLeftGains, target.pLeft);
    const bool right = design(pRightGains, target.pRight);
    SFIRDesignOutcome outcome;
    if (!left && !right) {
        outcome.result = Result::NoCurve;
        return outcome;
    }
    *target.pLength = taps;
    if (target.commit)
        target.commit();
    outcome.result = Result::Designed;
    outcome.taps = taps;
    return outcome;
}

bool CFIRDesignCalculator::complement(const SFIRDesignTarget& target)
{
    if (!target.complete())
        return false;
    for (int i = 0; i < kTargetTaps; i += 2) {
        target.pLeft[i] = -target.pLeft[i];
        target.pRight[i] = -target.pRight[i];
    }
    if (target.commit)
        target.commit();
    return true;
}
