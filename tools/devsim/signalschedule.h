#pragma once

#include <optional>

#include "options.h"
#include "outcommand.h"
#include "signalgenerator.h"

namespace gaugix::devsim {

// Decides which signal the next command carries: a console line when one is due (every
// consoleEvery seconds, the first at once), else the status text when due (once a second),
// else the next numeric signal in turn (sine, ramp, walk, counter, pulse, Lissajous). The
// Lissajous turn sends Y, and the next command is its X at the same time, whatever else is
// due: an XY chart adds a point when X arrives. Switched-off signals are skipped.
//
// Threads: one owner.
class SignalSchedule {
  public:
    explicit SignalSchedule(const Options& options);

    // The command to send at `t` seconds since start; none when every signal is off.
    std::optional<OutCommand> Next(double t);

    static constexpr double kStatusEvery = 1.0;  // seconds

  private:
    double Value(int signal, double t);

    SignalGenerator generator_;
    static constexpr int kSignals = 6;
    static constexpr int kLissajous = 5;
    int channels_[kSignals];  // sine, ramp, walk, counter, pulse, Lissajous Y; 0 = off
    int lissajousXChannel_;
    std::optional<double> pendingX_;  // the time of a Lissajous Y sent without its X yet
    int statusChannel_;
    double consoleEvery_;
    double nextConsole_ = 0.0;
    double nextStatus_ = 0.0;
    int turn_ = 0;  // index into channels_ of the next numeric signal
};

}  // namespace gaugix::devsim
