#include "instruments/numeric/gxnumericdisp.h"

#include <QPainter>

#include <algorithm>

#include "comm/numberformat.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/formatdecimals.h"
#include "instruments/numeric/numericproperties.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/textcut.h"
#include "widgets/colors.h"

namespace gaugix {

QString NumericCaption(const GXElement& element, bool showName, bool showSource) {
    QString caption;
    if (showName && !element.Denom.empty()) caption += QString::fromStdString(element.Denom) + "=";
    if (showSource && !element.Source.empty()) {
        caption += QString::fromStdString(element.Source) + "=";
    }
    return caption;
}

GXNumericDisp::GXNumericDisp(Terminal& hub, QWidget* parent)
    : GXElement(hub, parent), value_(QStringLiteral("0")) {
    Kind = kKind;
    Mode = InputMode::Formula;
    InDisplayList = true;
    QFont font = this->font();
    font.setPointSize(16);
    setFont(font);
    resize(200, 50);
    UpdateDisplay();
    PanelResize();
}

void GXNumericDisp::UpdateDisplay() {
    // The flag stays set: a display shows its value again at every refresh tick.
    if (!ValueIsNumber()) return;
    const char separator = DisplaySeparator();
    std::string text =
        FormatDecimals(FormatNumber(GetValue(), separator), decimals_, fixedDecimals_, separator);
    if (showUnit_) text += unitText_;
    QString shown = QString::fromStdString(text);
    if (shown == value_) return;
    value_ = std::move(shown);
    // Without a caption the value has the whole width whatever its own: nothing to measure.
    if (caption_.isEmpty()) {
        update(valueRect_);
        return;
    }
    const int width = fontMetrics().horizontalAdvance(value_);
    // The caption gives way to a wider value and comes back when the value narrows again.
    const bool relayout =
        width != valueWidth_ && (width > valueRect_.width() || shownCaption_ != caption_);
    valueWidth_ = width;
    if (relayout) {
        PanelResize();
        update();
    } else {
        update(valueRect_);
    }
}

void GXNumericDisp::ResetValue() {
    StoreValue(0.0);
    SetValue(0.0);
    UpdateDisplay();
}

void GXNumericDisp::DenomChanged() {
    caption_ = NumericCaption(*this, showName_, showSource_);
    PanelResize();
    update();
}

// The value has the first claim on the width: the caption takes what is left beside it and is
// cut with an ellipsis when that is not enough, so the two never overlap.
void GXNumericDisp::PanelResize() {
    const int fw = FrameWidth();
    const int left = fw + 3;
    const int right = width() - fw - 3;
    const QFontMetrics metrics = fontMetrics();
    valueWidth_ = metrics.horizontalAdvance(value_);
    const int full = metrics.horizontalAdvance(caption_);
    const int room = std::max(0, right - left - valueWidth_ - kCaptionGap);
    shownCaption_ = full <= room ? caption_ : metrics.elidedText(caption_, Qt::ElideRight, room);
    const int captionWidth = std::min(full, room);
    captionRect_ = QRect(left, fw, captionWidth, height() - 2 * fw);
    const int valueLeft = caption_.isEmpty() ? left : left + captionWidth + kCaptionGap;
    valueRect_ = QRect(valueLeft, fw, std::max(0, right - valueLeft), height() - 2 * fw);
}

// Caption and value are drawn here rather than by two label widgets: a panel holds hundreds
// of displays, and child widgets make creating, showing and refreshing them several times
// dearer.
void GXNumericDisp::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(fontColor_ == kDefaultColor ? palette().color(QPalette::WindowText)
                                               : ToQColor(fontColor_));
    if (!shownCaption_.isEmpty()) {
        painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignVCenter, shownCaption_);
    }
    painter.setClipRect(valueRect_);
    painter.drawText(valueRect_, Qt::AlignRight | Qt::AlignVCenter, value_);
}

void GXNumericDisp::SetDecimals(int decimals) {
    decimals_ = std::clamp(decimals, 0, kMaxDecimals);
    SetValue(GetValue());
    UpdateDisplay();
    UpdateEditFrame();
}

void GXNumericDisp::SetFixedDecimals(bool fixed) {
    fixedDecimals_ = fixed;
    UpdateDisplay();
    UpdateEditFrame();
}

void GXNumericDisp::SetUnitText(std::string_view unit) {
    unitText_ = std::string(CutToCharacters(unit, kMaxUnit));
    UpdateDisplay();
    UpdateEditFrame();
}

void GXNumericDisp::SetShowName(bool show) {
    showName_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXNumericDisp::SetShowUnit(bool show) {
    showUnit_ = show;
    UpdateDisplay();
    UpdateEditFrame();
}

void GXNumericDisp::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

FontSpec GXNumericDisp::Font() const {
    return ToFontSpec(font(), fontColor_);
}

void GXNumericDisp::SetFont(const FontSpec& spec) {
    setFont(ToQFont(spec, font()));
    fontColor_ = spec.color;
    PanelResize();
    update();
    UpdateEditFrame();
}

FLSet& GXNumericDisp::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddNumericHeadEntries<GXNumericDisp>(set);
    set.Add<IntegerEntry>("decimal", NumericDispProperties::Decimals());
    set.Add<BoolEntry>("fixedDecimal", NumericDispProperties::FixedDecimals());
    set.Add<FontEntry>("font", NumericDispProperties::Font());
    AddBackColorEntry(set);
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
