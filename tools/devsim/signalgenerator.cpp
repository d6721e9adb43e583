/*
 * Computes each live signal as a function of time, rounded to display digits, and builds the
 * status and console texts. Only Walk keeps state: a cached step count and value. It advances them
 * forward, or replays them from the start, using random offsets derived from the seed and the step
 * index. Its result therefore depends only on the seed and the time.
 */
#include "signalgenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "comm/numberformat.h"

namespace gaugix::devsim {

namespace {

// Adding 0.0 turns a rounded -0 into 0, which a display would show as "-0".
double Round(double value, double scale) {
    // Example: Round(-0.0004, 1000) rounds -0.4 to -0, and the added 0.0 yields 0.
    return std::round(value * scale) / scale + 0.0;
}

// SplitMix64: a well-mixed 64-bit value for every (seed, index), with no state to carry.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::string ClockText(double t) {
    // Negative times count as 0 and minutes do not wrap: t = 3725.9 gives 3725 seconds, printed as
    // 62:05.
    const long long seconds = t > 0 ? static_cast<long long>(t) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

double SignalGenerator::Sine(double t) {
    return Round(kSineAmplitude * std::sin(2.0 * std::numbers::pi * t / kSinePeriod), 1000.0);
}

double SignalGenerator::LissajousX(double t) {
    const double w = 2.0 * std::numbers::pi / kLissajousPeriod;
    return Round(kLissajousAmplitude * std::sin(3.0 * w * t), 1000.0);
}

double SignalGenerator::LissajousY(double t) {
    const double w = 2.0 * std::numbers::pi / kLissajousPeriod;
    return Round(kLissajousAmplitude * std::cos(2.0 * w * t), 1000.0);
}

double SignalGenerator::Ramp(double t) {
    const double phase = std::fmod(std::max(t, 0.0), kRampPeriod) / kRampPeriod;
    return Round(kRampTop * phase, 10.0);
}

double SignalGenerator::StepOf(std::uint64_t index) const {
    const std::uint64_t bits = Mix(seed_ ^ Mix(index));
    // The top 53 bits times 2^-53 fill a double's mantissa exactly; the next line maps [0, 1) onto
    // [-kWalkMaxStep, kWalkMaxStep).
    const double unit = static_cast<double>(bits >> 11) * 0x1.0p-53;  // [0, 1)
    return (unit * 2.0 - 1.0) * kWalkMaxStep;
}

double SignalGenerator::Walk(double t) {
    const auto target = static_cast<std::uint64_t>(std::max(t, 0.0) / kWalkStepTime);
    // A time earlier than the cached one restarts from kWalkStart and replays every step, so the
    // result does not depend on earlier calls.
    if (target < walkIndex_) {
        walkIndex_ = 0;
        walkValue_ = kWalkStart;
    }
    for (; walkIndex_ < target; ++walkIndex_) {
        walkValue_ += StepOf(walkIndex_);
        // Reflect at the bounds so the value keeps moving instead of sticking to them.
        if (walkValue_ > kWalkHigh) walkValue_ = 2 * kWalkHigh - walkValue_;
        if (walkValue_ < kWalkLow) walkValue_ = 2 * kWalkLow - walkValue_;
    }
    return Round(walkValue_, 100.0);
}

double SignalGenerator::Counter(double t) {
    const auto seconds = static_cast<long long>(std::max(t, 0.0));
    return static_cast<double>(seconds % kCounterWrap);
}

double SignalGenerator::Pulse(double t) {
    return std::fmod(std::max(t, 0.0), kPulsePeriod) < kPulseLength ? 1.0 : 0.0;
}

std::string SignalGenerator::StatusText(double t) {
    return "Betrieb " + ClockText(t);
}

std::string SignalGenerator::ConsoleLine(double t) {
    return "devsim " + ClockText(t) + ": Sinus " + FormatNumber(Sine(t), '.') + ", Temperatur " +
           FormatNumber(Walk(t), '.') + "\\n";
}

}  // namespace gaugix::devsim
