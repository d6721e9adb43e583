/*
 * A panel instrument that shows a formula's value as a needle on an AnalogDial, sends the dial
 * knob's value through an OutputElement sub-element, or does both, depending on the mode. Values
 * flow from UpdateDisplay through FractionOf to the needle, and from the dial's onRelease through
 * Send to the output. Property setters end in UpdateTexts, which decides caption texts and
 * heights, then PanelResize, which sets widths and the dial geometry; KeepingScaleSize then grows
 * the instrument so the scale keeps its size. While filling_ is set, those resizes are skipped
 * until EndFill recomputes everything once. Captions, labels and the panel are cached in layer_,
 * and the value texts are painted over it.
 */
#include "instruments/analog/gxanalogdisp.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <limits>

#include "comm/numberformat.h"
#include "comm/terminal.h"
#include "instruments/analog/analogdial.h"
#include "instruments/framework/formatdecimals.h"
#include "instruments/framework/outputelement.h"
#include "project/geometrylimits.h"
#include "project/textcut.h"
#include "widgets/colors.h"

namespace gaugix {

// The dial and the output element are created in the initialiser list, so the callbacks below can
// refer to them. The order of the last three calls matters: PanelResize uses caption heights from
// UpdateTexts and label widths from RebuildLabels.
GXAnalogDisp::GXAnalogDisp(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent), scale_(new AnalogDial(this)), output_(new OutputElement(*this)) {
    Kind = kKind;
    Mode = InputMode::Formula;
    InDisplayList = true;
    ShowAnim = true;
    SetBackColor(0x00F0F0F0);
    // While the knob moves, only the output value text follows; nothing is sent. For example, on
    // 0..100 a fraction of 0.35 shows 35 plus the unit.
    scale_->onKnob = [this](double fraction) {
        if (!showNumeric_) return;
        outValue_.text = ValueText(minScale_ + (maxScale_ - minScale_) * fraction);
        update(outValue_.rect);
    };
    scale_->onRelease = [this](double fraction) { Send(fraction); };
    // The knob returns to the fraction of the last stored output value. On a zero-width range this
    // is NaN, which the dial treats as 0.
    scale_->lastSent = [this] { return FractionOf(output_->GetValue()); };
    inValue_.text = outValue_.text = QStringLiteral("0");
    resize(200, 40);
    RebuildLabels();
    UpdateTexts();
    PanelResize();
}

// The output element is the one sub-element.
std::vector<GXElement*> GXAnalogDisp::SubElements() const {
    return {output_};
}

// Which formulas are in use depends on the mode: the input, the output, or both.
std::vector<const GXElement*> GXAnalogDisp::FormulasInUse() const {
    return InOutFormulas(ScaleMode(), *this, *output_);
}

// --- Texts ---

QString GXAnalogDisp::NumberText(double value) const {
    // The number is formatted with the display separator, then FormatDecimals applies decimals_
    // and fixedDecimals_. The scale labels are built with this text too, so it carries no unit.
    const char separator = DisplaySeparator();
    return QString::fromStdString(
        FormatDecimals(FormatNumber(value, separator), decimals_, fixedDecimals_, separator));
}

QString GXAnalogDisp::ValueText(double value) const {
    QString text = NumberText(value);
    // The unit is appended with no space between it and the number.
    if (showUnit_ && !unitText_.empty()) text += QString::fromStdString(unitText_);
    return text;
}

// The result is linear in the value. For example, min 0, max 200 and value 50 give 0.25. Values
// outside the range give fractions below 0 or above 1, which SetNeedlePos clamps.
double GXAnalogDisp::FractionOf(double value) const {
    // A range of zero width has no fraction; the scale shows NaN at its start.
    if (maxScale_ == minScale_) return std::numeric_limits<double>::quiet_NaN();
    return (value - minScale_) / (maxScale_ - minScale_);
}

// Builds the input and output captions and their heights. The unit goes into a caption (" in " +
// unit) only when the numeric value is hidden, because otherwise ValueText appends it to the
// value. For example, name Temp, unit V, source A1 and no numeric value give "Temp in V=A1". With
// the numeric value shown, a trailing "=" leads into the value text.
void GXAnalogDisp::UpdateTexts() {
    const int mode = ScaleMode();
    const QString unit = QString::fromStdString(unitText_);
    const bool unitInCaption = showUnit_ && !unitText_.empty() && !showNumeric_;
    QString in;
    if (mode != kModeOut) {
        if (showName_) in += QString::fromStdString(Denom);
        if (unitInCaption) in += " in " + unit;
        if (showSource_) in += "=" + QString::fromStdString(Source);
        if (showNumeric_ && (showName_ || showSource_)) in += "=";
    }
    QString out;
    if (mode != kModeIn) {
        if (showOutName_) out += QString::fromStdString(OutDenom());
        if (unitInCaption) out += " in " + unit;
        if (showOutSource_) out += "->" + QString::fromStdString(OutSource());
        if (showNumeric_ && (showOutName_ || showOutSource_)) out += "=";
    }
    inCaption_.text = in;
    outCaption_.text = out;
    // The input text is refreshed only for a numeric value. The output text always comes from the
    // output's stored value.
    if (ValueIsNumber()) inValue_.text = ValueText(GetValue());
    outValue_.text = ValueText(output_->GetValue());

    // showUnit_ alone reserves a caption line even when the unit text is empty. In output-only
    // mode it can also make the output line shown.
    bool inShown = showName_ || showUnit_ || showSource_ || showNumeric_;
    bool outShown = showOutName_ || showOutSource_ || showNumeric_;
    if (mode == kModeIn) outShown = false;
    if (mode == kModeOut) {
        inShown = false;
        outShown = outShown || showUnit_;
    }
    const int textHeight = QFontMetrics(font()).height();
    inCaption_.shown = inShown;
    outCaption_.shown = outShown;
    // Only heights are set here; widths and positions follow in PanelResize, which must run
    // afterwards.
    inCaption_.rect.setHeight(inShown ? textHeight : 0);
    outCaption_.rect.setHeight(outShown ? textHeight : 0);
    inValue_.shown = showNumeric_ && mode != kModeOut;
    outValue_.shown = showNumeric_ && mode != kModeIn;
    inValue_.rect.setHeight(inCaption_.rect.height());
    outValue_.rect.setHeight(outCaption_.rect.height());
    // captionHeight_ is used by PanelResize for the scale's top and by SetVertical for the new
    // size. labelHeight_ is non-zero only when labels are shown.
    captionHeight_ = inCaption_.rect.height() + outCaption_.rect.height();
    labelHeight_ = scaleLabeling_ ? textHeight : 0;
    layer_.Invalidate();
}

// Label values come from the range and the main spacing, their texts from NumberText and their
// sizes from the current font. Any change of range, spacing, decimals or font must therefore
// rebuild them before PanelResize places them.
void GXAnalogDisp::RebuildLabels() {
    labels_.SetValues(
        minScale_, maxScale_, Spacing(), [this](double value) { return NumberText(value); },
        QFontMetrics(font()));
    layer_.Invalidate();
}

// --- Layout ---

void GXAnalogDisp::PanelResize() {
    // Returns before the dial exists.
    if (scale_ == nullptr) return;
    const int fw = FrameWidth();
    const int w = width();
    const int h = height();
    const QFontMetrics metrics(font());
    // A caption is no wider than the inside of the frame less the 5 px left margin. The value text
    // then takes the rest of the same line up to 5 px before the frame.
    const int widest = std::max(0, w - 2 * fw - 5);
    const auto captionWidth = [&](const TextItem& caption) {
        return caption.shown ? std::min(metrics.horizontalAdvance(caption.text), widest) : 0;
    };
    inCaption_.rect = QRect(fw + 5, fw + 3, captionWidth(inCaption_), inCaption_.rect.height());
    const int inValueLeft = inCaption_.rect.left() + inCaption_.rect.width();
    inValue_.rect = QRect(inValueLeft, inCaption_.rect.top(), std::max(0, w - inValueLeft - fw - 5),
                          inCaption_.rect.height());
    outCaption_.rect = QRect(fw + 5, inCaption_.rect.top() + inCaption_.rect.height(),
                             captionWidth(outCaption_), outCaption_.rect.height());
    const int outValueLeft = outCaption_.rect.left() + outCaption_.rect.width();
    outValue_.rect = QRect(outValueLeft, outCaption_.rect.top(),
                           std::max(0, w - outValueLeft - fw - 5), outCaption_.rect.height());

    // The scale starts 5 px below the captions, or right at the frame when there are none.
    const int top = captionHeight_ == 0 ? fw : fw + captionHeight_ + 5;
    int scaleWidth = 0;
    int scaleHeight = 0;
    int start = 0;
    int end = 0;
    if (Vertical()) {
        scaleHeight = std::max(0, h - top - fw);
        // Marks run from 1/8 to 7/8 of the scale's length. For example, a height of 160 gives
        // start 20 and end 140. Labels are placed from top + end over that span, and their widest
        // shown width is taken off the scale's width, with the labels set 2 px to its right.
        start = scaleHeight / 8;
        end = scaleHeight * 7 / 8;
        if (scaleLabeling_) {
            labels_.PlaceAlongY(top + end, end - start);
        } else {
            labels_.HideAll();
        }
        labelMaxWidth_ = labels_.MaxShownWidth();
        scaleWidth = std::max(0, scaleLabeling_ ? w - 2 * fw - labelMaxWidth_ - 5 : w - 2 * fw);
        labels_.SetLeft(scaleWidth + fw + 2);
    } else {
        scaleWidth = std::max(0, w - 2 * fw);
        // For example, a width of 200 gives start 25 and end 175. Labels sit below the scale,
        // whose height loses labelHeight_.
        start = scaleWidth / 8;
        end = scaleWidth * 7 / 8;
        if (scaleLabeling_) {
            labels_.PlaceAlongX(start + fw, end - start);
        } else {
            labels_.HideAll();
        }
        scaleHeight = std::max(0, h - top - fw - labelHeight_);
        labels_.SetTop(top + scaleHeight);
    }
    scale_->setGeometry(fw, top, scaleWidth, scaleHeight);
    scale_->SetScaleRange(start, end);
    layer_.Invalidate();
    update();
}

// Changes the instrument's size by the difference between the target and the dial's current size,
// within BoundSize. For example, a dial of 180x20 with a target of 180x30 makes the instrument 10
// px taller. The loop stops once the sizes match, after at most two passes.
void GXAnalogDisp::ResizeToScale(QSize target) {
    // A second pass covers a layout whose labels changed with the first resize.
    for (int pass = 0; pass < 2 && scale_->size() != target; ++pass) {
        const QSize missing = target - scale_->size();
        resize(BoundSize(width() + missing.width()), BoundSize(height() + missing.height()));
        PanelResize();
    }
}

// Applies a change that can alter captions or labels. For example, showing a caption adds height
// to the instrument instead of taking it from the scale. While filling, only the layout is redone.
template <class Change>
void GXAnalogDisp::KeepingScaleSize(Change change) {
    const QSize before = scale_->size();
    change();
    UpdateTexts();
    PanelResize();
    if (!filling_) ResizeToScale(before);
    UpdateEditFrame();
}

// filling_ must be cleared first, so that later setters resize again. The full recomputation then
// runs once for all the loaded values.
void GXAnalogDisp::EndFill() {
    filling_ = false;
    RebuildLabels();
    UpdateTexts();
    PanelResize();
    UpdateEditFrame();
}

// --- Values ---

void GXAnalogDisp::UpdateDisplay() {
    // TakeChanged runs first. A value that is not a number leaves the needle and the text as they
    // were.
    TakeChanged();
    if (!ValueIsNumber()) return;
    const double value = GetValue();
    scale_->SetNeedlePos(FractionOf(value));
    // The value text is repainted only when it changed, and only in its own rectangle, so the
    // layer stays valid.
    if (!showNumeric_ || ScaleMode() == kModeOut) return;
    QString text = ValueText(value);
    if (text == inValue_.text) return;
    inValue_.text = std::move(text);
    update(inValue_.rect);
}

void GXAnalogDisp::ResetValue() {
    StoreValue(0.0);
    UpdateDisplay();
}

void GXAnalogDisp::DenomChanged() {
    UpdateTexts();
    PanelResize();
}

// Sub-elements show no compile state of their own. The tooltip shows the input's error first and
// the output's only when there is no input hint. A disabled element, or one with an empty source,
// gives no hint.
void GXAnalogDisp::ShowCompileState() {
    if (IsSubElement) return;
    const int mode = ScaleMode();
    SetPenColor(InOutCompileColor(Disabled, mode, *this, *output_));
    const auto failed = [this](const GXElement& element) {
        return !Disabled && !element.Compiled && !element.SourceEmpty;
    };
    QString hint;
    if (ShowsInput(mode) && failed(*this)) hint = QString::fromStdString(CompileError);
    if (hint.isEmpty() && SendsOutput(mode) && failed(*output_)) {
        hint = QString::fromStdString(output_->CompileError);
    }
    setToolTip(hint);
}

// The value is stored on the output before it is sent, so lastSent brings the knob back to it. For
// example, fraction 0.15 on 0..100 stores 15 and sends "F" followed by the hub's formatting of 15.
void GXAnalogDisp::Send(double fraction) {
    // lerp stays finite where max - min would overflow (a hand-edited ±1E308 scale); a value
    // that is still not finite (a NaN scale) is not sent.
    const double value = std::lerp(minScale_, maxScale_, fraction);
    output_->StoreValue(value);
    SendThrough(*output_, "F" + Hub().FormatNumber(value), std::isfinite(value));
    if (showNumeric_) {
        outValue_.text = ValueText(value);
        update(outValue_.rect);
    }
}

// --- Properties ---

void GXAnalogDisp::SetMinScale(double value) {
    // Each bound alone triggers RangeChanged.
    minScale_ = value;
    RangeChanged();
}

void GXAnalogDisp::SetMaxScale(double value) {
    maxScale_ = value;
    RangeChanged();
}

// Labels are rebuilt before PanelResize places them. The needle is then moved for the new range,
// but only for a numeric value.
void GXAnalogDisp::RangeChanged() {
    RebuildLabels();
    PanelResize();
    if (ValueIsNumber()) scale_->SetNeedlePos(FractionOf(GetValue()));
    UpdateEditFrame();
}

void GXAnalogDisp::SetUnitText(std::string_view unit) {
    // The unit is cut to kMaxUnit characters before it is stored.
    KeepingScaleSize([&] { unitText_ = std::string(CutToCharacters(unit, kMaxUnit)); });
}

void GXAnalogDisp::SetShowName(bool show) {
    KeepingScaleSize([&] { showName_ = show; });
}

void GXAnalogDisp::SetShowUnit(bool show) {
    KeepingScaleSize([&] { showUnit_ = show; });
}

void GXAnalogDisp::SetShowSource(bool show) {
    KeepingScaleSize([&] { showSource_ = show; });
}

void GXAnalogDisp::SetShowOutName(bool show) {
    KeepingScaleSize([&] { showOutName_ = show; });
}

void GXAnalogDisp::SetShowOutSource(bool show) {
    KeepingScaleSize([&] { showOutSource_ = show; });
}

void GXAnalogDisp::SetShowNumeric(bool show) {
    KeepingScaleSize([&] { showNumeric_ = show; });
}

void GXAnalogDisp::SetScaleLabeling(bool show) {
    KeepingScaleSize([&] { scaleLabeling_ = show; });
}

int GXAnalogDisp::ScaleMode() const {
    return scale_->Mode();
}

void GXAnalogDisp::SetScaleMode(int mode) {
    // The mode lives on the dial, which is why ScaleMode reads it from there.
    KeepingScaleSize([&] { scale_->SetMode(std::clamp(mode, 0, 2)); });
}

bool GXAnalogDisp::Vertical() const {
    return scale_->Vertical();
}

// The scale turns with the instrument: its width becomes its height and the other way round.
void GXAnalogDisp::SetVertical(bool vertical) {
    // An unchanged orientation returns early, with no resize.
    if (vertical == Vertical()) return;
    const QSize old = scale_->size();
    const int fw = FrameWidth();
    scale_->SetVertical(vertical);
    if (!filling_) {
        // A first guess swaps the dial's sides and adds the frame and the captions, plus label
        // width (vertical) or label height (horizontal). For example, a 180x20 dial with fw 1 and
        // 15 px of captions becomes 22 + labelMaxWidth_ wide and 197 high. ResizeToScale then
        // corrects toward the transposed size.
        if (vertical) {
            resize(BoundSize(2 * fw + old.height() + labelMaxWidth_),
                   BoundSize(2 * fw + captionHeight_ + old.width()));
        } else {
            resize(BoundSize(2 * fw + old.height()),
                   BoundSize(2 * fw + captionHeight_ + old.width() + labelHeight_));
        }
    }
    UpdateTexts();
    PanelResize();
    if (!filling_) ResizeToScale(old.transposed());
    UpdateEditFrame();
}

void GXAnalogDisp::SetDecimals(int decimals) {
    // Decimals are clamped to 0..kMaxDecimals, and the labels are rebuilt because they use the
    // same format.
    decimals_ = std::clamp(decimals, 0, kMaxDecimals);
    RebuildLabels();
    UpdateTexts();
    PanelResize();
    UpdateEditFrame();
}

void GXAnalogDisp::SetFixedDecimals(bool fixed) {
    fixedDecimals_ = fixed;
    RebuildLabels();
    UpdateTexts();
    PanelResize();
    UpdateEditFrame();
}

// The output name and source are held on the output element.
const std::string& GXAnalogDisp::OutDenom() const {
    return output_->Denom;
}

void GXAnalogDisp::SetOutDenom(std::string_view denom) {
    output_->SetDenom(denom);
    DenomChanged();
    UpdateEditFrame();
}

const std::string& GXAnalogDisp::OutSource() const {
    return output_->Source;
}

void GXAnalogDisp::SetOutSource(std::string_view source) {
    output_->SetSource(source);
    SourceChanged();
    UpdateEditFrame();
}

FontSpec GXAnalogDisp::Font() const {
    return ToFontSpec(font(), fontColor_);
}

// The colour is kept in fontColor_, apart from the QFont. The labels are rebuilt inside the
// change, so their new sizes count before the scale size is restored.
void GXAnalogDisp::SetFont(const FontSpec& spec) {
    KeepingScaleSize([&] {
        setFont(ToQFont(spec, font()));
        fontColor_ = spec.color;
        RebuildLabels();
    });
}

int GXAnalogDisp::Spacing() const {
    return scale_->Spacing();
}

// The main spacing also decides which values get labels, so it rebuilds them. The other look
// setters below only pass the value to the dial.
void GXAnalogDisp::SetSpacing(int spacing) {
    scale_->SetSpacing(spacing);
    RebuildLabels();
    PanelResize();
    UpdateEditFrame();
}

// The scale's look: stored and repainted.
int GXAnalogDisp::SubSpacing() const {
    return scale_->SubSpacing();
}
void GXAnalogDisp::SetSubSpacing(int subSpacing) {
    scale_->SetSubSpacing(subSpacing);
    UpdateEditFrame();
}
double GXAnalogDisp::Thickness() const {
    return scale_->Thickness();
}
void GXAnalogDisp::SetThickness(double thickness) {
    scale_->SetThickness(thickness);
    UpdateEditFrame();
}
double GXAnalogDisp::SubThickness() const {
    return scale_->SubThickness();
}
void GXAnalogDisp::SetSubThickness(double thickness) {
    scale_->SetSubThickness(thickness);
    UpdateEditFrame();
}
int GXAnalogDisp::SliderSteps() const {
    return scale_->SliderSteps();
}
void GXAnalogDisp::SetSliderSteps(int steps) {
    scale_->SetSliderSteps(steps);
    UpdateEditFrame();
}
Color GXAnalogDisp::ScaleBackColor() const {
    return scale_->ScaleBackColor();
}
void GXAnalogDisp::SetScaleBackColor(Color color) {
    // Only the low 24 bits of a colour are kept.
    scale_->SetScaleBackColor(color & 0x00FFFFFF);
    UpdateEditFrame();
}
Color GXAnalogDisp::ScaleColor() const {
    return scale_->ScaleColor();
}
void GXAnalogDisp::SetScaleColor(Color color) {
    scale_->SetScaleColor(color & 0x00FFFFFF);
    UpdateEditFrame();
}
Color GXAnalogDisp::NeedleColor() const {
    return scale_->NeedleColor();
}
void GXAnalogDisp::SetNeedleColor(Color color) {
    scale_->SetNeedleColor(color & 0x00FFFFFF);
    UpdateEditFrame();
}

// --- Painting ---

namespace {

// Skips hidden items and those outside the painted area, and draws the text on a single line,
// centred vertically.
void DrawItem(QPainter& painter, const QRect& painted, const TextItem& item, int alignment) {
    if (item.shown && item.rect.intersects(painted)) {
        painter.drawText(item.rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine, item.text);
    }
}

}  // namespace

// kDefaultColor means the palette's window text colour.
void GXAnalogDisp::SetTextLook(QPainter& painter) const {
    painter.setFont(font());
    painter.setPen(fontColor_ == kDefaultColor ? palette().color(QPalette::WindowText)
                                               : ToQColor(fontColor_));
}

// What does not change with the values: the panel, the captions and the scale labels.
void GXAnalogDisp::DrawStatic(QPainter& painter) {
    // Runs inside layer_.Paint, so this content is cached in the layer.
    PaintPanel(painter);
    SetTextLook(painter);
    DrawItem(painter, rect(), inCaption_, Qt::AlignLeft);
    DrawItem(painter, rect(), outCaption_, Qt::AlignLeft);
    DrawLabels(painter);
}

// The layer, then the value texts in the repainted part: a needle move repaints the value
// alone.
void GXAnalogDisp::paintEvent(QPaintEvent* event) {
    // The layer draws the static part for the event region. The value texts are drawn on top,
    // right-aligned, and only where they meet the event's rectangle.
    QPainter painter(this);
    layer_.Paint(painter, *this, event->region(), LookStamp(),
                 [this](QPainter& layer) { DrawStatic(layer); });
    SetTextLook(painter);
    const QRect painted = event->rect();
    DrawItem(painter, painted, inValue_, Qt::AlignRight);
    DrawItem(painter, painted, outValue_, Qt::AlignRight);
}

// Each label left-aligned and centred on its line as drawText would place it (into the layer:
// labels change only with the scale).
void GXAnalogDisp::DrawLabels(QPainter& painter) const {
    // Each shown label is prepared as plain text in the painter's font. It is placed at the left
    // of its rectangle, and its text height is centred in the rectangle's height.
    for (const TextItem& label : labels_.Items()) {
        if (!label.shown) continue;
        QStaticText text(label.text);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), painter.font());
        const qreal y = label.rect.y() + (label.rect.height() - text.size().height()) / 2;
        painter.drawStaticText(QPointF(label.rect.x(), y), text);
    }
}

}  // namespace gaugix
