// The response measurements' window-free rules: the long-length edit's
// reading and clamping, the measurement chosen by length setting and FFT
// length, and the phase of transform bins.
#include "analyzer/fft.h"
#include "analyzer/response_measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace velkari::analyzer;

TEST(ResponseMeasurement, TheLongLengthIsReadAsAnUnsignedIntegerAndKeptWithin23To10000)
{
    const struct {
        const char* text;
        unsigned kept;
    } cases[] = {
        {"0", 23},      {"", 23},          {"abc", 23},        {nullptr, 23},   {"1", 23},
        {"22", 23},     {"23", 23},        {"500", 500},       {" 750ms", 750}, {"+9999", 9999},
        {"10000", 10000}, {"10001", 10000}, {"20000", 10000}, {"-5", 10000},   {"-0", 23},
        {"184467440737095516160", 10000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampLongIRLength(c.text), c.kept) << (c.text ? c.text : "(null)");
}

TEST(ResponseMeasurement, TheImpulseMeasurementFollowsTheLengthChoiceAndTheFFTLength)
{
    EXPECT_EQ(impulseLengthFor(true, 1024), EImpulseLength::kFixed1024);
    EXPECT_EQ(impulseLengthFor(true, 2048), EImpulseLength::kFFTLength);
    EXPECT_EQ(impulseLengthFor(true, 131072), EImpulseLength::kFFTLength);
    EXPECT_EQ(impulseLengthFor(false, 1024), EImpulseLength::kLong);
    EXPECT_EQ(impulseLengthFor(false, 4096), EImpulseLength::kLong);
}

TEST(ResponseMeasurement, PhaseIsThePrincipalValueWithALagAsPositiveDegrees)
{
    // An impulse delayed by d samples: phase 360 d k / n, wrapped into -180..180.
    const unsigned n = 256;
    CFFT fft;
    for (int d : {0, 1, 3}) {
        std::vector<double> x(n, 0.0), re(n), im(n), phase(n / 2);
        x[static_cast<size_t>(d)] = 1.0;
        fft.transformDouble(n, false, x.data(), nullptr, re.data(), im.data());
        const SValueRange range = phaseInDegrees(re.data(), im.data(), static_cast<int>(n / 2), phase.data());
        double lowest = 1e9, highest = -1e9;
        for (unsigned k = 0; k < n / 2; ++k) {
            double expected = std::fmod(360.0 * d * k / n, 360.0);
            if (expected > 180.0)
                expected -= 360.0;
            ASSERT_NEAR(phase[k], expected, 1e-3) << "delay " << d << ", bin " << k;
            lowest = std::min(lowest, phase[k]);
            highest = std::max(highest, phase[k]);
        }
        EXPECT_EQ(range.minValue, lowest);
        EXPECT_EQ(range.maxValue, highest);
    }
    // A bin of no magnitude reads 0 degrees; an empty set has an empty range.
    const double zero = 0.0;
    double out = 5.0;
    phaseInDegrees(&zero, &zero, 1, &out);
    EXPECT_EQ(out, 0.0);
    const SValueRange none = phaseInDegrees(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(none.minValue, 0.0);
    EXPECT_EQ(none.maxValue, 0.0);
}

}  // namespace
