#include "instruments/led/lampelement.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "widgets/colors.h"

namespace gaugix {

LampElement::LampElement(Terminal& hub, QWidget* parent) : GXElement(hub, parent) {
    Mode = InputMode::Formula;
    resize(50, 50);
    PanelResize();
}

void LampElement::SetShowDenom(bool show) {
    showDenom_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void LampElement::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

FontSpec LampElement::Font() const {
    return ToFontSpec(font(), fontColor_);
}

void LampElement::SetFont(const FontSpec& spec) {
    setFont(ToQFont(spec, font()));
    fontColor_ = spec.color;
    update();
    UpdateEditFrame();
}

// "name=source", "name", "=source" or nothing.
void LampElement::DenomChanged() {
    caption_.clear();
    if (showDenom_) caption_ = QString::fromStdString(Denom);
    if (showSource_) caption_ += "=" + QString::fromStdString(Source);
    update();
}

void LampElement::PanelResize() {
    const int fw = FrameWidth();
    inside_ = QRect(fw, fw, std::max(0, width() - 2 * fw), std::max(0, height() - 2 * fw));
    update();
}

QColor LampElement::CaptionColor() const {
    if (fontColor_ == kCaptionColor) return ContrastingText(ToQColor(lamp_));
    if (fontColor_ == kDefaultColor) return palette().color(QPalette::WindowText);
    return ToQColor(fontColor_);
}

void LampElement::SetLamp(Color color) {
    if (color == lamp_) return;
    lamp_ = color;
    // The caption's colour follows the lamp's.
    update(inside_);
}

// The caption is drawn here rather than by a label widget: a panel may hold hundreds of
// lamps, and a child widget each would make creating and showing them several times dearer.
// The frame is drawn only when the repaint reaches beyond the lamp (a new value repaints the
// lamp alone); the caption is laid out once, as drawText would centre it, and drawn in the
// colour that suits the lamp.
void LampElement::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!inside_.contains(event->rect())) PaintPanel(painter);
    painter.fillRect(inside_, ToQColor(lamp_));
    if (caption_.isEmpty()) return;
    painter.setFont(font());
    if (captionText_.text() != caption_ || captionFont_ != font()) {
        captionText_.setText(caption_);
        captionText_.setTextFormat(Qt::PlainText);
        captionText_.setPerformanceHint(QStaticText::AggressiveCaching);
        captionText_.prepare(QTransform(), font());
        captionFont_ = font();
    }
    painter.setPen(CaptionColor());
    painter.setClipRect(inside_);
    const QSizeF size = captionText_.size();
    painter.drawStaticText(QPointF(inside_.x() + (inside_.width() - size.width()) / 2,
                                   inside_.y() + (inside_.height() - size.height()) / 2),
                           captionText_);
}

}  // namespace gaugix
