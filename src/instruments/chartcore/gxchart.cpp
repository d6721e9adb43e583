/*
 * A chart instrument built on a QCustomPlot, with numbered curves that are each bound to one of
 * kMaxAxes Y axes over a single horizontal axis, a caption above the plot and a control input that
 * takes text commands. The setters store a value (clamped, masked or refused when out of range)
 * and then call ApplyCurves, ApplyAxes or ApplyXAxis to push the settings into the plot. While
 * filling_ is set those Apply methods do nothing, and EndFill clears the flag and applies
 * everything at once. Axis ticks come from FixedIntervalTicker objects whose Source fields the
 * Apply methods refresh. userZoomed_ records a range change the user made, so that configured
 * ranges do not undo a zoom.
 */
#include "instruments/chartcore/gxchart.h"

#include <qcustomplot.h>

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>

#include "comm/numberformat.h"
#include "instruments/chartcore/chartinput.h"
#include "instruments/chartcore/fixedintervalticker.h"
#include "project/asciicase.h"
#include "project/textcut.h"
#include "widgets/colors.h"
#include "widgets/savefiledialog.h"

namespace gaugix {

namespace {

// Curve and axis numbers are 1-based throughout.
bool ValidCurve(int n) {
    return n >= 1 && n <= GXChart::kMaxCurves;
}
bool ValidAxis(int n) {
    return n >= 1 && n <= GXChart::kMaxAxes;
}
// Maps a 1-based number to an array index (n = 1 gives 0) without checking it, so callers validate
// or clamp n first.
std::size_t At(int n) {
    return static_cast<std::size_t>(n - 1);
}

// A text colour: the font's own, or `fallback` when the font keeps the default.
QColor TextColor(const FontSpec& font, Color fallback) {
    return ToQColor(font.color == kDefaultColor ? fallback : font.color);
}

// The range rule of the scales: a minimum at or above the maximum moves the maximum so that the
// old span stays (and the other way round). A value that is no finite number, or that would
// leave no finite span, is refused.
void SetRangeEnd(double& end, double& other, double value, bool isMin) {
    // Worked example with min 0 and max 10: setting min to 15 moves max to 25, keeping the span of
    // 10. Setting min to 3 leaves max at 10 and gives a span of 7.
    if (!std::isfinite(value)) return;
    const double span = isMin ? other - end : end - other;
    double moved = other;
    if (isMin ? value >= other : value <= other) moved = isMin ? value + span : value - span;
    const double newSpan = isMin ? moved - value : value - moved;
    // A zero, negative, infinite or NaN span leaves both ends unchanged. For example, 1e308 plus a
    // span of 1e308 overflows.
    if (!(newSpan > 0) || !std::isfinite(newSpan)) return;
    other = moved;
    end = value;
}

}  // namespace

GXChart::GXChart(Terminal& hub, QWidget* parent)
    : GXElement(hub, parent),
      plot_(new QCustomPlot(this)),
      control_(new ChartInput(*this, InputMode::Text, true, [] { return true; })),
      xTicker_(QSharedPointer<FixedIntervalTicker>::create()) {
    // The tickers are created in this loop before MakeAxis runs below, which needs them.
    for (std::size_t i = 0; i < curves_.size(); ++i)
        curves_[i].color = kCurveColors[i];
    for (std::size_t i = 0; i < yAxes_.size(); ++i) {
        // Axes 1, 3 and 5 start on the left and axes 2, 4 and 6 on the right.
        yAxes_[i].left = i % 2 == 0;
        yTickers_[i] = QSharedPointer<FixedIntervalTicker>::create();
    }
    // OnControlText only records the command and posts it. The work happens later in HandlePosted.
    control_->OnText = [this](std::string_view text) { OnControlText(text); };

    plot_->setNoAntialiasingOnDrag(true);
    plot_->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    plot_->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot_->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    // The plot's own value axes make way for the chart's six.
    for (QCPAxis* unused : {plot_->yAxis, plot_->yAxis2, plot_->xAxis2}) {
        unused->setVisible(false);
        unused->grid()->setVisible(false);
    }
    plot_->xAxis->setTicker(xTicker_);
    // Any later range change of the X axis marks a user zoom unless settingRanges_ is set.
    WatchRange(plot_->xAxis);
    // Must follow the loop above, because MakeAxis reads each axis' left flag and ticker.
    for (int n = 1; n <= kMaxAxes; ++n)
        MakeAxis(n);
    plot_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(pos); });
    // A double click ends the zoom and restores the configured Y ranges.
    connect(plot_, &QCustomPlot::mouseDoubleClick, this, [this] { EndZoom(); });
    // The default file chooser proposes the element's Denom as the file name, or "Diagramm" when
    // Denom is blank, in the project's folder.
    chooseSaveFile = [this](const QString& title, const QString& filter) {
        const QString name = QString::fromStdString(Denom).trimmed();
        return AskSaveFile(this, {title, filter, name.isEmpty() ? tr("Diagramm") : name,
                                  QString::fromStdString(ProjectPath())});
    };
    resize(300, 200);
}

GXChart::~GXChart() = default;

// Curve inputs for which CurveInput returns the chart itself are left out. The control input is
// always appended last.
std::vector<GXElement*> GXChart::SubElements() const {
    std::vector<GXElement*> subs;
    for (int n = 1; n <= kMaxCurves; ++n) {
        GXElement* input = CurveInput(n);
        if (input != this) subs.push_back(input);
    }
    subs.push_back(control_);
    return subs;
}

// --- Curves ---

ChartCurve& GXChart::CurveRef(int n) {
    // Out-of-range numbers are clamped to the nearest valid curve, whereas the indexed setters
    // refuse them.
    return curves_[At(std::clamp(n, 1, kMaxCurves))];
}

void GXChart::SetCurveQty(int quantity) {
    // A quantity of 0 becomes 1, and anything above kMaxCurves becomes kMaxCurves.
    curveQty_.store(std::clamp(quantity, 1, kMaxCurves), std::memory_order_relaxed);
    CurveQtyChanged();
    ApplyCurves();
    UpdateEditFrame();
}

Color GXChart::CurveColor(int n) const {
    return ValidCurve(n) ? curves_[At(n)].color : 0;
}

void GXChart::SetCurveColor(int n, Color color) {
    if (!ValidCurve(n)) return;
    // Keeps only the 24 RGB bits, so 0xFF112233 is stored as 0x112233.
    curves_[At(n)].color = color & 0x00FFFFFF;
    ApplyCurves();
    UpdateEditFrame();
}

int GXChart::CurveWidth(int n) const {
    return ValidCurve(n) ? curves_[At(n)].width : 1;
}

void GXChart::SetCurveWidth(int n, int width) {
    if (!ValidCurve(n)) return;
    curves_[At(n)].width = std::clamp(width, 1, kMaxLineWidth);
    ApplyCurves();
    UpdateEditFrame();
}

int GXChart::CurveAxis(int n) const {
    return ValidCurve(n) ? curves_[At(n)].axis : 1;
}

void GXChart::SetCurveAxis(int n, int axis) {
    if (!ValidCurve(n)) return;
    curves_[At(n)].axis = std::clamp(axis, 1, kMaxAxes);
    ApplyCurves();
    UpdateEditFrame();
}

// A curve bound to an axis above the current axis quantity is drawn on axis 1. For example, with
// two axes shown, axis 4 maps to 1. The stored axis stays, so raising the quantity restores the
// binding.
int GXChart::EffectiveAxis(int n) const {
    const int axis = CurveAxis(n);
    return axis <= axisQty_ ? axis : 1;
}

void GXChart::ApplyCurves() {
    if (filling_) return;
    for (int n = 1; n <= kMaxCurves; ++n) {
        // Curves for which Curve returns null are skipped.
        QCPAbstractPlottable* curve = Curve(n);
        if (curve == nullptr) continue;
        const ChartCurve& settings = curves_[At(n)];
        // Curves beyond the quantity are hidden and left out of the legend, but their settings are
        // kept.
        curve->setVisible(n <= CurveQty());
        curve->setName(CurveName(n));
        if (n <= CurveQty()) {
            curve->addToLegend();
        } else {
            curve->removeFromLegend();
        }
        QPen pen(ToQColor(settings.color), settings.width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::BevelJoin);
        curve->setPen(pen);
        // The pointer is read from axes_ on every call, because ApplyAxes may have rebuilt the
        // axes.
        curve->setValueAxis(axes_[At(EffectiveAxis(n))]);
    }
    Replot();
}

QString GXChart::CurveName(int n) const {
    const QString source = QString::fromStdString(CurveSource(n)).trimmed();
    return source.isEmpty() ? tr("Kurve %1").arg(n) : source;
}

void GXChart::SetShowLegend(bool show) {
    showLegend_ = show;
    plot_->legend->setVisible(show);
    Replot();
    UpdateEditFrame();
}

// --- Y axes ---

const ChartAxis& GXChart::Axis(int n) const {
    // Invalid numbers get a shared default-built axis rather than an out-of-range element.
    static const ChartAxis none;
    return ValidAxis(n) ? yAxes_[At(n)] : none;
}

ChartAxis& GXChart::AxisRef(int n) {
    return yAxes_[At(std::clamp(n, 1, kMaxAxes))];
}

void GXChart::SetAxisQty(int quantity) {
    axisQty_ = std::clamp(quantity, 1, kMaxAxes);
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisTitle(int n, std::string_view title) {
    if (!ValidAxis(n)) return;
    // The title is cut to kMaxTitle characters before it is stored.
    AxisRef(n).title = std::string(CutToCharacters(title, kMaxTitle));
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisShowTitle(int n, bool show) {
    if (!ValidAxis(n)) return;
    AxisRef(n).showTitle = show;
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisLeft(int n, bool left) {
    if (!ValidAxis(n)) return;
    AxisRef(n).left = left;
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisMin(int n, double value) {
    if (!ValidAxis(n)) return;
    ChartAxis& axis = AxisRef(n);
    SetRangeEnd(axis.min, axis.max, value, true);
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisMax(int n, double value) {
    if (!ValidAxis(n)) return;
    ChartAxis& axis = AxisRef(n);
    SetRangeEnd(axis.max, axis.min, value, false);
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisSpacing(int n, int spacing) {
    if (!ValidAxis(n)) return;
    // The spacing becomes the ticker's interval Count, so at least one interval is kept.
    AxisRef(n).spacing = std::max(spacing, 1);
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisDecimals(int n, int decimals) {
    if (!ValidAxis(n)) return;
    AxisRef(n).decimals = std::clamp(decimals, 0, kMaxDecimals);
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisFixedDecimals(int n, bool fixed) {
    if (!ValidAxis(n)) return;
    AxisRef(n).fixedDecimals = fixed;
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisColor(int n, Color color) {
    if (!ValidAxis(n)) return;
    AxisRef(n).color = color & 0x00FFFFFF;
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisScaleFont(int n, const FontSpec& font) {
    if (!ValidAxis(n)) return;
    AxisRef(n).scaleFont = font;
    ApplyAxes();
    UpdateEditFrame();
}

void GXChart::SetAxisTitleFont(int n, const FontSpec& font) {
    if (!ValidAxis(n)) return;
    AxisRef(n).titleFont = font;
    ApplyAxes();
    UpdateEditFrame();
}

// The side is fixed when the axis is created. axisOnLeft_ remembers it, so ApplyAxes can detect a
// change of side. Only axis 1 draws grid lines.
void GXChart::MakeAxis(int n) {
    const bool left = yAxes_[At(n)].left;
    QCPAxis* axis = plot_->axisRect()->addAxis(left ? QCPAxis::atLeft : QCPAxis::atRight);
    axis->setTicker(yTickers_[At(n)]);
    axis->grid()->setVisible(n == 1);
    axes_[At(n)] = axis;
    axisOnLeft_[At(n)] = left;
    WatchRange(axis);
}

void GXChart::WatchRange(QCPAxis* axis) {
    connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
        // Ranges set by the programme run with settingRanges_ set and are not counted as a user
        // zoom.
        if (!settingRanges_) userZoomed_ = true;
    });
}

void GXChart::StyleAxis(QCPAxis& axis, Color color, const FontSpec& labelFont,
                        const FontSpec& titleFont, const std::string& title, bool showTitle) {
    const QPen pen(ToQColor(color));
    axis.setBasePen(pen);
    axis.setTickPen(pen);
    axis.setSubTickPen(pen);
    axis.setTickLabelFont(ToQFont(labelFont, font()));
    // Label and title colours fall back to the axis colour when their fonts keep the default
    // colour.
    axis.setTickLabelColor(TextColor(labelFont, color));
    axis.setLabelFont(ToQFont(titleFont, font()));
    axis.setLabelColor(TextColor(titleFont, color));
    axis.setLabel(showTitle ? QString::fromStdString(title) : QString());
}

void GXChart::ApplyAxes() {
    if (filling_) return;
    bool sidesChanged = false;
    // A side can only be changed by rebuilding, because MakeAxis places an axis on one side for
    // good.
    for (int n = 1; n <= kMaxAxes; ++n)
        sidesChanged = sidesChanged || axisOnLeft_[At(n)] != yAxes_[At(n)].left;
    if (sidesChanged) {
        // Rebuilt in order, so that the axes keep their order outwards on each side.
        for (QCPAxis*& axis : axes_) {
            plot_->axisRect()->removeAxis(axis);
            axis = nullptr;
        }
        for (int n = 1; n <= kMaxAxes; ++n)
            MakeAxis(n);
    }
    QList<QCPAxis*> shown;
    for (int n = 1; n <= kMaxAxes; ++n) {
        const ChartAxis& settings = yAxes_[At(n)];
        QCPAxis& axis = *axes_[At(n)];
        // Axes beyond axisQty_ are hidden and left out of the drag and zoom axes passed below.
        axis.setVisible(n <= axisQty_);
        if (n <= axisQty_) shown.append(&axis);
        FixedIntervalTicker& ticker = *yTickers_[At(n)];
        // The ticker's origin, maximum and interval count follow the configured range, so marks
        // are refined relative to it while zoomed.
        ticker.Source.Origin = settings.min;
        ticker.Source.Max = settings.max;
        ticker.Source.Count = settings.spacing;
        ticker.Decimals = settings.decimals;
        ticker.FixedDecimals = settings.fixedDecimals;
        StyleAxis(axis, settings.color, settings.scaleFont, settings.titleFont, settings.title,
                  settings.showTitle);
        // A user zoom is kept unless the axes were just rebuilt. New axes have no meaningful range
        // yet, so they get the configured one.
        if (!userZoomed_ || sidesChanged) {
            SettingRanges([&] { axis.setRange(settings.min, settings.max); });
        }
    }
    plot_->axisRect()->setRangeDragAxes({plot_->xAxis}, shown);
    plot_->axisRect()->setRangeZoomAxes({plot_->xAxis}, shown);
    // Runs last, so that curves attach to the current axis objects and only to shown axes.
    ApplyCurves();
}

void GXChart::ApplyXAxis() {
    if (filling_) return;
    xTicker_->Source.Count = xSpacing_;
    xTicker_->Decimals = xDecimals_;
    xTicker_->FixedDecimals = xFixedDecimals_;
    StyleAxis(*plot_->xAxis, xColor_, xLabelFont_, xTitleFont_, xTitle_, showXTitle_);
    Replot();
}

// --- Horizontal axis ---

void GXChart::SetXMin(double value) {
    // The span rule of SetRangeEnd applies, as for the Y axes.
    SetRangeEnd(xMin_, xMax_, value, true);
    XRangeChanged();
    UpdateEditFrame();
}

void GXChart::SetXMax(double value) {
    SetRangeEnd(xMax_, xMin_, value, false);
    XRangeChanged();
    UpdateEditFrame();
}

void GXChart::SetXTitle(std::string_view title) {
    xTitle_ = std::string(CutToCharacters(title, kMaxTitle));
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetShowXTitle(bool show) {
    showXTitle_ = show;
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetXSpacing(int spacing) {
    xSpacing_ = std::max(spacing, 1);
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetXDecimals(int decimals) {
    xDecimals_ = std::clamp(decimals, 0, kMaxDecimals);
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetXFixedDecimals(bool fixed) {
    xFixedDecimals_ = fixed;
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetXColor(Color color) {
    xColor_ = color & 0x00FFFFFF;
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetXLabelFont(const FontSpec& font) {
    xLabelFont_ = font;
    ApplyXAxis();
    UpdateEditFrame();
}

void GXChart::SetXTitleFont(const FontSpec& font) {
    xTitleFont_ = font;
    ApplyXAxis();
    UpdateEditFrame();
}

// --- Caption and look ---

void GXChart::SetUnitText(std::string_view unit) {
    unitText_ = std::string(CutToCharacters(unit, kMaxUnit));
    UpdateCaption();
}

void GXChart::SetShowName(bool show) {
    showName_ = show;
    UpdateCaption();
}

void GXChart::SetShowUnit(bool show) {
    showUnit_ = show;
    UpdateCaption();
}

void GXChart::SetFont(const FontSpec& font) {
    font_ = font;
    // Overwrites the X label font and axis 1's scale font, which undoes any separate setting of
    // those two.
    xLabelFont_ = font;
    yAxes_[0].scaleFont = font;
    ApplyXAxis();
    ApplyAxes();
    UpdateCaption();
}

void GXChart::SetCurveBackColor(Color color) {
    curveBackColor_ = color & 0x00FFFFFF;
    plot_->axisRect()->setBackground(QBrush(ToQColor(curveBackColor_)));
    Replot();
    UpdateEditFrame();
}

const std::string& GXChart::ControlSource() const {
    return control_->Source;
}

void GXChart::SetControlSource(std::string_view source) {
    control_->SetSource(source);
    UpdateEditFrame();
}

QFont GXChart::CaptionFont() const {
    return ToQFont(font_, font());
}

QString GXChart::CaptionText() const {
    QString text;
    if (showName_) text = QString::fromStdString(Denom);
    // With name "Druck" and unit "bar" the caption reads "Druck in bar". With the unit hidden or
    // empty, only the name is shown.
    if (showUnit_ && !unitText_.empty()) text += " in " + QString::fromStdString(unitText_);
    return text;
}

void GXChart::UpdateCaption() {
    PanelResize();
    update();
    UpdateEditFrame();
}

void GXChart::DenomChanged() {
    UpdateCaption();
}

void GXChart::PanelResize() {
    if (plot_ == nullptr) return;
    const int fw = FrameWidth();
    // With a frame width of 2 and a width of 300, inner is 296, and a caption sits at x = 6 with a
    // width of 288.
    const int inner = std::max(0, width() - 2 * fw);
    int captionHeight = 0;
    if (showName_ || showUnit_) {
        // The height of "Qg" covers both ascenders and descenders of the caption font.
        captionHeight = QFontMetrics(CaptionFont()).boundingRect(QStringLiteral("Qg")).height();
        captionRect_ = QRect(fw + 4, fw, std::max(0, inner - 8), captionHeight);
    } else {
        captionRect_ = QRect();
    }
    // The plot fills the area below the caption, and its height never drops below 0.
    plot_->setGeometry(fw, fw + captionHeight, inner,
                       std::max(0, height() - 2 * fw - captionHeight));
    BackColorChanged();
}

// The plot's own background shows the instrument's around the curve area.
void GXChart::BackColorChanged() {
    if (plot_ == nullptr) return;
    plot_->setBackground(QBrush(ToQColor(BackColor())));
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

void GXChart::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    // The caption rect is empty when neither the name nor the unit is shown, and then nothing is
    // drawn.
    if (captionRect_.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(CaptionFont());
    // The caption uses the font's colour, or 0 when the font keeps the default.
    painter.setPen(TextColor(font_, 0x00000000));
    painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     CaptionText());
}

// The X axis is applied first, then the Y axes, which also apply the curves. After that come the X
// range and the caption layout.
void GXChart::EndFill() {
    filling_ = false;
    ApplyXAxis();
    ApplyAxes();
    XRangeChanged();
    UpdateCaption();
}

// --- Compile state ---

void GXChart::ShowCompileState() {
    // A sub-element does not colour its own frame.
    if (IsSubElement) return;
    std::vector<const GXElement*> inputs{this, control_};
    for (int n = 1; n <= CurveQty(); ++n)
        inputs.push_back(CurveInput(n));
    bool failed = false;
    bool compiled = false;
    QString hint;
    for (const GXElement* input : inputs) {
        compiled = compiled || input->Compiled;
        // Inputs with an empty source do not count as failed. The tooltip hint is the error of the
        // first input that failed.
        if (!input->Compiled && !input->SourceEmpty) {
            if (!failed) hint = QString::fromStdString(input->CompileError);
            failed = true;
        }
    }
    // An error outranks the compiled colour, and a disabled chart always shows the default frame
    // with no tooltip.
    Color color = kDefaultFrameColor;
    if (!Disabled && failed) {
        color = kErrorColor;
    } else if (!Disabled && compiled) {
        color = kCompiledColor;
    }
    SetPenColor(color);
    setToolTip(Disabled ? QString() : hint);
}

// --- Control channel ---

void GXChart::OnControlText(std::string_view text) {
    // Commands are bit flags, 1 for clear and 2 for reset. Text starting with neither is ignored.
    int command = 0;
    if (StartsWithIgnoringCase(text, "clear")) command = 1;
    if (StartsWithIgnoringCase(text, "reset")) command = 2;
    if (command == 0) return;
    // fetch_or merges commands that arrive before the GUI handles them. Several posts collapse
    // into one pass.
    pendingCommands_.fetch_or(command, std::memory_order_acq_rel);
    PostToGUI(command);
}

void GXChart::HandlePosted(int) {
    // exchange takes all pending commands and clears them. A later post that finds 0 does nothing.
    const int commands = pendingCommands_.exchange(0, std::memory_order_acq_rel);
    if (commands == 0) return;
    // A pending reset takes precedence over a clear in the same pass.
    ControlCommand((commands & 2) != 0);
}

// --- Zoom and export ---

void GXChart::ResetYRanges() {
    SettingRanges([this] {
        for (int n = 1; n <= kMaxAxes; ++n)
            axes_[At(n)]->setRange(yAxes_[At(n)].min, yAxes_[At(n)].max);
    });
}

void GXChart::EndZoom() {
    // Cleared first, so that the ranges restored below are not treated as a user zoom later.
    userZoomed_ = false;
    ResetYRanges();
    ReturnToLive();
    Replot();
}

void GXChart::Replot() {
    // The separator is refreshed on every replot so that tick labels follow the display setting.
    const char separator = DisplaySeparator();
    xTicker_->Separator = separator;
    for (auto& ticker : yTickers_)
        ticker->Separator = separator;
    plot_->replot(QCustomPlot::rpQueuedReplot);
}

QString GXChart::NumberText(double value) const {
    return QString::fromStdString(FormatNumber(value, DisplaySeparator()));
}

bool GXChart::SavePicture(const QString& path) {
    // An immediate replot makes the grabbed widget show the current state rather than a queued
    // one.
    plot_->replot(QCustomPlot::rpImmediateRefresh);
    return grab().save(path, "PNG");
}

bool GXChart::SaveCsv(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    // A name with the separator or a quote in it goes in quotes, its quotes doubled.
    const auto field = [](QString text) {
        // Example: Temp;1 becomes "Temp;1", and a"b becomes "a""b".
        if (!text.contains(';') && !text.contains('"') && !text.contains('\n')) return text;
        return '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
    };
    // The first line names ';' as the separator. The header then follows CsvKeyHeader with one
    // column per curve in use.
    out << "sep=;\n" << CsvKeyHeader();
    for (int n = 1; n <= CurveQty(); ++n)
        out << ';' << field(CurveName(n));
    out << '\n';
    WriteCsvRows(out);
    out.flush();
    // Write errors are read after the flush, so that a failed final write is reported.
    return file.error() == QFile::NoError;
}

void GXChart::ShowContextMenu(const QPoint& pos) {
    QMenu menu(this);
    QAction* picture = menu.addAction(tr("Als Bild speichern…"));
    QAction* csv = menu.addAction(tr("Als CSV speichern…"));
    QAction* chosen = menu.exec(plot_->mapToGlobal(pos));
    if (chosen == nullptr) return;
    const bool asPicture = chosen == picture;
    // An action other than the two added here is ignored.
    if (!asPicture && chosen != csv) return;
    const QString path =
        chooseSaveFile(asPicture ? tr("Als Bild speichern") : tr("Als CSV speichern"),
                       asPicture ? tr("PNG-Bild (*.png)") : tr("CSV-Datei (*.csv)"));
    // An empty path means the choice was cancelled, and nothing is written.
    if (path.isEmpty()) return;
    const bool saved = asPicture ? SavePicture(path) : SaveCsv(path);
    if (!saved) {
        QMessageBox::warning(this, tr("Speichern"),
                             tr("Die Datei %1 konnte nicht geschrieben werden.").arg(path));
    }
}

}  // namespace gaugix
