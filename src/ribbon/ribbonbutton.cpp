/*
 * A focusable push button painted by hand. It draws a vertical gradient between a top and a bottom
 * colour, a border, an optional picture, and a caption beside or below the picture. Mouse, key and
 * focus events only change the colour set, the keyDown_ flag or the focus, then call update;
 * paintEvent turns that state into pixels. clicked is emitted on a left release inside the button,
 * or on a Return or Enter press.
 */
#include "ribbon/ribbonbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gaugix {

namespace {

// c = factor·a + (1 − factor)·b per channel, truncated.
QColor Blend(const QColor& a, const QColor& b, double factor) {
    // For factor 0.9 with 0xEE and 0xE2, the red channel is 0.9 × 238 + 0.1 × 226 = 236.8,
    // truncated to 236.
    auto mix = [factor](int x, int y) { return static_cast<int>(factor * x + (1 - factor) * y); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

}  // namespace

const QColor RibbonButton::kNormalTop{0xEE, 0xEE, 0xEE};
const QColor RibbonButton::kNormalBottom{0xE2, 0xE2, 0xE2};
const QColor RibbonButton::kNormalBorder{0xB4, 0xB4, 0xB4};
const QColor RibbonButton::kHoverTop{0xE0, 0xF1, 0xFE};
const QColor RibbonButton::kHoverBottom{0xDA, 0xEF, 0xFE};
const QColor RibbonButton::kHoverBorder{0x86, 0xA8, 0xD0};
const QColor RibbonButton::kPressedTop{0xBD, 0xE2, 0xFD};
const QColor RibbonButton::kPressedBottom{0xB0, 0xDC, 0xFD};
const QColor RibbonButton::kPressedBorder{0x86, 0xA8, 0xD0};
const QColor RibbonButton::kFocusBorder{0x00, 0x9D, 0xD9};

RibbonButton::RibbonButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    resize(100, 50);
}

void RibbonButton::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void RibbonButton::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void RibbonButton::SetAlignHorz(bool horizontal) {
    alignHorz_ = horizontal;
    update();
}

void RibbonButton::SetPicPosition(int left, int top) {
    picLeft_ = left;
    picTop_ = top;
    update();
}

void RibbonButton::SetColors(const QColor& top, const QColor& bottom, const QColor& border) {
    top_ = top;
    bottom_ = bottom;
    border_ = border;
    update();
}

void RibbonButton::enterEvent(QEnterEvent*) {
    mouseInside_ = true;
    // Coming back in while the button is still held shows the pressed look again.
    if (mouseDown_) {
        SetColors(kPressedTop, kPressedBottom, kPressedBorder);
    } else {
        SetColors(kHoverTop, kHoverBottom, kHoverBorder);
    }
}

void RibbonButton::leaveEvent(QEvent*) {
    mouseInside_ = false;
    SetColors(kNormalTop, kNormalBottom, kNormalBorder);
}

void RibbonButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    mouseDown_ = true;
    mouseInside_ = true;  // a press lands on the button
    SetColors(kPressedTop, kPressedBottom, kPressedBorder);
}

// While a button is held the press grabs the mouse and Qt sends no enter or leave events, so
// the pointer's position tells whether it is over the button.
void RibbonButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseDown_) return;
    const bool inside = rect().contains(event->position().toPoint());
    // Colours change only when the pointer crosses the edge, not on every move.
    if (inside == mouseInside_) return;
    mouseInside_ = inside;
    if (inside) {
        SetColors(kPressedTop, kPressedBottom, kPressedBorder);
    } else {
        SetColors(kNormalTop, kNormalBottom, kNormalBorder);
    }
}

void RibbonButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mouseDown_) return;
    mouseDown_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    mouseInside_ = inside;
    if (inside) {
        SetColors(kHoverTop, kHoverBottom, kHoverBorder);
        emit clicked();
    } else {
        SetColors(kNormalTop, kNormalBottom, kNormalBorder);
    }
}

void RibbonButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        keyDown_ = true;
        update();
        // Auto-repeat keeps the pressed look but emits clicked only once per key press.
        if (!event->isAutoRepeat()) emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RibbonButton::keyReleaseEvent(QKeyEvent* event) {
    // Any key release ends the pressed look, not only Return or Enter.
    keyDown_ = false;
    update();
    QWidget::keyReleaseEvent(event);
}

void RibbonButton::focusInEvent(QFocusEvent*) {
    update();
}

void RibbonButton::focusOutEvent(QFocusEvent*) {
    // The matching release would go to another widget, so losing the focus also ends the pressed
    // look.
    keyDown_ = false;
    update();
}

bool RibbonButton::CaptionFits() const {
    const QFontMetrics metrics = fontMetrics();
    // Two pixels of slack. In horizontal mode the text starts at textLeft_ and may use the full
    // height; otherwise it sits below textTop_ and may use the full width.
    const int needed = metrics.horizontalAdvance(caption_) + 2;
    if (alignHorz_) return textLeft_ + needed <= width() && metrics.height() <= height();
    return needed <= width() && textTop_ + metrics.height() <= height();
}

void RibbonButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A held Return or Enter overrides the current colours with the pressed ones.
    const QColor a = keyDown_ ? kPressedTop : top_;
    const QColor b = keyDown_ ? kPressedBottom : bottom_;
    const int h = height();
    const int w = width();
    // A gradient in tenths from A at the top to B at the bottom.
    p.setPen(a);
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(Blend(a, b, 0.9));
    p.drawLine(0, 1, w - 1, 1);
    p.drawLine(0, 2, w - 1, 2);
    int step = 2;
    for (int j = 3; j < h - 2; ++j) {
        // The step rises by at most one per row toward (10·(j+1) − 20)/(h − 5). For h = 50 it
        // becomes 3 at row 15 and 10 from row 46. The h > 5 test keeps the divisor positive.
        if (h > 5 && step < (10 * (j + 1) - 20) / (h - 5)) ++step;
        // Step s gives (10 − s)/10 of A, so s = 10 paints pure B.
        p.setPen(Blend(a, b, 1.0 - step / 10.0));
        p.drawLine(0, j, w - 1, j);
    }
    const QColor border = hasFocus() ? kFocusBorder : border_;
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    if (hasFocus()) {
        // With focus, an inner ring blends 30% of the focus colour with 70% of the top colour.
        p.setPen(Blend(border, a, 0.3));
        p.drawRect(1, 1, w - 3, h - 3);
    }
    if (!picture_.isNull()) {
        const int x =
            alignHorz_ ? picLeft_ : (w - qRound(picture_.deviceIndependentSize().width())) / 2;
        p.drawPixmap(x, picTop_, picture_);
    }
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText)
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
    if (alignHorz_) {
        p.drawText(QRect(textLeft_, 0, w - textLeft_, h), Qt::AlignLeft | Qt::AlignVCenter,
                   caption_);
    } else {
        p.drawText(QRect(0, textTop_, w, h - textTop_), Qt::AlignHCenter | Qt::AlignTop, caption_);
    }
}

}  // namespace gaugix
