// The FIR design panel's calculations: labels, order rules, tap counts, the
// checks of a filter design with their messages, both design methods written
// into a target and "Complement".
#include "analyzer/fir/equiripple_design.h"
#include "analyzer/fir/fir_design_calculator.h"
#include "remez_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

using Calc = CFIRDesignCalculator;
using Result = SFIRDesignOutcome::Result;

// A target of two 1024-tap arrays filled with a sentinel, and its length.
struct Target {
    std::vector<float> left = std::vector<float>(1024, 9.0f);
    std::vector<float> right = std::vector<float>(1024, 9.0f);
    int length = -1;
    int commits = 0;

    SFIRDesignTarget pointers()
    {
        return SFIRDesignTarget {left.data(), right.data(), &length, [this] { ++commits; }};
    }
    bool untouched() const
    {
        return left == std::vector<float>(1024, 9.0f) && right == left && length == -1 && commits == 0;
    }
};

// The real amplitude of a symmetric set of n taps at f (fraction of the rate).
double amplitudeAt(const float* h, int n, double f)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += h[i] * std::cos(2.0 * std::numbers::pi * f * (i - (n - 1) / 2.0));
    return sum;
}

// The magnitude of the response of n taps at f.
double magnitudeAt(const float* h, int n, double f)
{
    double re = 0.0, im = 0.0;
    for (int i = 0; i < n; ++i) {
        re += h[i] * std::cos(2.0 * std::numbers::pi * f * i);
        im -= h[i] * std::sin(2.0 * std::numbers::pi * f * i);
    }
    return std::hypot(re, im);
}

SFIRDesignSpec spec(FIRFilterType type, const char* e1, const char* e2, const char* e3 = "5000.0",
                    const char* e4 = "7000.0")
{
    SFIRDesignSpec s;
    s.type = type;
    s.edges[0] = e1;
    s.edges[1] = e2;
    s.edges[2] = e3;
    s.edges[3] = e4;
    return s;
}

TEST(FIRDesignCalculator, EdgeLabelsPerType)
{
    const struct {
        FIRFilterType type;
        int visible;
        const char* labels[4];
    } cases[] = {
        {FIRFilterType::LowPass, 2, {"F_pass low", "F_stop high", "", ""}},
        {FIRFilterType::HighPass, 2, {"F_stop high", "F_pass high", "", ""}},
        {FIRFilterType::BandPass, 4, {"F_stop low", "F_pass low", "F_pass high", "F_stop high"}},
        {FIRFilterType::BandStop, 4, {"F_pass low", "F_stop low", "F_stop high", "F_pass high"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calc::visibleEdges(c.type), c.visible);
        for (int i = 0; i < 4; ++i)
            EXPECT_STREQ(Calc::edgeLabel(c.type, i), c.labels[i]);
    }
}

TEST(FIRDesignCalculator, OrderRules)
{
    const struct {
        const char* text;
        int order;
    } boxes[] = {{"64", 64}, {"100", 100}, {"7", 8}, {"0", 8}, {"abc", 8}, {"", 8}, {"-5", 8}, {"2000", 1024},
                 {"1024", 1024}, {"65.9", 65}, {"99999999999999999999", 1024}};
    for (const auto& b : boxes)
        EXPECT_EQ(Calc::orderFromText(b.text), b.order) << '"' << b.text << '"';

    // Spin: from its own position when the box agrees with it, else to it.
    EXPECT_EQ(Calc::orderFromSpin(64, 64, 1), 65);
    EXPECT_EQ(Calc::orderFromSpin(64, 64, -1), 63);
    EXPECT_EQ(Calc::orderFromSpin(100, 64, 1), 64);
    EXPECT_EQ(Calc::orderFromSpin(8, 8, -1), 8);
    EXPECT_EQ(Calc::orderFromSpin(1024, 1024, 1), 1024);

    EXPECT_EQ(Calc::orderFromTrackBar(FIROrderTrackMove::Line, 70, 0, 64), 70);
    EXPECT_EQ(Calc::orderFromTrackBar(FIROrderTrackMove::Page, 200, 0, 64), 200);
    EXPECT_EQ(Calc::orderFromTrackBar(FIROrderTrackMove::Thumb, 70, 300, 64), 300);
    EXPECT_EQ(Calc::orderFromTrackBar(FIROrderTrackMove::Top, 70, 300, 64), 1022);
    EXPECT_EQ(Calc::orderFromTrackBar(FIROrderTrackMove::Bottom, 70, 300, 64), 8);
    EXPECT_EQ(Calc::orderFromTrackBar(FIROrderTrackMove::EndScroll, 70, 300, 64), 64);
}

TEST(FIRDesignCalculator, TapCountsNeverPassTheTarget)
{
    const struct {
        FIRFilterType type;
        int order;
        int taps;
    } cases[] = {
        {FIRFilterType::LowPass, 64, 64},     {FIRFilterType::LowPass, 65, 65},
        {FIRFilterType::LowPass, 1024, 1024}, {FIRFilterType::HighPass, 64, 65},
        {FIRFilterType::HighPass, 65, 65},    {FIRFilterType::HighPass, 1024, 1023},
        {FIRFilterType::BandPass, 64, 65},    {FIRFilterType::BandPass, 65, 66},
        {FIRFilterType::BandPass, 1023, 1023}, {FIRFilterType::BandPass, 1024, 1023},
        {FIRFilterType::BandStop, 64, 65},    {FIRFilterType::BandStop, 65, 65},
        {FIRFilterType::BandStop, 1024, 1023},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Calc::equirippleTapCount(c.type, c.order), c.taps)
            << "type " << static_cast<int>(c.type) << " order " << c.order;
}

TEST(FIRDesignCalculator, BadDesignSettingsAreRefusedWithTheirTypesMessage)
{
    const struct {
        SFIRDesignSpec spec;
        const char* message;
        int selectEdge;
    } cases[] = {
        {spec(FIRFilterType::LowPass, "2000.0", "500.0"), "F_pass low must be less than F_stop low", 0},
        {spec(FIRFilterType::HighPass, "2000.0", "2000.0"), "F_pass high must be greater than F_stop high", 0},
        {spec(FIRFilterType::BandPass, "2000.0", "500.0"), "F_stop low must be less than F_pass low", 0},
        {spec(FIRFilterType::BandStop, "2000.0", "500.0"), "F_pass low must be less than F_stop low", 0},
        {spec(FIRFilterType::BandPass, "500.0", "2000.0", "1000.0"), "Invalid band edges for BPF/BSF; check frequencies.", 2},
        {spec(FIRFilterType::BandStop, "500.0", "2000.0", "5000.0", "1500.0"),
         "Invalid band edges for BPF/BSF; check frequencies.", 2},
        {spec(FIRFilterType::BandPass, "500.0", "2000.0", "7000.0", "5000.0"), "F_pass high must be less than F_stop high", 3},
        {spec(FIRFilterType::BandStop, "500.0", "2000.0", "7000.0", "5000.0"), "F_stop high must be less than F_pass high", 3},
        {spec(FIRFilterType::LowPass, "500.0", "30000.0"),
         "Band edges must lie above 0 Hz and at most at half the sample rate.", 1},
        {spec(FIRFilterType::HighPass, "0.0", "2000.0"),
         "Band edges must lie above 0 Hz and at most at half the sample rate.", 0},
    };
    for (const auto& c : cases) {
        Target target;
        const SFIRDesignOutcome outcome = Calc::designOptimal(c.spec, target.pointers());
        EXPECT_EQ(outcome.result, Result::Refused) << c.message;
        EXPECT_EQ(outcome.message.str(), c.message);
        EXPECT_EQ(outcome.selectEdge, c.selectEdge) << c.message;
        EXPECT_TRUE(target.untouched()) << c.message;
    }

    SFIRDesignSpec lowOrder = spec(FIRFilterType::LowPass, "500.0", "2000.0");
    lowOrder.order = "3";
    SFIRDesignSpec nanOrder = lowOrder;
    nanOrder.order = "nan";
    SFIRDesignSpec noRipple = spec(FIRFilterType::LowPass, "500.0", "2000.0");
    noRipple.ripple = "0";
    for (const auto& [s, message] : {std::pair {lowOrder, "Order must be greater than 3"},
                                    std::pair {nanOrder, "Order must be greater than 3"},
                                    std::pair {noRipple, "PB Ripple and SB Atten must be greater than 0."}}) {
        Target target;
        const SFIRDesignOutcome outcome = Calc::designOptimal(s, target.pointers());
        EXPECT_EQ(outcome.message.str(), message);
        EXPECT_EQ(outcome.selectEdge, -1);
        EXPECT_TRUE(target.untouched());
    }
    // "Equal Ripple" ignores the ripple and attenuation.
    noRipple.equalRipple = true;
    Target target;
    EXPECT_EQ(Calc::designOptimal(noRipple, target.pointers()).result, Result::Designed);
}

TEST(FIRDesignCalculator, TheDefaultLowPassIsTheReferenceDesign)
{
    const ReferenceDesign reference = referenceDesign("lowpass_default_64");
    ASSERT_EQ(reference.taps, 64);
    EXPECT_NEAR(reference.weights[1], 0.122018 / 0.001, 0.01) << "weights 1 and about 122";

    Target target;
    const SFIRDesignOutcome outcome = Calc::designOptimal(SFIRDesignSpec(), target.pointers());
    ASSERT_EQ(outcome.result, Result::Designed);
    EXPECT_EQ(outcome.taps, 64);
    EXPECT_EQ(target.length, 64);
    EXPECT_EQ(target.commits, 1);
    for (int i = 0; i < 64; ++i) {
        ASSERT_NEAR(target.left[static_cast<size_t>(i)], reference.h[static_cast<size_t>(i)], 1e-6) << i;
        ASSERT_EQ(target.right[static_cast<size_t>(i)], target.left[static_cast<size_t>(i)]);
    }
    for (int i = 64; i < 1024; ++i)
        ASSERT_EQ(target.left[static_cast<size_t>(i)], 0.0f) << "the rest of the target is cleared";
}

TEST(FIRDesignCalculator, HighPassAndBandDesignsPassWhereTheyShould)
{
    // The default high-pass has an odd length, so it passes half the rate.
    Target high;
    const auto hp = Calc::designOptimal(spec(FIRFilterType::HighPass, "2000.0", "5000.0"), high.pointers());
    ASSERT_EQ(hp.result, Result::Designed);
    EXPECT_EQ(high.length, 65);
    EXPECT_NEAR(amplitudeAt(high.left.data(), 65, 0.5), 1.0, 0.13);
    EXPECT_LT(std::fabs(amplitudeAt(high.left.data(), 65, 0.0)), 0.01);

    // A band edge typed as half the sample rate is designed at 0.99 of it.
    Target edge;
    const auto lp = Calc::designOptimal(spec(FIRFilterType::LowPass, "20000.0", "22050.0"), edge.pointers());
    ASSERT_EQ(lp.result, Result::Designed);
    ASSERT_EQ(edge.length, 64);
    const double deltaPass = std::pow(10.0, 1.0 / 20.0) - 1.0, deltaStop = 0.001;
    const double bands[] = {0.0, 20000.0 / 44100, 22050.0 * 0.99 / 44100, 0.5};
    const double desired[] = {1.0, 0.0};
    const double weights[] = {1.0, deltaPass / deltaStop};
    std::vector<double> h(64);
    ASSERT_EQ(designEquiripple(h.data(), 64, 2, bands, desired, weights, kEquirippleBandFilter),
              EquirippleStatus::Converged);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(edge.left[static_cast<size_t>(i)], static_cast<float>(h[static_cast<size_t>(i)])) << i;

    // Order 1024 for a band type designs 1023 taps: the target's last entry stays clear.
    Target longest;
    SFIRDesignSpec s = spec(FIRFilterType::BandStop, "2000.0", "2200.0", "12000.0", "12200.0");
    s.order = "1024";
    const auto bs = Calc::designOptimal(s, longest.pointers());
    ASSERT_EQ(bs.result, Result::Designed);
    EXPECT_EQ(longest.length, 1023);
    EXPECT_EQ(longest.left[1023], 0.0f);
    EXPECT_NE(longest.left[1022], 0.0f);
    EXPECT_GT(amplitudeAt(longest.left.data(), 1023, 0.45), 0.85) << "the band-stop passes near half the rate";
}

TEST(FIRDesignCalculator, NonConvergenceKeepsTheTargetsTaps)
{
    // A 10 Hz transition for a 65-tap high-pass cannot be met.
    Target target;
    const auto outcome = Calc::designOptimal(spec(FIRFilterType::HighPass, "1000.0", "1010.0"), target.pointers());
    EXPECT_EQ(outcome.result, Result::NotConverged);
    EXPECT_EQ(outcome.message.str(), "Remez Exchange algorithm failed to converge.");
    EXPECT_TRUE(target.untouched());
}

TEST(FIRDesignCalculator, WithoutACompleteTargetNothingHappens)
{
    // The impulse convolver's target has no length pointer.
    Target target;
    SFIRDesignTarget convolver = target.pointers();
    convolver.pLength = nullptr;
    EXPECT_EQ(Calc::designOptimal(SFIRDesignSpec(), convolver).result, Result::NoTarget);
    const std::vector<float> gains(33, 1.0f);
    EXPECT_EQ(Calc::designFrequencySampling(64, &gains, &gains, convolver).result, Result::NoTarget);
    EXPECT_FALSE(Calc::complement(convolver));
    EXPECT_TRUE(target.untouched());
}

TEST(FIRDesignCalculator, FrequencySamplingTakesHalfTheOrderPlusOnePoints)
{
    EXPECT_EQ(Calc::frequencySamplingPoints(64), 33);
    EXPECT_EQ(Calc::frequencySamplingPoints(65), 33);
    EXPECT_EQ(Calc::frequencySamplingPoints(7), 4);

    // An odd order with a flat curve: a unit impulse in the middle. The last
    // sample (3/7 of the rate) matters.
    Target target;
    const std::vector<float> flat(4, 1.0f);
    std::vector<float> notch = flat;
    notch[3] = 0.0f;
    auto outcome = Calc::designFrequencySampling(7, &flat, &notch, target.pointers());
    ASSERT_EQ(outcome.result, Result::Designed);
    EXPECT_EQ(target.length, 7);
    EXPECT_EQ(target.commits, 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(target.left[static_cast<size_t>(i)], i == 3 ? 1.0f : 0.0f, 1e-6f) << i;
    EXPECT_NEAR(amplitudeAt(target.right.data(), 7, 3.0 / 7.0), 0.0, 1e-6);
    EXPECT_NEAR(amplitudeAt(target.right.data(), 7, 1.0 / 7.0), 1.0, 1e-6);
    EXPECT_EQ(target.left[7], 0.0f);

    // A channel without its samples (no curve, or too few) keeps its taps.
    Target half;
    const std::vector<float> short_(3, 1.0f);
    outcome = Calc::designFrequencySampling(7, &short_, &flat, half.pointers());
    ASSERT_EQ(outcome.result, Result::Designed);
    EXPECT_EQ(half.left, std::vector<float>(1024, 9.0f));
    EXPECT_NEAR(half.right[3], 1.0f, 1e-6f);
    Target none;
    EXPECT_EQ(Calc::designFrequencySampling(7, nullptr, &short_, none.pointers()).result, Result::NoCurve);
    EXPECT_TRUE(none.untouched());
}

TEST(FIRDesignCalculator, ComplementTwiceRestores)
{
    Target target;
    ASSERT_EQ(Calc::designOptimal(SFIRDesignSpec(), target.pointers()).result, Result::Designed);
    const std::vector<float> designed = target.left;
    ASSERT_TRUE(Calc::complement(target.pointers()));
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(target.left[static_cast<size_t>(i)],
                  i % 2 ? designed[static_cast<size_t>(i)] : -designed[static_cast<size_t>(i)])
            << i;
    // The low-pass became its mirror: it now passes half the rate.
    EXPECT_NEAR(magnitudeAt(target.left.data(), 64, 0.49), 1.0, 0.13);
    EXPECT_LT(magnitudeAt(target.left.data(), 64, 0.0), 0.01);
    ASSERT_TRUE(Calc::complement(target.pointers()));
    EXPECT_EQ(target.left, designed);
    EXPECT_EQ(target.right, designed);
    EXPECT_EQ(target.commits, 3);
}

}  // namespace
}  // namespace velkari::test
