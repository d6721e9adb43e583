#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "channelfilter.h"
#include "hubinterfaces.h"
#include "kanal.h"
#include "numberformat.h"

namespace gaugix {

class ChannelUser;

inline constexpr std::size_t kMaxCommandLength = 255;

// The program's one communication hub (receiving half): the store of 1000 channels, the
// command parser and the registration of channel readers and writers.
//
// Threads: ParseCommand runs in every port's receive thread and in the user-interface thread
// (simulated receive); everything else runs on the user-interface thread. The receive lock
// serialises storing values and all formula evaluation (the calls into the CalcSink).
// Ownership: the hub owns the channel store; the sinks are owned elsewhere and must outlive
// the hub or be reset to null first.
class Terminal {
  public:
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Wiring, done at start-up on the user-interface thread before any port connects.
    void SetCalcSink(CalcSink* sink) { calc_ = sink; }
    void SetConsole(ConsoleSink* console) { console_ = console; }
    void SetMonitor(TerminalMonitor* monitor) { monitor_ = monitor; }
    TerminalMonitor* Monitor() const { return monitor_; }

    // Checks one framed command ("#5F12;"), applies the port's filter (null: no port, no
    // filter), stores the value and, when `forward` is set, hands it to the channel's readers.
    // Returns true when the value was handed on (see the protocol description in terminal.cpp).
    bool ParseCommand(std::string_view command, const ChannelFilter* filter, bool forward);

    // Registration by the function manager while compiling (hub disconnected).
    void RegisterInput(int channel, ChannelUser* user);
    void RegisterOutput(int channel, ChannelUser* user);
    void ClearInputs();
    void ClearOutputs();
    // Removes `user` from every reader and writer list; call before destroying an instrument.
    void Unregister(const ChannelUser* user);

    // Sets every channel's number to 0.0; texts and registrations stay.
    void ResetValues();

    // Runs the function manager's Calculate for `user` inside the receive lock (timers).
    void CalculateLocked(ChannelUser& user);

    // The receive lock, for callers that must evaluate formulas or reset formula state outside
    // ParseCommand (memory-function reset, timed instruments).
    std::unique_lock<std::mutex> LockReceive() { return std::unique_lock(receiveLock_); }

    // Channel access. Value is safe from any thread; Text, Inputs and Outputs only inside the
    // receive lock or while disconnected. `channel` must be 0..999.
    Kanal& Channel(int channel) { return channels_[static_cast<std::size_t>(channel)]; }
    const Kanal& Channel(int channel) const { return channels_[static_cast<std::size_t>(channel)]; }
    double Value(int channel) const {
        return channels_[static_cast<std::size_t>(channel)].Value.load(std::memory_order_relaxed);
    }
    // A copy of a channel's text, taken under the receive lock (for user-interface readers).
    std::string TextCopy(int channel);

    // Number -> command text with the decimal separator of the global settings.
    void SetDecimalSetting(DecimalSetting setting) {
        decimalSetting_.store(setting, std::memory_order_relaxed);
    }
    DecimalSetting GetDecimalSetting() const {
        return decimalSetting_.load(std::memory_order_relaxed);
    }
    std::string FormatNumber(double value) const;

    // True between a successful connect and the disconnect.
    std::atomic<bool> Connected{false};

  private:
    std::mutex receiveLock_;
    std::array<Kanal, kChannelCount> channels_;
    CalcSink* calc_ = nullptr;
    ConsoleSink* console_ = nullptr;
    TerminalMonitor* monitor_ = nullptr;
    std::atomic<DecimalSetting> decimalSetting_{DecimalSetting::System};
};

}  // namespace gaugix
