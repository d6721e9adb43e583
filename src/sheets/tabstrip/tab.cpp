#include "sheets/tabstrip/tab.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cstdlib>

#include "widgets/colors.h"

namespace gaugix {

namespace {

QFont BoldFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

}  // namespace

Tab::Tab(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Tab::SetCaption(const QString& caption) {
    caption_ = caption;
    textWidth_ = -1;
    update();
}

void Tab::SetSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    // A hidden tab (one of thousands off the strip's page) gets its shape when it is shown.
    if (isVisible()) UpdateMask();
    update();
}

void Tab::SetFillColor(Color color) {
    if (color == fill_) return;
    fill_ = color;
    update();
}

int Tab::NormalWidth(int stripHeight) const {
    if (textWidth_ < 0) textWidth_ = QFontMetrics(BoldFont(font())).horizontalAdvance(caption_);
    return std::clamp(textWidth_ + stripHeight / 2 + 6, kMinWidth, kMaxWidth);
}

void Tab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) textWidth_ = -1;
    QWidget::changeEvent(event);
}

// The visible shape: the selected tab loses the triangle left of the diagonal from its top-left
// corner to the bottom at x = height; the others only the small triangle below the slant from
// half height on the left edge to the bottom at x = height / 2.
QPolygon Tab::Outline() const {
    const int w = width();
    const int h = height();
    if (selected_) return QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(h, h)});
    return QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(h / 2, h), QPoint(0, h / 2)});
}

void Tab::UpdateMask() {
    setMask(QRegion(Outline()));
}

void Tab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateMask();
}

void Tab::showEvent(QShowEvent* event) {
    UpdateMask();
    QWidget::showEvent(event);
}

void Tab::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), ToQColor(selected_ ? fill_ : kUnselectedFill));

    const QFont font = selected_ ? BoldFont(this->font()) : this->font();
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int textWidth = QFontMetrics(font).horizontalAdvance(caption_);
    const int x = selected_ ? (h / 2 + w - textWidth + 3) / 2 : (h / 6 + w - textWidth) / 2;
    painter.drawText(QRect(x, 0, w - x, h), Qt::AlignLeft | Qt::AlignVCenter, caption_);

    // Outline: the slant, then along the bottom and up the right edge. The selected tab is open
    // at the top, joining the sheet above; the others continue the strip's top line.
    painter.setPen(ToQColor(kOutline));
    if (selected_) {
        painter.drawLine(0, 0, h - 1, h - 1);
        painter.drawLine(h - 1, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, h - 1, w - 1, 0);
        painter.setPen(ToQColor(kInnerOutline));
        painter.drawLine(1, 0, h, h - 1);
    } else {
        painter.drawLine(0, h / 2, h / 2, h - 1);
        painter.drawLine(h / 2, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, h - 1, w - 1, 0);
        painter.drawLine(0, 0, w - 1, 0);
    }
}

void Tab::mousePressEvent(QMouseEvent* event) {
    pressPosition_ = event->position().toPoint();
    pressed_ = true;
    moved_ = false;
    event->accept();
}

void Tab::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPoint delta = event->position().toPoint() - pressPosition_;
    if (std::abs(delta.x()) > kMoveThreshold || std::abs(delta.y()) > kMoveThreshold) moved_ = true;
}

void Tab::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    pressed_ = false;
    // The release point counts as the last move: a drag reported only by its release is still
    // a drag.
    const QPoint delta = event->position().toPoint() - pressPosition_;
    if (std::abs(delta.x()) > kMoveThreshold || std::abs(delta.y()) > kMoveThreshold) moved_ = true;
    if (moved_) return;
    if (event->button() == Qt::LeftButton) {
        emit clicked(this);
    } else if (event->button() == Qt::RightButton) {
        emit menuRequested(this, event->globalPosition().toPoint());
    }
}

}  // namespace gaugix
