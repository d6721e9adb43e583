/*
 * Draws one paging arrow of the sheet strip and turns a left click inside it into clicked, but
 * only while SetActive has marked it active; the triangle's colour and pointing direction come
 * from the active flag and the Direction given at construction.
 */
#include "sheets/tabstrip/tabarrow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "sheets/tabstrip/sheettabstrip.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

constexpr Color kActiveArrow = 0x00404040;
constexpr Color kInactiveArrow = 0x00B4B4B4;
constexpr Color kEdge = 0x00808080;

}  // namespace

TabArrow::TabArrow(Direction direction, QWidget* parent) : QWidget(parent), direction_(direction) {
    // paintEvent fills the whole rectangle with the strip background, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
}

void TabArrow::SetActive(bool active) {
    // An unchanged state returns early, so repeated calls from the strip's layout cause no
    // repaint.
    if (active_ == active) return;
    active_ = active;
    update();
}

void TabArrow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(SheetTabStrip::kBackground));
    painter.setPen(ToQColor(kEdge));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cx = width() / 2.0;
    // The extra half pixel centres the triangle below the top edge line; for the 21 by 20 arrow,
    // cx and cy are both 10.5.
    const double cy = height() / 2.0 + 0.5;
    const double half = 5.0;
    // The apex sits at cx + reach and the base at cx - reach: for Left the tip is at 7.0 and the
    // base at 14.0, spanning cy ± 5.
    const double reach = direction_ == Direction::Left ? -3.5 : 3.5;
    const QPolygonF triangle(
        {QPointF(cx + reach, cy), QPointF(cx - reach, cy - half), QPointF(cx - reach, cy + half)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(active_ ? kActiveArrow : kInactiveArrow));
    painter.drawPolygon(triangle);
}

void TabArrow::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the rectangle after pressing inside cancels the click, and an inactive
    // arrow never reports one.
    if (event->button() == Qt::LeftButton && active_ &&
        rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace gaugix
