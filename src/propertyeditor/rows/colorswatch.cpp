/*
 * Draws the swatch as a grey-framed white rectangle with the colour filled inside. Frame and
 * colour are paler while the swatch is disabled, and a dotted highlight frame marks focus. Show
 * stores the colour and schedules a repaint.
 */
#include "propertyeditor/rows/colorswatch.h"

#include <QPainter>

namespace gaugix {

ColorSwatch::ColorSwatch(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ColorSwatch::Show(const QColor& color) {
    color_ = color;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(2, 2, -3, -3);
    painter.setPen(isEnabled() ? QColor(0x70, 0x70, 0x70) : QColor(0xB0, 0xB0, 0xB0));
    painter.setBrush(Qt::white);
    painter.drawRect(outer);
    // The fill is inset two pixels at the top left and one at the bottom right, leaving white
    // between the frame and the colour.
    painter.fillRect(outer.adjusted(2, 2, -1, -1), isEnabled() ? color_ : color_.lighter(150));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace gaugix
