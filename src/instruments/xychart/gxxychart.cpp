/*
 * Builds points from an X formula and up to kMaxCurves Y inputs: SetValue, called with each new X,
 * writes a row of X followed by every Y input's latest value into a row buffer. UpdateDisplay
 * drains that buffer into one shared point store, cuts its oldest points when it grows past
 * kMaxPoints and replots. Every curve plottable is built on that store with its own column (n -
 * 1), so all curves share the X values and are cleared together. Curve numbers map to array slots
 * through At, which clamps them into range.
 */
#include "instruments/xychart/gxxychart.h"

#include <qcustomplot.h>

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <span>

#include "comm/terminal.h"
#include "instruments/chartcore/chartinput.h"
#include "instruments/chartcore/fixedintervalticker.h"
#include "instruments/xychart/xycurveplottable.h"

namespace gaugix {

namespace {

// At(0) or a negative n gives slot 0, any n above kMaxCurves the last slot; Curve and CurveInput
// rely on this, while CurveSource and SetCurveSource reject such n first.
std::size_t At(int n) {
    return static_cast<std::size_t>(std::clamp(n, 1, GXChart::kMaxCurves) - 1);
}

}  // namespace

GXXYChart::GXXYChart(Terminal& hub, QWidget* parent) : GXChart(hub, parent) {
    Kind = kKind;
    Mode = InputMode::Formula;
    InDisplayList = true;
    // Every input and curve exists from the start; the predicate reports whether curve n is in
    // use, so changing the count creates nothing.
    for (int n = 1; n <= kMaxCurves; ++n) {
        inputs_[At(n)] =
            new ChartInput(*this, InputMode::Formula, true, [this, n] { return n <= CurveQty(); });
        curves_[At(n)] = new XYCurvePlottable(Plot().xAxis, Plot().yAxis, store_, n - 1);
    }
    buffer_.SetOnOverflow([this](BufferBase&) { Hub().SetWarning(Warning::ReceiveLoss); });
    // One X column plus one column per curve in use; CurveQtyChanged keeps the width in step.
    buffer_.SetWidth(CurveQty() + 1);
    ApplyXAxis();
    ApplyAxes();
    XRangeChanged();
}

std::string GXXYChart::CurveSource(int n) const {
    if (n < 1 || n > kMaxCurves) return {};
    return inputs_[At(n)]->Source;
}

void GXXYChart::SetCurveSource(int n, std::string_view source) {
    if (n < 1 || n > kMaxCurves) return;
    inputs_[At(n)]->SetSource(source);
    ApplyCurves();  // the curve's name follows its formula
    UpdateEditFrame();
}

GXElement* GXXYChart::CurveInput(int n) const {
    return inputs_[At(n)];
}

QCPAbstractPlottable* GXXYChart::Curve(int n) const {
    return curves_[At(n)];
}

XYCurvePlottable& GXXYChart::CurvePlottable(int n) const {
    return *curves_[At(n)];
}

void GXXYChart::SetLineVisible(bool visible) {
    lineVisible_ = visible;
    for (XYCurvePlottable* curve : curves_)
        curve->SetLineVisible(visible);
    Replot();
    UpdateEditFrame();
}

void GXXYChart::CurveQtyChanged() {
    buffer_.SetWidth(CurveQty() + 1);
}

// --- Points ---

void GXXYChart::SetValue(double value) {
    // Y inputs keep only their latest value, so a Y that arrives after X lands in the next point,
    // not this one.
    GXChart::SetValue(value);
    std::array<double, kMaxCurves + 1> row{};
    row[0] = value;
    const int quantity = CurveQty();
    for (int n = 1; n <= quantity; ++n)
        row[static_cast<std::size_t>(n)] = inputs_[At(n)]->GetValue();
    // With CurveQty 3 the row has 4 columns: X, Y1, Y2, Y3; the rest of the array stays unwritten.
    buffer_.Write(std::span<const double>(row.data(), static_cast<std::size_t>(quantity) + 1));
}

void GXXYChart::UpdateDisplay() {
    TakeChanged();
    if (!buffer_.BeginRead()) return;
    std::span<const double> row;
    while (buffer_.Read(row))
        store_.Append(row[0], row.subspan(1));
    // Cuts kCutPoints at a time until at most kMaxPoints remain, so a store just over the limit
    // drops one block of its oldest points.
    while (store_.Size() > static_cast<std::size_t>(kMaxPoints))
        store_.CutOldest(static_cast<std::size_t>(kCutPoints));
    // Smooth lines while they are few; big figures draw faster without.
    for (XYCurvePlottable* curve : curves_)
        curve->setAntialiased(store_.Size() <= static_cast<std::size_t>(kSmoothLimit));
    Replot();
}

std::vector<std::pair<double, double>> GXXYChart::CurvePoints(int n) const {
    std::vector<std::pair<double, double>> points;
    if (n < 1 || n > kMaxCurves) return points;
    const std::span<const double> xs = store_.X();
    const std::span<const double> ys = store_.Y(n - 1);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // NaN cells mean no value for this curve at that X and are left out.
        if (!std::isnan(ys[i])) points.emplace_back(xs[i], ys[i]);
    }
    return points;
}

void GXXYChart::ClearCurves() {
    store_.Clear();
    Replot();
}

// --- Commands and reset ---

void GXXYChart::XRangeChanged() {
    // The fixed-interval ticker counts its ticks from XMin up to XMax.
    XTicker().Source.Origin = XMin();
    XTicker().Source.Max = XMax();
    SettingRanges([this] { Plot().xAxis->setRange(XMin(), XMax()); });
    Replot();
}

void GXXYChart::ControlCommand(bool reset) {
    // The buffer is cleared before the curves so rows written before the command do not reappear
    // at the next display tick.
    if (reset) EndZoom();
    buffer_.Clear();
    ClearCurves();
}

void GXXYChart::ResetValue() {
    StoreValue(StartValue);
    ControlCommand(true);
}

void GXXYChart::WriteCsvRows(QTextStream& out) const {
    const std::span<const double> xs = store_.X();
    const int quantity = CurveQty();
    // One line per stored point: X, then one ';'-separated cell per curve in use, left empty where
    // the Y is NaN.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        out << NumberText(xs[i]);
        for (int n = 1; n <= quantity; ++n) {
            out << ';';
            const double y = store_.Y(n - 1)[i];
            if (!std::isnan(y)) out << NumberText(y);
        }
        out << '\n';
    }
}

}  // namespace gaugix
