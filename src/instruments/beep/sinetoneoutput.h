#pragma once

#include "instruments/beep/sinegenerator.h"
#include "instruments/beep/toneoutput.h"

namespace gaugix {

// A tone output that writes its tones as a sine into a generator device; whoever reads the
// device hears them. On its own (nothing reading but the tests) it records what a speaker
// would play; AudioToneOutput connects it to the sound card.
class SineToneOutput : public ToneOutput {
  public:
    explicit SineToneOutput(SineFormat format) : generator_(format) {}

    void Start(int frequency) override { generator_.SetFrequency(frequency); }
    void Stop() override { generator_.SetFrequency(0); }

    SineGenerator& Generator() { return generator_; }

  private:
    SineGenerator generator_;
};

}  // namespace gaugix
