#include "instruments/led/lampelement.h"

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
void LampElement::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(inside_, ToQColor(lamp_));
    if (caption_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(CaptionColor());
    painter.setClipRect(inside_);
    painter.drawText(inside_, Qt::AlignCenter, caption_);
}

}  // namespace gaugix
