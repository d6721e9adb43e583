#pragma once

#include <string>
#include <string_view>

#include "comm/warnings.h"

namespace gaugix {

class ChannelUser;

// What the hub calls when a value arrives for a registered reader. Implemented by the function
// manager. Both calls run in the thread that received the command, inside the hub's receive lock.
class CalcSink {
  public:
    virtual ~CalcSink() = default;
    virtual void Calculate(ChannelUser& user) = 0;
    virtual void StringArrived(ChannelUser& user) = 0;
};

// The console page's entry for channel 0. Called in a port thread inside the receive lock;
// returns whether the console took the text (it does while shown or recording).
class ConsoleSink {
  public:
    virtual ~ConsoleSink() = default;
    virtual bool AddText(std::string_view text) = 0;
};

// The terminal monitor: every raw character of the terminal port, every framed command and
// every command sent through it. Called from port threads and the transmit thread;
// implementations write into their buffers and must not block.
class TerminalMonitor {
  public:
    virtual ~TerminalMonitor() = default;
    virtual void AddChar(char ch) = 0;
    virtual void AddReceived(std::string_view quotedCommand, bool forwarded) = 0;
    virtual void AddSent(std::string_view quotedCommand) = 0;
};

// Takes a copy of every framed command as it arrives, before any filter (the capture).
// Called in the receiving thread; implementations must neither block nor allocate.
// `port` is the port's number in the port list (1-based), `forwarded` false for a silent
// update ("/#...;").
class CaptureSink {
  public:
    virtual ~CaptureSink() = default;
    virtual void Take(int port, std::string_view command, bool forwarded) = 0;
};

// The port list as the hub sees it. Everything but SendToAll runs on the user-interface
// thread; SendToAll runs in the transmit thread, CanSend in any sending thread.
class PortsControl {
  public:
    virtual ~PortsControl() = default;
    virtual bool ConnectAll() = 0;
    virtual void DisconnectAll() = 0;
    virtual void StartAll() = 0;
    // After the instruments started their streams (the connect's last step before the timers):
    // a port that plays a recording starts playing only now, so that nothing it plays comes
    // before the recorders and charts are ready.
    virtual void StreamsStarted() {}
    virtual void HideIndicators() = 0;
    virtual void SendToAll(int channel, std::string_view text) = 0;
    // Writes what the ports' devices have not taken yet. Transmit thread, every cycle.
    virtual void FlushAll() = 0;
    virtual bool CanSend(int channel) const = 0;
    virtual bool CheckLost() = 0;
    virtual bool AnyConnected() const = 0;
};

enum class ConnectionState : int { Disconnected = 0, Connecting = 1, Connected = 2 };

// The main window's part of connecting: status display, alive blinker, warning labels, the two
// timers (400 ms display tick, 100 ms supervision tick). User-interface thread only.
class ConnectionView {
  public:
    virtual ~ConnectionView() = default;
    virtual void ShowConnectionState(ConnectionState state) = 0;
    virtual void ShowAlive(bool phase) = 0;
    virtual void EnableWarningLabel(Warning warning, bool enabled) = 0;
    // What a warning's label tells when asked (its tooltip), one line per cause; empty for
    // none.
    virtual void ShowWarningDetail(Warning warning, const std::string& detail) = 0;
    virtual void SetTimersRunning(bool running) = 0;
    // Lets the user interface paint before a slow step.
    virtual void ProcessPendingEvents() = 0;
    // Shows the interface page after a failed connect.
    virtual void ShowInterfacePage() = 0;
    // A send was refused because the hub is disconnected. Any thread: an implementation that
    // shows it must hand it to the user-interface thread.
    virtual void NoteNotSent() {}
};

// The instruments and monitor pages as the connect sequence and the ticks see them.
// User-interface thread only.
class DisplayClients {
  public:
    virtual ~DisplayClients() = default;
    virtual void RefreshChanged() = 0;
    virtual void StreamStartAll() = 0;
    virtual void StreamStopAll() = 0;
    virtual void HideAllCompileStates() = 0;
    virtual void TerminalUpdateStatus() = 0;
    virtual void TerminalRefresh() = 0;        // moves buffered characters when the page is active
    virtual void ConsoleStartRecording() = 0;  // only when recording is switched on
    virtual void ConsoleStopRecording() = 0;
    virtual void ConsoleRefresh() = 0;  // when the console is shown or recording
};

}  // namespace gaugix
