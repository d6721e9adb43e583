/*
 * A square picture button painted by hand. The picture is rescaled to the button's inner area
 * whenever the picture or the size changes. Mouse events switch the background between the window
 * colour, kHover and kPressed. paintEvent fills that background, adds a grey frame while pressed
 * and draws the picture one pixel in. A click is a left press, then a left release inside the
 * button.
 */
#include "ribbon/iconbutton.h"

#include <QMouseEvent>
#include <QPainter>

namespace gaugix {

const QColor IconButton::kHover{0xD2, 0xED, 0xFB};
const QColor IconButton::kPressed{0xC2, 0xE7, 0xFA};

IconButton::IconButton(QWidget* parent) : QWidget(parent) {
    background_ = palette().color(QPalette::Window);
    resize(29, 29);
}

void IconButton::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    Rescale();
}

void IconButton::Rescale() {
    // The picture keeps a one-pixel border on each side, so a button two pixels wide or high has
    // no room for it.
    if (picture_.isNull() || width() <= 2 || height() <= 2) {
        scaled_ = QPixmap();
    } else {
        // Scaled for the screen's pixels, not its logical ones, so that it stays sharp.
        const qreal ratio = devicePixelRatioF();
        // A 29 x 29 button at ratio 2 gets 54 x 54 device pixels, drawn as 27 x 27 at (1, 1).
        scaled_ = picture_.scaled(QSize(width() - 2, height() - 2) * ratio, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    update();
}

void IconButton::resizeEvent(QResizeEvent*) {
    Rescale();
}

void IconButton::enterEvent(QEnterEvent*) {
    saved_ = background_;
    background_ = kHover;
    update();
}

void IconButton::leaveEvent(QEvent*) {
    background_ = palette().color(QPalette::Window);
    // Leaving drops the press, so a release that follows it does nothing.
    pressed_ = false;
    update();
}

void IconButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    background_ = kPressed;
    update();
}

void IconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    const bool inside = rect().contains(event->position().toPoint());
    background_ = inside ? kHover : palette().color(QPalette::Window);
    update();
    if (inside) emit clicked();
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (pressed_) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!scaled_.isNull()) p.drawPixmap(1, 1, scaled_);
}

}  // namespace gaugix
