#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>

#include <atomic>
#include <string>
#include <string_view>

#include "comm/buffers.h"
#include "comm/hubinterfaces.h"

namespace gaugix {

class PortList;
class Terminal;
class TerminalSheet;

// The terminal monitor: shows the raw characters of one chosen port, the commands framed on it
// and the commands sent to it. Port threads and the transmit thread only write into three
// buffers; the supervision tick moves them to the terminal page in one batch.
//
// Threads: AddChar, AddReceived and AddSent run in any thread and never block beyond the
// buffer's own lock; everything else runs on the user-interface thread. Overflowing buffers
// drop entries and raise the receive-loss or send-loss warning.
// Ownership: the monitor owns its buffers; the hub, the port list, the page and the ribbon's
// controls are owned elsewhere and outlive it.
// Design name: PortTrafficMonitor.
class PortTrafficMonitor : public TerminalMonitor {
  public:
    // The ribbon's controls it drives: "Terminal aktiv" (its outline is the status frame) and
    // the port choice "Terminalschnittstelle:".
    struct Controls {
        QCheckBox* active;
        QComboBox* portChoice;
    };

    PortTrafficMonitor(Terminal& hub, PortList& ports, TerminalSheet& sheet, Controls controls);

    // TerminalMonitor
    void AddChar(char ch) override;
    void AddReceived(std::string_view quotedCommand, bool forwarded) override;
    void AddSent(std::string_view quotedCommand) override;

    // Supervision tick while active: moves everything buffered to the page.
    void Refresh();
    // "Anzeige Löschen": empties the grid, both lists with their numbering, and the buffers.
    void Clear();
    // Outline of "Terminal aktiv": lime while active and connected, yellow while active and
    // disconnected, grey while inactive.
    void UpdateStatus();
    // Takes "Terminal aktiv" and marks the chosen port as terminal port (none when inactive).
    void ApplyChoice();
    // Fills the port choice with "1: <name>", "2: <name>", ... and applies the choice.
    void FillPortChoice();
    // The user chose another port: apply it and clear the page.
    void ChoiceChanged(int index);

    bool Active() const { return active_; }
    int SelectedPort() const { return selectedPort_; }
    QColor StatusColor() const { return statusColor_; }

    static constexpr int kCharCapacity = 1000;
    static constexpr int kReceivedCapacity = 100;
    static constexpr int kSentStep = 40;
    static constexpr int kSentLimit = 300;
    // A clear waits this long for characters already on their way.
    static constexpr int kClearWaitMs = 100;

  private:
    Terminal& hub_;
    PortList& ports_;
    TerminalSheet& sheet_;
    Controls controls_;

    CharBuffer chars_{kCharCapacity};
    StringBoolBuffer received_{kReceivedCapacity};
    StringExtendBuffer sent_{kSentStep};
    std::atomic<bool> dirty_{false};
    std::atomic<bool> clearing_{false};

    bool active_ = false;
    int selectedPort_ = 0;
    QColor statusColor_;
    // Reused by every refresh, so a tick does not allocate.
    std::string charBatch_;
    std::string text_;
};

}  // namespace gaugix
