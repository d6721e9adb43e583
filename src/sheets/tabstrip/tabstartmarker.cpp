/*
 * Draws the marker between the left arrow and the tabs in two looks chosen by SetAtStart: a hatch
 * on the strip colour while at the start, a grey outlined box otherwise. Both share a top edge
 * line, and a left release inside reports clicked in either state.
 */
#include "sheets/tabstrip/tabstartmarker.h"

#include <QMouseEvent>
#include <QPainter>

#include "sheets/tabstrip/sheettabstrip.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

constexpr Color kBox = 0x00C0C0C0;
constexpr Color kOutline = 0x00808080;
constexpr Color kHatch = 0x00A8A8A8;

}  // namespace

TabStartMarker::TabStartMarker(QWidget* parent) : QWidget(parent) {
    // Both branches of paintEvent fill the whole rectangle first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TabStartMarker::SetAtStart(bool atStart) {
    // Only a real change repaints.
    if (atStart_ == atStart) return;
    atStart_ = atStart;
    update();
}

void TabStartMarker::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (atStart_) {
        painter.fillRect(rect(), ToQColor(SheetTabStrip::kBackground));
        painter.setPen(ToQColor(kHatch));
        // Short strokes rising to the right, 4 pixels apart, between the top line and the
        // bottom.
        for (int x = -h; x < w; x += 4)
            painter.drawLine(x, h - 3, x + 3, h - 6);
        // The upper row is offset 2 pixels sideways so the strokes of the two rows alternate; with
        // h = 20 it runs from y 9 up to y 6.
        for (int x = -h + 2; x < w; x += 4)
            painter.drawLine(x, h / 2 - 1, x + 3, h / 2 - 4);
    } else {
        painter.fillRect(rect(), ToQColor(kBox));
        painter.setPen(ToQColor(kOutline));
        // The rectangle is one pixel smaller than the widget so the right and bottom edges fall
        // inside it.
        painter.drawRect(0, 0, w - 1, h - 1);
    }
    painter.setPen(ToQColor(kOutline));
    painter.drawLine(0, 0, w - 1, 0);
}

void TabStartMarker::mouseReleaseEvent(QMouseEvent* event) {
    // No atStart_ check here: the signal is sent whatever state is drawn.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace gaugix
