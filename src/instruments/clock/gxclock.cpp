/*
 * Runs the clocked output. A QTimer calls OnTimer, which counts down timer steps and then calls
 * Tick; Tick evaluates the hidden formula part inside the hub's receive lock, builds an 'F'
 * command for the output channel and sends it. StreamStart starts the timer and ticks once at
 * once; StreamStop stops it. Most setters store their value and rebuild texts and layout through
 * DenomChanged. SetInterval instead recomputes the timer steps. Four Labels hold the texts;
 * PanelResize places them and paintEvent draws them beside the stopwatch icon.
 */
#include "instruments/clock/gxclock.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

#include "comm/numberformat.h"
#include "comm/terminal.h"
#include "instruments/clock/clockformula.h"
#include "instruments/framework/commandhead.h"
#include "instruments/framework/formatdecimals.h"
#include "project/textcut.h"

namespace gaugix {

namespace {

// The icon spans x 4 to 24, so text starts 3 pixels to its right.
constexpr int kTextLeft = 27;  // right of the icon
// The longest step a QTimer counts (its interval is an int of milliseconds).
constexpr double kMaxTimerStepMs = std::numeric_limits<int>::max();

// The clock's picture: a stopwatch, drawn into `box`.
void DrawStopwatch(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The face is a square at the bottom of the box, with the crown in the 4 pixels above it; for
    // IconRect (20 by 24) side is 20, the face spans y 8 to 28 and the crown y 4 to 8.
    const double side = std::min(box.width(), box.height() - 4.0);
    const QRectF face(box.left() + (box.width() - side) / 2, box.bottom() - side, side, side);
    const QPointF centre = face.center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawRect(QRectF(centre.x() - 2, box.top(), 4, 4));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(face.adjusted(1, 1, -1, -1));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    painter.drawLine(centre, centre + QPointF(0, -side * 0.32));
    painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
    painter.drawLine(centre, centre + QPointF(side * 0.28, side * 0.12));
    painter.restore();
}

}  // namespace

// UpdateTexts runs before PanelResize because the layout measures the formula text's width.
GXClock::GXClock(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent), formula_(new ClockFormula(*this)) {
    Kind = kKind;
    Mode = InputMode::Output;
    InDisplayList = false;
    HasStream = true;
    ShowAnim = true;
    Denom = tr("Taktausgabe").toStdString();
    SetBackColor(kSilver);
    SetFrameColor(kSilver);
    SetFrameWidth(4);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GXClock::OnTimer);
    ApplyInterval();
    resize(120, kTallHeight);
    UpdateTexts();
    PanelResize();
}

std::vector<GXElement*> GXClock::SubElements() const {
    return {formula_};
}

// --- Timer and sending ---

void GXClock::StreamStart() {
    // Does nothing unless both the clock and its formula compiled; stepsLeft_ is reset so the
    // first timer-driven tick comes a full interval after the immediate one.
    if (!Compiled || !formula_->Compiled) return;
    stepsLeft_ = timerSteps_;
    timer_.start();
    Tick();
}

void GXClock::StreamStop() {
    timer_.stop();
}

void GXClock::OnTimer() {
    // With timerSteps_ 2, the first timeout lowers stepsLeft_ to 1 and returns; the second reaches
    // 0 and ticks.
    if (--stepsLeft_ > 0) return;
    stepsLeft_ = timerSteps_;
    Tick();
}

void GXClock::Tick() {
    Terminal& hub = Hub();
    // While disconnected nothing is evaluated, and lastValue_ and the display are left unchanged.
    if (!hub.Connected.load()) return;
    const bool ready = Compiled && formula_->Compiled;
    // When not ready the formula is not evaluated, but its stored value is still read and shown;
    // it is not sent.
    if (ready) hub.CalculateLocked(*formula_);
    const double value = formula_->GetValue();
    lastValue_ = value;
    // A result that is no number (a division by zero, the log of a negative) is not sent: the
    // device could not read it.
    bool taken = false;
    if (ready && std::isfinite(value)) {
        char command[8 + kFormatNumberMax];
        std::size_t length = CommandHead(command, OutChannel, 'F');
        length +=
            FormatNumberTo(command + length, value, DecimalSeparatorFor(hub.GetDecimalSetting()));
        command[length++] = ';';
        // taken is Send's result; the animation shows Accepted only for a sent and taken value,
        // and Invalid otherwise, including a value that is no number.
        taken = hub.Send(OutChannel, std::string_view(command, length));
    }
    if (showValue_) UpdateValueText();
    if (ShowAnim && !HideInRun) ShowAnimation(taken ? SendResult::Accepted : SendResult::Invalid);
}

void GXClock::ApplyInterval() {
    // Thirty days do not fit into one QTimer interval: the timer then runs in equal steps.
    const double ms = std::round(interval_ * 1000.0);
    // For 30 days, ms is 2 592 000 000, above the int maximum of 2 147 483 647, so ceil gives 2
    // steps of 1 296 000 000 ms; for 1 s it is 1 step of 1000 ms.
    timerSteps_ = std::max(1, static_cast<int>(std::ceil(ms / kMaxTimerStepMs)));
    timer_.setInterval(static_cast<int>(std::round(ms / timerSteps_)));
    // Resetting the countdown keeps a count left over from the old step count from carrying over.
    stepsLeft_ = timerSteps_;
}

// --- Texts and layout ---

void GXClock::UpdateValueText() {
    const char separator = DisplaySeparator();
    // The number is formatted with the display separator first; FormatDecimals then applies
    // decimals_ and the fixed flag. Only the value's rectangle is repainted.
    valueLabel_.text = QString::fromStdString(
        FormatDecimals(FormatNumber(lastValue_, separator), decimals_, fixedDecimals_, separator));
    update(valueLabel_.rect);
}

void GXClock::UpdateTexts() {
    caption_.text = showName_ ? QString::fromStdString(Denom) : QStringLiteral(" ");
    outputLabel_.text =
        showOutput_ ? QStringLiteral("=> ") + QString::fromStdString(Source) : QString();
    formulaLabel_.text = showFormula_ ? QString::fromStdString(FormulaSource()) : QString();
    // With both shown, the formula label ends in '=' and the value follows right after it, e.g.
    // "time()=" then the number.
    if (showFormula_ && showValue_) formulaLabel_.text += '=';
    if (showValue_) {
        UpdateValueText();
    } else {
        valueLabel_.text.clear();
    }
}

void GXClock::DenomChanged() {
    UpdateTexts();
    PanelResize();
}

void GXClock::PanelResize() {
    const bool secondLine = showFormula_ || showValue_;
    // 60 only when the output line sits below a formula or value line; e.g. formula shown and
    // output hidden gives 40.
    const int wanted = showOutput_ && secondLine ? kTallHeight : kShortHeight;
    if (height() != wanted) resize(width(), wanted);
    const int w = width();
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    // 31 is kTextLeft (27) plus a 4-pixel right margin.
    const int textWidth = std::max(0, w - 31);
    caption_.rect = QRect(kTextLeft, 5, textWidth, line);
    const int second = 5 + line;
    const int formulaWidth =
        showFormula_ ? std::min(metrics.horizontalAdvance(formulaLabel_.text), textWidth) : 0;
    formulaLabel_.rect = QRect(kTextLeft, second, formulaWidth, line);
    const int valueLeft = kTextLeft + formulaWidth;
    // A hidden value gets a zero-width rectangle, which is invalid, so paintEvent skips it.
    valueLabel_.rect =
        QRect(valueLeft, second, showValue_ ? std::max(0, w - 4 - valueLeft) : 0, line);
    // Below the formula line across the whole width; in its place beside the icon otherwise.
    outputLabel_.rect = secondLine ? QRect(3, second + line, std::max(0, w - 6), line)
                                   : QRect(kTextLeft, second, textWidth, line);
    update();
}

void GXClock::EndFill() {
    UpdateTexts();
    PanelResize();
    UpdateEditFrame();
}

void GXClock::ShowCompileState() {
    if (IsSubElement) return;
    // Sub-elements return at once. The frame keeps its default colour when disabled or when both
    // sources are empty; otherwise it turns to the error colour if either the clock or the formula
    // failed.
    const bool failed = !Compiled || !formula_->Compiled;
    if (Disabled || (SourceEmpty && formula_->SourceEmpty)) {
        SetPenColor(kDefaultFrameColor);
    } else {
        SetPenColor(failed ? kErrorColor : kCompiledColor);
    }
    QString hint;
    if (!Disabled && !(SourceEmpty && formula_->SourceEmpty)) {
        // The clock's own error takes precedence; the formula's error shows only once the clock
        // compiled.
        if (!Compiled) {
            hint = QString::fromStdString(CompileError);
        } else if (!formula_->Compiled) {
            hint = QString::fromStdString(formula_->CompileError);
        }
    }
    setToolTip(hint);
}

void GXClock::paintEvent(QPaintEvent* event) {
    GXAnimElement::paintEvent(event);
    QPainter painter(this);
    DrawStopwatch(painter, IconRect());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const Label* label : {&caption_, &formulaLabel_, &valueLabel_, &outputLabel_}) {
        if (!label->text.isEmpty() && label->rect.isValid()) {
            painter.drawText(label->rect, flags, label->text);
        }
    }
}

// --- Properties ---

const std::string& GXClock::FormulaSource() const {
    return formula_->Source;
}

void GXClock::SetFormulaSource(std::string_view source) {
    // SourceChanged leads to DenomChanged, so the formula label and layout follow the new text.
    formula_->SetSource(source);
    SourceChanged();
    UpdateEditFrame();
}

void GXClock::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXClock::SetShowFormula(bool show) {
    showFormula_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXClock::SetShowOutput(bool show) {
    showOutput_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXClock::SetShowValue(bool show) {
    showValue_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXClock::SetDecimals(int decimals) {
    // E.g. 25 becomes 20 and -1 becomes 0.
    decimals_ = std::clamp(decimals, 0, kMaxDecimals);
    DenomChanged();
    UpdateEditFrame();
}

void GXClock::SetFixedDecimals(bool fixed) {
    fixedDecimals_ = fixed;
    DenomChanged();
    UpdateEditFrame();
}

void GXClock::SetInterval(double seconds) {
    // NaN is rejected before clamping.
    if (std::isnan(seconds)) return;
    const double clamped = std::clamp(seconds, kMinInterval, kMaxInterval);
    // An unchanged value returns here, so a running timer is not restarted and keeps its phase.
    if (clamped == interval_) return;
    interval_ = clamped;
    // A running timer restarts with the new interval.
    ApplyInterval();
    UpdateEditFrame();
}

void GXClock::SetHideInRun(bool hide) {
    // Only Tick reads this, to suppress the send animation; no relayout is needed.
    HideInRun = hide;
    UpdateEditFrame();
}

}  // namespace gaugix
