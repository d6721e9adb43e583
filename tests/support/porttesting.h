#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "comm/hubinterfaces.h"
#include "ports/deviceport.h"
#include "support/loopbackpeer.h"
#include "support/waitfor.h"

namespace gaugix::testing {

struct RecordingIndicator : PortIndicator {
    enum class Shown { Unchanged, Hidden, Green, Red, Yellow };
    Shown shown = Shown::Unchanged;
    void ShowResult(bool connected) override { shown = connected ? Shown::Green : Shown::Red; }
    void Hide() override { shown = Shown::Hidden; }
    void ShowRetrying() override { shown = Shown::Yellow; }
};

// Stands in for the main window until it exists.
struct RecordingView : ConnectionView {
    std::vector<ConnectionState> states;
    bool labels[kWarningCount] = {false, false, false};
    bool timersRunning = false;
    bool interfacePageShown = false;
    int aliveToggles = 0;
    void ShowConnectionState(ConnectionState state) override { states.push_back(state); }
    void ShowAlive(bool) override { ++aliveToggles; }
    void EnableWarningLabel(Warning warning, bool enabled) override {
        labels[static_cast<int>(warning)] = enabled;
    }
    void SetTimersRunning(bool running) override { timersRunning = running; }
    void ProcessPendingEvents() override {}
    void ShowInterfacePage() override { interfacePageShown = true; }
    bool Label(Warning warning) const { return labels[static_cast<int>(warning)]; }
};

// Stands in for the instruments and monitor pages; a hook runs inside the connect sequence
// after the hub is marked connected and before the transmit thread starts.
struct RecordingClients : DisplayClients {
    std::function<void()> onConnected;
    int refreshes = 0;
    int streamStarts = 0;
    int streamStops = 0;
    void RefreshChanged() override { ++refreshes; }
    void StreamStartAll() override { ++streamStarts; }
    void StreamStopAll() override { ++streamStops; }
    void HideAllCompileStates() override {}
    void TerminalUpdateStatus() override {}
    void TerminalRefresh() override {}
    void ConsoleStartRecording() override {
        if (onConnected) onConnected();
    }
    void ConsoleStopRecording() override {}
    void ConsoleRefresh() override {}
};

}  // namespace gaugix::testing
