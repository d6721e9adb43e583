/*
 * Draws one switch of a bar and turns mouse and key input into clicked(index) signals; nothing
 * here changes pressed_ except SetPressed, so whoever receives clicked decides the new state.
 * paintEvent chooses the raised or the sunk face by pressed_, then draws the caption and, while
 * the switch has the focus, a dotted frame on top. SetPressed and SetCaption repaint only on a
 * real change, and focus changes repaint so the frame appears and disappears.
 */
#include "instruments/switchbar/switchkey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "widgets/colors.h"

namespace gaugix {

namespace {

QColor Grey(int level) {
    return {level, level, level};
}

}  // namespace

SwitchKey::SwitchKey(int index, QWidget* parent) : QWidget(parent), index_(index) {
    // Each face paints every pixel of the widget, so Qt need not clear the background before
    // paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // StrongFocus lets Tab and a click give the focus, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
}

void SwitchKey::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    update();
}

void SwitchKey::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void SwitchKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (pressed_) {
        PaintPressed(painter);
    } else {
        PaintReleased(painter);
    }
    // The caption is drawn after the face so the face never covers it.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
    if (hasFocus()) {
        // Where the keys go; inside the borders, which stay as drawn.
        QPen dots(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        // An inset of 3 keeps the frame clear of the two-pixel borders of the pressed face.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

// A raised face: light top and left edges, dark right and bottom ones, and a grey that falls
// from 245 to 221 over the upper 40 percent and from 220 to 205 below.
void SwitchKey::PaintReleased(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.setPen(Grey(0xFF));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    // Height of the upper gradient, at least 2 so that k - 1 is never 0; for h = 22, k = 8 and
    // rows 1 to 8 run from 245 down to 221.
    const int k = std::max(2, static_cast<int>((h - 2) * 0.4));
    for (int i = 0; i < k; ++i) {
        painter.setPen(Grey(245 - 24 * i / (k - 1)));
        painter.drawLine(1, i + 1, w - 2, i + 1);
    }
    // Divisor of the lower gradient, 1 when at most one row is left so it is never 0; for h = 22
    // it is 11, and rows 9 to 20 run from 220 down to 205.
    const int r = h - k - 4 < 0 ? 1 : h - k - 3;
    for (int m = 0; m <= h - k - 3; ++m) {
        painter.setPen(Grey(220 - 15 * m / r));
        painter.drawLine(1, k + 1 + m, w - 2, k + 1 + m);
    }
    painter.setPen(Grey(0xA0));
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
}

// A sunk, tinted face with a double border, dark at the top and left.
void SwitchKey::PaintPressed(QPainter& painter) const {
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), ToQColor(0x00FAB387));
    // Draws a frame `inset` pixels in; right and bottom are drawn second, so their colour takes
    // the top-right and bottom-left corners.
    const auto border = [&](int inset, Color topLeft, Color bottomRight) {
        painter.setPen(ToQColor(topLeft));
        painter.drawLine(inset, inset, w - 1 - inset, inset);
        painter.drawLine(inset, inset, inset, h - 1 - inset);
        painter.setPen(ToQColor(bottomRight));
        painter.drawLine(w - 1 - inset, inset, w - 1 - inset, h - 1 - inset);
        painter.drawLine(inset, h - 1 - inset, w - 1 - inset, h - 1 - inset);
    };
    border(0, 0x00B09C82, 0x00F5EDE2);
    border(1, 0x00B8A78F, 0x00EBDBC7);
}

void SwitchKey::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click; every press is accepted so it does not reach the parent.
    if (event->button() == Qt::LeftButton) mouseDown_ = true;
    event->accept();
}

void SwitchKey::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click needs a press on this switch and a release inside it: pressing, dragging out and
    // releasing sends nothing.
    const bool click = mouseDown_ && rect().contains(event->position().toPoint());
    mouseDown_ = false;
    if (click) emit clicked(index_);
}

void SwitchKey::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key repeats; the operator pressed once.
            if (!event->isAutoRepeat()) emit clicked(index_);
            event->accept();
            return;
        default:
            // Other keys go to QWidget, which passes them on to the parent.
            QWidget::keyPressEvent(event);
    }
}

void SwitchKey::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so the dotted focus frame is drawn or removed.
    update();
}

void SwitchKey::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace gaugix
