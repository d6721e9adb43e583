/*
 * Draws a linear scale with main and fine marks, a needle and a draggable slider knob, laid out
 * horizontally or vertically, and turns mouse drags into slider fractions. Setters that change the
 * scale invalidate layer_, so DrawScale paints it again. Needle and knob only request a repaint
 * and are drawn over the layer every time. Positions are fractions from 0 to 1, placed between one
 * eighth and seven eighths of Along(). Drags report through onKnob and onRelease.
 */
#include "instruments/analog/analogdial.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/colors.h"

namespace gaugix {

namespace {

// The knob's columns from a - 4 to a + 4, light to dark.
constexpr std::array<Color, 9> kKnobShades = {0x00C3C3C3, 0x00B4B4B4, 0x00A4A4A4,
                                              0x00A4A4A4, 0x00A4A4A4, 0x00A4A4A4,
                                              0x00A4A4A4, 0x008C8C8C, 0x00818181};
constexpr Color kKnobRidge = 0x00606060;
constexpr Color kKnobTip = 0x008C8C8C;

// NaN becomes 0 and everything else is held to 0..1, so the needle, the knob and drag results stay
// on the scale.
double CleanFraction(double fraction) {
    if (std::isnan(fraction)) return 0.0;
    return std::clamp(fraction, 0.0, 1.0);
}

// Per channel trunc(0.4 * top + 0.6 * under).
Color BlendNeedle(Color top, Color under) {
    // Only the three low bytes are mixed and the top byte stays zero; top 0xFF over 0x00 gives
    // trunc(102.0) = 0x66 in that channel.
    Color blended = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((top >> shift) & 0xFF);
        const int b = static_cast<int>((under >> shift) & 0xFF);
        blended |= static_cast<Color>(static_cast<int>(0.4 * a + 0.6 * b)) << shift;
    }
    return blended;
}

}  // namespace

// NaN gives 0, and the clamp keeps the cast within int range. nearbyint follows the current
// rounding mode, by default halves to even, so 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

int PenWidth(double thickness) {
    return std::clamp(RoundEven(thickness), 0, 100);
}

AnalogDial::AnalogDial(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Repaints only when the cleaned fraction changes; the layer stays valid because only the needle
// moves.
void AnalogDial::SetNeedlePos(double fraction) {
    fraction = CleanFraction(fraction);
    if (fraction == needlePos_) return;
    needlePos_ = fraction;
    update();
}

void AnalogDial::SetSliderPos(double fraction) {
    fraction = CleanFraction(fraction);
    if (fraction == sliderPos_) return;
    sliderPos_ = fraction;
    update();
}

// At least one division, so MarkAt and SubMarkAt never divide by zero.
void AnalogDial::SetSpacing(int spacing) {
    spacing_ = std::clamp(spacing, 1, kMaxDivisions);
    layer_.Invalidate();
    update();
}

void AnalogDial::SetSubSpacing(int subSpacing) {
    subSpacing_ = std::clamp(subSpacing, 1, kMaxDivisions);
    layer_.Invalidate();
    update();
}

void AnalogDial::SetThickness(double thickness) {
    thickness_ = thickness;
    layer_.Invalidate();
    update();
}

void AnalogDial::SetSubThickness(double thickness) {
    subThickness_ = thickness;
    layer_.Invalidate();
    update();
}

void AnalogDial::SetScaleBackColor(Color color) {
    scaleBackColor_ = color;
    layer_.Invalidate();
    update();
}

void AnalogDial::SetScaleColor(Color color) {
    scaleColor_ = color;
    layer_.Invalidate();
    update();
}

void AnalogDial::SetNeedleColor(Color color) {
    needleColor_ = color;
    update();
}

// Mode 0 shows only the needle and ignores the mouse, so a running drag is dropped; mode 1 shows
// only the knob.
void AnalogDial::SetMode(int mode) {
    mode_ = mode;
    if (mode_ == 0) dragging_ = false;
    update();
}

void AnalogDial::SetVertical(bool vertical) {
    vertical_ = vertical;
    layer_.Invalidate();
    update();
}

void AnalogDial::SetScaleRange(int start, int end) {
    scaleStart_ = start;
    scaleEnd_ = end;
}

// Main mark i (0 .. Spacing) along the axis, counted from the start of the painted scale.
int AnalogDial::MarkAt(int i) const {
    // Along() 800 with spacing 4 gives x0 100, span 600 and mark 1 at 250; long long keeps span *
    // i from overflowing.
    const int x0 = Along() / 8;
    const int span = Along() * 7 / 8 - x0;
    return x0 + static_cast<int>(static_cast<long long>(span) * i / spacing_);
}

// Fine mark j after main mark `mark`: with span 600, spacing 4 and subSpacing 5, j 2 lies
// 600*2/4/5 = 60 further on.
int AnalogDial::SubMarkAt(int mark, int j) const {
    const int span = Along() * 7 / 8 - Along() / 8;
    return MarkAt(mark) +
           static_cast<int>(static_cast<long long>(span) * j / spacing_ / subSpacing_);
}

int AnalogDial::NeedleAt() const {
    const int x0 = Along() / 8;
    const int x1 = Along() * 7 / 8;
    // The vertical needle counts up from x1: with Along() 800 and position 0.25 the offset is 150,
    // giving 250 horizontally and 550 vertically.
    const int offset = RoundEven((x1 - x0) * needlePos_);
    return vertical_ ? x1 - offset : x0 + offset;
}

int AnalogDial::KnobAt() const {
    const int x0 = Along() / 8;
    const int x1 = Along() * 7 / 8;
    const int offset = RoundEven((x1 - x0) * sliderPos_);
    return vertical_ ? x1 - offset : x0 + offset;
}

// Along a vertical scale the marks run from the top like those of a horizontal one from the
// left; only the needle and the knob count from the bottom.
Color AnalogDial::ColourUnderNeedle() const {
    const int h = NeedleAt();
    const int middle = Across() / 2;
    // Mirrors Line's placement: a mark w wide at `at` covers w pixels starting at at - w/2.
    const auto covers = [h](int at, int width) {
        width = std::max(width, 1);
        const int from = at - width / 2;
        return h >= from && h < from + width;
    };
    const int mainWidth = PenWidth(thickness_);
    const int subWidth = std::max(PenWidth(subThickness_), 1);
    // The colour is taken at the needle's middle, Across()/2, and main marks run only from 4 to
    // Across() - 4.
    if (middle >= 4 && middle < Across() - 4) {
        for (int i = 0; i <= spacing_; ++i) {
            if (covers(MarkAt(i), mainWidth)) return scaleColor_;
        }
    }
    // Fine marks run from 6 to Across() - 6, so outside that band the background shows.
    if (middle < 6 || middle >= Across() - 6) return scaleBackColor_;
    // Only the division around the needle can hold a fine mark under it.
    for (int i = 0; i < spacing_; ++i) {
        // Divisions ending before the needle are skipped and the walk stops at the first one
        // starting beyond it, with the fine width as margin.
        if (MarkAt(i + 1) + subWidth < h) continue;
        if (MarkAt(i) - subWidth > h) break;
        for (int j = 1; j < subSpacing_; ++j) {
            if (covers(SubMarkAt(i, j), subWidth)) return scaleColor_;
        }
    }
    return scaleBackColor_;
}

// A rectangle given along and across the axis, in widget coordinates.
void AnalogDial::Fill(QPainter& painter, int at, int width, int from, int to, Color color) const {
    if (to <= from || width <= 0) return;
    const QRect rect =
        vertical_ ? QRect(from, at, to - from, width) : QRect(at, from, width, to - from);
    painter.fillRect(rect, ToQColor(color));
}

// A mark `width` wide (at least one pixel) centred on `at`.
void AnalogDial::Line(QPainter& painter, int at, int width, int from, int to, Color color) const {
    width = std::max(width, 1);
    Fill(painter, at - width / 2, width, from, to, color);
}

void AnalogDial::DrawScale(QPainter& painter) const {
    const int across = Across();
    painter.fillRect(rect(), ToQColor(scaleBackColor_));
    const int mainWidth = PenWidth(thickness_);
    const int subWidth = PenWidth(subThickness_);
    for (int i = 0; i < spacing_; ++i) {
        Line(painter, MarkAt(i), mainWidth, 4, across - 4, scaleColor_);
        int previous = -1;
        for (int j = 1; j < subSpacing_; ++j) {
            const int at = SubMarkAt(i, j);
            if (at == previous) continue;  // fine marks closer than a pixel
            Line(painter, at, subWidth, 6, across - 6, scaleColor_);
            previous = at;
        }
    }
    Line(painter, MarkAt(spacing_), mainWidth, 4, across - 4, scaleColor_);
}

// The scale with its marks comes from the layer; the needle and the knob are drawn over it.
void AnalogDial::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    layer_.Paint(painter, *this, event->region(), 0, [this](QPainter& layer) { DrawScale(layer); });
    const int across = Across();
    if (mode_ != 1) {
        // Bands n wide flank column h, so thickness 3 gives n = 2 and a needle five pixels wide.
        const int n = (PenWidth(thickness_) + 2) / 2;
        const int h = NeedleAt();
        const Color blend = BlendNeedle(needleColor_, ColourUnderNeedle());
        Fill(painter, h - n, n, 0, across, needleColor_);
        Fill(painter, h + 1, n, 0, across, needleColor_);
        Fill(painter, h, 1, 0, 4, needleColor_);
        Fill(painter, h, 1, across - 3, across, needleColor_);
        // Between the end pieces the centre column takes the blend, letting the scale show faintly
        // through the needle.
        Fill(painter, h, 1, 4, across - 3, blend);
    }
    if (mode_ != 0) {
        const int a = KnobAt();
        // Nine shaded columns from a - 4 to a + 4, then a dark ridge on column a with lighter
        // one-pixel tips.
        for (int k = 0; k < 9; ++k)
            Fill(painter, a - 4 + k, 1, 1, across - 1, kKnobShades[static_cast<std::size_t>(k)]);
        Fill(painter, a, 1, 4, across - 4, kKnobRidge);
        Fill(painter, a, 1, 3, 4, kKnobTip);
        Fill(painter, a, 1, across - 4, across - 3, kKnobTip);
    }
}

double AnalogDial::FractionAt(QPoint point) const {
    const int length = scaleEnd_ - scaleStart_;
    if (length == 0) return 0.0;
    // Vertically scaleEnd_ is the zero end: a point there gives 0 and one at scaleStart_ gives 1.
    const double raw = vertical_ ? double(scaleEnd_ - point.y()) / length
                                 : double(point.x() - scaleStart_) / length;
    double f = CleanFraction(raw);
    // With sliderSteps_ 10, a raw 0.437 becomes RoundEven(4.37) / 10 = 0.4.
    if (sliderSteps_ > 0) f = RoundEven(sliderSteps_ * f) / double(sliderSteps_);
    return f;
}

// Only leaving across the axis counts; going past either end along it clamps to 0 or 1 in
// FractionAt.
bool AnalogDial::LeftAcross(QPoint point) const {
    return vertical_ ? (point.x() < 0 || point.x() > width())
                     : (point.y() < 0 || point.y() > height());
}

// Without lastSent the slider keeps its position, which onKnob still reports.
void AnalogDial::Restore() {
    SetSliderPos(lastSent ? lastSent() : sliderPos_);
    if (onKnob) onKnob(sliderPos_);
}

void AnalogDial::mousePressEvent(QMouseEvent* event) {
    if (mode_ == 0) return QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        dragging_ = false;
        return;
    }
    dragging_ = true;
    SetSliderPos(FractionAt(event->position().toPoint()));
    if (onKnob) onKnob(sliderPos_);
}

void AnalogDial::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    if (LeftAcross(point)) {
        Restore();
        return;
    }
    SetSliderPos(FractionAt(point));
    if (onKnob) onKnob(sliderPos_);
}

void AnalogDial::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseReleaseEvent(event);
    // The drag ends before anything is reported; leaving across the axis restores the slider and
    // skips onRelease.
    dragging_ = false;
    const QPoint point = event->position().toPoint();
    if (LeftAcross(point)) {
        Restore();
        return;
    }
    const double fraction = FractionAt(point);
    SetSliderPos(fraction);
    if (onRelease) onRelease(fraction);
    if (onKnob) onKnob(sliderPos_);
}

}  // namespace gaugix
