#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "instruments/beep/toneoutput.h"

namespace gaugix {

// Whatever asks for a tone: a tone generator instrument.
class ToneSource {
  public:
    virtual ~ToneSource() = default;
    // The tone's pitch in Hz.
    virtual int Frequency() const = 0;
};

// The one tone output of the program and the order in which tone sources want it. Of all
// sources sounding at once the one that started last is heard; when it stops, the one below it
// is heard again. The stack holds at most kMaxStack sources; a start beyond that takes the
// place of the top entry.
//
// One instance for the program, made by the first tone that sounds and alive until the
// application object goes; tests may make their own. The tone output is made at the first
// start (looking for a sound device is not free), unless one was put in before.
// User-interface thread only. The manager does not own the sources: a source that goes away
// must stop its sound first.
class SoundManager {
  public:
    static constexpr int kMaxStack = 20;
    using OutputFactory = std::function<std::unique_ptr<ToneOutput>()>;
    using ErrorReport = std::function<void(const QString& message)>;

    explicit SoundManager(OutputFactory makeOutput = &MakeToneOutput,
                          ErrorReport report = &ShowErrorBox);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The program's manager, made at the first call.
    static SoundManager& Instance();
    // The program's manager if one was made, else nullptr.
    static SoundManager* Existing();

    // Sounds `source`'s tone and puts it on top. A source already on the stack is an internal
    // error: reported, and nothing changes.
    void StartSound(ToneSource& source);
    // Takes `source` off the stack. Only when it was on top does the tone change: to the
    // source below it, or to silence when it was the only one.
    void StopSound(ToneSource& source);
    // The top source's pitch changed: the tone follows. Anything else is kept.
    void FrequencyChanged(const ToneSource& source);

    // Why tones are not heard as they should be, or empty (see ToneOutput::Note).
    QString OutputNote() const { return output_ ? output_->Note() : QString(); }

    // The stack, bottom first.
    const std::vector<ToneSource*>& Stack() const { return stack_; }
    bool Holds(const ToneSource& source) const;

    // Puts in another tone output (the tests' recording one) and hands back the one in use
    // (nullptr before the first start). The tone sounding now moves over.
    std::unique_ptr<ToneOutput> ReplaceOutput(std::unique_ptr<ToneOutput> output);
    // Puts in another report of internal errors and hands back the one in use.
    ErrorReport ReplaceErrorReport(ErrorReport report);

    // The internal-error message box.
    static void ShowErrorBox(const QString& message);

  private:
    ToneOutput& Output();

    OutputFactory makeOutput_;
    ErrorReport report_;
    std::unique_ptr<ToneOutput> output_;
    std::vector<ToneSource*> stack_;
};

}  // namespace gaugix
