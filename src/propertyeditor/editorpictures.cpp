/*
 * Draws the property editor's arrow icons at run time. DrawArrow fills one arrow shape, a shaft
 * with a wedge head, on a transparent pixmap. ArrowIcon puts a blue arrow in the normal state of
 * an icon and a grey one in the disabled state.
 */
#include "propertyeditor/editorpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace gaugix {

namespace {

QPixmap DrawArrow(ArrowDirection direction, QSize size, const QColor& color) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // A shaft with a wedge head, pointing right; mirrored for the left arrow.
    QPainterPath path;
    // Points are fractions of the pixmap size, so the arrow scales with any size; at 20×20 the tip
    // lies at (17.6, 10) and the shaft spans y 8 to 12.
    path.moveTo(0.15 * w, 0.40 * h);
    path.lineTo(0.50 * w, 0.40 * h);
    path.lineTo(0.50 * w, 0.20 * h);
    path.lineTo(0.88 * w, 0.50 * h);
    path.lineTo(0.50 * w, 0.80 * h);
    path.lineTo(0.50 * w, 0.60 * h);
    path.lineTo(0.15 * w, 0.60 * h);
    path.closeSubpath();
    if (direction == ArrowDirection::Left) {
        // Translating by the width and then mirroring x maps x to w - x, so the same path points
        // left inside the same pixmap.
        painter.translate(w, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
    return pixmap;
}

}  // namespace

QIcon ArrowIcon(ArrowDirection direction, QSize size) {
    QIcon icon;
    icon.addPixmap(DrawArrow(direction, size, QColor(0x2B, 0x57, 0x9A)), QIcon::Normal);
    icon.addPixmap(DrawArrow(direction, size, QColor(0xA0, 0xA0, 0xA0)), QIcon::Disabled);
    return icon;
}

}  // namespace gaugix
