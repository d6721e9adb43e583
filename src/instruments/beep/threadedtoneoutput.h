#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include "instruments/beep/toneoutput.h"

class QThread;

namespace gaugix {

// Tones on the default audio output, found, opened and driven on a thread of its own: a sound
// server that accepts and never answers may hold that thread for half a minute, never the
// window. Until the output is there (and when there is none, it does not answer in time or it
// breaks down) each tone is the platform beep, and Note() says why.
//
// Threads: made, used and destroyed on the user-interface thread. The audio thread owns the
// sound device; the two share only the state below, through atomics. The destructor waits a
// moment for the audio thread; one stuck in the sound server is left behind (see LeftBehind).
class ThreadedToneOutput : public QObject, public ToneOutput {
    Q_OBJECT
  public:
    enum class Status { Searching, Ready, NoDevice, NoAnswer, Failed };

    // `answerLimitMs`: how long the sound server gets before tones are beeps "for now".
    explicit ThreadedToneOutput(int answerLimitMs = kAnswerLimitMs);
    ~ThreadedToneOutput() override;

    void Start(int frequency) override;
    void Stop() override;
    QString Note() const override;

    Status CurrentStatus() const;

    // An audio thread was still waiting for the sound server when its output went. The
    // process must then end without running the sound library's exit code, which would wait
    // for that thread.
    static bool LeftBehind();

    static constexpr int kAnswerLimitMs = 2000;

  private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    QObject* audioSide_ = nullptr;  // lives on the audio thread
    QTimer answerLimit_;
};

}  // namespace gaugix
