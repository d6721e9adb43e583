// The hub's sending half: send queue, connect and disconnect, ticks and warnings.
#include <algorithm>
#include <string>
#include <vector>

#include "comm/terminal.h"
#include "comm/transmitthread.h"

namespace gaugix {

namespace {

// The four warnings in enum order. ResetWarnings and DisplayTick both walk this list, so each
// label is cleared and refreshed.
constexpr Warning kAllWarnings[] = {Warning::SendLoss, Warning::ReceiveLoss,
                                    Warning::ConnectionLost, Warning::RecordingStopped};

// Puts a newline between lines, with none at the end, so {"a", "b"} gives "a\nb" and an empty list
// gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

// The port list is owned elsewhere and disconnects its ports when it goes; only the transmit
// thread belongs to the hub.
Terminal::~Terminal() {
    // The transmit thread's destructor sets its stop flag, wakes it and joins it, so no send runs
    // after the hub is gone.
    transmit_.reset();
}

// While disconnected, nothing is queued: the view is told and false is returned. Otherwise the
// command is always queued. The result only says whether the port list can take the channel now,
// and it is true when there is no port list.
bool Terminal::Send(int channel, std::string_view text) {
    if (!Connected.load()) {
        if (view_ != nullptr) view_->NoteNotSent();
        return false;
    }
    bool taken = false;
    {
        std::lock_guard lock(sendLock_);
        sendQueue_.Write(text, channel);
        // Checked under the same lock as the write, so the answer belongs to this queued command.
        taken = ports_ == nullptr || ports_->CanSend(channel);
    }
    // The transmit thread takes the command now rather than at its next 10 ms cycle.
    sendWakeup_.Notify();
    return taken;
}

void Terminal::ResetWarnings() {
    warnings_.ClearAll();
    for (auto& lines : details_)
        lines.clear();
    if (view_ != nullptr) {
        for (Warning w : kAllWarnings) {
            view_->EnableWarningLabel(w, false);
            view_->ShowWarningDetail(w, {});
        }
    }
}

// A detail text is kept once per warning, and only the newest kMaxDetailLines are kept: with a
// limit of 3 and lines a, b, c, adding d leaves b, c, d. The flag is set even for a repeated
// detail, so the label comes back on the next display tick.
void Terminal::ReportWarning(Warning warning, std::string_view detail) {
    auto& lines = details_[static_cast<std::size_t>(warning)];
    if (std::find(lines.begin(), lines.end(), detail) == lines.end()) {
        if (lines.size() >= static_cast<std::size_t>(kMaxDetailLines)) lines.erase(lines.begin());
        lines.emplace_back(detail);
    }
    warnings_.Set(warning);
}

void Terminal::ShowState(ConnectionState state) {
    state_ = state;
    if (view_ != nullptr) view_->ShowConnectionState(state);
}

void Terminal::Connect() {
    if (Connected.load()) return;
    // Old warnings and compile states are cleared first, and pending events are processed, so the
    // view shows Connecting before ConnectAll runs.
    ResetWarnings();
    if (clients_ != nullptr) clients_->HideAllCompileStates();
    ShowState(ConnectionState::Connecting);
    if (view_ != nullptr) view_->ProcessPendingEvents();

    // Commands queued before this connect, and any old transmit thread, are dropped, so nothing
    // stale reaches the new connection.
    sendQueue_.Clear();
    transmit_.reset();
    const bool connected = ports_ == nullptr || ports_->ConnectAll();
    if (!connected) {
        // On a failed connect, Connected is still false, so StopSequence's supervision tick only
        // refreshes and does not call Disconnect.
        StopSequence();
        ShowState(ConnectionState::Disconnected);
        if (view_ != nullptr) view_->ShowInterfacePage();
        return;
    }
    // Set before the streams start, so Send accepts their commands from then on. A transmit thread
    // exists only when there is a port list.
    Connected.store(true);
    if (ports_ != nullptr) {
        ports_->HideIndicators();
        transmit_ = std::make_unique<TransmitThread>(sendQueue_, *ports_, sendWakeup_);
    }
    if (clients_ != nullptr) {
        clients_->TerminalUpdateStatus();
        clients_->ConsoleStartRecording();
    }
    // The transmit thread runs before the ports and streams start, so their first commands are
    // taken at once.
    if (transmit_) transmit_->Start();
    if (ports_ != nullptr) ports_->StartAll();
    if (clients_ != nullptr) clients_->StreamStartAll();
    if (ports_ != nullptr) ports_->StreamsStarted();
    if (view_ != nullptr) view_->SetTimersRunning(true);
    ShowState(ConnectionState::Connected);
}

void Terminal::Disconnect() {
    if (!Connected.load()) return;
    // The ports are disconnected before the flag is cleared and the streams are stopped.
    if (ports_ != nullptr) ports_->DisconnectAll();
    Connected.store(false);
    StopSequence();
    ShowState(ConnectionState::Disconnected);
}

void Terminal::StopSequence() {
    if (clients_ != nullptr) {
        clients_->TerminalUpdateStatus();
        clients_->ConsoleStopRecording();
    }
    if (view_ != nullptr) view_->SetTimersRunning(false);
    // One last display and supervision tick puts warnings raised during the stop onto the labels
    // before the streams stop and the transmit thread is joined.
    DisplayTick();
    SupervisionTick();
    if (clients_ != nullptr) clients_->StreamStopAll();
    transmit_.reset();
}

void Terminal::DisplayTick() {
    if (clients_ != nullptr) clients_->RefreshChanged();
    alivePhase_ = !alivePhase_;
    if (view_ != nullptr) view_->ShowAlive(alivePhase_);
    for (Warning w : kAllWarnings) {
        // Take clears the flag even without a view. A label is only switched on here; only
        // ResetWarnings switches it off again.
        if (!warnings_.Take(w) || view_ == nullptr) continue;
        view_->EnableWarningLabel(w, true);
        const auto& lines = details_[static_cast<std::size_t>(w)];
        if (!lines.empty()) view_->ShowWarningDetail(w, Joined(lines));
    }
}

void Terminal::SupervisionTick() {
    if (clients_ != nullptr) {
        clients_->TerminalRefresh();
        clients_->ConsoleRefresh();
    }
    if (ports_ == nullptr || !Connected.load()) return;
    // The hub disconnects only when a loss was found and no port is connected any more.
    if (ports_->CheckLost() && !ports_->AnyConnected()) Disconnect();
}

}  // namespace gaugix
