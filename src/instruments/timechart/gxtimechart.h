#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comm/buffers.h"
#include "comm/runclock.h"
#include "instruments/chartcore/gxchart.h"
#include "instruments/timechart/comparetimer.h"
#include "project/projectfile.h"

class QCPGraph;
class QCPGraphData;

namespace gaugix {

class ChartInput;
class ClockTicker;
class PropertyEditor;

// "Zeitdiagramm": up to 10 curves over time. While the hub is connected a CompareTimer samples
// every curve formula each "Abtastperiode" in its own thread (under the hub's receive lock) and
// writes one row (time, value 1, .., value n) into a row buffer; the 400 ms display tick moves
// the rows into the curves. The time window moves by whole spans ("pages") when a sample
// passes its end; while the user zooms or pans, paging waits and catches up afterwards.
//
// Curve 1 is the chart's own formula, curves 2..10 hidden inputs; none is registered on its
// channels, the sampling evaluates them. The time axis counts seconds since the last reset,
// or shows clock time and date ("Uhrzeit und Datum").
//
// Threads: Sample runs in the timer's thread; the buffer hands its rows over. Everything else
// on the user-interface thread.
class GXTimeChart : public GXChart {
    Q_OBJECT
  public:
    GXTimeChart(Terminal& hub, QWidget* parent);
    ~GXTimeChart() override;

    static constexpr const char* kFileSection = "GXTIMECHART";
    static constexpr int kKind = 3;
    static constexpr double kMinDutycycle = 0.01;
    static constexpr double kMaxDutycycle = 60.0;
    static constexpr int kBufferRows = 100;
    const char* FileSection() const override { return kFileSection; }

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    static void BuildPage(PropertyEditor& editor, const QString& title);

    std::string CurveSource(int n) const override;
    void SetCurveSource(int n, std::string_view source) override;

    double Dutycycle() const { return dutycycle_.load(std::memory_order_relaxed); }
    // Kept within 0.01 .. 60 s; a value that is no number is ignored.
    void SetDutycycle(double seconds);
    bool UseTimeDate() const { return useTimeDate_.load(std::memory_order_relaxed); }
    // Switching clears the curves and starts the time again.
    void SetUseTimeDate(bool use);

    // One sample (the timer's handler; tests call it with the timer stopped): evaluates the
    // formulas and writes a row stamped `elapsedMs` (or the clock time). Any thread.
    void Sample(std::uint64_t elapsedMs);
    // The time of the last sample since the start, in seconds.
    double SampleTime() const { return sampleTime_.load(std::memory_order_relaxed); }

    // The time window on show, in seconds since the start of the time axis.
    double ViewMin() const { return viewMin_; }
    double ViewMax() const { return viewMax_; }
    // The shift of the window waiting for the end of zoom or pan.
    double PendingOffset() const { return offset_; }
    const CompareTimer& Timer() const { return timer_; }

    std::vector<std::pair<double, double>> CurvePoints(int n) const override;
    void ClearCurves() override;

    void StreamStart() override;
    void StreamStop() override;
    void UpdateDisplay() override;
    void ResetValue() override;
    void EndFill() override;

  protected:
    QCPAbstractPlottable* Curve(int n) const override;
    GXElement* CurveInput(int n) const override;
    void CurveQtyChanged() override;
    void XRangeChanged() override;
    void ReturnToLive() override;
    void ControlCommand(bool reset) override;
    QString CsvKeyHeader() const override;
    void WriteCsvRows(QTextStream& out) const override;

  private:
    // Start time := `startMs` (the run clock's date: now), sample time := 0, window := the
    // configured range.
    void ResetTimeAxis(std::int64_t startMs);
    void ResetTimeAxis() { ResetTimeAxis(RunClock::EpochMs()); }
    // Timer, buffer and curves back to the start.
    void Restart();
    // Curves and time axis from the row at `key` on, while the sampling goes on (the date
    // went back).
    void StartOver(double key);
    void ShowWindow();
    // Moves the window (or, while zoomed, the pending offset) by whole spans until `newest`
    // (seconds since the start) lies inside it.
    void Page(double newest);
    void ApplyTicker();

    std::array<QCPGraph*, kMaxCurves> graphs_{};
    std::array<ChartInput*, kMaxCurves - 1> inputs_{};
    std::array<QVector<QCPGraphData>, kMaxCurves> pending_;
    std::array<bool, kMaxCurves> squeezePending_{};
    DoubleArrayBuffer buffer_{kBufferRows, 2};
    QSharedPointer<ClockTicker> clockTicker_;
    std::atomic<double> dutycycle_{0.2};
    std::atomic<bool> useTimeDate_{false};
    std::atomic<double> sampleTime_{0.0};
    double viewMin_ = 0.0;
    double viewMax_ = 20.0;
    double offset_ = 0.0;
    double lastKey_;
    std::int64_t startMs_ = 0;  // clock time of the last reset, ms since the epoch
    // Last: the thread must stop before anything it touches goes.
    CompareTimer timer_;
};

}  // namespace gaugix
