/*
 * The tone generator's panel and its tone logic. SetValue runs in port threads: it folds each
 * value into the atomic word arrived_ and posts to the user-interface thread. There HandlePosted
 * takes that word and replays at most one off and two ons through SoundOff and SoundOn. In
 * interval and pulse modes the QTimer drives Tick, which switches between Sounding and Pause.
 * StartTone and StopTone register this generator with the SoundManager and colour the frame; the
 * setters clamp their inputs, and paintEvent draws the icon and the text placed by PanelResize.
 */
#include "instruments/beep/gxbeep.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "comm/terminal.h"

namespace gaugix {

namespace {

constexpr int kIconWidth = 20;
// The text begins 4 pixels right of the 20-pixel icon, at x = 24.
constexpr int kTextLeft = kIconWidth + 4;
constexpr int kTextRightGap = 3;

// A loudspeaker with two sound waves, drawn into the icon's 20 by 24 pixels.
void DrawSpeakerIcon(QPainter& painter) {
    // The static path is built on the first call only and reused for every later paint.
    static const QPainterPath speaker = [] {
        QPainterPath path;
        path.addRect(2, 9, 4, 6);
        path.moveTo(6, 9);
        path.lineTo(11, 4);
        path.lineTo(11, 20);
        path.lineTo(6, 15);
        path.closeSubpath();
        return path;
    }();
    // save and restore keep the icon's antialiasing, pen and brush from reaching the text that
    // paintEvent draws next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Arcs to the right of the cone, centred on its mouth; angles in sixteenths of a degree.
    painter.drawArc(QRectF(9, 8.5, 6, 7), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(8, 5, 11, 14), -50 * 16, 100 * 16);
    painter.restore();
}

}  // namespace

GXBeep::GXBeep(Terminal& hub, QWidget* parent) : GXElement(hub, parent) {
    Kind = kKind;
    Mode = InputMode::Formula;
    HasStream = true;
    Denom = "Tongeber";
    SetFrameWidth(4);
    SetFrameColor(kSilver);
    SetBackColor(kSilver);
    timer_.setTimerType(Qt::PreciseTimer);
    // With the default 0.5 s on time this is lround(500) = 500 ms.
    timer_.setInterval(static_cast<int>(std::lround(onTime_ * 1000)));
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    resize(120, kHeightWithName);
    DenomChanged();
}

GXBeep::~GXBeep() {
    // The manager keeps no source that is gone.
    if (SoundManager* sound = SoundManager::Existing()) sound->StopSound(*this);
}

void GXBeep::SetShowName(bool show) {
    showName_ = show;
    // The size is set before PanelResize so that the rectangles are laid out for the new height.
    SetSizeY(show ? kHeightWithName : kHeightWithoutName);
    PanelResize();
    DenomChanged();
    UpdateEditFrame();
}

// The requested height is ignored: it is always 40 with the name and 20 without.
void GXBeep::KeepHeight(int) {
    SetSizeY(showName_ ? kHeightWithName : kHeightWithoutName);
}

void GXBeep::SetToneMode(int mode) {
    // Out-of-range modes are pinned, so 5 becomes kPulse. A tone already running keeps going; the
    // new mode counts from the next SoundOn or Tick.
    toneMode_ = std::clamp(mode, static_cast<int>(kContinuous), static_cast<int>(kPulse));
    UpdateEditFrame();
}

void GXBeep::SetOnTime(double seconds) {
    // NaN is rejected and the old on time kept, because std::clamp gives no usable result for NaN.
    // For example, 0.05 s becomes 0.1 s, a 100 ms interval.
    if (std::isnan(seconds)) return;
    onTime_ = std::clamp(seconds, kMinOnTime, kMaxOnTime);
    timer_.setInterval(static_cast<int>(std::lround(onTime_ * 1000)));
    UpdateEditFrame();
}

void GXBeep::SetFrequency(int hertz) {
    frequency_ = std::clamp(hertz, kMinFrequency, kMaxFrequency);
    // This changes the sound only when this generator is the top of the manager's stack.
    if (SoundManager* sound = SoundManager::Existing()) sound->FrequencyChanged(*this);
    UpdateEditFrame();
}

void GXBeep::SetHiddenInRun(bool hidden) {
    HideInRun = hidden;
    UpdateEditFrame();
}

void GXBeep::SetShowSound(bool show) {
    showSound_ = show;
    UpdateEditFrame();
}

void GXBeep::SetValue(double value) {
    GXElement::SetValue(value);
    if (!Hub().Connected.load(std::memory_order_acquire)) return;
    // Not a number counts as off, like zero.
    const bool on = value > kOffLimit;
    // The word is bit 4 for "an off came" plus bits 0–1 for the count of ons, capped at 2. An off
    // replaces the whole word, which drops the ons before it. For example, on, on, off, on gives
    // 1, 2, 4, 5, which replays as SoundOff followed by one SoundOn. When another thread changed
    // the word, compare_exchange_weak reloads seen and the loop computes again.
    int seen = arrived_.load(std::memory_order_relaxed);
    int next = 0;
    do {
        next = on ? (seen & kOffArrived) | std::min((seen & kOnCountMask) + 1, 2) : kOffArrived;
    } while (!arrived_.compare_exchange_weak(seen, next, std::memory_order_acq_rel));
    PostToGUI(on ? 1 : 0);
}

void GXBeep::HandlePosted(int) {
    // exchange(0) reads and clears the word in one step, so any value arriving afterwards starts a
    // fresh word for the next post.
    const int arrived = arrived_.exchange(0, std::memory_order_acq_rel);
    // A post that was under way when the hub disconnected: the tone stays off.
    if (!Hub().Connected.load(std::memory_order_acquire)) return;
    if (arrived & kOffArrived) SoundOff();
    for (int i = 0; i < (arrived & kOnCountMask); ++i)
        SoundOn();
}

void GXBeep::SoundOn() {
    // When a tone or pause is already running, only pulse mode keeps a further pulse, and pending_
    // is a bool, so any number of ons collapse into one. Continuous and interval modes ignore the
    // on.
    if (state_ != State::Idle) {
        if (toneMode_ == kPulse) pending_ = true;
        return;
    }
    StartTone();
    if (toneMode_ != kContinuous) timer_.start();
}

void GXBeep::SoundOff() {
    timer_.stop();
    StopTone();
    state_ = State::Idle;
    // A pulse kept for later belongs to the values this one cancels.
    pending_ = false;
}

// From Sounding, the tone stops while the timer keeps running, so the pause lasts one more on
// time. From Pause, interval mode always restarts, and pulse mode restarts only for a pending
// pulse; otherwise the timer stops and the state goes Idle.
void GXBeep::Tick() {
    if (state_ == State::Sounding) {
        StopTone();
        state_ = State::Pause;
    } else if (toneMode_ == kInterval || pending_) {
        pending_ = false;
        StartTone();
    } else {
        timer_.stop();
        state_ = State::Idle;
    }
}

void GXBeep::StartTone() {
    // Instance creates the manager on the first tone, while StopTone uses Existing so that no
    // manager is made only to stop.
    SoundManager& sound = SoundManager::Instance();
    sound.StartSound(*this);
    // While the sound output is missing, the tooltip says why a beep is heard instead.
    setToolTip(sound.OutputNote());
    state_ = State::Sounding;
    if (showSound_) SetFrameLook(kWhite);
}

void GXBeep::StopTone() {
    // The frame always returns to silver, whether or not showSound_ turned it white.
    SetFrameLook(kSilver);
    if (SoundManager* sound = SoundManager::Existing()) sound->StopSound(*this);
}

void GXBeep::SetFrameLook(Color color) {
    // SetBackColor is skipped when the colour is unchanged, but the pen colour is set every time.
    if (BackColor() != color) SetBackColor(color);
    SetPenColor(color);
}

void GXBeep::StreamStart() {
    // Only the bookkeeping is reset; the timer and the sound are left as they are.
    arrived_.store(0, std::memory_order_release);
    state_ = State::Idle;
    pending_ = false;
}

void GXBeep::StreamStop() {
    timer_.stop();
    StopTone();
    state_ = State::Idle;
    pending_ = false;
}

void GXBeep::DenomChanged() {
    sourceText_ = QStringLiteral("=") + QString::fromStdString(Source);
    caption_ = showName_ ? QString::fromStdString(Denom) : sourceText_;
    update();
}

void GXBeep::PanelResize() {
    // The width is held at 0 or more for narrow panels; at a width of 120 it is 120 − 3 − 24 = 93.
    const int width = std::max(0, this->width() - kTextRightGap - kTextLeft);
    if (showName_) {
        // line = 40 / 2 − 2 = 18, so the caption fills y 2 to 20 and the source fills y 20 to 38.
        const int line = kHeightWithName / 2 - 2;
        captionRect_ = QRect(kTextLeft, 2, width, line);
        sourceRect_ = QRect(kTextLeft, 2 + line, width, line);
    } else {
        captionRect_ = QRect(kTextLeft, 0, width, height());
        sourceRect_ = QRect();
    }
}

void GXBeep::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    QPainter painter(this);
    DrawSpeakerIcon(painter);
    painter.setPen(palette().color(QPalette::WindowText));
    constexpr int kAlign = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Clipping keeps long text from running past its rectangle. The base paint runs first, so the
    // frame and background lie beneath the icon and text.
    painter.setClipRect(captionRect_);
    painter.drawText(captionRect_, kAlign, caption_);
    if (showName_) {
        painter.setClipRect(sourceRect_);
        painter.drawText(sourceRect_, kAlign, sourceText_);
    }
}

}  // namespace gaugix
