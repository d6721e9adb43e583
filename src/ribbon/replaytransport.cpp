/*
 * A replay control panel that forwards user actions to a ReplayPort it does not own and mirrors
 * the port's state back. The pause button, speed box and slider call the port. Tick, driven from
 * outside, reads the position, end state and unreadable-line count into the widgets. Attach and
 * Detach enable and disable the whole panel. The following_ flag and a signal blocker keep changes
 * made by code from being taken as user jumps.
 */
#include "ribbon/replaytransport.h"

#include <QSignalBlocker>

#include <algorithm>
#include <climits>

#include "ports/replay/replayport.h"
#include "ribbon/icons.h"

namespace gaugix {

ReplayTransport::ReplayTransport(QWidget* parent)
    : QWidget(parent),
      pause_(new QToolButton(this)),
      speed_(new QComboBox(this)),
      position_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      state_(new QLabel(this)) {
    // Within the group's 210 x 74 pixels: buttons and time, the slider, the state.
    pause_->setGeometry(4, 3, 30, 26);
    pause_->setIconSize(QSize(18, 18));
    pause_->setFocusPolicy(Qt::StrongFocus);
    speed_->setGeometry(38, 3, 62, 26);
    time_->setGeometry(102, 3, 104, 26);
    time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    position_->setGeometry(4, 32, 202, 20);
    position_->setPageStep(100);  // ten seconds
    // In tenths of a second, a single step of 10 is one second.
    position_->setSingleStep(10);
    state_->setGeometry(4, 54, 202, 18);
    state_->setStyleSheet(QStringLiteral("QLabel { color: #1c6e1c; font-weight: bold; }"));
    // Items carry the speed as data; Retranslate gives them their text.
    for (int speed : ReplayPort::kSpeeds)
        speed_->addItem(QString(), speed);
    connect(pause_, &QToolButton::clicked, this, &ReplayTransport::TogglePause);
    // activated fires only on a user choice, so the setCurrentIndex in Attach does not send the
    // speed back to the port.
    connect(speed_, &QComboBox::activated, this, &ReplayTransport::SpeedChosen);
    // A drag jumps where it is let go; a click on the track and the keys jump at once.
    connect(position_, &QSlider::sliderReleased, this, &ReplayTransport::JumpToSlider);
    connect(position_, &QSlider::valueChanged, this, [this] {
        // Skips values set by Tick, and values during a drag, which sliderReleased handles.
        if (!following_ && !position_->isSliderDown()) JumpToSlider();
    });
    Retranslate();
    setEnabled(false);
}

QString ReplayTransport::FormatTime(std::uint64_t ms) {
    const std::uint64_t seconds = ms / 1000;
    // 3 723 000 ms is 3723 s and shows as 1:02:03; below an hour, 725 000 ms shows as 12:05.
    if (seconds >= 3600) {
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void ReplayTransport::Attach(ReplayPort& port) {
    port_ = &port;
    setEnabled(true);
    // A speed missing from the list falls back to the first item.
    const int index = speed_->findData(port.Speed());
    speed_->setCurrentIndex(index < 0 ? 0 : index);
    {
        // Blocked so that resetting the range and value does not fire valueChanged and jump the
        // port to zero.
        const QSignalBlocker block(position_);
        // The range is in tenths, capped at INT_MAX: a 90.5 s replay gives 0..905.
        position_->setRange(
            0, static_cast<int>(std::min<std::uint64_t>(port.DurationMs() / kStepMs, INT_MAX)));
        position_->setValue(0);
    }
    Tick();
}

void ReplayTransport::Detach() {
    port_ = nullptr;
    setEnabled(false);
    state_->clear();
}

void ReplayTransport::Tick() {
    if (port_ == nullptr) return;
    const std::uint64_t at = port_->PositionMs();
    // While the user holds the thumb, it stays where they put it.
    if (!position_->isSliderDown()) {
        // Marks the change as coming from the port, so the valueChanged handler does not jump back
        // to it.
        following_ = true;
        position_->setValue(static_cast<int>(std::min<std::uint64_t>(at / kStepMs, INT_MAX)));
        following_ = false;
    }
    time_->setText(FormatTime(at) + QStringLiteral(" / ") + FormatTime(port_->DurationMs()));
    state_->setText(port_->Finished() ? tr("Wiedergabe beendet") : QString());
    const std::uint64_t bad = port_->BadLines();
    setToolTip(bad == 0 ? QString() : tr("Unlesbare Zeilen übersprungen: %1").arg(bad));
    ShowPause();
}

void ReplayTransport::Retranslate() {
    for (int i = 0; i < speed_->count(); ++i) {
        const int speed = speed_->itemData(i).toInt();
        speed_->setItemText(
            i, speed == ReplayPort::kFastest ? tr("max.") : QString::number(speed) + u'×');
    }
    speed_->setToolTip(tr("Geschwindigkeit"));
    position_->setToolTip(tr("Position"));
    ShowPause();
    Tick();
}

void ReplayTransport::ShowPause() {
    const bool paused = port_ != nullptr && port_->Paused();
    // The icon is redrawn only when the paused state changes or none is set yet; the button's
    // "paused" property remembers the state last shown. While paused, it offers Play.
    if (pause_->property("paused").toBool() != paused || pause_->icon().isNull()) {
        pause_->setIcon(QIcon(DrawIcon(paused ? Icon::Play : Icon::Pause, 18)));
        pause_->setProperty("paused", paused);
    }
    pause_->setToolTip(paused ? tr("Weiter") : tr("Pause"));
}

void ReplayTransport::TogglePause() {
    if (port_ == nullptr) return;
    port_->SetPaused(!port_->Paused());
    ShowPause();
}

void ReplayTransport::SpeedChosen(int index) {
    if (port_ != nullptr) port_->SetSpeed(speed_->itemData(index).toInt());
}

void ReplayTransport::JumpToSlider() {
    if (port_ == nullptr) return;
    port_->JumpTo(static_cast<std::uint64_t>(position_->value()) * kStepMs);
    // The label follows the slider at once instead of waiting for the next Tick.
    time_->setText(FormatTime(static_cast<std::uint64_t>(position_->value()) * kStepMs) +
                   QStringLiteral(" / ") + FormatTime(port_->DurationMs()));
}

}  // namespace gaugix
