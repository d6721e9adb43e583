// The XY chart: the point rule (Y first, X last), several curves, lines off, the control
// channel, the point limit, the loss warning, its file section and the CSV export, and points
// from real UDP datagrams.
#include <qcustomplot.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "instruments/xychart/gxxychart.h"
#include "instruments/xychart/xycurveplottable.h"
#include "ports/portlist.h"
#include "ports/udpport.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "support/instrumentrig.h"
#include "support/porttesting.h"
#include "support/sectiontext.h"

namespace gaugix {
namespace {

using testing::InstrumentRig;
using testing::LoopbackPeer;
using testing::SectionKeys;
using testing::WaitFor;
using Points = std::vector<std::pair<double, double>>;

// An XY chart with X on #2 and Y inputs on #3 and #4, compiled, fed through the hub.
struct XYRig {
    // Sources are set for curves 1 and 2 even when only one curve is in use; CompileAll runs after
    // all sources are set, so incoming values reach the chart.
    explicit XYRig(int curves = 1) {
        chart = rig.Add<GXXYChart>("#2");
        chart->SetCurveQty(curves);
        chart->SetCurveSource(1, "#3");
        chart->SetCurveSource(2, "#4");
        chart->SetControlSource("#7");
        rig.manager.CompileAll();
    }
    // Each command must end in ';' and is passed on with it, so "#3F1;#2F5;" becomes "#3F1;" and
    // then "#2F5;". Events are processed afterwards and UpdateDisplay runs, which is what brings
    // received points into CurvePoints.
    void Arrive(const std::string& commands) {
        for (std::size_t at = 0; at < commands.size();) {
            const std::size_t end = commands.find(';', at);
            rig.hub->ParseCommand(commands.substr(at, end - at + 1), nullptr, true);
            at = end + 1;
        }
        QApplication::processEvents();
        chart->UpdateDisplay();
    }
    InstrumentRig rig;
    GXXYChart* chart = nullptr;
};

TEST(GXXYChart, APointComesWithEachXFromTheYValuesBeforeIt) {
    const struct {
        const char* what;
        const char* commands;
        Points curve1;
        Points curve2;
    } cases[] = {
        {"Y first, X last", "#3F1;#2F5;", {{5, 1}}, {}},
        {"Y alone adds nothing", "#3F2;", {}, {}},
        {"X alone before any Y: the start values", "#2F7;", {{7, 0}}, {}},
        {"two curves, one point each per X",
         "#3F1;#4F9;#2F5;#3F2;#2F6;",
         {{5, 1}, {6, 2}},
         {{5, 9}, {6, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A second curve is set up only when the case expects points on it.
        XYRig xy(c.curve2.empty() ? 1 : 2);
        xy.Arrive(c.commands);
        EXPECT_EQ(xy.chart->CurvePoints(1), c.curve1);
        EXPECT_EQ(xy.chart->CurvePoints(2), c.curve2);
    }
}

TEST(GXXYChart, ControlWordsEmptyTheChartAndResetTheXRange) {
    const struct {
        const char* command;
        bool emptied;
        bool rangeBack;
    } cases[] = {{"#7SClear;", true, false},
                 {"#7SReset;", true, true},
                 {"#7SRESET!;", true, true},
                 {"#7Sclea;", false, false},
                 {"#7S;", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        XYRig xy;
        xy.Arrive("#3F1;#2F5;");
        xy.chart->Plot().xAxis->setRange(3, 4);  // the user zoomed
        xy.Arrive(c.command);
        EXPECT_EQ(xy.chart->CurvePoints(1).empty(), c.emptied);
        EXPECT_EQ(xy.chart->Plot().xAxis->range() == QCPRange(0, 20), c.rangeBack);
    }
}

// With lines off only markers are drawn; markers are thinned to one per pixel.
TEST(GXXYChart, LinesOffDrawsOnlyTheMarkers) {
    XYRig xy;
    // The chart is given a size and shown so that points map to pixels, which the marker thinning
    // works on.
    xy.chart->resize(400, 300);
    xy.rig.sheet.show();
    std::string commands;
    // This makes 21 points, with X from 0 to 20 and Y cycling through 0..4; the last Y sent is 20
    // % 5 = 0.
    for (int i = 0; i <= 20; ++i)
        commands += "#3F" + std::to_string(i % 5) + ";#2F" + std::to_string(i) + ";";
    commands += "#2F0;#2F0;#2F0;";  // three more points on the pixel of the first
    xy.Arrive(commands);
    XYCurvePlottable& curve = xy.chart->CurvePlottable(1);
    for (bool lines : {true, false}) {
        SCOPED_TRACE(lines);
        xy.chart->SetLineVisible(lines);
        // An immediate replot makes the drawn counts reflect the line setting that was just
        // changed.
        xy.chart->Plot().replot(QCustomPlot::rpImmediateRefresh);
        // There are 24 points but only 21 markers, because the three repeats of (0, 0) share the
        // first point's pixel.
        EXPECT_EQ(curve.DrawnMarkers(), 21);
        EXPECT_EQ(curve.DrawnLinePoints(), lines ? 22 : 0) << "one line point back to the first";
    }
}

// The same limit as the time chart: beyond 100,000 points the oldest 5,000 go; 999 rows fit
// between two display ticks and only a lost one lights the warning.
TEST(GXXYChart, PointsAreCappedAndOnlyLostRowsWarn) {
    XYRig xy;
    int x = 0;
    // feed sends X values 1, 2, 3 and onward straight through SetValue, bypassing the hub, so
    // curve 1 pairs each one with its start Y.
    const auto feed = [&](int rows) {
        for (int i = 0; i < rows; ++i)
            xy.chart->SetValue(++x);
    };
    const struct {
        int rows;
        bool warned;
        std::size_t shown;
    } batches[] = {{999, false, 999}, {1000, true, 999 + 999}};
    for (const auto& b : batches) {
        // Warnings are reset before each batch, so the first batch's result cannot carry into the
        // second.
        xy.rig.hub->ResetWarnings();
        feed(b.rows);
        xy.chart->UpdateDisplay();
        EXPECT_EQ(xy.rig.hub->WarningPending(Warning::ReceiveLoss), b.warned) << b.rows;
        EXPECT_EQ(xy.chart->CurvePoints(1).size(), b.shown);
    }
    // The test starts again from an empty curve, with X counting from 1.
    xy.chart->ClearCurves();
    x = 0;
    for (int i = 0; i < 102; ++i) {
        feed(999);
        xy.chart->UpdateDisplay();
    }
    // 101,898 points crossed 100,000 once.
    const Points points = xy.chart->CurvePoints(1);
    // 102 × 999 = 101,898 points; dropping 5,000 once leaves 96,898, and with X 1..5000 gone the
    // first X is 5001.
    EXPECT_EQ(points.size(), 101898u - 5000u);
    EXPECT_EQ(points.front().first, 5001.0);
}

TEST(GXXYChart, FileSectionWritesCurvesAndAxesInUseOnly) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    FLSet& set = GXXYChart::AddFileSet(fileLoad, [] { return nullptr; });
    auto* chart = rig.Add<GXXYChart>("#2");
    chart->SetCurveQty(2);
    chart->SetCurveSource(2, "#4");
    chart->SetLineVisible(false);
    // Compared with the time chart, sourceX follows denom, the X bounds are scaleXMin and
    // scaleXMax, lineVisible sits before xAxisColor, and there is no dutycycle or useTimeDate; no
    // axis count is set, so only axis 1's block appears.
    const std::vector<std::string> head = {"disabled",
                                           "denom",
                                           "sourceX",
                                           "curveQty",
                                           "sourceY1",
                                           "sourceY2",
                                           "curve1Color",
                                           "curve2Color",
                                           "curve1Strength",
                                           "curve2Strength",
                                           "unit",
                                           "position",
                                           "size",
                                           "showName",
                                           "showUnit",
                                           "controlSource",
                                           "font",
                                           "bckGndColor",
                                           "curveBackColor",
                                           "frameColor",
                                           "framewidth",
                                           "xAxisTitle",
                                           "showXAchsLabel",
                                           "scaleXMin",
                                           "scaleXMax",
                                           "spacingX",
                                           "axisXDecimal",
                                           "axisXFixDecimal",
                                           "lineVisible",
                                           "xAxisColor",
                                           "xAxisLabelFont",
                                           "xAxisTitleFont",
                                           "axisQty",
                                           "axis1Titel",
                                           "axis1ShowLabel",
                                           "axis1Left",
                                           "axis1YMin",
                                           "axis1YMax",
                                           "axis1YSpacing",
                                           "axis1Decimal",
                                           "axis1FixDecimal",
                                           "axis1color",
                                           "axis1ScaleFont",
                                           "axis1TitelFont",
                                           "curve1axis",
                                           "curve2axis"};
    EXPECT_EQ(SectionKeys(set, *chart), head);
    auto* copy = rig.Add<GXXYChart>();
    testing::CopyThroughSection(set, *chart, *copy);
    EXPECT_EQ(copy->CurveSource(2), "#4");
    EXPECT_FALSE(copy->LineVisible());
    // The copied flag also reaches curve 1's plottable, not only the chart's own setting.
    EXPECT_FALSE(copy->CurvePlottable(1).LineVisible());
    EXPECT_EQ(testing::SectionLines(set, *copy), testing::SectionLines(set, *chart));
}

TEST(GXXYChart, CsvHasOneRowPerPointAndBlanksForCurvesNotInUseThen) {
    XYRig xy;
    // With the comma setting, "1,5" arrives as 1.5, and the CSV writes its decimals with a comma.
    xy.rig.hub->SetDecimalSetting(DecimalSetting::Comma);
    xy.Arrive("#3F1,5;#2F5;");
    // Curve 2 is added after the first point, so that point's row has an empty #4 field.
    xy.chart->SetCurveQty(2);
    xy.rig.manager.CompileAll();  // as the next run would
    xy.Arrive("#4F2;#2F-0,25;");
    const QString path = QDir::temp().filePath("gaugix_xychart_test.csv");
    ASSERT_TRUE(xy.chart->SaveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The file starts with a "sep=;" line, then a header of X and the curve sources; the second
    // row repeats curve 1's held 1,5.
    EXPECT_EQ(file.readAll().toStdString(), "sep=;\nX;#3;#4\n5;1,5;\n-0,25;1,5;2\n");
    file.close();
    QFile::remove(path);
}

// A device on 127.0.0.1 sends Y then X as datagrams to a real UDP port; the points appear.
TEST(GXXYChart, PointsFromUdpDatagrams) {
    XYRig xy(2);
    PortList ports{*xy.rig.hub};
    xy.rig.hub->SetPorts(&ports);
    LoopbackPeer device;
    // OwnPort "0" lets the system pick a free port, which is read back through BoundPort; the peer
    // is the device's own port.
    auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*xy.rig.hub)));
    port.OwnIP = "127.0.0.1";
    port.OwnPort = "0";
    port.SetPeer("127.0.0.1", device.PortText());
    xy.rig.hub->Connect();
    ASSERT_TRUE(xy.rig.hub->Connected);
    // The first datagram gives (10, 1) and (10, 2); the second updates only curve 1, so curve 2
    // repeats its 2 at X=20.
    device.SendTo(port.BoundPort(), "#3F1;#4F2;#2F10;");
    device.SendTo(port.BoundPort(), "#3F3;#2F20;");
    // WaitFor polls, running UpdateDisplay on each try, until curve 1 holds both points.
    EXPECT_TRUE(WaitFor([&] {
        xy.chart->UpdateDisplay();
        return xy.chart->CurvePoints(1).size() == 2;
    }));
    xy.rig.hub->Disconnect();
    EXPECT_EQ(xy.chart->CurvePoints(1), (Points{{10, 1}, {20, 3}}));
    EXPECT_EQ(xy.chart->CurvePoints(2), (Points{{10, 2}, {20, 2}}));
}

}  // namespace
}  // namespace gaugix
