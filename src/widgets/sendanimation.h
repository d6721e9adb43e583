#pragma once

#include <QTimer>
#include <QWidget>

namespace gaugix {

// The outcome a sending instrument shows with its send animation.
enum class SendResult : int {
    Accepted = 1,     // green: a connected port takes the channel
    NotAccepted = 2,  // yellow: disconnected, or no port takes the channel
    Invalid = 3,      // red: not compiled or nothing valid to send
};

// A 40-pixel bar that slides along the top edge of an instrument for 150 ms: it starts 80
// pixels from the right edge, moves 13 pixels every 25 ms, and deletes itself on the sixth
// step. Created by the instrument on the user-interface thread.
// Design name: SendAnimation.
class SendAnimation : public QWidget {
    Q_OBJECT
  public:
    SendAnimation(QWidget* instrument, int barHeight, SendResult type);
    SendResult Type() const { return type_; }

    static constexpr int kBarWidth = 40;
    static constexpr int kStepMs = 25;
    static constexpr int kStep = kBarWidth / 3;
    static constexpr int kTicks = 6;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Tick();

    SendResult type_;
    QTimer timer_;
    int ticks_ = 0;
};

}  // namespace gaugix
