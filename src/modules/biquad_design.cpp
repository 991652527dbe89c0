#include "modules/biquad_design.h"

#include <cmath>
#include <numbers>

namespace biquad_design {
namespace {

constexpr double kPi = std::numbers::pi;

double dbToFactor(float dB)
{
    return std::pow(10.0, static_cast<double>(dB) / 20.0);
}

void setOutputPath(SBiquadCoefficients& c, double c0, double d0)
{
    c.m = 1.0f;
    c.n = 1.0f;
    c.c0 = static_cast<float>(c0);
    c.d0 = static_cast<float>(d0);
}

void shelf(SBiquadCoefficients& c, double beta, double theta, double mu, bool high)
{
    const double delta = beta * std::tan(theta / 2.0);
    const double gamma = (1.0 - delta) / (1.0 + delta);
    if (high) {
        c.a0 = static_cast<float>((1.0 + gamma) / 2.0);
        c.a1 = static_cast<float>(-(1.0 + gamma) / 2.0);
    } else {
        c.a0 = static_cast<float>((1.0 - gamma) / 2.0);
        c.a1 = c.a0;
    }
    c.a2 = 0.0f;
    c.b1 = static_cast<float>(-gamma);
    c.b2 = 0.0f;
    setOutputPath(c, mu - 1.0, 1.0);
}

}  // namespace

void lowShelf(SBiquadCoefficients& c, float fc, float gainDB, float fs)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double mu = dbToFactor(gainDB);
    shelf(c, 4.0 / (1.0 + mu), theta, mu, false);
}

void highShelf(SBiquadCoefficients& c, float fc, float gainDB, float fs)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double mu = dbToFactor(gainDB);
    shelf(c, (1.0 + mu) / 4.0, theta, mu, true);
}

void graphicA(SBiquadCoefficients& c, float fc, float gainDB, float q, float fs)
{
    const double k = std::tan(kPi * fc / fs);
    const double v0 = dbToFactor(gainDB);
    const double kk = k * k;
    if (gainDB >= 1.0f) {
        const double d = 1.0 + k / q + kk;
        c.a0 = static_cast<float>((1.0 + v0 * k / q + kk) / d);
        c.a1 = static_cast<float>(2.0 * (kk - 1.0) / d);
        c.a2 = static_cast<float>((1.0 - v0 * k / q + kk) / d);
        c.b2 = static_cast<float>((1.0 - k / q + kk) / d);
    } else {
        const double d = 1.0 + k / (v0 * q) + kk;
        c.a0 = static_cast<float>((1.0 + k / q + kk) / d);
        c.a1 = static_cast<float>(2.0 * (kk - 1.0) / d);
        c.a2 = static_cast<float>((1.0 - k / q + kk) / d);
        c.b2 = static_cast<float>((1.0 - k / (v0 * q) + kk) / d);
    }
    c.b1 = c.a1;
    setOutputPath(c, 1.0, 0.0);
}

void graphicB(SBiquadCoefficients& c, float fc, float gainDB, float q, float fs)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double mu = dbToFactor(gainDB);
    double qw = q;
    if (gainDB < 0.0f)
        qw /= 4.5;
    if (theta / qw > kPi)
        qw = theta / kPi;
    const double t = std::tan(theta / (2.0 * qw));
    const double beta = 0.5 * (1.0 - t) / (1.0 + t);
    const double gamma = (0.5 + beta) * std::cos(theta);
    c.a0 = static_cast<float>(0.5 - beta);
    c.a1 = 0.0f;
    c.a2 = static_cast<float>(-(0.5 - beta));
    c.b1 = static_cast<float>(-2.0 * gamma);
    c.b2 = static_cast<float>(2.0 * beta);
    setOutputPath(c, mu, 0.0);
}

void firstOrderHighPass(SBiquadCoefficients& c, float fc, float fs)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double gamma = std::cos(theta) / (1.0 + std::sin(theta));
    c.a0 = static_cast<float>((1.0 + gamma) / 2.0);
    c.a1 = static_cast<float>(-(1.0 + gamma) / 2.0);
    c.a2 = 0.0f;
    c.b1 = static_cast<float>(-gamma);
    c.b2 = 0.0f;
    setOutputPath(c, 1.0, 0.0);
}

void firstOrderLowPass(SBiquadCoefficients& c, float fc, float fs)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double gamma = std::cos(theta) / (1.0 + std::sin(theta));
    c.a0 = static_cast<float>((1.0 - gamma) / 2.0);
    c.a1 = c.a0;
    c.a2 = 0.0f;
    c.b1 = static_cast<float>(-gamma);
    c.b2 = 0.0f;
    setOutputPath(c, 1.0, 0.0);
}

namespace {

void secondOrderPass(SBiquadCoefficients& c, float fc, float q, float fs, bool high)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double d = 1.0 / (2.0 * q);
    const double s = d * std::sin(theta);
    const double beta = 0.5 * (1.0 - s) / (1.0 + s);
    const double gamma = (0.5 + beta) * std::cos(theta);
    const double a0 = high ? (0.5 + beta + gamma) / 2.0 : (0.5 + beta - gamma) / 2.0;
    c.a0 = static_cast<float>(a0);
    c.a1 = static_cast<float>(high ? -2.0 * a0 : 2.0 * a0);
    c.a2 = c.a0;
    c.b1 = static_cast<float>(-2.0 * gamma);
    c.b2 = static_cast<float>(2.0 * beta);
    setOutputPath(c, 1.0, 0.0);
}

}  // namespace

void secondOrderHighPass(SBiquadCoefficients& c, float fc, float q, float fs)
{
    secondOrderPass(c, fc, q, fs, true);
}

void secondOrderLowPass(SBiquadCoefficients& c, float fc, float q, float fs)
{
    secondOrderPass(c, fc, q, fs, false);
}

void firstOrderAllPass(SBiquadCoefficients& c, float fc, float fs)
{
    const double t = std::tan(kPi * fc / fs);
    const double alpha = (t - 1.0) / (t + 1.0);
    c.a0 = static_cast<float>(alpha);
    c.a1 = 1.0f;
    c.a2 = 0.0f;
    c.b1 = static_cast<float>(alpha);
    c.b2 = 0.0f;
    setOutputPath(c, 1.0, 0.0);
}

void secondOrderAllPass(SBiquadCoefficients& c, float fc, float bandwidth, float fs)
{
    const double theta = 2.0 * kPi * fc / fs;
    const double t = std::tan(kPi * bandwidth / fs);
    const double alpha = (t - 1.0) / (t + 1.0);
    const double beta = -std::cos(theta);
    c.a0 = static_cast<float>(-alpha);
    c.a1 = static_cast<float>(beta * (1.0 - alpha));
    c.a2 = 1.0f;
    c.b1 = c.a1;
    c.b2 = static_cast<float>(-alpha);
    setOutputPath(c, 1.0, 0.0);
}

namespace {

void linkwitzRiley(SBiquadCoefficients& c, float fc, float fs, bool high)
{
    const double omega = kPi * fc;
    const double kappa = omega / std::tan(kPi * fc / fs);
    const double kk = kappa * kappa;
    const double oo = omega * omega;
    const double delta = kk + oo + 2.0 * kappa * omega;
    c.b1 = static_cast<float>((2.0 * oo - 2.0 * kk) / delta);
    c.b2 = static_cast<float>((kk + oo - 2.0 * kappa * omega) / delta);
    if (high) {
        c.a0 = static_cast<float>(kk / delta);
        c.a1 = static_cast<float>(-2.0 * kk / delta);
        c.a2 = c.a0;
    } else {
        c.a0 = static_cast<float>(oo / delta);
        c.a1 = static_cast<float>(2.0 * oo / delta);
        c.a2 = c.a0;
    }
    setOutputPath(c, 1.0, 0.0);
}

}  // namespace

void linkwitzRileyLowPass(SBiquadCoefficients& c, float fc, float fs)
{
    linkwitzRiley(c, fc, fs, false);
}

void linkwitzRileyHighPass(SBiquadCoefficients& c, float fc, float fs)
{
    linkwitzRiley(c, fc, fs, true);
}

}  // namespace biquad_design
