/*
 * Picks one command per call by priority: a held Lissajous X first, then a due console line, then
 * a due status text, then the next enabled numeric channel in round-robin order.
 */
#include "signalschedule.h"

namespace gaugix::devsim {

SignalSchedule::SignalSchedule(const Options& options)
    : generator_(options.seed),
      channels_{
          options.sineChannel,  options.rampChannel,
          options.walkChannel,  options.counterChannel,
          options.pulseChannel, options.lissajousXChannel != 0 ? options.lissajousYChannel : 0},
      lissajousXChannel_(options.lissajousXChannel),
      statusChannel_(options.statusChannel),
      consoleEvery_(options.consoleEvery) {}

double SignalSchedule::Value(int signal, double t) {
    switch (signal) {
        case 0:
            return SignalGenerator::Sine(t);
        case 1:
            return SignalGenerator::Ramp(t);
        case 2:
            return generator_.Walk(t);
        case 3:
            return SignalGenerator::Counter(t);
        case 4:
            return SignalGenerator::Pulse(t);
        default:
            return SignalGenerator::LissajousY(t);
    }
}

std::optional<OutCommand> SignalSchedule::Next(double t) {
    if (pendingX_) {
        const double at = *pendingX_;
        // X uses the time stored with Y, not the current `t`, so both coordinates describe the
        // same point.
        pendingX_.reset();
        return NumberCommand(lissajousXChannel_, SignalGenerator::LissajousX(at));
    }
    if (consoleEvery_ > 0 && t >= nextConsole_) {
        // Due times count from `t`, not from the previous due time, so a late call sends one line,
        // not a burst.
        nextConsole_ = t + consoleEvery_;
        return TextCommand(0, generator_.ConsoleLine(t));
    }
    if (statusChannel_ != 0 && t >= nextStatus_) {
        nextStatus_ = t + kStatusEvery;
        return TextCommand(statusChannel_, SignalGenerator::StatusText(t));
    }
    for (int tries = 0; tries < kSignals; ++tries) {
        const int index = turn_;
        turn_ = (turn_ + 1) % kSignals;
        const int channel = channels_[index];
        if (channel == 0) continue;
        if (index == kLissajous) pendingX_ = t;
        return NumberCommand(channel, Value(index, t));
    }
    return std::nullopt;
}

}  // namespace gaugix::devsim
