#include "instruments/timechart/gxtimechart.h"

#include <qcustomplot.h>

#include <QDateTime>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "comm/runclock.h"
#include "comm/terminal.h"
#include "instruments/chartcore/chartinput.h"
#include "instruments/chartcore/fixedintervalticker.h"
#include "instruments/timechart/clockticker.h"

namespace gaugix {

namespace {

constexpr double kNoKey = -std::numeric_limits<double>::infinity();

}  // namespace

GXTimeChart::GXTimeChart(Terminal& hub, QWidget* parent)
    : GXChart(hub, parent),
      clockTicker_(QSharedPointer<ClockTicker>::create()),
      lastKey_(kNoKey),
      timer_([this](std::uint64_t elapsed) { Sample(elapsed); }) {
    Kind = kKind;
    Mode = InputMode::Formula;
    // The chart's own formula hears every value of its channels, as any display does (memory
    // functions see what arrives between two samples); the attached curves are evaluated by
    // the sampling only.
    InDisplayList = true;
    HasStream = true;
    for (int n = 2; n <= kMaxCurves; ++n) {
        inputs_[static_cast<std::size_t>(n - 2)] =
            new ChartInput(*this, InputMode::Formula, false, [this, n] { return n <= CurveQty(); });
    }
    for (QCPGraph*& graph : graphs_) {
        graph = Plot().addGraph(Plot().xAxis, Plot().yAxis);
        graph->setAdaptiveSampling(true);
        // The room of cut points is given back by UpdateDisplay, one curve per tick.
        graph->data()->setAutoSqueeze(false);
    }
    buffer_.SetOnOverflow([this](BufferBase&) { Hub().SetWarning(Warning::ReceiveLoss); });
    buffer_.SetWidth(CurveQty() + 1);
    ApplyXAxis();
    ApplyAxes();
    ResetTimeAxis();
}

GXTimeChart::~GXTimeChart() {
    timer_.SetEnabled(false);
}

// --- Curves ---

std::string GXTimeChart::CurveSource(int n) const {
    if (n == 1) return Source;
    if (n < 2 || n > kMaxCurves) return {};
    return inputs_[static_cast<std::size_t>(n - 2)]->Source;
}

void GXTimeChart::SetCurveSource(int n, std::string_view source) {
    if (n == 1) {
        SetSource(source);
    } else if (n >= 2 && n <= kMaxCurves) {
        inputs_[static_cast<std::size_t>(n - 2)]->SetSource(source);
    }
    ApplyCurves();  // the curve's name follows its formula
    UpdateEditFrame();
}

GXElement* GXTimeChart::CurveInput(int n) const {
    if (n <= 1) return const_cast<GXTimeChart*>(this);
    return inputs_[static_cast<std::size_t>(std::min(n, kMaxCurves) - 2)];
}

QCPAbstractPlottable* GXTimeChart::Curve(int n) const {
    return graphs_[static_cast<std::size_t>(std::clamp(n, 1, kMaxCurves) - 1)];
}

void GXTimeChart::CurveQtyChanged() {
    buffer_.SetWidth(CurveQty() + 1);
    // A curve taken out of use starts empty when it comes back.
    for (int n = CurveQty() + 1; n <= kMaxCurves; ++n)
        graphs_[static_cast<std::size_t>(n - 1)]->data()->clear();
}

std::vector<std::pair<double, double>> GXTimeChart::CurvePoints(int n) const {
    std::vector<std::pair<double, double>> points;
    if (n < 1 || n > kMaxCurves) return points;
    const auto& data = *graphs_[static_cast<std::size_t>(n - 1)]->data();
    points.reserve(static_cast<std::size_t>(data.size()));
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        points.emplace_back(it->key, it->value);
    return points;
}

void GXTimeChart::ClearCurves() {
    for (QCPGraph* graph : graphs_)
        graph->data()->clear();
    Replot();
}

// --- Settings ---

void GXTimeChart::SetDutycycle(double seconds) {
    if (std::isnan(seconds)) return;
    seconds = std::clamp(seconds, kMinDutycycle, kMaxDutycycle);
    dutycycle_.store(seconds, std::memory_order_relaxed);
    timer_.SetInterval(static_cast<int>(std::lround(seconds * 1000)));
    UpdateEditFrame();
}

void GXTimeChart::SetUseTimeDate(bool use) {
    useTimeDate_.store(use, std::memory_order_relaxed);
    ApplyTicker();
    if (!Filling()) Restart();
    UpdateEditFrame();
}

void GXTimeChart::ApplyTicker() {
    if (UseTimeDate()) {
        Plot().xAxis->setTicker(clockTicker_);
    } else {
        Plot().xAxis->setTicker(XTickerShared());
    }
}

void GXTimeChart::EndFill() {
    GXChart::EndFill();
    ApplyTicker();
    ResetTimeAxis();
}

// --- Sampling (timer thread) ---

void GXTimeChart::Sample(std::uint64_t elapsedMs) {
    sampleTime_.store(SampleTime() + Dutycycle(), std::memory_order_relaxed);
    std::array<double, kMaxCurves + 1> row{};
    Hub().CalculateLocked(*this);
    row[0] = UseTimeDate() ? static_cast<double>(RunClock::EpochMs()) / 1000.0
                           : static_cast<double>(elapsedMs) / 1000.0;
    row[1] = GetValue();
    const int quantity = CurveQty();
    for (int n = 2; n <= quantity; ++n) {
        ChartInput& input = *inputs_[static_cast<std::size_t>(n - 2)];
        Hub().CalculateLocked(input);
        row[static_cast<std::size_t>(n)] = input.GetValue();
    }
    buffer_.Write(std::span<const double>(row.data(), static_cast<std::size_t>(quantity) + 1));
    MarkChanged();
}

void GXTimeChart::StreamStart() {
    timer_.SetInterval(static_cast<int>(std::lround(Dutycycle() * 1000)));
    timer_.SetEnabled(true);
    if (UseTimeDate()) ResetTimeAxis();
}

void GXTimeChart::StreamStop() {
    timer_.SetEnabled(false);
    // The rows sampled since the last display tick.
    UpdateDisplay();
}

// --- Display (user-interface thread) ---

void GXTimeChart::UpdateDisplay() {
    TakeChanged();
    if (!buffer_.BeginRead()) return;
    for (auto& points : pending_)
        points.clear();
    std::span<const double> row;
    double newest = kNoKey;
    while (buffer_.Read(row)) {
        const double key = row[0];
        // Times only grow; a row that does not (a clock set back) would reorder whole curves.
        // A replay's date going back (a jump back, "Endlos", the next replay) starts the
        // chart over there.
        if (key < lastKey_ && UseTimeDate() && RunClock::Following()) {
            StartOver(key);
        } else if (!(key > lastKey_)) {
            continue;
        }
        lastKey_ = newest = key;
        const std::size_t columns = std::min(row.size(), static_cast<std::size_t>(kMaxCurves + 1));
        for (std::size_t n = 1; n < columns; ++n)
            pending_[n - 1].append(QCPGraphData(key, row[n]));
    }
    for (std::size_t i = 0; i < graphs_.size(); ++i) {
        if (pending_[i].isEmpty()) continue;
        QCPGraphDataContainer& data = *graphs_[i]->data();
        data.add(pending_[i], true);
        while (data.size() > kMaxPoints) {
            // Cutting only moves the start of the points in use.
            data.removeBefore((data.constBegin() + kCutPoints)->key);
            squeezePending_[i] = true;
        }
        graphs_[i]->setAntialiased(data.size() <= kSmoothLimit);
    }
    // The room in front of a cut curve is given back by moving its points, one curve per tick,
    // so that no tick copies more than one curve (the curves are cut in the same tick).
    for (std::size_t i = 0; i < graphs_.size(); ++i) {
        if (!squeezePending_[i]) continue;
        graphs_[i]->data()->squeeze(true, false);
        squeezePending_[i] = false;
        break;
    }
    if (newest != kNoKey) {
        Page(UseTimeDate() ? newest - static_cast<double>(startMs_) / 1000.0 : newest);
    }
    Replot();
}

void GXTimeChart::Page(double newest) {
    const double span = XSpan();
    if (!(span > 0)) return;
    const auto spansPast = [&](double end) {
        return newest > end ? span * std::ceil((newest - end) / span) : 0.0;
    };
    if (UserZoomed()) {
        offset_ += spansPast(viewMax_ + offset_);
        return;
    }
    const double shift = offset_ + spansPast(viewMax_ + offset_);
    offset_ = 0.0;
    if (shift == 0.0) return;
    viewMin_ += shift;
    viewMax_ += shift;
    ShowWindow();
}

void GXTimeChart::ShowWindow() {
    XTicker().Source.Origin = viewMin_;
    XTicker().Source.Max = viewMax_;
    clockTicker_->Count = XSpacing();
    SettingRanges([this] {
        if (UseTimeDate()) {
            const double start = static_cast<double>(startMs_) / 1000.0;
            const double lo = start + std::round(viewMin_);
            const double hi = std::max(start + std::round(viewMax_), lo + 1);
            Plot().xAxis->setRange(lo, hi);
        } else {
            Plot().xAxis->setRange(viewMin_, viewMax_);
        }
    });
}

void GXTimeChart::ResetTimeAxis(std::int64_t startMs) {
    startMs_ = startMs;
    sampleTime_.store(0.0, std::memory_order_relaxed);
    viewMin_ = XMin();
    viewMax_ = XMax();
    offset_ = 0.0;
    ShowWindow();
    Replot();
}

void GXTimeChart::XRangeChanged() {
    if (Filling()) return;
    if (UseTimeDate()) {
        ResetTimeAxis();
        return;
    }
    viewMin_ = XMin();
    viewMax_ = XMax();
    offset_ = 0.0;
    // Back to the page of the newest sample.
    if (lastKey_ != kNoKey) Page(lastKey_);
    ShowWindow();
    Replot();
}

void GXTimeChart::ReturnToLive() {
    const double shift = offset_;
    offset_ = 0.0;
    viewMin_ += shift;
    viewMax_ += shift;
    ShowWindow();
}

void GXTimeChart::StartOver(double key) {
    lastKey_ = kNoKey;
    for (auto& points : pending_)
        points.clear();
    for (QCPGraph* graph : graphs_)
        graph->data()->clear();
    // From the row's time: the clock may have run on since it was sampled.
    ResetTimeAxis(std::llround(key * 1000.0));
}

void GXTimeChart::Restart() {
    timer_.Reset();
    buffer_.Clear();
    lastKey_ = kNoKey;
    for (QCPGraph* graph : graphs_)
        graph->data()->clear();
    SetUserZoomed(false);
    ResetYRanges();
    ResetTimeAxis();
}

void GXTimeChart::ControlCommand(bool reset) {
    if (reset) {
        Restart();
        return;
    }
    // The time goes on; rows sampled before the command go with the curves.
    buffer_.Clear();
    ClearCurves();
}

void GXTimeChart::ResetValue() {
    StoreValue(StartValue);
    Restart();
}

// --- Export ---

QString GXTimeChart::CsvKeyHeader() const {
    return UseTimeDate() ? tr("Uhrzeit") : tr("Zeit/s");
}

void GXTimeChart::WriteCsvRows(QTextStream& out) const {
    using Iterator = QCPGraphDataContainer::const_iterator;
    const auto quantity = static_cast<std::size_t>(CurveQty());
    std::vector<Iterator> at(quantity);
    std::vector<Iterator> end(quantity);
    for (std::size_t i = 0; i < quantity; ++i) {
        at[i] = graphs_[i]->data()->constBegin();
        end[i] = graphs_[i]->data()->constEnd();
    }
    // The curves' times merged in order; a curve without a point at a time leaves its cell
    // empty.
    for (;;) {
        double key = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < quantity; ++i) {
            if (at[i] != end[i]) key = std::min(key, at[i]->key);
        }
        if (std::isinf(key)) break;
        if (UseTimeDate()) {
            out << QDateTime::fromMSecsSinceEpoch(std::llround(key * 1000))
                       .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        } else {
            out << NumberText(key);
        }
        for (std::size_t i = 0; i < quantity; ++i) {
            out << ';';
            if (at[i] != end[i] && at[i]->key == key) {
                out << NumberText(at[i]->value);
                ++at[i];
            }
        }
        out << '\n';
    }
}

}  // namespace gaugix
