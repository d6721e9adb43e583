#include "instruments/bmpshared/builtinpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace gaugix {

namespace {

constexpr QSize kButtonSize{80, 40};
constexpr QSize kSwitchSize{40, 64};
constexpr QSize kBarSize{40, 160};
constexpr QSize kHandleSize{36, 20};

// The pictures are drawn in vectors in device-independent pixels; the painter scales them to
// the image's device pixels.
QImage Canvas(QSize size, qreal ratio) {
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(size.width() * ratio))),
                       std::max(1, static_cast<int>(std::ceil(size.height() * ratio))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient Vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return gradient;
}

// A push button's face: a rounded body with a rim, its light falling from the top (raised) or
// from the bottom (pushed in).
void DrawButton(QPainter& painter, BuiltInPicture picture) {
    const QRectF body = QRectF(QPointF(0, 0), kButtonSize).adjusted(1, 1, -1, -1);
    const bool down = picture == BuiltInPicture::ButtonDown;
    const bool over = picture == BuiltInPicture::ButtonOver;
    painter.setPen(QPen(QColor(down ? 0x3A3A3A : over ? 0x2F6DB5 : 0x4A4A4A), 1.5));
    painter.setBrush(down   ? Vertical(body, QColor(0xA8A8A8), QColor(0xD4D4D4))
                     : over ? Vertical(body, QColor(0xFBFDFF), QColor(0xC4D6EA))
                            : Vertical(body, QColor(0xF6F6F6), QColor(0xC2C2C2)));
    painter.drawRoundedRect(body, 7, 7);
    // A highlight along the upper edge of a raised face, a shadow inside a pushed one.
    const QRectF inner = body.adjusted(3, 3, -3, -3);
    painter.setBrush(Qt::NoBrush);
    if (down) {
        painter.setPen(QPen(QColor(0, 0, 0, 60), 2));
        painter.drawLine(QPointF(inner.left() + 3, inner.top()),
                         QPointF(inner.right() - 3, inner.top()));
    } else {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        painter.drawRoundedRect(inner, 5, 5);
    }
}

// A toggle switch on a dark plate: the lever points up when on and down when off; the mark
// at the end it points to lights up.
void DrawSwitch(QPainter& painter, bool on) {
    const QRectF plate = QRectF(QPointF(0, 0), kSwitchSize).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0x151515), 1.5));
    painter.setBrush(Vertical(plate, QColor(0x4A4A4A), QColor(0x262626)));
    painter.drawRoundedRect(plate, 6, 6);

    // The marks: "I" at the top, "O" at the bottom.
    const QPointF centre = plate.center();
    const QColor lit(0x7CFC7C);
    const QColor dim(0x9A9A9A);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(on ? lit : dim, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(centre.x(), 4), QPointF(centre.x(), 9));
    painter.setPen(QPen(on ? dim : QColor(0xF0B040), 1.8));
    painter.drawEllipse(QPointF(centre.x(), plate.bottom() - 5), 2.5, 2.5);

    // The bushing the lever turns in.
    QRadialGradient ring(centre, 11, centre - QPointF(3, 3));
    ring.setColorAt(0.0, QColor(0xF2F2F2));
    ring.setColorAt(1.0, QColor(0x6E6E6E));
    painter.setPen(QPen(QColor(0x1A1A1A), 1));
    painter.setBrush(ring);
    painter.drawEllipse(centre, 10, 10);

    // The lever: a tapered stem with a ball at its end.
    const double direction = on ? -1.0 : 1.0;
    const QPointF tip(centre.x(), centre.y() + direction * 16);
    QPainterPath stem;
    stem.moveTo(centre.x() - 4, centre.y());
    stem.lineTo(tip.x() - 2.5, tip.y());
    stem.lineTo(tip.x() + 2.5, tip.y());
    stem.lineTo(centre.x() + 4, centre.y());
    stem.closeSubpath();
    QLinearGradient steel(QPointF(centre.x() - 4, 0), QPointF(centre.x() + 4, 0));
    steel.setColorAt(0.0, QColor(0x8C8C8C));
    steel.setColorAt(0.4, QColor(0xFAFAFA));
    steel.setColorAt(1.0, QColor(0x7A7A7A));
    painter.setBrush(steel);
    painter.setPen(QPen(QColor(0x303030), 0.8));
    painter.drawPath(stem);
    QRadialGradient ball(tip, 5.5, tip - QPointF(2, 2));
    ball.setColorAt(0.0, Qt::white);
    ball.setColorAt(1.0, QColor(0x8A8A8A));
    painter.setBrush(ball);
    painter.drawEllipse(tip, 5, 5);
}

// The glow that marks the picture under the mouse: two soft rims, clear inside.
void DrawMark(QPainter& painter, QSizeF size, double radius) {
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(QPointF(0, 0), size).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(QColor(80, 170, 255, 230), 2.5));
    painter.drawRoundedRect(outer, radius, radius);
    painter.setPen(QPen(QColor(150, 210, 255, 110), 2));
    painter.drawRoundedRect(outer.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2, radius - 2);
}

// The slider's bar, standing upright: a panel with a slot along its middle and a scale of
// eleven ticks on both sides, from where the handle's centre stops at the bottom to where it
// stops at the top.
void DrawBar(QPainter& painter) {
    const QRectF panel = QRectF(QPointF(0, 0), kBarSize).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0x2A2A2A), 1.5));
    QLinearGradient face(panel.topLeft(), panel.topRight());
    face.setColorAt(0.0, QColor(0x5A5A5A));
    face.setColorAt(0.5, QColor(0x6C6C6C));
    face.setColorAt(1.0, QColor(0x4E4E4E));
    painter.setBrush(face);
    painter.drawRoundedRect(panel, 5, 5);

    const double first = kHandleSize.height() / 2;
    const double last = kBarSize.height() - kHandleSize.height() / 2;
    const double middle = kBarSize.width() / 2.0;
    painter.setPen(QPen(QColor(0xD8D8D8), 1));
    for (int tick = 0; tick <= 10; ++tick) {
        const double y = last - (last - first) * tick / 10.0;
        const double length = tick % 5 == 0 ? 7 : 4;
        painter.drawLine(QPointF(3, y), QPointF(3 + length, y));
        painter.drawLine(QPointF(kBarSize.width() - 3 - length, y),
                         QPointF(kBarSize.width() - 3, y));
    }
    const QRectF slot(middle - 3, first - 4, 6, last - first + 8);
    painter.setPen(QPen(QColor(0x8A8A8A), 1));
    painter.setBrush(Vertical(slot, QColor(0x101010), QColor(0x2C2C2C)));
    painter.drawRoundedRect(slot, 3, 3);
}

// The handle, standing upright with the bar: a grip across the slot with a line at its
// middle, where its value is read.
void DrawHandle(QPainter& painter) {
    const QRectF grip = QRectF(QPointF(0, 0), kHandleSize).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0x202020), 1.2));
    QLinearGradient steel(grip.topLeft(), grip.bottomLeft());
    steel.setColorAt(0.0, QColor(0xFAFAFA));
    steel.setColorAt(0.45, QColor(0xD0D0D0));
    steel.setColorAt(0.55, QColor(0xB0B0B0));
    steel.setColorAt(1.0, QColor(0x8C8C8C));
    painter.setBrush(steel);
    painter.drawRoundedRect(grip, 3, 3);
    const double middle = kHandleSize.height() / 2.0;
    painter.setPen(QPen(QColor(0xC03020), 2));
    painter.drawLine(QPointF(grip.left() + 3, middle), QPointF(grip.right() - 3, middle));
}

bool IsSliderPart(BuiltInPicture picture) {
    switch (picture) {
        case BuiltInPicture::SliderBar:
        case BuiltInPicture::SliderHandle:
        case BuiltInPicture::SliderMarked:
        case BuiltInPicture::SliderHandleMarked:
            return true;
        default:
            return false;
    }
}

// The size of the picture standing upright.
QSize UprightSize(BuiltInPicture picture) {
    switch (picture) {
        case BuiltInPicture::ButtonUp:
        case BuiltInPicture::ButtonDown:
        case BuiltInPicture::ButtonOver:
            return kButtonSize;
        case BuiltInPicture::SwitchOff:
        case BuiltInPicture::SwitchOn:
        case BuiltInPicture::SwitchMarked:
            return kSwitchSize;
        case BuiltInPicture::SliderBar:
        case BuiltInPicture::SliderMarked:
            return kBarSize;
        case BuiltInPicture::SliderHandle:
        case BuiltInPicture::SliderHandleMarked:
            return kHandleSize;
    }
    return kButtonSize;
}

}  // namespace

const char* BuiltInName(BuiltInPicture picture) {
    switch (picture) {
        case BuiltInPicture::ButtonUp:
            return "GXBmpButtonUp";
        case BuiltInPicture::ButtonDown:
            return "GXBmpButtonDown";
        case BuiltInPicture::ButtonOver:
            return "GXBmpButtonOver";
        case BuiltInPicture::SwitchOff:
            return "GXBmpSwitchOff";
        case BuiltInPicture::SwitchOn:
            return "GXBmpSwitchOn";
        case BuiltInPicture::SwitchMarked:
            return "GXBmpSwitchMarked";
        case BuiltInPicture::SliderBar:
            return "GXBmpSliderBar";
        case BuiltInPicture::SliderHandle:
            return "GXBmpSliderHandle";
        case BuiltInPicture::SliderMarked:
            return "GXBmpSliderMarked";
        case BuiltInPicture::SliderHandleMarked:
            return "GXBmpSliderHandleMarked";
    }
    return "";
}

QSize BuiltInSize(BuiltInPicture picture, bool horizontal) {
    const QSize upright = UprightSize(picture);
    return horizontal && IsSliderPart(picture) ? upright.transposed() : upright;
}

QImage DrawBuiltIn(BuiltInPicture picture, qreal ratio, bool horizontal) {
    if (!(ratio > 0.0) || ratio > 8.0) ratio = 1.0;
    horizontal = horizontal && IsSliderPart(picture);
    QImage image = Canvas(BuiltInSize(picture, horizontal), ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (horizontal) {
        // Lying on its side, the upright picture's bottom (where the value is 0) is at the
        // left.
        painter.translate(UprightSize(picture).height(), 0);
        painter.rotate(90);
    }
    switch (picture) {
        case BuiltInPicture::ButtonUp:
        case BuiltInPicture::ButtonDown:
        case BuiltInPicture::ButtonOver:
            DrawButton(painter, picture);
            break;
        case BuiltInPicture::SwitchOff:
            DrawSwitch(painter, false);
            break;
        case BuiltInPicture::SwitchOn:
            DrawSwitch(painter, true);
            break;
        case BuiltInPicture::SwitchMarked:
            DrawMark(painter, kSwitchSize, 6);
            break;
        case BuiltInPicture::SliderBar:
            DrawBar(painter);
            break;
        case BuiltInPicture::SliderHandle:
            DrawHandle(painter);
            break;
        case BuiltInPicture::SliderMarked:
            DrawMark(painter, kBarSize, 5);
            break;
        case BuiltInPicture::SliderHandleMarked:
            DrawMark(painter, kHandleSize, 3);
            break;
    }
    return image;
}

}  // namespace gaugix
