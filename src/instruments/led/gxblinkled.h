#pragma once

#include <QString>

#include <mutex>

#include "instruments/led/lampelement.h"
#include "project/projectfile.h"

class QTimer;

namespace gaugix {

class PropertyEditor;

// "Blink-LED": flashes its light colour for OnTime whenever a value above 0 arrives while the
// hub is connected, then rests in its night colour for at least as long. Values arriving
// during a flash or its pause are remembered as one repeat, which flashes right after the
// pause; so a burst of any length gives the first flash and exactly one more.
//
// Threads: SetValue runs in port threads and decides, under the pulse lock, whether the value
// starts a flash or becomes the repeat; the flash itself is started on the user-interface
// thread by the posted HandlePosted. The decision is made when the value arrives, not when
// the post is handled, so posts coalescing while the user-interface thread is busy lose
// nothing: the first value of a burst claims the flash, every later one the repeat.
class GXBlinkLED : public LampElement {
    Q_OBJECT
  public:
    GXBlinkLED(Terminal& hub, QWidget* parent);
    ~GXBlinkLED() override;

    static constexpr const char* kFileSection = "GXBLINKLED";
    static constexpr int kKind = 15;
    static constexpr double kMinOnTime = 0.1;
    static constexpr double kMaxOnTime = 10000.0;
    const char* FileSection() const override { return kFileSection; }

    enum PulseState { kIdle = 0, kLit = 1, kPause = 2 };

    // Registers the class's file section; `create` makes a new blink LED on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    Color NightColor() const { return nightColor_; }
    void SetNightColor(Color color);
    // Also sets the night colour to a tenth of it, except while a set fills the LED and has
    // already given the night colour (files write the night colour first).
    Color LightColor() const { return lightColor_; }
    void SetLightColor(Color color);
    // Length of a flash and of the pause after it, in seconds: 0.1 .. 10000; not-a-number is
    // refused.
    double OnTime() const { return onTime_; }
    void SetOnTime(double seconds);
    int PulseInterval() const;

    PulseState CurrentPulseState() const;
    bool PulsePending() const;

    void SetValue(double value) override;
    void HandlePosted(int argument) override;
    void StreamStart() override;
    void StreamStop() override;
    void BeginFill() override;
    void EndFill() override;

  signals:
    // The lamp has just lit for a flash (user-interface thread).
    void flashed();

  private:
    void Tick();
    void ShowRestingLamp();

    Color nightColor_ = 0x00001900;
    Color lightColor_ = 0x0000FF00;
    double onTime_ = 0.5;
    QTimer* timer_;
    bool filling_ = false;
    bool nightFilled_ = false;

    // Guards the pulse state and the pending repeat, shared by port threads and the
    // user-interface thread; held only for a few instructions, never while emitting.
    mutable std::mutex pulseLock_;
    PulseState pulseState_ = kIdle;
    bool pulsePending_ = false;
};

}  // namespace gaugix
