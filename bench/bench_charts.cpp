// The charts under load, each beside its anchor measured in the same run:
//  - one full replot of a time chart with 10 curves of 100,000 points, beside a plain
//    QCustomPlot with default settings on the same data;
//  - one display tick that appends 400 ms of samples at 0.01 s to 10 full curves (the
//    5,000-point cut included);
//  - one replot of an XY chart with 10 curves of 100,000 points (lines on, and markers only),
//    beside QCustomPlot's own QCPCurve with default settings on the same data;
//  - the lateness of CompareTimer's ticks at 0.01 s over 10 s (mean and maximum, reported as
//    counters in milliseconds).
#include <qcustomplot.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "comm/terminal.h"
#include "formula/dynafunctionmanager.h"
#include "formula/formulaengine.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/timechart/comparetimer.h"
#include "instruments/timechart/gxtimechart.h"
#include "instruments/xychart/gxxychart.h"

namespace {

using namespace gaugix;

constexpr int kCurves = 10;
constexpr int kPoints = 100000;
constexpr int kWidth = 800;
constexpr int kHeight = 500;

// What the program wires up for instruments, without the main window.
struct Rig {
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    FormulaEngine engine{*hub};
    ElementList list;
    ElementWalks walks{list};
    DynaFunctionManager manager{*hub, engine, walks};
    QWidget sheet;
    Rig() {
        hub->SetCalcSink(&manager);
        sheet.resize(kWidth + 20, kHeight + 20);
    }
};

// Ten noisy sines sampled every 0.01 s: curve c's value at sample i.
double TimeValue(int c, int i) {
    const double t = i * 0.01;
    const double noise = static_cast<double>((i * 7919 + c * 104729) % 1000) / 1000.0 - 0.5;
    return 5 + 4 * std::sin(t * (0.05 + 0.03 * c)) + 0.3 * noise;
}

QVector<QCPGraphData> TimeSeries(int c) {
    QVector<QCPGraphData> data(kPoints);
    for (int i = 0; i < kPoints; ++i)
        data[i] = QCPGraphData(i * 0.01, TimeValue(c, i));
    return data;
}

// A Lissajous figure with 25 turns per curve, each curve a little shifted.
std::pair<double, double> XYPoint(int c, int i) {
    const double t = 2 * M_PI * 25 * i / kPoints;
    return {10 + 9 * std::sin(3 * t), 5 + 4.5 * std::sin(4 * t + 0.3 * c)};
}

void ShowPlot(QWidget& widget) {
    widget.resize(kWidth, kHeight);
    widget.show();
    QApplication::processEvents();
}

// --- Time chart ---

struct FullTimeChart {
    Rig rig;
    GXTimeChart* chart;
    FullTimeChart() {
        chart = new GXTimeChart(*rig.hub, &rig.sheet);
        chart->SetCurveQty(kCurves);
        chart->SetXMin(0);
        chart->SetXMax(kPoints * 0.01);
        for (int c = 0; c < kCurves; ++c) {
            auto* graph = static_cast<QCPGraph*>(chart->Plot().plottable(c));
            graph->data()->set(TimeSeries(c), true);
            graph->setAntialiased(false);
        }
        rig.sheet.show();
        ShowPlot(*chart);
    }
};

void BM_TimeChartReplot(benchmark::State& state) {
    FullTimeChart full;
    for (auto _ : state)
        full.chart->Plot().replot(QCustomPlot::rpImmediateRefresh);
    state.counters["points"] = kCurves * kPoints;
}
BENCHMARK(BM_TimeChartReplot)->Unit(benchmark::kMillisecond);

void BM_PlainQCustomPlotReplot(benchmark::State& state) {
    QCustomPlot plot;
    for (int c = 0; c < kCurves; ++c)
        plot.addGraph()->data()->set(TimeSeries(c), true);
    plot.xAxis->setRange(0, kPoints * 0.01);
    plot.yAxis->setRange(0, 10);
    ShowPlot(plot);
    for (auto _ : state)
        plot.replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(BM_PlainQCustomPlotReplot)->Unit(benchmark::kMillisecond);

// One 400 ms display tick at 0.01 s: 40 rows into 10 curves already holding 100,000 points.
// Every 125th tick pushes the curves over the limit and cuts 5,000 points from each; 1,000
// ticks pass eight cuts (and the container's occasional compaction), whose worst tick is
// reported as "max tick ms".
void BM_TimeChartDisplayTick(benchmark::State& state) {
    FullTimeChart full;
    full.rig.manager.CompileAll();
    // As after a long run: the curves grew point by point, not from one block.
    std::uint64_t ms = kPoints * 10;
    for (int tick = 0; tick < 300; ++tick) {
        for (int i = 0; i < 40; ++i)
            full.chart->Sample(ms += 10);
        full.chart->UpdateDisplay();
    }
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 40; ++i)
            full.chart->Sample(ms += 10);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        full.chart->UpdateDisplay();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - begin;
        worst = std::max(worst, took.count());
    }
    state.counters["max tick ms"] = worst;
    state.counters["points per curve"] = static_cast<double>(full.chart->CurvePoints(1).size());
}
BENCHMARK(BM_TimeChartDisplayTick)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// --- XY chart ---

void BM_XYChartReplot(benchmark::State& state) {
    const bool lines = state.range(0) != 0;
    Rig rig;
    auto* chart = new GXXYChart(*rig.hub, &rig.sheet);
    chart->SetCurveQty(kCurves);
    chart->SetLineVisible(lines);
    // Row by row through the chart's own path: the Y inputs keep their values, X comes last;
    // a display tick every 999 rows.
    const std::vector<GXElement*> inputs = chart->SubElements();
    for (int i = 0; i < kPoints; ++i) {
        for (int c = 0; c < kCurves; ++c)
            inputs[static_cast<std::size_t>(c)]->StoreValue(XYPoint(c, i).second);
        chart->SetValue(XYPoint(0, i).first);
        if (i % 999 == 998) chart->UpdateDisplay();
    }
    chart->UpdateDisplay();
    rig.sheet.show();
    ShowPlot(*chart);
    for (auto _ : state)
        chart->Plot().replot(QCustomPlot::rpImmediateRefresh);
    state.SetLabel(lines ? "lines and markers" : "markers only");
}
BENCHMARK(BM_XYChartReplot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_QCPCurveReplot(benchmark::State& state) {
    const bool lines = state.range(0) != 0;
    QCustomPlot plot;
    for (int c = 0; c < kCurves; ++c) {
        auto* curve = new QCPCurve(plot.xAxis, plot.yAxis);
        QVector<QCPCurveData> data(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const auto [x, y] = XYPoint(c, i);
            data[i] = QCPCurveData(i, x, y);
        }
        curve->data()->set(data, true);
        curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, 4));
        if (!lines) curve->setLineStyle(QCPCurve::lsNone);
    }
    plot.xAxis->setRange(0, 20);
    plot.yAxis->setRange(0, 10);
    ShowPlot(plot);
    for (auto _ : state)
        plot.replot(QCustomPlot::rpImmediateRefresh);
    state.SetLabel(lines ? "lines and markers" : "markers only");
}
BENCHMARK(BM_QCPCurveReplot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// --- Sampling timer ---

// Lateness of each tick against the ideal schedule of the run (anchored at its least late
// tick), so drift would show as growing lateness.
void BM_CompareTimerJitter(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        std::mutex lock;
        std::vector<double> arrivals;  // ms since the run began, per tick
        arrivals.reserve(1100);
        const auto begin = Clock::now();
        CompareTimer timer([&](std::uint64_t) {
            const double now =
                std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            std::lock_guard guard(lock);
            arrivals.push_back(now);
        });
        timer.SetInterval(10);
        timer.SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        timer.SetEnabled(false);
        std::lock_guard guard(lock);
        double anchor = 1e300;
        for (std::size_t k = 0; k < arrivals.size(); ++k)
            anchor = std::min(anchor, arrivals[k] - 10.0 * static_cast<double>(k));
        double sum = 0;
        double worst = 0;
        for (std::size_t k = 0; k < arrivals.size(); ++k) {
            const double late = arrivals[k] - 10.0 * static_cast<double>(k) - anchor;
            sum += late;
            worst = std::max(worst, late);
        }
        state.counters["ticks"] = static_cast<double>(arrivals.size());
        state.counters["mean late ms"] = sum / static_cast<double>(arrivals.size());
        state.counters["max late ms"] = worst;
    }
}
BENCHMARK(BM_CompareTimerJitter)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
