#include "instruments/bargraph/bargraphbar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "instruments/framework/inoutmode.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

// Halves go to the even neighbour (2.5 gives 2, 7.5 gives 8), whatever rounding mode the
// floating-point unit is in.
double RoundHalfEven(double x) {
    if (std::abs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// `tenths`/10 of `color` over (10 - `tenths`)/10 of `under`, per channel, truncated.
Color Blend(int tenths, Color color, Color under) {
    Color mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int top = static_cast<int>((color >> shift) & 0xFF);
        const int bottom = static_cast<int>((under >> shift) & 0xFF);
        mixed |= static_cast<Color>((tenths * top + (10 - tenths) * bottom) / 10) << shift;
    }
    return mixed;
}

}  // namespace

// Paints in bar coordinates, along the bar (a) and across it (c), and keeps what it put into
// the two lines next to the steps' near side (c = acrossStart - 1 and c = acrossStart): the
// light effect blends each glow with the colour already lying at one of those pixels, and
// this tells that colour without reading the screen back.
class BargraphBar::StepPainter {
  public:
    StepPainter(QPainter& painter, bool vertical, int length, int acrossStart, Color background)
        : painter_(painter),
          vertical_(vertical),
          acrossStart_(acrossStart),
          background_(background) {
        for (auto& line : lines_)
            line.assign(static_cast<std::size_t>(std::max(0, length)), background);
    }

    // Fills a1..a2 along and c1..c2 across, both ends excluded.
    void Fill(int a1, int a2, int c1, int c2, Color color) {
        if (a2 <= a1 || c2 <= c1) return;
        const QRect rect =
            vertical_ ? QRect(c1, a1, c2 - c1, a2 - a1) : QRect(a1, c1, a2 - a1, c2 - c1);
        painter_.fillRect(rect, ToQColor(color));
        for (int k = 0; k < 2; ++k) {
            const int c = acrossStart_ - 1 + k;
            if (c < c1 || c >= c2) continue;
            auto& line = lines_[static_cast<std::size_t>(k)];
            const int from = std::max(a1, 0);
            const int to = std::min(a2, static_cast<int>(line.size()));
            for (int a = from; a < to; ++a)
                line[static_cast<std::size_t>(a)] = color;
        }
    }
    // A line across the bar at `a`, and one along it at `c`.
    void Across(int a, int c1, int c2, Color color) { Fill(a, a + 1, c1, c2, color); }
    void Along(int c, int a1, int a2, Color color) { Fill(a1, a2, c, c + 1, color); }
    void Pixel(int a, int c, Color color) { Fill(a, a + 1, c, c + 1, color); }

    // The colour at (a, c); c is acrossStart - 1 or acrossStart. Outside the bar it is the
    // background.
    Color At(int a, int c) const {
        const int k = c - (acrossStart_ - 1);
        if (k < 0 || k > 1) return background_;
        const auto& line = lines_[static_cast<std::size_t>(k)];
        if (a < 0 || a >= static_cast<int>(line.size())) return background_;
        return line[static_cast<std::size_t>(a)];
    }

  private:
    QPainter& painter_;
    bool vertical_;
    int acrossStart_;
    Color background_;
    std::array<std::vector<Color>, 2> lines_;
};

BargraphBar::BargraphBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Layout();
}

void BargraphBar::SetLevel(double level) {
    if (std::isnan(level)) level = 0.0;
    level = std::clamp(level, 0.0, 1.0);
    if (level == level_) return;
    level_ = level;
    update();
}

void BargraphBar::SetMode(int mode) {
    mode_.store(std::clamp(mode, 0, 2), std::memory_order_relaxed);
}

void BargraphBar::SetVertical(bool vertical) {
    vertical_ = vertical;
    Layout();
    update();
}

void BargraphBar::SetBorderX(int border) {
    borderX_ = std::clamp(border, 0, kMaxClearance);
    Layout();
    update();
}

void BargraphBar::SetBorderY(int border) {
    borderY_ = std::clamp(border, 0, kMaxClearance);
    Layout();
    update();
}

void BargraphBar::SetStepClearance(int clearance) {
    stepClearance_ = std::clamp(clearance, 0, kMaxClearance);
    Layout();
    update();
}

void BargraphBar::SetStepCount(int count) {
    stepCount_ = std::clamp(count, 1, kMaxSteps);
    Layout();
    update();
}

void BargraphBar::SetBarBackColor(Color color) {
    barBackColor_ = color & 0x00FFFFFF;
    update();
}

void BargraphBar::SetLightColor(Color color) {
    lightColor_ = color & 0x00FFFFFF;
    update();
}

void BargraphBar::SetDarkColor(Color color) {
    darkColor_ = color & 0x00FFFFFF;
    update();
}

void BargraphBar::SetEffectLit(bool on) {
    effectLit_ = on;
    update();
}

void BargraphBar::SetEffectDark(bool on) {
    effectDark_ = on;
    update();
}

int BargraphBar::LitSteps() const {
    const double lit = RoundHalfEven(stepCount_ * level_);
    return std::clamp(static_cast<int>(lit), 0, stepCount_);
}

std::vector<QRect> BargraphBar::StepRects() const {
    std::vector<QRect> rects;
    rects.reserve(spans_.size());
    const int across = std::max(0, acrossEnd_ - acrossStart_);
    for (const Span& span : spans_) {
        const int along = span.end - span.start;
        rects.push_back(vertical_ ? QRect(acrossStart_, span.start, across, along)
                                  : QRect(span.start, acrossStart_, along, across));
    }
    return rects;
}

void BargraphBar::Place(const QRect& bounds) {
    setGeometry(bounds);
    Layout();
}

void BargraphBar::resizeEvent(QResizeEvent*) {
    Layout();
}

void BargraphBar::Layout() {
    const int length = vertical_ ? height() : width();
    const int breadth = vertical_ ? width() : height();
    const int alongBorder = vertical_ ? borderY_ : borderX_;
    const int acrossBorder = vertical_ ? borderX_ : borderY_;
    axisStart_ = alongBorder;
    axisEnd_ = length - alongBorder;
    acrossStart_ = acrossBorder;
    acrossEnd_ = breadth - acrossBorder;
    const int n = stepCount_;
    const int room = length - 2 * alongBorder - (n - 1) * stepClearance_;
    spans_.clear();
    // Steps without room are left out, and the bar shows only its background.
    if (room <= 0 || acrossEnd_ <= acrossStart_) {
        stepSize_ = 0;
        return;
    }
    stepSize_ = room / n;
    int rest = room % n;
    spans_.reserve(static_cast<std::size_t>(n));
    int start = axisStart_;
    for (int i = 0; i < n; ++i) {
        const int size = stepSize_ + (rest > 0 ? 1 : 0);
        if (rest > 0) --rest;
        spans_.push_back({start, start + size});
        start += size + stepClearance_;
    }
}

void BargraphBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(barBackColor_));
    if (spans_.empty()) return;
    StepPainter canvas(painter, vertical_, vertical_ ? height() : width(), acrossStart_,
                       barBackColor_);
    const int n = stepCount_;
    const int lit = LitSteps();
    // Vertical bars are drawn from the top, so the unlit steps come first; horizontal ones
    // from the left, lit steps first.
    if (vertical_) {
        DrawGroup(canvas, 0, n - lit, darkColor_, effectDark_);
        DrawGroup(canvas, n - lit, n, lightColor_, effectLit_);
    } else {
        DrawGroup(canvas, 0, lit, lightColor_, effectLit_);
        DrawGroup(canvas, lit, n, darkColor_, effectDark_);
    }
}

// Draws the steps first..last-1 in `color`. With the light effect each step glows at its
// sides, at its ends when the steps stand apart, and the group fades into the bar before its
// first and after its last step. Blends with what lies under them are taken one at a time, in
// drawing order, so a line drawn twice blends twice.
void BargraphBar::DrawGroup(StepPainter& canvas, int first, int last, Color color,
                            bool effect) const {
    if (first >= last) return;
    const int c1 = acrossStart_;
    const int c2 = acrossEnd_;
    if (!effect) {
        for (int i = first; i < last; ++i) {
            const Span& step = spans_[static_cast<std::size_t>(i)];
            canvas.Fill(step.start, step.end, c1, c2, color);
        }
        return;
    }
    const Color half = Blend(5, color, barBackColor_);
    const Color fifth = Blend(2, color, barBackColor_);

    const int groupStart = spans_[static_cast<std::size_t>(first)].start;
    canvas.Across(groupStart - 1, c1, c2, Blend(5, color, canvas.At(groupStart - 1, c1)));
    canvas.Across(groupStart - 2, c1, c2, Blend(2, color, canvas.At(groupStart - 2, c1)));
    const Color lead = Blend(2, color, canvas.At(groupStart - 1, c1 - 1));
    canvas.Pixel(groupStart - 1, c1 - 1, lead);
    canvas.Pixel(groupStart - 1, c2, lead);

    for (int i = first; i < last; ++i) {
        const int a1 = spans_[static_cast<std::size_t>(i)].start;
        const int a2 = spans_[static_cast<std::size_t>(i)].end;
        canvas.Fill(a1, a2, c1, c2, color);
        const Color side = Blend(5, color, canvas.At(a1, c1 - 1));
        canvas.Along(c1 - 1, a1, a2, side);
        canvas.Along(c2, a1, a2, side);
        canvas.Along(c1 - 2, a1, a2, color);
        canvas.Along(c2 + 1, a1, a2, color);
        if (stepClearance_ > 0) {
            canvas.Across(a1 - 1, c1, c2, Blend(5, color, canvas.At(a1 - 1, c1)));
            canvas.Across(a2, c1, c2, Blend(5, color, canvas.At(a2, c1)));
            const Color before = Blend(2, color, canvas.At(a1 - 1, c1 - 1));
            canvas.Pixel(a1 - 1, c1 - 1, before);
            canvas.Pixel(a1 - 1, c2, before);
            const Color after = Blend(2, color, canvas.At(a2, c1 - 1));
            canvas.Pixel(a2, c1 - 1, after);
            canvas.Pixel(a2, c2, after);
        }
        if (stepClearance_ >= 3) {
            canvas.Across(a1 - 2, c1, c2, color);
            canvas.Across(a2 + 1, c1, c2, color);
        }
    }

    const int groupEnd = spans_[static_cast<std::size_t>(last - 1)].end;
    canvas.Across(groupEnd, c1, c2, half);
    canvas.Across(groupEnd + 1, c1, c2, fifth);
    canvas.Pixel(groupEnd, c1 - 1, fifth);
    canvas.Pixel(groupEnd, c2, fifth);
}

double BargraphBar::LevelAt(QPoint point) const {
    const int span = axisEnd_ - axisStart_;
    if (span <= 0) return 0.0;
    const int along = vertical_ ? axisEnd_ - point.y() : point.x() - axisStart_;
    const double fraction = std::clamp(static_cast<double>(along) / span, 0.0, 1.0);
    return RoundHalfEven(stepCount_ * fraction) / stepCount_;
}

bool BargraphBar::Outside(QPoint point) const {
    if (vertical_) return point.x() < 0 || point.x() > width();
    return point.y() < 0 || point.y() > height();
}

void BargraphBar::Restore() {
    if (restingLevel_) SetLevel(restingLevel_());
}

void BargraphBar::mousePressEvent(QMouseEvent* event) {
    if (!SendsOutput(Mode())) {
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        // Another button ends a drag; nothing is sent, so the bar shows the value again.
        if (dragging_) {
            dragging_ = false;
            Restore();
        }
        return;
    }
    dragging_ = true;
    SetLevel(LevelAt(event->position().toPoint()));
}

void BargraphBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPoint point = event->position().toPoint();
    if (Outside(point)) {
        Restore();
    } else {
        SetLevel(LevelAt(point));
    }
}

void BargraphBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return;
    dragging_ = false;
    const QPoint point = event->position().toPoint();
    if (Outside(point)) {
        Restore();
        return;
    }
    SetLevel(LevelAt(point));
    emit released(level_);
}

}  // namespace gaugix
