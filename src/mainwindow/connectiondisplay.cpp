/*
 * Implements the hub's connection view on the window's labels. The constructor sets up three
 * timers without starting them. The hub's display and supervision ticks start and stop through
 * SetTimersRunning, and a single-shot timer hides the not-sent notice after kNoticeMs.
 */
#include "mainwindow/connectiondisplay.h"

#include <QApplication>
#include <QLabel>

#include "comm/terminal.h"

namespace gaugix {

ConnectionDisplay::ConnectionDisplay(Parts parts) : parts_(std::move(parts)) {
    displayTimer_.setInterval(400);
    supervisionTimer_.setInterval(100);
    connect(&displayTimer_, &QTimer::timeout, this, [this] { parts_.hub.DisplayTick(); });
    connect(&supervisionTimer_, &QTimer::timeout, this, [this] { parts_.hub.SupervisionTick(); });
    noticeTimer_.setSingleShot(true);
    noticeTimer_.setInterval(kNoticeMs);
    connect(&noticeTimer_, &QTimer::timeout, this, [this] { parts_.notice.hide(); });
    parts_.notice.hide();
    // Sets the initial status look, which also emits stateShown for the disconnected state.
    Retranslate();
}

void ConnectionDisplay::Retranslate() {
    // Shows the current state again so its text is translated; this emits stateShown each time,
    // with the state unchanged.
    ShowConnectionState(state_);
    parts_.notice.setText(tr("Nicht verbunden – nicht gesendet"));
}

// The yellow mark on a sending instrument lasts 150 ms and is easily missed; the notice stays a
// few seconds (again from the start with every refused send). Posted once however many sends
// come before it is shown.
void ConnectionDisplay::NoteNotSent() {
    // exchange returns the previous value, so only the first call since the last delivery posts
    // anything.
    if (noticePosted_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before showing, so a later send posts again. That post restarts
            // the timer, because QTimer::start restarts a timer that is already running.
            noticePosted_.store(false);
            parts_.notice.show();
            noticeTimer_.start();
        },
        Qt::QueuedConnection);
}

void ConnectionDisplay::ShowConnectionState(ConnectionState state) {
    struct Look {
        const char* text;
        const char* color;
    };
    static constexpr Look kLooks[] = {{QT_TR_NOOP("Getrennt"), "#C0C0C0"},
                                      {QT_TR_NOOP("Verbinden..."), "#FFFF00"},
                                      {QT_TR_NOOP("Verbunden"), "#00FF00"}};
    state_ = state;
    // The table is indexed by the enum's integer value, so its order must follow the enum's:
    // disconnected, connecting, connected.
    const Look& look = kLooks[static_cast<int>(state)];
    parts_.status.setText(tr(look.text));
    parts_.status.setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid #808080; border-radius: 3px; }")
            .arg(QLatin1String(look.color)));
    parts_.alive.setVisible(state == ConnectionState::Connected);
    emit stateShown(state);
}

void ConnectionDisplay::ShowAlive(bool phase) {
    QPalette palette = parts_.alive.palette();
    palette.setColor(QPalette::Window, phase ? Qt::white : Qt::black);
    parts_.alive.setPalette(palette);
}

void ConnectionDisplay::EnableWarningLabel(Warning warning, bool enabled) {
    parts_.warnings[static_cast<std::size_t>(warning)]->setEnabled(enabled);
}

void ConnectionDisplay::ShowWarningDetail(Warning warning, const std::string& detail) {
    parts_.warnings[static_cast<std::size_t>(warning)]->setToolTip(QString::fromStdString(detail));
}

void ConnectionDisplay::SetTimersRunning(bool running) {
    if (running) {
        displayTimer_.start();
        supervisionTimer_.start();
    } else {
        displayTimer_.stop();
        supervisionTimer_.stop();
    }
}

void ConnectionDisplay::ProcessPendingEvents() {
    // User input stays queued, so no click or key is handled during this call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace gaugix
