// The time chart: sampling and its period, the paging time window and zoom, the range setters,
// the control channel, curves and axes, the loss warning, trimming and the CSV export.
#include <qcustomplot.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "comm/numberformat.h"
#include "comm/runclock.h"
#include "instruments/timechart/clockticker.h"
#include "instruments/timechart/gxtimechart.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;
using testing::WaitFor;

// Keys of curve n.
std::vector<double> Keys(const GXChart& chart, int n) {
    std::vector<double> keys;
    for (const auto& point : chart.CurvePoints(n))
        keys.push_back(point.first);
    return keys;
}

// Runs the event loop until `done` holds (posted control commands, timer-driven samples).
bool WaitWithEvents(const std::function<bool()>& done, int timeoutMs = 5000) {
    return WaitFor(
        [&] {
            QApplication::processEvents();
            return done();
        },
        timeoutMs);
}

TEST(GXTimeChart, DutycycleIsKeptWithinItsLimits) {
    const struct {
        double entered;
        double stored;
    } cases[] = {{0, 0.01}, {100, 60}, {0.2, 0.2}, {-3, 0.01}, {0.005, 0.01}, {NAN, 0.01}};
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>();
    EXPECT_EQ(chart->Dutycycle(), 0.2);
    for (const auto& c : cases) {
        chart->SetDutycycle(c.entered);
        // NaN leaves what the case before left.
        EXPECT_DOUBLE_EQ(chart->Dutycycle(), c.stored) << c.entered;
    }
}

// The real timer at 0.2 s: the first sample is stamped 0.2 s and they follow five a second.
TEST(GXTimeChart, SamplesEveryDutycycleFromTheFirstAtOnePeriod) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("ans()+1");
    rig.manager.CompileAll();
    chart->StreamStart();
    ASSERT_TRUE(WaitWithEvents([&] {
        chart->UpdateDisplay();
        return chart->CurvePoints(1).size() >= 5;
    }));
    chart->StreamStop();
    const auto points = chart->CurvePoints(1);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(points[i].first, 0.2 * static_cast<double>(i + 1), 1e-9) << i;
        EXPECT_EQ(points[i].second, static_cast<double>(i + 1)) << "one evaluation per sample";
    }
    EXPECT_NEAR(chart->SampleTime(), 0.2 * static_cast<double>(points.size()), 1e-9);
}

// Samples fed by hand at the times given: the window jumps by whole spans once a sample passes
// its end; while zoomed it stays and the jump waits for the double click.
TEST(GXTimeChart, TheWindowPagesBySpansAndWaitsWhileZoomed) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("1");
    rig.manager.CompileAll();
    const struct {
        const char* what;
        std::uint64_t sampleMs;
        bool zoom;
        double viewMin, viewMax, pending;
    } steps[] = {
        {"inside the first window", 19800, false, 0, 20, 0},
        {"exactly at its end", 20000, false, 0, 20, 0},
        {"past the end", 20200, false, 20, 40, 0},
        {"three spans ahead at once", 95000, false, 80, 100, 0},
        {"zoomed: the window stays", 101000, true, 80, 100, 20},
        {"zoomed: the jump adds up", 125000, true, 80, 100, 40},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.zoom) chart->Plot().xAxis->setRange(85, 90);  // as a wheel turn would
        EXPECT_EQ(chart->UserZoomed(), s.zoom);
        chart->Sample(s.sampleMs);
        chart->UpdateDisplay();
        EXPECT_DOUBLE_EQ(chart->ViewMin(), s.viewMin);
        EXPECT_DOUBLE_EQ(chart->ViewMax(), s.viewMax);
        EXPECT_DOUBLE_EQ(chart->PendingOffset(), s.pending);
    }
    rig.sheet.show();
    chart->show();
    QTest::mouseDClick(&chart->Plot(), Qt::LeftButton, {}, chart->Plot().rect().center());
    EXPECT_FALSE(chart->UserZoomed());
    EXPECT_DOUBLE_EQ(chart->ViewMin(), 120);
    EXPECT_DOUBLE_EQ(chart->Plot().xAxis->range().lower, 120);
    EXPECT_DOUBLE_EQ(chart->Plot().xAxis->range().upper, 140);
}

TEST(GXTimeChart, RangeSettersKeepTheSpan) {
    const struct {
        const char* what;
        bool time;  // else Y axis 2
        bool setMin;
        double value;
        double min, max;
    } cases[] = {
        {"time min above max", true, true, 30, 30, 50},
        {"time max below min", true, false, -5, -25, -5},
        {"time min inside", true, true, 5, 5, 20},
        {"time min not a number", true, true, NAN, 0, 20},
        {"time min beyond any span", true, true, 1.7e308, 0, 20},
        {"axis min at max", false, true, 10, 10, 20},
        {"axis max below min", false, false, -1, -11, -1},
    };
    InstrumentRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* chart = rig.Add<GXTimeChart>();
        chart->SetAxisQty(2);
        if (c.time) {
            c.setMin ? chart->SetXMin(c.value) : chart->SetXMax(c.value);
            EXPECT_EQ(chart->XMin(), c.min);
            EXPECT_EQ(chart->XMax(), c.max);
            EXPECT_EQ(chart->ViewMin(), c.min) << "the window shows the new range";
            EXPECT_EQ(chart->Plot().xAxis->range().upper, c.max);
        } else {
            c.setMin ? chart->SetAxisMin(2, c.value) : chart->SetAxisMax(2, c.value);
            EXPECT_EQ(chart->AxisMin(2), c.min);
            EXPECT_EQ(chart->AxisMax(2), c.max);
        }
    }
}

// A control channel on #7 and one curve on #5, fed through the hub as a port would.
TEST(GXTimeChart, ControlChannelClearsOrRestartsOnItsWords) {
    const struct {
        const char* command;
        bool emptied;
        bool restarted;
    } cases[] = {
        {"#7SClear;", true, false}, {"#7SReset;", true, true},  {"#7SCLEAR now;", true, false},
        {"#7S;", false, false},     {"#7Sclea;", false, false}, {"#7Sstop;", false, false},
    };
    InstrumentRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto* chart = rig.Add<GXTimeChart>("#5");
        chart->SetControlSource("#7");
        rig.manager.CompileAll();
        chart->Sample(1000);
        chart->Sample(2000);
        chart->UpdateDisplay();
        rig.hub->ParseCommand(c.command, nullptr, true);
        QApplication::processEvents();
        EXPECT_EQ(chart->CurvePoints(1).empty(), c.emptied);
        chart->Sample(c.restarted ? 200 : 3000);
        chart->UpdateDisplay();
        EXPECT_EQ(Keys(*chart, 1).back(), c.restarted ? 0.2 : 3.0)
            << "the time goes on unless restarted";
    }
}

// "Werte löschen": the curves empty, the zoom ends and the time starts again at 0.
TEST(GXTimeChart, ValueResetStartsTheTimeAgain) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("1");
    rig.manager.CompileAll();
    chart->Sample(25000);
    chart->UpdateDisplay();
    chart->Plot().xAxis->setRange(21, 22);
    ASSERT_TRUE(chart->UserZoomed());
    rig.walks.ResetAllValues();
    EXPECT_TRUE(chart->CurvePoints(1).empty());
    EXPECT_FALSE(chart->UserZoomed());
    EXPECT_EQ(chart->Plot().xAxis->range(), QCPRange(0, 20));
    EXPECT_EQ(chart->SampleTime(), 0.0);
    chart->Sample(200);
    chart->UpdateDisplay();
    EXPECT_EQ(Keys(*chart, 1), std::vector<double>{0.2});
}

// A row whose time does not grow (a clock set back, a repeated stamp) is dropped, within one
// tick and across ticks, so a curve never folds back on itself.
TEST(GXTimeChart, RowsWhoseTimeDoesNotGrowAreDropped) {
    const struct {
        std::vector<std::uint64_t> ticks;  // ms of the samples; 0 ends a display tick
        std::vector<double> keys;
    } cases[] = {
        {{2000, 1000}, {2}},
        {{2000, 2000}, {2}},
        {{2000, 0, 1000, 3000}, {2, 3}},
        {{2000, 0, 2000, 0, 2500}, {2, 2.5}},
    };
    for (const auto& c : cases) {
        InstrumentRig rig;
        auto* chart = rig.Add<GXTimeChart>("1");
        rig.manager.CompileAll();
        for (std::uint64_t ms : c.ticks) {
            if (ms == 0) {
                chart->UpdateDisplay();
            } else {
                chart->Sample(ms);
            }
        }
        chart->UpdateDisplay();
        EXPECT_EQ(Keys(*chart, 1), c.keys) << ::testing::PrintToString(c.ticks);
    }
}

TEST(GXTimeChart, CurvesFollowTheirAxesAndFallBackToAxisOne) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>();
    chart->SetCurveQty(3);
    chart->SetAxisQty(2);
    chart->SetCurveAxis(2, 2);
    chart->SetCurveAxis(3, 4);
    chart->SetAxisMin(2, 100);
    chart->SetAxisMax(2, 200);
    QCPAbstractPlottable* one = chart->Plot().plottable(0);
    QCPAbstractPlottable* two = chart->Plot().plottable(1);
    QCPAbstractPlottable* three = chart->Plot().plottable(2);
    EXPECT_EQ(chart->EffectiveAxis(3), 1);
    EXPECT_EQ(three->valueAxis(), one->valueAxis()) << "axis 4 of 2 is drawn on axis 1";
    EXPECT_NE(two->valueAxis(), one->valueAxis());
    EXPECT_EQ(two->valueAxis()->range(), QCPRange(100, 200));
    EXPECT_FALSE(chart->Plot().plottable(3)->visible()) << "curve 4 is not in use";
    chart->SetAxisQty(4);
    EXPECT_EQ(chart->EffectiveAxis(3), 4);
    EXPECT_NE(three->valueAxis(), one->valueAxis());
    chart->SetAxisLeft(2, true);
    EXPECT_EQ(two->valueAxis()->axisType(), QCPAxis::atLeft) << "rebuilt on the other side";
    EXPECT_EQ(two->valueAxis()->range(), QCPRange(100, 200));
}

// The buffer holds 99 rows between two display ticks; the 100th is lost, and only then does
// "Paketverlust (Empfang)" light.
TEST(GXTimeChart, TheLossWarningLightsExactlyWhenRowsAreLost) {
    const struct {
        int samples;
        std::size_t shown;
        bool warned;
    } cases[] = {{40, 40, false}, {99, 99, false}, {100, 99, true}, {250, 99, true}};
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("1");
    rig.manager.CompileAll();
    std::uint64_t ms = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        chart->ClearCurves();
        rig.hub->ResetWarnings();
        for (int i = 0; i < c.samples; ++i)
            chart->Sample(ms += 10);
        chart->UpdateDisplay();
        EXPECT_EQ(chart->CurvePoints(1).size(), c.shown);
        EXPECT_EQ(rig.hub->WarningPending(Warning::ReceiveLoss), c.warned);
    }
}

TEST(GXTimeChart, ACurveBeyondTheLimitLosesItsOldestFiveThousand) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("ans()+1");
    chart->SetCurveQty(2);
    rig.manager.CompileAll();
    std::uint64_t ms = 0;
    const auto feed = [&](int rows) {
        while (rows > 0) {
            const int batch = std::min(rows, 99);
            for (int i = 0; i < batch; ++i)
                chart->Sample(ms += 10);
            chart->UpdateDisplay();
            rows -= batch;
        }
    };
    feed(GXChart::kMaxPoints);
    EXPECT_EQ(chart->CurvePoints(1).size(), 100000u);
    feed(1);
    const auto points = chart->CurvePoints(1);
    ASSERT_EQ(points.size(), 95001u);
    EXPECT_EQ(points.front().second, 5001.0) << "the oldest 5000 went";
    EXPECT_EQ(chart->CurvePoints(2).size(), 95001u);
}

TEST(GXTimeChart, CsvHasATimeColumnAndBlankCellsWhereACurveHasNoPoint) {
    InstrumentRig rig;
    rig.hub->SetDecimalSetting(DecimalSetting::Comma);
    auto* chart = rig.Add<GXTimeChart>("ans()+1");
    rig.manager.CompileAll();
    chart->Sample(500);
    chart->UpdateDisplay();
    chart->SetCurveQty(2);  // curve 2 starts at the next sample
    chart->Sample(1000);
    chart->UpdateDisplay();
    const QString path = QDir::temp().filePath("gaugix_timechart_test.csv");
    ASSERT_TRUE(chart->SaveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Columns are named by the curves' formulas; one without a formula by its number.
    EXPECT_EQ(file.readAll().toStdString(), "sep=;\nZeit/s;ans()+1;Kurve 2\n0,5;1;\n1;2;0\n");
    file.close();
    chart->SetCurveSource(2, "wenn(#5;\"an\")");
    ASSERT_TRUE(chart->SaveCsv(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const std::string first = file.readLine().toStdString();
    EXPECT_EQ(first + file.readLine().toStdString(),
              "sep=;\nZeit/s;ans()+1;\"wenn(#5;\"\"an\"\")\"\n");
    file.close();
    QFile::remove(path);
    // A file that cannot be written is reported: a full disk, a folder that is not there.
    for (const char* unwritable : {"/dev/full", "/nonexistent-gaugix/chart.csv"})
        EXPECT_FALSE(chart->SaveCsv(unwritable)) << unwritable;

    const QString picture = QDir::temp().filePath("gaugix_timechart_test.png");
    ASSERT_TRUE(chart->SavePicture(picture));
    EXPECT_EQ(QImage(picture).size(), chart->size());
    QFile::remove(picture);
}

TEST(GXTimeChart, CaptionShowsNameAndUnitAboveThePlot) {
    const struct {
        bool showName, showUnit;
        const char* unit;
        const char* text;
        bool shown;
    } cases[] = {
        {true, true, "V", "Spannung in V", true},
        {true, true, "", "Spannung", true},
        {false, true, "", "", true},
        {false, false, "V", "", false},
    };
    InstrumentRig rig;
    for (const auto& c : cases) {
        auto* chart = rig.Add<GXTimeChart>();
        chart->SetDenom("Spannung");
        chart->SetUnitText(c.unit);
        chart->SetShowName(c.showName);
        chart->SetShowUnit(c.showUnit);
        EXPECT_EQ(chart->CaptionText(), c.text);
        EXPECT_EQ(!chart->CaptionRect().isEmpty(), c.shown);
        EXPECT_EQ(chart->Plot().y(), chart->FrameWidth() + chart->CaptionRect().height());
    }
}

// "Hintergrundfarbe" reaches the plot around the curve area at once, not at the next resize.
TEST(GXTimeChart, ThePlotTakesTheBackgroundColourAtOnce) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>();
    rig.sheet.show();
    const auto corner = [chart] {
        QCoreApplication::processEvents();
        return chart->Plot().grab().toImage().pixelColor(1, 1);
    };
    chart->SetBackColor(0x000000FF);  // red, as the file and the editor give it
    EXPECT_EQ(corner(), QColor(Qt::red));
    chart->SetBackColor(0x00FF0000);  // blue
    EXPECT_EQ(corner(), QColor(Qt::blue));
}

// The frame shows the state of every input in use: the curves', and the control channel's.
TEST(GXTimeChart, FrameShowsTheCompileStateOfAllInputsInUse) {
    constexpr Color kSilver = GXElement::kDefaultFrameColor;
    constexpr Color kGreen = GXElement::kCompiledColor;
    constexpr Color kRed = GXElement::kErrorColor;
    const struct {
        const char* curve1;
        const char* curve3;
        const char* control;
        int curves;
        bool disabled;
        Color frame;
    } cases[] = {
        {"", "", "", 3, false, kSilver},        {"#1", "", "", 3, false, kGreen},
        {"#1", "#3+", "", 3, false, kRed},      {"#1", "#3+", "", 2, false, kGreen},
        {"", "", "#7+1", 1, false, kRed},       {"", "", "#7", 1, false, kGreen},
        {"#1+", "#3+", "#7", 3, true, kSilver},
    };
    InstrumentRig rig;
    std::vector<GXTimeChart*> charts;
    for (const auto& c : cases) {
        auto* chart = rig.Add<GXTimeChart>(c.curve1);
        chart->SetCurveQty(c.curves);
        chart->SetCurveSource(3, c.curve3);
        chart->SetControlSource(c.control);
        chart->SetDisabled(c.disabled);
        charts.push_back(chart);
    }
    rig.manager.CompileAll();
    rig.walks.ShowAllCompileStates(true, false, false);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(charts[i]->PenColor(), c.frame)
            << c.curve1 << " | " << c.curve3 << " | " << c.control << " | " << c.curves;
    }
}

// "Uhrzeit und Datum": switching empties the curves and starts again; rows carry the clock
// time, the window starts at the switch and the marks read as clock times.
TEST(GXTimeChart, ClockModeStampsClockTimeAndStartsAgain) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("1");
    rig.manager.CompileAll();
    chart->Sample(1000);
    chart->UpdateDisplay();
    ASSERT_EQ(chart->CurvePoints(1).size(), 1u);
    const double before = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    chart->SetUseTimeDate(true);
    EXPECT_TRUE(chart->CurvePoints(1).empty());
    chart->Sample(200);
    chart->UpdateDisplay();
    const double after = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    ASSERT_EQ(chart->CurvePoints(1).size(), 1u);
    EXPECT_GE(chart->CurvePoints(1).front().first, before);
    EXPECT_LE(chart->CurvePoints(1).front().first, after);
    const QCPRange range = chart->Plot().xAxis->range();
    EXPECT_NEAR(range.lower, before, 1.0) << "the window starts at the switch";
    EXPECT_DOUBLE_EQ(range.size(), 20);
    EXPECT_NE(dynamic_cast<ClockTicker*>(chart->Plot().xAxis->ticker().data()), nullptr);
    chart->SetUseTimeDate(false);
    EXPECT_DOUBLE_EQ(chart->Plot().xAxis->range().lower, 0);
}

// While a replay holds the clock, samples at the same date (the clock standing still) are
// dropped like live ones; a date that goes back (a jump back) starts the curves over there,
// with the window starting at that row, however far the clock has run on since.
TEST(GXTimeChart, AReplaysDateGoingBackStartsOverAtThatRow) {
    constexpr std::int64_t kStart = 1'700'000'000'000;
    RunClock::Follow(kStart, 0.0);
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("1");
    rig.manager.CompileAll();
    chart->SetUseTimeDate(true);
    chart->Sample(0);
    chart->UpdateDisplay();
    RunClock::Advance(1000);
    chart->Sample(0);
    chart->Sample(0);
    chart->UpdateDisplay();
    chart->Sample(0);
    chart->UpdateDisplay();
    EXPECT_EQ(Keys(*chart, 1), (std::vector<double>{kStart / 1000.0, kStart / 1000.0 + 1}));

    RunClock::SetEpoch(kStart - 100'000);
    chart->Sample(0);
    RunClock::Advance(60'000);
    chart->UpdateDisplay();
    const double back = (kStart - 100'000) / 1000.0;
    EXPECT_EQ(Keys(*chart, 1), std::vector<double>{back});
    const QCPRange range = chart->Plot().xAxis->range();
    EXPECT_TRUE(range.contains(back)) << range.lower << " " << range.upper;
    RunClock::Release();
}

// A device on 127.0.0.1 sends numbers to a real UDP port while the chart samples #5 + #6.
// The chart's own formula hears every value that arrives, not only what a sample finds: a peak
// between two samples stays in seqmax. An attached curve is read by the samples only.
TEST(GXTimeChart, ItsOwnFormulaHearsEveryValueBetweenSamples) {
    InstrumentRig rig;
    auto* chart = rig.Add<GXTimeChart>("seqmax(#5)");
    chart->SetCurveQty(2);
    chart->SetCurveSource(2, "seqmax(#5)");
    chart->SetDutycycle(0.5);
    rig.manager.CompileAll();
    rig.hub->Connect();
    chart->StreamStart();
    rig.hub->ParseCommand("#5F9;", nullptr, true);
    rig.hub->ParseCommand("#5F1;", nullptr, true);
    ASSERT_TRUE(WaitWithEvents([&] {
        chart->UpdateDisplay();
        return !chart->CurvePoints(1).empty();
    }));
    chart->StreamStop();
    rig.hub->Disconnect();
    EXPECT_EQ(chart->CurvePoints(1).front().second, 9.0) << "the peak between two samples";
    EXPECT_EQ(chart->CurvePoints(2).front().second, 1.0) << "what the sample found";
}

TEST(GXTimeChart, SamplesWhatUdpDatagramsBring) {
    InstrumentRig rig;
    PortList ports{*rig.hub};
    rig.hub->SetPorts(&ports);
    LoopbackPeer device;
    auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*rig.hub)));
    port.OwnIP = "127.0.0.1";
    port.OwnPort = "0";
    port.SetPeer("127.0.0.1", device.PortText());
    auto* chart = rig.Add<GXTimeChart>("#5+#6");
    chart->SetDutycycle(0.01);
    rig.manager.CompileAll();
    rig.hub->Connect();
    ASSERT_TRUE(rig.hub->Connected);
    chart->StreamStart();
    device.SendTo(port.BoundPort(), "#5F3;#6F4;");
    const auto sampled = [&](double value) {
        return WaitWithEvents([&] {
            chart->UpdateDisplay();
            const auto points = chart->CurvePoints(1);
            return !points.empty() && points.back().second == value;
        });
    };
    EXPECT_TRUE(sampled(7));
    device.SendTo(port.BoundPort(), "#6F-1;");
    EXPECT_TRUE(sampled(2));
    chart->StreamStop();
    rig.hub->Disconnect();
    const auto points = chart->CurvePoints(1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].first * 100, std::round(points[i].first * 100), 1e-6)
            << "stamped on the period's grid";
        if (i > 0) {
            EXPECT_GT(points[i].first, points[i - 1].first);
        }
    }
}

}  // namespace
}  // namespace gaugix
