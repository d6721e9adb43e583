#pragma once

#include <QTimer>

#include <memory>

#include "instruments/beep/sinetoneoutput.h"

class QAudioDevice;
class QAudioSink;

namespace gaugix {

// Tones on a sound device: one output stream for the whole program, pulling its samples from
// the sine generator. The stream opens at the first tone and is suspended a moment after each
// stop, once the wave has died away, so an idle program keeps no audio running. Should the
// device fail, the platform beep takes over.
// User-interface thread.
class AudioToneOutput : public SineToneOutput {
  public:
    explicit AudioToneOutput(const QAudioDevice& device);
    ~AudioToneOutput() override;

    void Start(int frequency) override;
    void Stop() override;

    // The device could not be opened or broke down; tones are beeps from now on.
    bool Failed() const { return failed_; }

  private:
    void CheckState();

    std::unique_ptr<QAudioSink> sink_;
    QTimer idle_;
    bool failed_ = false;
};

}  // namespace gaugix
