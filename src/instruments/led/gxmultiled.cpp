/*
 * Shows a value on an LEDBar child, with an optional caption line drawn over a cached panel. Port
 * threads store the value and post, and HandlePosted then rounds the current value for the bar and
 * repaints only the decimal value rect. Changes to the caption flags or font rebuild the caption
 * in DenomChanged and redo the layout in PanelResize. Outside a file fill, they also resize the
 * instrument by the change in caption height. During a fill, sizes are left alone, and EndFill
 * does one final layout.
 */
#include "instruments/led/gxmultiled.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "instruments/framework/elemententries.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/led/dimcolor.h"
#include "instruments/led/ledproperties.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/geometrylimits.h"
#include "project/integerentry.h"
#include "widgets/colors.h"

namespace gaugix {

GXMultiLED::GXMultiLED(Terminal& hub, QWidget* parent)
    : GXElement(hub, parent), bar_(new LEDBar(this)) {
    Kind = kKind;
    Mode = InputMode::Formula;
    SetBackColor(0x00C0C0C0);
    bar_->SetBarBackColor(FrameColor());
    bar_->setGeometry(6, 6, 188, 28);
    resize(200, 40);
    DenomChanged();
}

std::int64_t GXMultiLED::BarValueOf(double value) {
    // Not-a-number also fails this test, so it reads as 0, like negative values.
    if (!(value > 0.0)) return 0;
    const double rounded = std::nearbyint(value);
    // 2^63, the first double beyond the 64-bit range.
    constexpr double kLimit = 9223372036854775808.0;
    // Converting a double at or beyond 2^63 to a 64-bit integer is undefined, so such values are
    // clamped, while every whole double below 2^63 converts exactly. For example, 2.5 rounds to 2
    // under the default rounding mode, and 1e20 gives the largest value.
    if (rounded >= kLimit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

void GXMultiLED::SetValue(double value) {
    GXElement::SetValue(value);
    PostToGUI(0);
}

void GXMultiLED::HandlePosted(int) {
    const std::int64_t value = BarValueOf(GetValue());
    bar_->SetBarValue(value);
    if (!showValue_) return;
    QString text = QString::number(value);
    // Unchanged text skips the repaint. Only the value rect is redrawn, which leaves the cached
    // panel untouched.
    if (text == valueText_) return;
    valueText_ = std::move(text);
    update(valueRect_);
}

// Name, "=source", and a closing "=" before the value when there is something to close.
void GXMultiLED::DenomChanged() {
    caption_.clear();
    if (showDenom_) caption_ = QString::fromStdString(Denom);
    if (showSource_) caption_ += "=" + QString::fromStdString(Source);
    // Example: name "Temp", source "A1" and all flags on give "Temp=A1=". With only the value
    // shown, the caption stays empty.
    if (showValue_ && (showDenom_ || showSource_)) caption_ += "=";
    // The text is rebuilt here because HandlePosted stops updating it while the value is hidden.
    valueText_ = showValue_ ? QString::number(bar_->BarValue()) : QString();
    PanelResize();
}

// The caption sits at the top left inside the frame, the value right-aligned beside it, and
// the bar fills the rest of the inside.
void GXMultiLED::PanelResize() {
    const int fw = FrameWidth();
    const int w = width();
    const int h = height();
    const int captionHeight = CaptionHeight();
    const int captionWidth = caption_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(caption_);
    captionRect_ = QRect(fw, fw, captionWidth, captionHeight);
    // Example: frame width 2, width 200 and a caption 50 wide put the value at x 52, with a width
    // of 143.
    valueRect_ =
        QRect(captionWidth + fw, fw, std::max(0, w - captionWidth - 2 * fw - 3), captionHeight);
    const int barTop = fw + captionHeight;
    bar_->setGeometry(fw, barTop, std::max(0, w - 2 * fw), std::max(0, h - barTop - fw));
    // The caption may have moved or changed, so the cached panel must be redrawn.
    layer_.Invalidate();
    update();
}

// The panel and the caption come from the layer; the value beside them changes.
void GXMultiLED::DrawStatic(QPainter& painter) const {
    PaintPanel(painter);
    if (caption_.isEmpty()) return;
    painter.setFont(font());
    painter.setPen(CaptionColor());
    painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

void GXMultiLED::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    layer_.Paint(painter, *this, event->region(), LookStamp(),
                 [this](QPainter& layer) { DrawStatic(layer); });
    if (!showValue_) return;
    painter.setFont(font());
    painter.setPen(CaptionColor());
    painter.setClipRect(valueRect_);
    painter.drawText(valueRect_, Qt::AlignRight | Qt::AlignVCenter, valueText_);
}

QColor GXMultiLED::CaptionColor() const {
    if (fontColor_ == kDefaultColor) return ContrastingText(ToQColor(BackColor()));
    return ToQColor(fontColor_);
}

void GXMultiLED::SetCaptionFlags(bool showDenom, bool showSource, bool showValue) {
    // The height is taken before the flags change. With a 16-pixel font, the first flag turned on
    // adds 16 and a second adds nothing, because CaptionHeight is either 0 or the full font
    // height.
    const int before = CaptionHeight();
    showDenom_ = showDenom;
    showSource_ = showSource;
    showValue_ = showValue;
    // Loading and pasting give the size themselves.
    if (!filling_) resize(width(), BoundSize(height() + CaptionHeight() - before));
    DenomChanged();
    UpdateEditFrame();
}

void GXMultiLED::SetShowDenom(bool show) {
    SetCaptionFlags(show, showSource_, showValue_);
}

void GXMultiLED::SetShowSource(bool show) {
    SetCaptionFlags(showDenom_, show, showValue_);
}

void GXMultiLED::SetShowValue(bool show) {
    SetCaptionFlags(showDenom_, showSource_, show);
}

void GXMultiLED::SetBitCount(int count) {
    bar_->SetBitCount(count);
    UpdateEditFrame();
}

void GXMultiLED::SetLightColor(Color color) {
    bar_->SetLightColor(color);
    // Example: light 0x0000FF00 dims to 255 * 40 / 100 = 102 in its middle channel. Either order
    // of light and off colour in a file keeps the stored off colour.
    if (!(filling_ && offFilled_)) bar_->SetOffColor(DimColor(bar_->LightColor(), 40));
    UpdateEditFrame();
}

void GXMultiLED::SetOffColor(Color color) {
    bar_->SetOffColor(color);
    if (filling_) offFilled_ = true;
    UpdateEditFrame();
}

void GXMultiLED::SetFrameColors(Color color) {
    SetFrameColor(color);
    // Reads FrameColor back, so the bar gets whatever SetFrameColor stored.
    bar_->SetBarBackColor(FrameColor());
}

FontSpec GXMultiLED::Font() const {
    return ToFontSpec(font(), fontColor_);
}

// A caption in a new font keeps the bar's size: the instrument follows the caption's height.
void GXMultiLED::SetFont(const FontSpec& spec) {
    const int before = CaptionHeight();
    setFont(ToQFont(spec, font()));
    fontColor_ = spec.color;
    if (!filling_) resize(width(), BoundSize(height() + CaptionHeight() - before));
    PanelResize();
    UpdateEditFrame();
}

void GXMultiLED::BeginFill() {
    filling_ = true;
    offFilled_ = false;
}

void GXMultiLED::EndFill() {
    filling_ = false;
    offFilled_ = false;
    // Fills skip the resizes that each change would otherwise cause, so the layout is brought up
    // to date once here.
    PanelResize();
}

FLSet& GXMultiLED::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = MultiLedProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    set.Add<BoolEntry>("showValue", P::ShowValue());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<IntegerEntry>("bits", P::BitCount());
    set.Add<ColorEntry>("ledColor", P::LightColor());
    set.Add<ColorEntry>("ledOffColor", P::OffColor());
    set.Add<FontEntry>("font", P::Font());
    set.Add<ColorEntry>("backGndColor", BackColorProperty());
    set.Add<ColorEntry>("frameColor", P::FrameColor());
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
