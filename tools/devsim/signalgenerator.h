#pragma once

#include <cstdint>
#include <string>

namespace gaugix::devsim {

// The live signals of the simulated board as functions of the time since start (seconds).
// Deterministic: the same seed and time give the same values, whatever was asked before.
// Values are rounded to the digits a display would show.
//
// Threads: one owner; Walk keeps a cache and is not const.
class SignalGenerator {
  public:
    explicit SignalGenerator(std::uint64_t seed) : seed_(seed) {}

    static constexpr double kSineAmplitude = 10.0;
    static constexpr double kSinePeriod = 10.0;  // seconds
    static constexpr double kRampTop = 100.0;
    static constexpr double kRampPeriod = 20.0;  // seconds
    static constexpr double kWalkStart = 20.0;
    static constexpr double kWalkLow = 15.0;
    static constexpr double kWalkHigh = 25.0;
    static constexpr double kWalkStepTime = 0.1;  // seconds per step
    static constexpr double kWalkMaxStep = 0.05;
    static constexpr int kCounterWrap = 256;
    static constexpr double kPulsePeriod = 3.0;  // seconds
    static constexpr double kPulseLength = 0.5;  // seconds
    static constexpr double kLissajousAmplitude = 10.0;
    static constexpr double kLissajousPeriod = 20.0;  // seconds for the whole figure

    // kSineAmplitude * sin(2 pi t / kSinePeriod), three decimals.
    static double Sine(double t);
    // Saw tooth from 0 up to kRampTop within each kRampPeriod, one decimal.
    static double Ramp(double t);
    // Starts at kWalkStart and moves by at most kWalkMaxStep every kWalkStepTime, staying
    // within kWalkLow..kWalkHigh; two decimals.
    double Walk(double t);
    // Whole seconds since start, counting 0 .. kCounterWrap - 1 and over again.
    static double Counter(double t);
    // 1 during the first kPulseLength of every kPulsePeriod, else 0.
    static double Pulse(double t);
    // A Lissajous figure of three turns across and two up and down per kLissajousPeriod:
    // X = A sin(3 w t), Y = A cos(2 w t) with w = 2 pi / kLissajousPeriod; three decimals.
    static double LissajousX(double t);
    static double LissajousY(double t);
    // "Betrieb mm:ss" with the running time.
    static std::string StatusText(double t);
    // A line for the console on channel 0, ending with the console's line break "\n".
    std::string ConsoleLine(double t);

  private:
    double StepOf(std::uint64_t index) const;

    std::uint64_t seed_;
    std::uint64_t walkIndex_ = 0;  // steps taken in walkValue_
    double walkValue_ = kWalkStart;
};

}  // namespace gaugix::devsim
