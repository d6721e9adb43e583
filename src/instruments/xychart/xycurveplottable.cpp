/*
 * Draws one Y column of the shared point store against its X column as a QCustomPlot plottable,
 * reading the store's spans on every draw rather than keeping a copy. QCustomPlot asks getKeyRange
 * and getValueRange when it scales the axes and calls draw on each repaint. draw maps points to
 * pixels through the two axes, builds the polyline when lines are on, then builds square markers
 * filtered through a per-pixel grid. The line, marker and grid buffers are members so their
 * capacity survives between repaints.
 */
#include "instruments/xychart/xycurveplottable.h"

#include <algorithm>
#include <cmath>

#include "instruments/xychart/xypointstore.h"

namespace gaugix {

namespace {

// Pixel coordinates are kept within this distance of the plot, so far-off points cannot
// overflow the painter's arithmetic; the clip hides the difference.
constexpr double kFar = 1e5;

// Takes the bounds of the finite values only. found stays false when the span is empty or holds
// only NaN or infinite values, and the returned range is then default-constructed. For {NaN, 2,
// -1} the range is -1 to 2.
QCPRange RangeOf(std::span<const double> values, bool& found) {
    QCPRange range;
    found = false;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        if (!found) {
            range = QCPRange(v, v);
            found = true;
        } else {
            range.expand(v);
        }
    }
    return range;
}

}  // namespace

XYCurvePlottable::XYCurvePlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const XYPointStore& store,
                                   int column)
    : QCPAbstractPlottable(keyAxis, valueAxis), store_(store), column_(column) {}

// Adds one pixel on each side of the rounded pen width, with a minimum of 3: a pen width of 0 or 1
// gives 3, and a width of 4 gives 6.
int XYCurvePlottable::MarkerSize() const {
    return std::max(3, static_cast<int>(std::lround(pen().widthF())) + 2);
}

// Returning -1 tells QCustomPlot the curve was not hit, so clicks never select it.
double XYCurvePlottable::selectTest(const QPointF&, bool, QVariant*) const {
    return -1;
}

QCPRange XYCurvePlottable::getKeyRange(bool& foundRange, QCP::SignDomain) const {
    return RangeOf(store_.X(), foundRange);
}

// Covers the whole column, whatever sign domain or key range is asked for.
QCPRange XYCurvePlottable::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
    return RangeOf(store_.Y(column_), foundRange);
}

void XYCurvePlottable::draw(QCPPainter* painter) {
    drawnLinePoints_ = drawnMarkers_ = 0;
    QCPAxis* keyAxis = mKeyAxis.data();
    QCPAxis* valueAxis = mValueAxis.data();
    if (keyAxis == nullptr || valueAxis == nullptr || store_.Empty()) return;
    // Both axes are linear: pixel = origin + scale * coordinate.
    const double kx0 = keyAxis->coordToPixel(0);
    const double kx1 = keyAxis->coordToPixel(1) - kx0;
    const double vy0 = valueAxis->coordToPixel(0);
    const double vy1 = valueAxis->coordToPixel(1) - vy0;
    const QRect area = clipRect();
    if (area.isEmpty()) return;
    const std::span<const double> xs = store_.X();
    const std::span<const double> ys = store_.Y(column_);

    const auto flushLine = [&] {
        // A lone point is added to the count but is not drawn as a line.
        if (line_.size() > 1) painter->drawPolyline(line_.constData(), int(line_.size()));
        drawnLinePoints_ += static_cast<int>(line_.size());
        line_.clear();
    };
    if (lineVisible_) {
        painter->setPen(pen());
        painter->setBrush(Qt::NoBrush);
        long lastX = 0;
        long lastY = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double px = kx0 + kx1 * xs[i];
            const double py = vy0 + vy1 * ys[i];
            // The current piece ends here. After the flush line_ is empty, so the duplicate check
            // is skipped and the next finite point always starts a new piece.
            if (!std::isfinite(px) || !std::isfinite(py)) {
                flushLine();
                continue;
            }
            const QPointF point(std::clamp(px, area.left() - kFar, area.right() + kFar),
                                std::clamp(py, area.top() - kFar, area.bottom() + kFar));
            const long cx = std::lround(point.x());
            const long cy = std::lround(point.y());
            // The comparison uses the clamped, rounded position, so successive far-off points
            // clamped to the same place collapse into one.
            if (!line_.isEmpty() && cx == lastX && cy == lastY) continue;
            lastX = cx;
            lastY = cy;
            line_.append(point);
        }
        flushLine();
    }

    // One marker per pixel of the area, however many points share it.
    const int w = area.width();
    const int h = area.height();
    covered_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    markers_.clear();
    const double size = MarkerSize();
    const double half = size / 2.0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double px = kx0 + kx1 * xs[i] - area.left();
        const double py = vy0 + vy1 * ys[i] - area.top();
        // The area's far edges count as inside: a point at the end of an axis is drawn.
        if (!(px >= 0 && px <= w && py >= 0 && py <= h)) continue;
        // A point exactly on the far edge (px equal to w) goes into the last column, w - 1,
        // instead of past the grid.
        const auto column = static_cast<std::size_t>(std::min(static_cast<int>(px), w - 1));
        const auto row = static_cast<std::size_t>(std::min(static_cast<int>(py), h - 1));
        const std::size_t cell = row * static_cast<std::size_t>(w) + column;
        if (covered_[cell] != 0) continue;
        covered_[cell] = 1;
        // The square is centred on the point itself in widget coordinates, not on its grid cell.
        markers_.append(QRectF(px + area.left() - half, py + area.top() - half, size, size));
    }
    drawnMarkers_ = static_cast<int>(markers_.size());
    if (markers_.isEmpty()) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen().color());
    painter->drawRects(markers_.constData(), int(markers_.size()));
}

// The icon is a horizontal line in the curve's pen, drawn whether or not lines are on.
void XYCurvePlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setPen(pen());
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

}  // namespace gaugix
