#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>

#include "comm/hubinterfaces.h"
#include "comm/warnings.h"

class QLabel;
class QWidget;

namespace gaugix {

class Terminal;

// What the window shows of the connection, as the hub reports it: the status label
// ("Getrennt", "Verbinden...", "Verbunden"), the alive blinker beside it, the ribbon's three
// warning labels, the notice "Nicht verbunden – nicht gesendet" for a few seconds after a send
// while disconnected, and the hub's two user-interface timers (the 400 ms display tick and the
// 100 ms supervision tick), which run while connected.
//
// User-interface thread, but for NoteNotSent (any thread, posted): the hub calls it from
// Connect, Disconnect and its ticks. The
// labels and the blinker belong to the window and outlive this object; so does the hub.
class ConnectionDisplay : public QObject, public ConnectionView {
    Q_OBJECT
  public:
    struct Parts {
        Terminal& hub;
        QLabel& status;
        QWidget& alive;
        std::array<QLabel*, kWarningCount> warnings;  // indexed by Warning
        QLabel& notice;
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
    void NoteNotSent() override;

    static constexpr int kNoticeMs = 3000;

    // Sets the status text and the notice again in the language in effect.
    void Retranslate();

  signals:
    // After the status shows `state` (connect and disconnect).
    void stateShown(ConnectionState state);

  private:
    Parts parts_;
    ConnectionState state_ = ConnectionState::Disconnected;
    QTimer displayTimer_;
    QTimer supervisionTimer_;
    QTimer noticeTimer_;
    std::atomic<bool> noticePosted_{false};
};

}  // namespace gaugix
