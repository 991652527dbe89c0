// Independent references for the filter tests: the coefficient formulas worked
// out again in double precision, a plain direct-form biquad, and measurement
// of a module's gain by running a sine through it.
#pragma once

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

namespace ref {

constexpr double kPi = 3.14159265358979323846;

struct Coeffs {
    double a0 = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0, c0 = 1, d0 = 0;
};

inline double dbToGain(double dB) { return std::pow(10.0, dB / 20.0); }

inline Coeffs lowShelf(double fc, double gain, double fs)
{
    const double theta = 2 * kPi * fc / fs, mu = dbToGain(gain);
    const double delta = 4 / (1 + mu) * std::tan(theta / 2);
    const double g = (1 - delta) / (1 + delta);
    return { (1 - g) / 2, (1 - g) / 2, 0, -g, 0, mu - 1, 1 };
}

inline Coeffs highShelf(double fc, double gain, double fs)
{
    const double theta = 2 * kPi * fc / fs, mu = dbToGain(gain);
    const double delta = (1 + mu) / 4 * std::tan(theta / 2);
    const double g = (1 - delta) / (1 + delta);
    return { (1 + g) / 2, -(1 + g) / 2, 0, -g, 0, mu - 1, 1 };
}

inline Coeffs graphicA(double fc, double gain, double fs)
{
    const double q = 1.414f;  // the module holds Q as a float
    const double k = std::tan(kPi * fc / fs), v = dbToGain(gain);
    Coeffs c;
    if (gain >= 1.0) {
        const double d = 1 + k / q + k * k;
        c = { (1 + v * k / q + k * k) / d, 2 * (k * k - 1) / d, (1 - v * k / q + k * k) / d,
              2 * (k * k - 1) / d, (1 - k / q + k * k) / d, 1, 0 };
    } else {
        const double d = 1 + k / (v * q) + k * k;
        c = { (1 + k / q + k * k) / d, 2 * (k * k - 1) / d, (1 - k / q + k * k) / d,
              2 * (k * k - 1) / d, (1 - k / (v * q) + k * k) / d, 1, 0 };
    }
    return c;
}

inline Coeffs graphicB(double fc, double gain, double q, double fs)
{
    const double theta = 2 * kPi * fc / fs;
    if (gain < 0) q /= 4.5;
    if (theta / q > kPi) q = theta / kPi;
    const double t = std::tan(theta / (2 * q));
    const double beta = 0.5 * (1 - t) / (1 + t);
    const double g = (0.5 + beta) * std::cos(theta);
    return { 0.5 - beta, 0, -(0.5 - beta), -2 * g, 2 * beta, dbToGain(gain), 0 };
}

inline Coeffs firstOrder(bool high, double fc, double fs)
{
    const double theta = 2 * kPi * fc / fs;
    const double g = std::cos(theta) / (1 + std::sin(theta));
    if (high) return { (1 + g) / 2, -(1 + g) / 2, 0, -g, 0, 1, 0 };
    return { (1 - g) / 2, (1 - g) / 2, 0, -g, 0, 1, 0 };
}

inline Coeffs secondOrder(bool high, double fc, double q, double fs)
{
    const double theta = 2 * kPi * fc / fs;
    const double d = 1 / (2 * q);
    const double beta = 0.5 * (1 - d * std::sin(theta)) / (1 + d * std::sin(theta));
    const double g = (0.5 + beta) * std::cos(theta);
    const double a0 = high ? (0.5 + beta + g) / 2 : (0.5 + beta - g) / 2;
    return { a0, high ? -2 * a0 : 2 * a0, a0, -2 * g, 2 * beta, 1, 0 };
}

inline Coeffs allPass1(double fc, double fs)
{
    const double t = std::tan(kPi * fc / fs), a = (t - 1) / (t + 1);
    return { a, 1, 0, a, 0, 1, 0 };
}

inline Coeffs allPass2(double fc, double bw, double fs)
{
    const double t = std::tan(kPi * bw / fs), a = (t - 1) / (t + 1);
    const double b = -std::cos(2 * kPi * fc / fs);
    return { -a, b * (1 - a), 1, b * (1 - a), -a, 1, 0 };
}

inline Coeffs linkwitzRiley(bool high, double fc, double fs)
{
    const double w = kPi * fc, k = w / std::tan(kPi * fc / fs);
    const double d = k * k + w * w + 2 * k * w;
    const double b1 = (2 * w * w - 2 * k * k) / d, b2 = (k * k + w * w - 2 * k * w) / d;
    if (high) return { k * k / d, -2 * k * k / d, k * k / d, b1, b2, 1, 0 };
    return { w * w / d, 2 * w * w / d, w * w / d, b1, b2, 1, 0 };
}

// |out/in| of a section at frequency f.
inline double magnitude(const Coeffs& c, double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2 * kPi * f / fs), z2 = z1 * z1;
    const std::complex<double> h = (c.a0 + c.a1 * z1 + c.a2 * z2) / (1.0 + c.b1 * z1 + c.b2 * z2);
    return std::abs(c.d0 + c.c0 * h);
}

// A plain direct-form section.
struct Section {
    Coeffs c;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x)
    {
        const double y = c.a0 * x + c.a1 * x1 + c.a2 * x2 - c.b1 * y1 - c.b2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return c.d0 * x + c.c0 * y;
    }
};

// Runs a stereo sine of amplitude `amplitude` at f through `process` (which
// works in place on interleaved blocks of `block` frames) and returns the
// ratio of output to input amplitude on the left channel, measured by
// correlation over whole periods after the transient has died away.
inline double measureGain(const std::function<void(float*, unsigned)>& process, double f, double fs,
                          double amplitude = 10000.0, unsigned block = 64)
{
    const unsigned settle = static_cast<unsigned>(fs);  // one second
    const unsigned periods = std::max(1u, static_cast<unsigned>(f * 0.25));
    const unsigned measure = f > 0 ? static_cast<unsigned>(std::lround(periods * fs / f)) : 4096;
    const unsigned total = settle + measure;
    std::vector<float> buf(2 * block);
    double si = 0, co = 0, dc = 0;
    unsigned n = 0;
    while (n < total) {
        const unsigned frames = std::min(block, total - n);
        for (unsigned i = 0; i < frames; ++i) {
            const double v = f > 0 ? amplitude * std::sin(2 * kPi * f * (n + i) / fs) : amplitude;
            buf[2 * i] = static_cast<float>(v);
            buf[2 * i + 1] = static_cast<float>(v);
        }
        process(buf.data(), 2 * frames);
        for (unsigned i = 0; i < frames; ++i) {
            const unsigned k = n + i;
            if (k < settle) continue;
            if (f > 0) {
                si += buf[2 * i] * std::sin(2 * kPi * f * k / fs);
                co += buf[2 * i] * std::cos(2 * kPi * f * k / fs);
            } else {
                dc += buf[2 * i];
            }
        }
        n += frames;
    }
    if (f > 0) return 2.0 * std::sqrt(si * si + co * co) / measure / amplitude;
    return std::fabs(dc / measure / amplitude);
}

}  // namespace ref
