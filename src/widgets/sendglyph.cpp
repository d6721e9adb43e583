/*
 * Draws the send picture into a transparent square pixmap and keeps it in Qt's global pixmap cache
 * under a key that holds the size. A size is drawn again only when the cache no longer holds it.
 */
#include "widgets/sendglyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>

namespace gaugix {

namespace {

QPixmap DrawSendGlyph(int size) {
    QPixmap glyph(size, size);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The line width grows with the size but stays at least one pixel. A 28-pixel glyph gets a
    // 2-pixel line.
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max(1.0, s / 14)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(s * 0.08, s * 0.2, s * 0.5, s * 0.6), s * 0.06, s * 0.06);
    QPainterPath arrow;
    // All coordinates are fractions of the size. The arrow's shaft starts inside the box, which
    // spans 0.08 to 0.58, and its tip sits at 0.94 on the vertical centre.
    arrow.moveTo(s * 0.3, s * 0.42);
    arrow.lineTo(s * 0.62, s * 0.42);
    arrow.lineTo(s * 0.62, s * 0.26);
    arrow.lineTo(s * 0.94, s * 0.5);
    arrow.lineTo(s * 0.62, s * 0.74);
    arrow.lineTo(s * 0.62, s * 0.58);
    arrow.lineTo(s * 0.3, s * 0.58);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x8C, 0x3A));
    painter.drawPath(arrow);
    painter.end();
    return glyph;
}

}  // namespace

QPixmap SendGlyph(int size) {
    // Each size has its own cache entry, so sizes never overwrite one another.
    const QString key = QStringLiteral("gaugix.sendglyph.%1").arg(size);
    QPixmap glyph;
    if (!QPixmapCache::find(key, &glyph)) {
        glyph = DrawSendGlyph(size);
        QPixmapCache::insert(key, glyph);
    }
    return glyph;
}

}  // namespace gaugix
