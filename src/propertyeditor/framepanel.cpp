/*
 * Paints the whole widget in its colour, with a white outline inset by one pixel.
 */
#include "propertyeditor/framepanel.h"

#include <QPainter>

namespace gaugix {

FramePanel::FramePanel(QWidget* parent, const QColor& color) : QWidget(parent), color_(color) {}

void FramePanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace gaugix
