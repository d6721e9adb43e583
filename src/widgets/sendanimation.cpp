/*
 * Paints a bar in the colour of its send outcome and moves it right by one step on each timer
 * tick, until the tick count reaches kTicks and it removes itself. Position and size come from the
 * instrument at construction and are not updated afterwards.
 */
#include "widgets/sendanimation.h"

#include <QPainter>

namespace gaugix {

namespace {

// Invalid, and any value outside the three enumerators, falls through to red.
QColor ColorFor(SendResult type) {
    switch (type) {
        case SendResult::Accepted:
            return QColor(0, 0x80, 0);
        case SendResult::NotAccepted:
            return QColor(0xFF, 0xFF, 0);
        case SendResult::Invalid:
            break;
    }
    return QColor(0xFF, 0, 0);
}

}  // namespace

SendAnimation::SendAnimation(QWidget* instrument, int barHeight, SendResult type)
    : QWidget(instrument), type_(type) {
    setObjectName(QStringLiteral("sendAnim"));
    // Clicks pass through the bar to the instrument beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The start x is the width minus 80. A 300-pixel instrument starts the bar at 220, and six
    // 13-pixel steps take it to 298.
    setGeometry(instrument->width() - 2 * kBarWidth, 0, kBarWidth, barHeight);
    raise();
    show();
    connect(&timer_, &QTimer::timeout, this, &SendAnimation::Tick);
    timer_.start(kStepMs);
}

void SendAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFor(type_));
}

void SendAnimation::Tick() {
    move(x() + kStep, y());
    if (++ticks_ == kTicks) {
        timer_.stop();
        hide();
        // Deletion waits for the event loop, because Tick runs inside the signal of timer_, which
        // is a member.
        deleteLater();
    }
}

}  // namespace gaugix
