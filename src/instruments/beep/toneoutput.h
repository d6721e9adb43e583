#pragma once

#include <memory>

namespace gaugix {

// The computer's tone output: one tone at a time, sounding until it is stopped or changed.
// User-interface thread.
class ToneOutput {
  public:
    virtual ~ToneOutput() = default;
    // Sounds `frequency` Hz, in place of any tone sounding now.
    virtual void Start(int frequency) = 0;
    virtual void Stop() = 0;
};

// Where no sound device exists: the platform's beep at each start, of its own pitch and length.
class BeepToneOutput : public ToneOutput {
  public:
    void Start(int frequency) override;
    void Stop() override {}
};

// Whether the computer has a default audio output.
bool HasSoundDevice();

// The tone output of this computer: a sine on the default audio output, or the platform beep
// when there is none. Never blocks for long and never fails.
std::unique_ptr<ToneOutput> MakeToneOutput();

}  // namespace gaugix
