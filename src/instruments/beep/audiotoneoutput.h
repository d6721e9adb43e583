#pragma once

#include <QTimer>

#include <functional>
#include <memory>

#include "instruments/beep/sinetoneoutput.h"

class QAudioDevice;
class QAudioSink;

namespace gaugix {

// Tones on a sound device: one output stream for the whole program, pulling its samples from
// the sine generator. The stream opens at the first tone and is suspended a moment after each
// stop, once the wave has died away, so an idle program keeps no audio running. Should the
// device fail, it falls silent and says so through `onFailed`, once.
// One thread: the one that made it, with an event loop (ThreadedToneOutput's audio thread).
class AudioToneOutput : public SineToneOutput {
  public:
    AudioToneOutput(const QAudioDevice& device, std::function<void()> onFailed);
    ~AudioToneOutput() override;

    void Start(int frequency) override;
    void Stop() override;

    // The device could not be opened or broke down; it stays silent from now on.
    bool Failed() const { return failed_; }

  private:
    void CheckState();

    std::function<void()> onFailed_;
    std::unique_ptr<QAudioSink> sink_;
    QTimer idle_;
    bool failed_ = false;
};

}  // namespace gaugix
