/*
 * Drives the blink LED's flash cycle with one repeating timer whose interval is the on time, so
 * the lamp spends one interval lit and one dark. Port threads call SetValue, which only decides
 * under the pulse lock whether to start a flash or owe a repeat. HandlePosted, Tick and the stream
 * calls run on the user-interface thread and move the pulse state between idle, lit and pause. The
 * colour setters derive the night colour from the light colour unless a file fill has supplied it.
 */
#include "instruments/led/gxblinkled.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

#include "comm/terminal.h"
#include "instruments/framework/elemententries.h"
#include "instruments/led/dimcolor.h"
#include "instruments/led/ledproperties.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/realentry.h"

namespace gaugix {

GXBlinkLED::GXBlinkLED(Terminal& hub, QWidget* parent)
    : LampElement(hub, parent), timer_(new QTimer(this)) {
    Kind = kKind;
    HasStream = true;
    // The default on time of 0.5 s becomes a 500 ms interval. The timer repeats, so a flash and
    // the pause after it take the same time.
    timer_->setInterval(PulseInterval());
    connect(timer_, &QTimer::timeout, this, &GXBlinkLED::Tick);
    SetLamp(nightColor_);
}

GXBlinkLED::~GXBlinkLED() = default;

int GXBlinkLED::PulseInterval() const {
    return static_cast<int>(std::lround(onTime_ * 1000.0));
}

GXBlinkLED::PulseState GXBlinkLED::CurrentPulseState() const {
    std::lock_guard lock(pulseLock_);
    return pulseState_;
}

bool GXBlinkLED::PulsePending() const {
    std::lock_guard lock(pulseLock_);
    return pulsePending_;
}

void GXBlinkLED::SetValue(double value) {
    LampElement::SetValue(value);
    // Not-a-number fails this comparison, and such a value starts nothing, like any value up to
    // 0.000001. The base class has still stored the value.
    if (!Hub().Connected.load() || !(value > 0.000001)) return;
    bool start = false;
    {
        std::lock_guard lock(pulseLock_);
        if (pulseState_ == kIdle) {
            // Claimed here, lit by HandlePosted: values until then are the repeat.
            pulseState_ = kLit;
            start = true;
        } else {
            pulsePending_ = true;
        }
    }
    if (start) PostToGUI(0);
}

void GXBlinkLED::HandlePosted(int) {
    {
        std::lock_guard lock(pulseLock_);
        // A disconnect since the post has taken the flash back.
        if (pulseState_ != kLit || timer_->isActive()) return;
        timer_->start();
    }
    SetLamp(lightColor_);
    emit flashed();
}

// The end of a flash starts the pause; the end of a pause starts the repeat if one is owed,
// otherwise the LED comes to rest.
void GXBlinkLED::Tick() {
    bool flash = false;
    {
        std::lock_guard lock(pulseLock_);
        if (pulseState_ == kLit) {
            pulseState_ = kPause;
        } else if (pulsePending_) {
            pulsePending_ = false;
            pulseState_ = kLit;
            flash = true;
        } else {
            pulseState_ = kIdle;
            timer_->stop();
        }
    }
    SetLamp(flash ? lightColor_ : nightColor_);
    if (flash) emit flashed();
}

// Connecting and disconnecting both bring the LED to rest: no flash, no repeat owed.
void GXBlinkLED::StreamStart() {
    StreamStop();
}

void GXBlinkLED::StreamStop() {
    {
        std::lock_guard lock(pulseLock_);
        timer_->stop();
        pulseState_ = kIdle;
        pulsePending_ = false;
    }
    SetLamp(nightColor_);
}

void GXBlinkLED::ShowRestingLamp() {
    SetLamp(CurrentPulseState() == kLit && timer_->isActive() ? lightColor_ : nightColor_);
}

void GXBlinkLED::SetNightColor(Color color) {
    nightColor_ = color & 0x00FFFFFF;
    if (filling_) nightFilled_ = true;
    ShowRestingLamp();
    UpdateEditFrame();
}

void GXBlinkLED::SetLightColor(Color color) {
    lightColor_ = color & 0x00FFFFFF;
    // Example: the default light colour 0x0000FF00 keeps 255 * 10 / 100 = 25 in its middle
    // channel, giving 0x00001900, the default night colour.
    if (!(filling_ && nightFilled_)) nightColor_ = DimColor(lightColor_, 10);
    ShowRestingLamp();
    UpdateEditFrame();
}

void GXBlinkLED::SetOnTime(double seconds) {
    if (std::isnan(seconds)) return;
    // Example: 0.05 becomes 0.1 s, so PulseInterval gives 100 ms, and 20000 becomes 10000 s.
    seconds = std::clamp(seconds, kMinOnTime, kMaxOnTime);
    if (std::abs(seconds - onTime_) > 0.000001) {
        onTime_ = seconds;
        timer_->setInterval(PulseInterval());
    }
    UpdateEditFrame();
}

void GXBlinkLED::BeginFill() {
    filling_ = true;
    nightFilled_ = false;
}

void GXBlinkLED::EndFill() {
    filling_ = false;
    nightFilled_ = false;
}

FLSet& GXBlinkLED::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = BlinkLedProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    // Either order of the two colour keys in a file keeps the stored night colour. If the night
    // colour comes first, it sets nightFilled_, so the light colour does not replace it. If it
    // comes later, it overwrites the dimmed colour.
    set.Add<ColorEntry>("ledOffColor", P::NightColor());
    set.Add<ColorEntry>("ledColor", P::LightColor());
    set.Add<RealEntry>("onTime", P::OnTime());
    set.Add<FontEntry>("font", P::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
