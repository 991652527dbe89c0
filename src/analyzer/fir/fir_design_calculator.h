// CFIRDesignCalculator: what the analyzer's FIR design panel computes, free of
// any window: the band-edge labels per filter type, the order rules of the
// order box, spin control and track bar, the checks of a filter design with
// their messages, the "Optimal Method" (equiripple) and "Frequency Sampling
// Method" designs written into the current target, and "Complement".
//
// The panel reads its controls into an SFIRDesignSpec, calls a design, shows
// the outcome's message (selecting the named edge box) or the target's new
// response. A target is written only by a design that succeeds, and then
// whole, before its commit hands the taps to the audio side.
#pragma once

#include "platform/cstring.h"

#include <functional>
#include <vector>

enum class FIRFilterType { LowPass, HighPass, BandPass, BandStop };

// The design controls as the panel holds them (texts as typed).
struct SFIRDesignSpec {
    FIRFilterType type = FIRFilterType::LowPass;
    CString edges[4] = {"500.0", "2000.0", "5000.0", "7000.0"};  // Hz
    CString ripple = "1.0";                                         // "PB Ripple +/-", dB
    CString attenuation = "60.0";                                   // "SB Atten -", dB
    CString order = "64";                                           // "Order (even)"
    bool equalRipple = false;
    int sampleRate = 44100;
};

// The current module's tap arrays (1024 floats each) and its tap count. A
// target without all three cannot be designed for (the impulse convolver).
// commit, when set, runs after every write: it hands the arrays to the
// filter that the audio thread runs.
struct SFIRDesignTarget {
    float* pLeft = nullptr;
    float* pRight = nullptr;
    int* pLength = nullptr;
    std::function<void()> commit;

    bool complete() const { return pLeft && pRight && pLength; }
};

struct SFIRDesignOutcome {
    enum class Result {
        Designed,      // the target holds the new taps
        NoTarget,      // a target pointer is missing: nothing happened
        Refused,       // the design settings failed a check: message
        NotConverged,  // the design did not converge: message, target kept
        NoCurve,       // no channel had its amplitude samples: nothing happened
    };
    Result result = Result::NoTarget;
    CString message;
    int selectEdge = -1;  // edge box (0 ... 3) whose text the panel selects, -1 none
    int taps = 0;         // taps written per channel
};

// How the order track bar moved (its scroll notification).
enum class FIROrderTrackMove { Line, Page, Thumb, Top, Bottom, EndScroll };

class CFIRDesignCalculator {
public:
    static constexpr int kTargetTaps = 1024;
    static constexpr int kMinOrder = 8;
    static constexpr int kMaxOrder = 1024;
    static constexpr int kDefaultOrder = 64;
    // The longest design of the types that add a tap to the order
    // (band-pass, band-stop, high-pass): the odd count that fits the target.
    static constexpr int kMaxOddTaps = kTargetTaps - 1;

    static constexpr const char* kLowPassEdgeOrder = "F_pass low must be less than F_stop low";
    static constexpr const char* kHighPassEdgeOrder = "F_pass high must be greater than F_stop high";
    static constexpr const char* kBandPassLowEdges = "F_stop low must be less than F_pass low";
    static constexpr const char* kBandPassHighEdges = "F_pass high must be less than F_stop high";
    static constexpr const char* kBandStopLowEdges = "F_pass low must be less than F_stop low";
    static constexpr const char* kBandStopHighEdges = "F_stop high must be less than F_pass high";
    static constexpr const char* kInvalidBandEdges = "Invalid band edges for BPF/BSF; check frequencies.";
    static constexpr const char* kEdgesOutOfRange = "Band edges must lie above 0 Hz and at most at half the sample rate.";
    static constexpr const char* kRippleNotPositive = "PB Ripple and SB Atten must be greater than 0.";
    static constexpr const char* kOrderTooSmall = "Order must be greater than 3";
    static constexpr const char* kNotConverged = "Remez Exchange algorithm failed to converge.";

    // The label of edge box edge (0 ... 3) for the type; "" for a box that
    // the type hides (edges 3 and 4 of low-pass and high-pass).
    static const char* edgeLabel(FIRFilterType type, int edge);
    // 2 for low-pass and high-pass, 4 for the band types.
    static int visibleEdges(FIRFilterType type);

    // The order box after it loses focus: its text as an integer (atoi),
    // held within 8 ... 1024.
    static int orderFromText(const CString& text);
    // The spin control's step: when the box holds the spin's position the
    // new order is that position plus the step, otherwise the spin's
    // position; held within 8 ... 1024.
    static int orderFromSpin(int boxOrder, int spinPosition, int delta);
    // The track bar's move: line and page moves take the track bar's
    // position, a thumb move the thumb's, the top (Home) 1022 and the bottom
    // (End) 8. The end of a scroll keeps the current order.
    static int orderFromTrackBar(FIROrderTrackMove move, int trackPosition, int thumbPosition, int currentOrder);

    // Taps of an equiripple design of the order. Low-pass: the order itself
    // (at most 1024). Band-pass: the order + 1 (at most 1023, so that the
    // design fits the target). High-pass and band-stop: an odd count, the
    // order + 1 for an even order, the order for an odd one (at most 1023):
    // an even count forces a zero at half the sample rate, where their
    // passband lies.
    static int equirippleTapCount(FIRFilterType type, int order);

    // Checks the design settings and designs by the "Optimal Method" into the
    // target: every edge at half the sample rate is taken at 0.99 of it,
    // edges are normalised to the sample rate, the weights are 1 and
    // (10^(ripple/20) - 1) / 10^(-atten/20) as the type puts them (all 1 with
    // "Equal Ripple"). Both target arrays get the taps (the rest zeroed) and
    // the length the tap count.
    static SFIRDesignOutcome designOptimal(const SFIRDesignSpec& spec, const SFIRDesignTarget& target);

    // The amplitude samples the "Frequency Sampling Method" needs for an
    // order: order / 2 + 1, from 0 to half the sample rate.
    static int frequencySamplingPoints(int order);
    // Designs each channel whose curve gave its samples (a null or short
    // sample list leaves that channel alone) with even symmetry and
    // order taps (at most 1024), and sets the target's length.
    static SFIRDesignOutcome designFrequencySampling(int order, const std::vector<float>* pLeftGains,
                                                     const std::vector<float>* pRightGains,
                                                     const SFIRDesignTarget& target);

    // "Complement": taps 0, 2, 4, ... 1022 of both arrays change sign. False
    // (and nothing changes) without a complete target.
    static bool complement(const SFIRDesignTarget& target);

private:
    static SFIRDesignOutcome refuse(const char* message, int selectEdge);
};
