#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

#include "comm/hubinterfaces.h"
#include "comm/warnings.h"

class QLabel;
class QWidget;

namespace gaugix {

class Terminal;

// What the window shows of the connection, as the hub reports it: the status label
// ("Getrennt", "Verbinden...", "Verbunden"), the alive blinker beside it, the ribbon's three
// warning labels, and the hub's two user-interface timers (the 400 ms display tick and the
// 100 ms supervision tick), which run while connected.
//
// User-interface thread only: the hub calls it from Connect, Disconnect and its ticks. The
// labels and the blinker belong to the window and outlive this object; so does the hub.
class ConnectionDisplay : public QObject, public ConnectionView {
    Q_OBJECT
  public:
    struct Parts {
        Terminal& hub;
        QLabel& status;
        QWidget& alive;
        std::array<QLabel*, kWarningCount> warnings;  // indexed by Warning
        std::function<void()> showInterfacePage;
    };
    explicit ConnectionDisplay(Parts parts);

    // ConnectionView
    void ShowConnectionState(ConnectionState state) override;
    void ShowAlive(bool phase) override;
    void EnableWarningLabel(Warning warning, bool enabled) override;
    void ShowWarningDetail(Warning warning, const std::string& detail) override;
    void SetTimersRunning(bool running) override;
    void ProcessPendingEvents() override;
    void ShowInterfacePage() override { parts_.showInterfacePage(); }

    // Sets the status text again in the language in effect.
    void Retranslate() { ShowConnectionState(state_); }

  private:
    Parts parts_;
    ConnectionState state_ = ConnectionState::Disconnected;
    QTimer displayTimer_;
    QTimer supervisionTimer_;
};

}  // namespace gaugix
