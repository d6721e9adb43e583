/*
 * Implements the bargraph instrument. It keeps the range, caption and mark settings itself and
 * forwards the bar's own settings to the BargraphBar child, which draws the level and reports
 * where the operator let go. Incoming values become a fraction of the range for the bar, while a
 * release goes the other way, from fraction to value, and out through the hidden OutputElement.
 * Each layout-changing setting calls PanelResize, which recomputes the mark texts, places caption,
 * bar and marks, and invalidates the layer holding the static drawing.
 */
#include "instruments/bargraph/gxbargraph.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "comm/numberformat.h"
#include "comm/terminal.h"
#include "instruments/bargraph/bargraphproperties.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/framework/outputelement.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/geometrylimits.h"
#include "project/integerentry.h"
#include "project/pointentry.h"
#include "project/realentry.h"
#include "project/stringentry.h"
#include "project/textcut.h"

namespace gaugix {

// The bar fetches its resting level through a callback, so each call reads the current value. A
// release from the bar is turned straight into a send. The initial resize comes before
// DenomChanged, so the first layout is done on that size.
GXBargraph::GXBargraph(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent), bar_(new BargraphBar(this)), output_(new OutputElement(*this)) {
    Kind = kKind;
    Mode = InputMode::Formula;
    InDisplayList = true;
    SetBackColor(0x00A6A6A6);
    bar_->SetRestingLevel([this] { return Fraction(GetValue()); });
    connect(bar_, &BargraphBar::released, this, [this](double level) { Send(level); });
    resize(50, 100);
    DenomChanged();
}

// Lists the output part as this instrument's only sub-element.
std::vector<GXElement*> GXBargraph::SubElements() const {
    return {output_};
}

std::vector<const GXElement*> GXBargraph::FormulasInUse() const {
    return InOutFormulas(BarMode(), *this, *output_);
}

// Maps a value onto the range: with 0 to 10, the value 2.5 gives 0.25. Values outside the range
// give fractions below 0 or above 1.
double GXBargraph::Fraction(double value) const {
    return (value - minScale_) / (maxScale_ - minScale_);
}

// Inverse of Fraction: with a range of 0 to 100, level 0.3 gives 30. The value is stored both as
// the instrument's own value and as the output part's, then sent as "F" followed by the number
// written with the hub's decimal separator. The last argument tells SendThrough whether the value
// is finite.
SendResult GXBargraph::Send(double level) {
    const double value = minScale_ + (maxScale_ - minScale_) * level;
    StoreValue(value);
    output_->StoreValue(value);
    const char separator = DecimalSeparatorFor(Hub().GetDecimalSetting());
    return SendThrough(*output_, "F" + FormatNumber(value, separator), std::isfinite(value));
}

void GXBargraph::SetValue(double value) {
    // In mode "out" the bar belongs to the operator.
    if (bar_->Mode() == kModeOut) return;
    GXAnimElement::SetValue(value);
}

void GXBargraph::UpdateDisplay() {
    GXAnimElement::UpdateDisplay();
    // A value that is not a number leaves the bar at its last level.
    if (ValueIsNumber()) bar_->SetLevel(Fraction(GetValue()));
}

// The zero is stored directly as well as passed through SetValue, because SetValue drops it in
// mode out. The display is then redrawn from the stored zero.
void GXBargraph::ResetValue() {
    StoreValue(0.0);
    SetValue(0.0);
    UpdateDisplay();
}

void GXBargraph::ShowCompileState() {
    // Nothing is shown when the bargraph is itself a sub-element.
    if (IsSubElement) return;
    const int mode = BarMode();
    const Color color = InOutCompileColor(Disabled, mode, *this, *output_);
    SetPenColor(color);
    // Tell the user which formula fails, as the base does for its single one.
    QString hint;
    if (color == kErrorColor) {
        // The input is blamed only if this mode reads it, it failed to compile and its source is
        // not empty; any other error case uses the output's message. Without an error the hint
        // stays empty, which clears the tooltip.
        const bool inputFails = ShowsInput(mode) && !Compiled && !SourceEmpty;
        hint = QString::fromStdString(inputFails ? CompileError : output_->CompileError);
    }
    setToolTip(hint);
}

void GXBargraph::DenomChanged() {
    // Name and source build the caption: name Tank with source A1 gives "Tank =A1", and source A1
    // alone gives " =A1". The caption height is the font height when either flag is on, else 0.
    caption_.clear();
    if (showName_) caption_ = QString::fromStdString(Denom);
    if (showSource_) caption_ += " =" + QString::fromStdString(Source);
    captionHeight_ = CaptionShown() ? fontMetrics().height() : 0;
    PanelResize();
}

void GXBargraph::UpdateMarks() {
    const char separator = DisplaySeparator();
    const QString unit = showUnit_ ? QString::fromStdString(unitText_) : QString();
    minText_ = QString::fromStdString(FormatNumber(minScale_, separator)) + unit;
    maxText_ = QString::fromStdString(FormatNumber(maxScale_, separator)) + unit;
    if (showMarks_) {
        const QFontMetrics metrics = fontMetrics();
        // The wider range text plus 6 pixels sets the room beside a vertical bar; text widths of
        // 12 and 30 give 36.
        markWidth_ =
            std::max(metrics.horizontalAdvance(minText_), metrics.horizontalAdvance(maxText_)) + 6;
        markHeight_ = metrics.height();
    } else {
        markWidth_ = 0;
        markHeight_ = 0;
    }
}

// Lays out caption, bar and range ends. The bar sits below the caption, with the range ends
// to its right (vertical) or below it (horizontal).
void GXBargraph::PanelResize() {
    // Marks are computed first, because the bar's size below depends on markWidth_ and
    // markHeight_.
    UpdateMarks();
    const int fw = FrameWidth();
    const int w = width();
    const int h = height();
    // With a frame of 2 and a caption height of 14, the bar starts at 21; without a caption it
    // starts at 2.
    const int barTop = CaptionShown() ? fw + captionHeight_ + 5 : fw;
    captionRect_ = QRect(fw + 6, fw + 3, std::max(0, w - 2 * fw - 6), captionHeight_);
    if (bar_->Vertical()) {
        bar_->Place(
            QRect(fw, barTop, std::max(0, w - 2 * fw - markWidth_), std::max(0, h - barTop - fw)));
    } else {
        bar_->Place(
            QRect(fw, barTop, std::max(0, w - 2 * fw), std::max(0, h - barTop - fw - markHeight_)));
    }
    // Marks are placed after the bar, because they are positioned from its geometry.
    PlaceMarks();
    // The static drawing depends on this layout, so the layer is marked stale.
    layer_.Invalidate();
    update();
}

void GXBargraph::PlaceMarks() {
    // Cleared first, so with marks off both rectangles are empty and the maximum is hidden.
    minMarkRect_ = QRect();
    maxMarkRect_ = QRect();
    maxMarkShown_ = false;
    if (!showMarks_) return;
    const QFontMetrics metrics = fontMetrics();
    const int fw = FrameWidth();
    const int labelHeight = metrics.height();
    const int minWidth = metrics.horizontalAdvance(minText_);
    const int maxWidth = metrics.horizontalAdvance(maxText_);
    const QRect bar = bar_->geometry();
    if (bar_->Vertical()) {
        // Beside the bottom and the top step.
        const int left = bar.width() + fw + 2;
        const int borderY = bar_->BorderY();
        minMarkRect_ =
            QRect(left, height() - fw - borderY - labelHeight + 4, minWidth, labelHeight);
        maxMarkRect_ = QRect(left, bar.top() + borderY - 4, maxWidth, labelHeight);
        // The maximum needs room for two labels plus 2 pixels inside the borders. Bar height 40,
        // border 4 and label 14 give 40-8-28-2=2, so it is shown; at a height of 37 it is not.
        maxMarkShown_ = bar.height() - 2 * borderY - 2 * labelHeight - 2 >= 0;
    } else {
        // Below the first and the last step.
        const int top = bar.top() + bar.height();
        const int borderX = bar_->BorderX();
        minMarkRect_ = QRect(borderX + fw, top, minWidth, labelHeight);
        maxMarkRect_ = QRect(width() - fw - borderX - maxWidth, top, maxWidth, labelHeight);
        // Both texts side by side, 4 pixels apart, must fit between the borders and the frame.
        // Otherwise only the minimum is written.
        maxMarkShown_ = width() - 2 * borderX - 2 * fw - minWidth - maxWidth - 4 >= 0;
    }
}

// Caption and range ends are drawn here rather than by label widgets, which would make every
// bargraph dearer to create and show. They change only with the settings: the instrument shows
// them from its layer, and the bar child draws the level.
void GXBargraph::DrawStatic(QPainter& painter) const {
    PaintPanel(painter);
    // Nothing beyond the panel needs drawing when caption and marks are both off.
    if (!CaptionShown() && !showMarks_) return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    if (CaptionShown()) {
        // The clip keeps a long caption inside its rectangle. Save and restore drop the clip again
        // before the marks are drawn.
        painter.save();
        painter.setClipRect(captionRect_);
        painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignTop, caption_);
        painter.restore();
    }
    if (showMarks_) {
        painter.drawText(minMarkRect_, Qt::AlignLeft | Qt::AlignTop, minText_);
        if (maxMarkShown_) painter.drawText(maxMarkRect_, Qt::AlignLeft | Qt::AlignTop, maxText_);
    }
}

void GXBargraph::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The layer receives the repaint region and LookStamp(), with DrawStatic as the routine that
    // draws the panel content into it.
    layer_.Paint(painter, *this, event->region(), LookStamp(),
                 [this](QPainter& layer) { DrawStatic(layer); });
}

const std::string& GXBargraph::OutSource() const {
    return output_->Source;
}

void GXBargraph::SetOutSource(std::string_view source) {
    // Stored on the output part, which holds the output formula.
    output_->SetSource(source);
    UpdateEditFrame();
}

void GXBargraph::SetUnitText(std::string_view unit) {
    // Cut to kMaxUnit characters before it enters the mark texts.
    unitText_ = std::string(CutToCharacters(unit, kMaxUnit));
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetCaptionFlags(bool showName, bool showSource) {
    const bool wasShown = CaptionShown();
    showName_ = showName;
    showSource_ = showSource;
    // The size changes only when caption visibility flips. Turning on the name while the source is
    // already shown keeps the size, while turning on the first flag adds one font height.
    if (CaptionShown() != wasShown) {
        const int step = fontMetrics().height();
        resize(width(), BoundSize(height() + (wasShown ? -step : step)));
    }
    // Caption text and layout follow the new flags.
    DenomChanged();
    UpdateEditFrame();
}

void GXBargraph::SetShowName(bool show) {
    SetCaptionFlags(show, showSource_);
}

void GXBargraph::SetShowSource(bool show) {
    SetCaptionFlags(showName_, show);
}

void GXBargraph::SetShowUnit(bool show) {
    showUnit_ = show;
    // The unit is part of both mark texts, so their widths and the layout change with it.
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetShowMarks(bool show) {
    showMarks_ = show;
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetMinScale(double value) {
    minScale_ = value;
    // A new range end changes its mark text and therefore the layout.
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetMaxScale(double value) {
    maxScale_ = value;
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetBarMode(int mode) {
    // The mode is stored only in the bar; the layout here does not depend on it.
    bar_->SetMode(mode);
    UpdateEditFrame();
}

// The instrument is turned with the bar: the bar keeps its size with width and height
// exchanged, and the range ends move from its side to below it or back.
void GXBargraph::SetOrientation(int orientation) {
    const bool vertical = orientation != 0;
    // Setting the current orientation again changes nothing.
    if (vertical == bar_->Vertical()) return;
    // Brings the layout up to date, so the bar size and position read below match the current
    // settings.
    PanelResize();
    const int fw = FrameWidth();
    const int barWidth = bar_->width();
    const int barHeight = bar_->height();
    // The caption with the gap below it.
    const int captionSpace = bar_->y() - fw;
    bar_->SetVertical(vertical);
    if (vertical) {
        // Example: frame 1, a horizontal bar 80 by 30, no caption and mark room 20 give a vertical
        // instrument 52 wide and 82 tall. Both sizes pass through BoundSize.
        resize(BoundSize(2 * fw + barHeight + markWidth_),
               BoundSize(2 * fw + captionSpace + barWidth));
    } else {
        resize(BoundSize(2 * fw + barHeight),
               BoundSize(2 * fw + captionSpace + barWidth + markHeight_));
    }
    // Lays everything out again for the new orientation and size.
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetBorderX(int border) {
    // Borders move the marks, so the layout is redone.
    bar_->SetBorderX(border);
    PanelResize();
    UpdateEditFrame();
}

void GXBargraph::SetBorderY(int border) {
    bar_->SetBorderY(border);
    PanelResize();
    UpdateEditFrame();
}

FLSet& GXBargraph::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = BargraphProperties;
    // One entry per stored setting; the common ones come from the element helpers.
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<StringEntry>("inSource", SourceProperty());
    set.Add<StringEntry>("outSource", P::OutSource());
    set.Add<StringEntry>("unit", P::UnitText());
    set.Add<BoolEntry>("showName", P::ShowName());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    set.Add<BoolEntry>("showUnit", P::ShowUnit());
    // Mode and orientation are written as words from these lists.
    set.Add<EnumEntry>("mode", InOutModeWords(), P::Mode());
    set.Add<EnumEntry>("orientation", OrientationWords(), P::Orientation());
    set.Add<BoolEntry>("showMarks", P::ShowMarks());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<RealEntry>("minScale", P::MinScale());
    set.Add<RealEntry>("maxScale", P::MaxScale());
    set.Add<IntegerEntry>("stepQty", P::StepCount());
    set.Add<IntegerEntry>("stepClearance", P::StepClearance());
    // The X and Y borders share one point entry.
    set.Add<PointEntry>("clearance", P::BorderX(), P::BorderY());
    set.Add<BoolEntry>("effectA", P::EffectLit());
    set.Add<BoolEntry>("effectB", P::EffectDark());
    AddBackColorEntry(set);
    set.Add<ColorEntry>("scaleBckGndColor", P::BarBackColor());
    set.Add<ColorEntry>("lightColor", P::LightColor());
    set.Add<ColorEntry>("darkColor", P::DarkColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
