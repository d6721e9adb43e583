#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "comm/hubinterfaces.h"
#include "ports/deviceport.h"
#include "ports/serialport.h"
#include "support/loopbackpeer.h"
#include "support/waitfor.h"

namespace gaugix::testing {

// A numbered filler command of varying length, for filling a device that stops reading.
inline std::string FillerCommand(int i) {
    return "#9S" + std::to_string(i) + std::string(150 + i % 13, 'x') + ";";
}

// What a device received after it stopped reading for a while: only whole filler commands, in
// rising order (some may be missing). Returns the number of the last one, or -1 for none.
inline int LastOfWholeFillerCommands(const std::string& stream) {
    int last = -1;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t end = stream.find(';', at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a command was cut at byte " << at;
            return last;
        }
        const int i = std::atoi(stream.c_str() + at + 3);
        if (i <= last || stream.compare(at, end + 1 - at, FillerCommand(i)) != 0) {
            ADD_FAILURE() << "not a whole command in order at byte " << at << ": "
                          << stream.substr(at, std::min<std::size_t>(end + 1 - at, 20));
            return last;
        }
        last = i;
        at = end + 1;
    }
    return last;
}

// Points a serial port at another device, keeping its other settings.
inline void SetDeviceName(SerialPort& port, std::string name) {
    SerialSettings settings = port.Settings();
    settings.portName = std::move(name);
    port.SetSettings(std::move(settings));
}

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
    bool labels[kWarningCount] = {};
    std::string details[kWarningCount];
    bool timersRunning = false;
    bool interfacePageShown = false;
    int aliveToggles = 0;
    void ShowConnectionState(ConnectionState state) override { states.push_back(state); }
    void ShowAlive(bool) override { ++aliveToggles; }
    void EnableWarningLabel(Warning warning, bool enabled) override {
        labels[static_cast<int>(warning)] = enabled;
    }
    void ShowWarningDetail(Warning warning, const std::string& detail) override {
        details[static_cast<int>(warning)] = detail;
    }
    void SetTimersRunning(bool running) override { timersRunning = running; }
    void ProcessPendingEvents() override {}
    void ShowInterfacePage() override { interfacePageShown = true; }
    bool Label(Warning warning) const { return labels[static_cast<int>(warning)]; }
    const std::string& Detail(Warning warning) const { return details[static_cast<int>(warning)]; }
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
