#pragma once

#include <QString>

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
    // Why a tone is not what it should be (the platform beep in place of a sine), for the tone
    // generator's tooltip; empty when all is well.
    virtual QString Note() const { return {}; }
};

// Where no sound device exists: the platform's beep at each start, of its own pitch and length.
class BeepToneOutput : public ToneOutput {
  public:
    void Start(int frequency) override;
    void Stop() override {}
};

// The tone output of this computer: a sine on the default audio output, or the platform beep
// while there is none. Never blocks and never fails.
std::unique_ptr<ToneOutput> MakeToneOutput();

}  // namespace gaugix
