#include "signalschedule.h"

namespace gaugix::devsim {

SignalSchedule::SignalSchedule(const Options& options)
    : generator_(options.seed),
      channels_{options.sineChannel, options.rampChannel, options.walkChannel},
      statusChannel_(options.statusChannel),
      consoleEvery_(options.consoleEvery) {}

std::optional<OutCommand> SignalSchedule::Next(double t) {
    if (consoleEvery_ > 0 && t >= nextConsole_) {
        nextConsole_ = t + consoleEvery_;
        return TextCommand(0, generator_.ConsoleLine(t));
    }
    if (statusChannel_ != 0 && t >= nextStatus_) {
        nextStatus_ = t + kStatusEvery;
        return TextCommand(statusChannel_, SignalGenerator::StatusText(t));
    }
    for (int tries = 0; tries < 3; ++tries) {
        const int index = turn_;
        turn_ = (turn_ + 1) % 3;
        const int channel = channels_[index];
        if (channel == 0) continue;
        const double value = index == 0   ? SignalGenerator::Sine(t)
                             : index == 1 ? SignalGenerator::Ramp(t)
                                          : generator_.Walk(t);
        return NumberCommand(channel, value);
    }
    return std::nullopt;
}

}  // namespace gaugix::devsim
