#pragma once

#include <QRect>
#include <QString>
#include <QTimer>

#include <atomic>

#include "instruments/beep/soundmanager.h"
#include "instruments/framework/gxelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Signalton": sounds a tone while its input formula is positive. Three modes: a continuous
// tone while the value stays above zero, an interrupted tone of equal on and off times, and
// single pulses of the on time, one per positive value; values arriving during a pulse and
// the pause after it add one more pulse at most. The frame turns white while the tone sounds.
// Several generators may sound at once; the SoundManager decides which one is heard. While the
// computer's sound output is missing, a tone is the platform beep and the tooltip says why.
//
// Threads: SetValue runs in port threads and only notes what arrived and posts; the tone
// logic, the on-time timer and the frame run on the user-interface thread (HandlePosted).
class GXBeep : public GXElement, public ToneSource {
    Q_OBJECT
  public:
    GXBeep(Terminal& hub, QWidget* parent);
    ~GXBeep() override;

    static constexpr const char* kFileSection = "GXBEEP";
    static constexpr int kKind = 16;
    static constexpr int kMinFrequency = 120;
    static constexpr int kMaxFrequency = 15000;
    static constexpr double kMinOnTime = 0.1;
    static constexpr double kMaxOnTime = 10000.0;
    static constexpr int kHeightWithName = 40;
    static constexpr int kHeightWithoutName = 20;
    static constexpr Color kWhite = 0x00FFFFFF;
    // Values up to this count as "off".
    static constexpr double kOffLimit = 0.000001;
    const char* FileSection() const override { return kFileSection; }

    enum ToneModes : int { kContinuous = 0, kInterval = 1, kPulse = 2 };
    enum class State { Idle, Sounding, Pause };

    // Registers the class's file section; `create` makes a new generator on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // The name, and below it "=" and the source; without it only the source, in half the
    // height.
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    // The height follows the name flag; a height asked for (file, editor) is not taken.
    void KeepHeight(int requested);
    int ToneMode() const { return toneMode_; }
    void SetToneMode(int mode);
    // Seconds a tone or pulse lasts, and the pause after it: 0.1 .. 10000.
    double OnTime() const { return onTime_; }
    void SetOnTime(double seconds);
    // 120 .. 15000 Hz.
    int Frequency() const override { return frequency_; }
    void SetFrequency(int hertz);
    bool HiddenInRun() const { return HideInRun; }
    void SetHiddenInRun(bool hidden);
    // The frame turns white while the tone sounds.
    bool ShowSound() const { return showSound_; }
    void SetShowSound(bool show);

    State ToneState() const { return state_; }
    bool PulsePending() const { return pending_; }
    bool TimerActive() const { return timer_.isActive(); }
    QString CaptionText() const { return caption_; }
    QString SourceText() const { return sourceText_; }
    bool SourceShown() const { return showName_; }

    void SetValue(double value) override;
    // Replays what arrived since the last turn; the argument (1 on, 0 off) is only the latest.
    void HandlePosted(int argument) override;
    void StreamStart() override;
    void StreamStop() override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void SoundOn();
    void SoundOff();
    void Tick();
    void StartTone();
    void StopTone();
    void SetFrameLook(Color color);

    // What SetValue noted since the user-interface thread last looked: any series of values
    // comes down to an "off" (if one came) followed by zero, one or more "on"s, and under the
    // tone rules a third "on" does what the second did. So the posts may coalesce.
    static constexpr int kOffArrived = 4;
    static constexpr int kOnCountMask = 3;
    std::atomic<int> arrived_{0};

    QTimer timer_;
    State state_ = State::Idle;
    bool pending_ = false;
    bool showName_ = true;
    bool showSound_ = true;
    int toneMode_ = kContinuous;
    double onTime_ = 0.5;
    int frequency_ = 500;
    QString caption_;
    QString sourceText_;
    QRect captionRect_;
    QRect sourceRect_;
};

}  // namespace gaugix
