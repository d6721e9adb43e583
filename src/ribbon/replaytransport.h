#pragma once

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QWidget>

#include <cstdint>

namespace gaugix {

class ReplayPort;

// The run page's transport while a replay plays ("Wiedergabe"): pause and continue (a button,
// Space while it has the focus), the speed, the position as time and as a slider, and a jump
// to any position (drag or click the slider, or its keys: arrows, Page Up/Down, Home, End).
// At the end it says "Wiedergabe beendet".
//
// User-interface thread only. It does not own the port: Attach shows one, Detach forgets it
// before the port disconnects or goes away; Tick (the display tick) follows its position.
class ReplayTransport : public QWidget {
    Q_OBJECT
  public:
    explicit ReplayTransport(QWidget* parent = nullptr);

    void Attach(ReplayPort& port);
    void Detach();
    ReplayPort* Port() const { return port_; }
    void Tick();
    void Retranslate();

    QToolButton* PauseButton() const { return pause_; }
    QComboBox* SpeedBox() const { return speed_; }
    QSlider* Position() const { return position_; }
    QLabel* TimeLabel() const { return time_; }
    QLabel* StateLabel() const { return state_; }

    // "12:03" (minutes and seconds; hours in front when there are any).
    static QString FormatTime(std::uint64_t ms);
    // The slider counts tenths of a second.
    static constexpr int kStepMs = 100;

  private:
    void TogglePause();
    void SpeedChosen(int index);
    void JumpToSlider();
    void ShowPause();

    ReplayPort* port_ = nullptr;
    QToolButton* pause_;
    QComboBox* speed_;
    QSlider* position_;
    QLabel* time_;
    QLabel* state_;
    bool following_ = false;  // the slider is being set from the port, not by the user
};

}  // namespace gaugix
