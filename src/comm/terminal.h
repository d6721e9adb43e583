#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "comm/buffers.h"
#include "comm/channelarrivals.h"
#include "comm/channelfilter.h"
#include "comm/channelrecord.h"
#include "comm/hubinterfaces.h"
#include "comm/numberformat.h"
#include "comm/wakeup.h"
#include "comm/warnings.h"

namespace gaugix {

class ChannelUser;
class TransmitThread;

inline constexpr std::size_t kMaxCommandLength = 255;

// The program's one communication hub.
// Receiving half: the store of 1000 channels, the command parser and the registration of
// channel readers and writers. Sending half: the send queue, the transmit thread, connect and
// disconnect of all ports, the display and supervision ticks and the warning flags.
//
// Threads: ParseCommand runs in every port's receive thread and in the user-interface thread
// (simulated receive); Send and SetWarning run in any thread; everything else on the
// user-interface thread. The receive lock serialises storing values and all formula
// evaluation (the calls into the CalcSink). The send lock is a different one, so sending never
// waits for parsing.
// Ownership: the hub owns the channel store, the send queue and the transmit thread; the sinks,
// the port list, the view and the display clients are owned elsewhere and must outlive the
// hub or be reset to null first. Wiring happens at start-up before anything connects.
// Large (the channel store is inline): create it on the heap.
class Terminal {
  public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Wiring, done at start-up on the user-interface thread before any port connects.
    void SetCalcSink(CalcSink* sink) { calc_ = sink; }
    void SetConsole(ConsoleSink* console) { console_ = console; }
    void SetMonitor(TerminalMonitor* monitor) { monitor_ = monitor; }
    TerminalMonitor* Monitor() const { return monitor_; }
    void SetPorts(PortsControl* ports) { ports_ = ports; }
    void SetView(ConnectionView* view) { view_ = view; }
    void SetDisplayClients(DisplayClients* clients) { clients_ = clients; }
    // The capture, or null: every framer hands it each command before parsing. Any thread may
    // set it; the sink must stay alive until a later call has replaced it and the ports that
    // might still hold the old pointer were stopped (see CaptureWriter).
    void SetCapture(CaptureSink* capture) { capture_.store(capture, std::memory_order_release); }
    CaptureSink* Capture() const { return capture_.load(std::memory_order_acquire); }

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

    // Hands the present values of the given channels to their readers, each reader once
    // (after a run of silent updates: a replay's jump). Takes the receive lock.
    void Recalculate(const std::bitset<kChannelCount>& numbers,
                     const std::bitset<kChannelCount>& texts);

    // Runs the function manager's Calculate for `user` inside the receive lock (timers).
    void CalculateLocked(ChannelUser& user);

    // The receive lock, for callers that must evaluate formulas or reset formula state outside
    // ParseCommand (memory-function reset, timed instruments).
    std::unique_lock<std::mutex> LockReceive() { return std::unique_lock(receiveLock_); }

    // Channel access. Value is safe from any thread; Text, Inputs and Outputs only inside the
    // receive lock or while disconnected. `channel` must be 0..999.
    ChannelRecord& Channel(int channel) { return channels_[static_cast<std::size_t>(channel)]; }
    const ChannelRecord& Channel(int channel) const {
        return channels_[static_cast<std::size_t>(channel)];
    }
    double Value(int channel) const {
        return channels_[static_cast<std::size_t>(channel)].Value.load(std::memory_order_relaxed);
    }
    // A copy of a channel's text, taken under the receive lock (for user-interface readers).
    std::string TextCopy(int channel);
    // The channels that received a value through ParseCommand (after the port's filter), in
    // order of their first value. Any thread.
    const ChannelArrivals& Arrivals() const { return arrivals_; }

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

    // --- Sending half ---

    // Queues `text` for every connected port that passes `channel`. Returns false, queueing
    // nothing, while disconnected; otherwise whether any connected port would take the channel.
    // Any thread.
    bool Send(int channel, std::string_view text);

    // Connects every enabled port as one operation and starts the threads and timers.
    void Connect();
    // Disconnects every port and stops the threads and timers.
    void Disconnect();
    ConnectionState State() const { return state_; }

    // Timer callbacks: 400 ms display refresh, 100 ms monitor refresh and port supervision.
    void DisplayTick();
    void SupervisionTick();

    // Warnings: set by any thread, shown by the display tick.
    void SetWarning(Warning warning) { warnings_.Set(warning); }
    // Sets `warning` and adds `detail` (one line: what failed and why) to what its label
    // tells, unless that line is there already. Kept until the warnings are reset; the oldest
    // lines go beyond kMaxDetailLines. User-interface thread.
    void ReportWarning(Warning warning, std::string_view detail);
    bool WarningPending(Warning warning) const { return warnings_.IsSet(warning); }
    void ResetWarnings();

    static constexpr int kSendQueueStep = 15;
    static constexpr int kSendQueueLimit = 100;
    static constexpr int kMaxDetailLines = 10;

  private:
    void StopSequence();
    void ShowState(ConnectionState state);

    std::mutex receiveLock_;
    std::array<ChannelRecord, kChannelCount> channels_;
    ChannelArrivals arrivals_;
    CalcSink* calc_ = nullptr;
    ConsoleSink* console_ = nullptr;
    TerminalMonitor* monitor_ = nullptr;
    std::atomic<DecimalSetting> decimalSetting_{DecimalSetting::System};

    PortsControl* ports_ = nullptr;
    ConnectionView* view_ = nullptr;
    DisplayClients* clients_ = nullptr;
    std::atomic<CaptureSink*> capture_{nullptr};
    std::mutex sendLock_;
    StringIntExtendBuffer sendQueue_{kSendQueueStep};
    Wakeup sendWakeup_;  // the transmit thread's, called for every queued command
    std::unique_ptr<TransmitThread> transmit_;
    WarningFlags warnings_;
    std::array<std::vector<std::string>, kWarningCount> details_;  // user-interface thread
    ConnectionState state_ = ConnectionState::Disconnected;
    bool alivePhase_ = false;
};

}  // namespace gaugix
