// The time chart's file section (key order, only the curves and axes in use, hostile values)
// and its property pages.
#include <qcustomplot.h>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "instruments/chartcore/chartpagerows.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/timechart/gxtimechart.h"
#include "project/flset.h"
#include "project/projectfile.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rows/activetitlerow.h"
#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/sublistrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/textrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/instrumentrig.h"
#include "support/pagetesting.h"
#include "support/sectiontext.h"

namespace gaugix {
namespace {

using testing::CopyThroughSection;
using testing::ExpectRows;
using testing::InstrumentRig;
using testing::LoadSection;
using testing::SectionKeys;
using testing::SectionLines;

// Builds the eleven keys one Y axis adds to the section, in the order they are written;
// AxisKeys(2) runs from "axis2Titel" to "axis2TitelFont".
std::vector<std::string> AxisKeys(int n) {
    std::vector<std::string> keys;
    for (const char* tail : {"Titel", "ShowLabel", "Left", "YMin", "YMax", "YSpacing", "Decimal",
                             "FixDecimal", "color", "ScaleFont", "TitelFont"})
        keys.push_back("axis" + std::to_string(n) + tail);
    return keys;
}

// Two curves and two axes in use: their keys only, in the section's order; every value comes
// back through a new chart.
TEST(TimeChartFile, OnlyCurvesAndAxesInUseAreWrittenAndEveryValueComesBack) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    // The returned set is what SectionKeys, SectionLines and CopyThroughSection read and write
    // below; each test registers it on its own ProjectFile.
    FLSet& set = GXTimeChart::AddFileSet(fileLoad, [] { return nullptr; });
    // The text given to Add becomes curve 1's formula, so source1 is written without any
    // SetCurveSource call.
    auto* chart = rig.Add<GXTimeChart>("#1*2");
    chart->SetDenom("Temperaturen");
    // With two curves in use, the section may hold per-curve keys for curves 1 and 2 only.
    chart->SetCurveQty(2);
    chart->SetCurveSource(2, "#2+#3");
    chart->SetCurveColor(2, 0x00123456);
    // Curve 1's width and curve 2's color are changed, so both curve indexes carry a non-default
    // value through the copy.
    chart->SetCurveWidth(1, 3);
    chart->SetUnitText("°C");
    chart->SetShowName(true);
    chart->SetDutycycle(0.5);
    chart->SetControlSource("#7");
    chart->SetFont({"Serif", 11, 0x00102030});
    chart->SetCurveBackColor(0x00EEEEEE);
    chart->SetXTitle("Zeit");
    chart->SetShowXTitle(true);
    chart->SetXMin(10);
    chart->SetXMax(70);
    chart->SetXSpacing(6);
    chart->SetXDecimals(1);
    chart->SetXFixedDecimals(true);
    chart->SetXColor(0x00000080);
    chart->SetXLabelFont({"Sans", 8, 0x00000001});
    // Two axes in use bring the axis1 and axis2 blocks; curve 2 is put on axis 2 so curve2axis
    // must come back as 2 and not as the default.
    chart->SetAxisQty(2);
    chart->SetAxisTitle(2, "Druck");
    chart->SetAxisMin(2, -1.5);
    chart->SetAxisMax(2, 2.5);
    chart->SetAxisDecimals(2, 3);
    chart->SetAxisLeft(1, false);
    chart->SetCurveAxis(2, 2);

    // Per-curve keys are grouped by kind (all sources, then all colors, then all strengths), not
    // by curve; the Y-axis blocks follow axisQty.
    std::vector<std::string> expected = {
        "disabled",       "denom",          "curveQty",       "source1",         "source2",
        "curve1Color",    "curve2Color",    "curve1Strength", "curve2Strength",  "unit",
        "position",       "size",           "showName",       "showUnit",        "dutycycle",
        "useTimeDate",    "controlSource",  "font",           "bckGndColor",     "curveBackColor",
        "frameColor",     "framewidth",     "xAxisTitle",     "showXAchsLabel",  "scaleTMin",
        "scaleTMax",      "spacingX",       "axisXDecimal",   "axisXFixDecimal", "xAxisColor",
        "xAxisLabelFont", "xAxisTitleFont", "axisQty"};
    for (int n = 1; n <= 2; ++n) {
        const auto axis = AxisKeys(n);
        expected.insert(expected.end(), axis.begin(), axis.end());
    }
    // The curve-to-axis keys close the section, after every axis block.
    expected.insert(expected.end(), {"curve1axis", "curve2axis"});
    // SectionKeys returns the names in write order, so this checks both which keys appear and
    // their order.
    EXPECT_EQ(SectionKeys(set, *chart), expected);

    auto* copy = rig.Add<GXTimeChart>();
    // CopyThroughSection writes the chart's section and loads it into the copy; equal lines
    // afterwards show that every written value is read back unchanged.
    CopyThroughSection(set, *chart, *copy);
    EXPECT_EQ(SectionLines(set, *copy), SectionLines(set, *chart));
    EXPECT_EQ(copy->CurveSource(2), "#2+#3");
    EXPECT_EQ(copy->Dutycycle(), 0.5);
    EXPECT_EQ(copy->XMin(), 10);
    EXPECT_EQ(copy->XMax(), 70);
    EXPECT_EQ(copy->AxisMin(2), -1.5);
    EXPECT_EQ(copy->XLabelFont().name, "Sans") << "its own key follows \"font\" and wins";
    // Axis 1's scale font was never set on its own, yet the copy reads back the family that was
    // given to SetFont.
    EXPECT_EQ(copy->AxisScaleFont(1).name, "Serif");
    EXPECT_EQ(copy->CurveAxis(2), 2);
}

// The legend is off by default and then leaves no trace in the file (files saved before it
// existed stay byte for byte); switched on, it lists the curves in use by their formulas and
// comes back from the file.
TEST(TimeChartFile, LegendIsWrittenOnlyWhenShown) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    FLSet& set = GXTimeChart::AddFileSet(fileLoad, [] { return nullptr; });
    auto* chart = rig.Add<GXTimeChart>("#1*2");
    chart->SetCurveQty(2);
    chart->SetCurveSource(2, "#2+#3");
    // The keys written with the legend off are the baseline for the second half of the test.
    const std::vector<std::string> without = SectionKeys(set, *chart);
    EXPECT_EQ(std::count(without.begin(), without.end(), "showLegend"), 0);
    EXPECT_FALSE(chart->Plot().legend->visible());

    chart->SetShowLegend(true);
    std::vector<std::string> with = SectionKeys(set, *chart);
    const auto at = std::find(with.begin(), with.end(), "showLegend");
    ASSERT_NE(at, with.end());
    // With two curves in use the legend key sits right after the last curve's strength,
    // curve2Strength.
    EXPECT_EQ(*(at - 1), "curve2Strength");
    // Taking that one key out must leave exactly the baseline, so switching the legend on adds
    // nothing else.
    with.erase(at);
    EXPECT_EQ(with, without);
    EXPECT_TRUE(chart->Plot().legend->visible());
    // There is one legend item per curve in use, and each graph is named by its formula; curve 1's
    // formula comes from the text given to Add.
    ASSERT_EQ(chart->Plot().legend->itemCount(), 2);
    EXPECT_EQ(chart->Plot().graph(0)->name(), "#1*2");
    EXPECT_EQ(chart->Plot().graph(1)->name(), "#2+#3");

    auto* copy = rig.Add<GXTimeChart>();
    CopyThroughSection(set, *chart, *copy);
    EXPECT_TRUE(copy->ShowLegend());
    EXPECT_EQ(SectionLines(set, *copy), SectionLines(set, *chart));
}

TEST(TimeChartFile, HostileValuesAreHeldToLimits) {
    InstrumentRig rig;
    ProjectFile fileLoad;
    FLSet& set = GXTimeChart::AddFileSet(fileLoad, [] { return nullptr; });
    auto* chart = rig.Add<GXTimeChart>();
    // LoadSection feeds raw section text with CRLF line ends, as a file would hold it; each value
    // below is out of range, not finite or too long.
    LoadSection(set, *chart,
                "curveQty 99\r\n"
                "curve3Strength 1000\r\n"
                "curve4Strength -7\r\n"
                "curve11Color 255\r\n"
                "dutycycle -4\r\n"
                "scaleTMin 1E308\r\n"
                "scaleTMax nan\r\n"
                "spacingX -3\r\n"
                "axisXDecimal 999\r\n"
                "axisQty -2\r\n"
                "axis2YMin 50\r\n"
                "axis6Decimal -9\r\n"
                "axis9YMax 3\r\n"
                "curve2axis 0\r\n"
                "curve5axis 77\r\n"
                "unit \"" +
                    std::string(150, 'x') + "\"\r\n" + "axis1Titel \"" + std::string(150, 'y') +
                    "\"\r\n");
    // Values are held to their limits: 99 curves become 10, a strength of 1000 becomes 50 and -7
    // becomes 1, and a dutycycle of -4 becomes 0.01.
    EXPECT_EQ(chart->CurveQty(), 10);
    EXPECT_EQ(chart->CurveWidth(3), 50);
    EXPECT_EQ(chart->CurveWidth(4), 1);
    EXPECT_EQ(chart->Dutycycle(), 0.01);
    // Neither X bound comes through as given, since one is 1E308 and the other nan; the test only
    // requires a finite minimum and a span of 20.
    EXPECT_EQ(chart->XMax() - chart->XMin(), 20) << "the span survives";
    EXPECT_TRUE(std::isfinite(chart->XMin()));
    // A spacing of -3 rises to 1, and 999 decimals fall to 20.
    EXPECT_EQ(chart->XSpacing(), 1);
    EXPECT_EQ(chart->XDecimals(), 20);
    // An axisQty of -2 becomes 1, yet keys for axes beyond that count still load: axis 2 keeps its
    // min of 50, and its max, which is never given, ends at 60, above that min.
    EXPECT_EQ(chart->AxisQty(), 1);
    EXPECT_EQ(chart->AxisMin(2), 50);
    EXPECT_EQ(chart->AxisMax(2), 60);
    // A negative decimal count is held to 0; axis9YMax names an axis past the sixth, and no value
    // is checked for it.
    EXPECT_EQ(chart->AxisDecimals(6), 0);
    // A curve2axis of 0 rises to 1, and 77 is stored as 6, while EffectiveAxis(5) gives 1 because
    // only one axis is in use.
    EXPECT_EQ(chart->CurveAxis(2), 1);
    EXPECT_EQ(chart->CurveAxis(5), 6);
    EXPECT_EQ(chart->EffectiveAxis(5), 1);
    // The 150-character texts are cut to exactly kMaxUnit and kMaxTitle characters.
    EXPECT_EQ(chart->UnitText().size(), static_cast<std::size_t>(GXChart::kMaxUnit));
    EXPECT_EQ(chart->AxisTitle(1).size(), static_cast<std::size_t>(GXChart::kMaxTitle));
    // Once the chart has a size, grab paints it from the held values, and that paint has to
    // complete.
    chart->resize(400, 300);
    chart->grab();  // draws with whatever came in
}

// The main page with one row per curve in use, the sub-pages of a curve, of the axes and of
// the control channel.
TEST(TimeChartPage, RowsAndSubPages) {
    // The chart is built directly on its own Terminal rather than through InstrumentRig.
    Terminal hub;
    QWidget window;
    window.resize(1200, 900);
    // The editor lives in the right-hand 400 px of the window, beside the chart.
    auto* panel = new QWidget(&window);
    panel->setGeometry(800, 0, 400, 900);
    window.show();
    PropertyEditor editor(panel);
    // Pages are registered before EditElement opens the chart's main page, which is then looked up
    // by the file section name.
    BuildInstrumentPages(editor);
    auto* chart = new GXTimeChart(hub, &window);
    chart->SetCurveQty(2);
    ASSERT_TRUE(EditElement(editor, chart));
    PropertyListing& page = *editor.Listing(GXTimeChart::kFileSection);
    // ChartPageRows joins the head rows, one "Eingang Kurve %1" row per curve and the tail rows
    // into the full list, in order.
    const std::vector<testing::ExpectedRow> expected =
        testing::ChartPageRows({{typeid(ActiveTitleRow), "Zeitdiagramm"},
                                {typeid(LineRow), ""},
                                {typeid(TextCheckRow), "Name"},
                                {typeid(IntRow), "Anzahl Kurven"}},
                               "Eingang Kurve %1",
                               {{typeid(RealRow), "Abtastperiode (s)"},
                                {typeid(RealPairRow), "Zeitskala X"},
                                {typeid(IntTwinRow), "Skalenteilung"},
                                {typeid(CheckRow), "Uhrzeit und Datum"}});
    ASSERT_NO_FATAL_FAILURE(ExpectRows(page, expected));
    // Rows also exist for curves past the count; only the rows for curves in use are shown.
    EXPECT_FALSE(page.Entry("Eingang Kurve 2")->isHidden());
    EXPECT_TRUE(page.Entry("Eingang Kurve 3")->isHidden()) << "curve 3 is not in use";

    // The second curve's page edits the second curve.
    auto* curveRow = dynamic_cast<InputColorSubListRow*>(page.Entry("Eingang Kurve 2"));
    ASSERT_NE(curveRow, nullptr);
    // Clicking the row's button opens that curve's sub-page, which becomes CurrentSubListing.
    curveRow->Button()->click();
    PropertySubListing* curvePage = editor.CurrentSubListing();
    ASSERT_NE(curvePage, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*curvePage, {{typeid(TitleRow), "Einstellungen Kurve 2"},
                                                    {typeid(LineRow), ""},
                                                    {typeid(InputRow), "Eingang"},
                                                    {typeid(ColorRow), "Kurvenfarbe"},
                                                    {typeid(IntRow), "Linienstärke"},
                                                    {typeid(IntRow), "Y-Achse"}}));
    auto* width = dynamic_cast<IntRow*>(curvePage->Entry("Linienstärke"));
    // Selecting all first makes the typed 7 replace the old width instead of adding a digit to it;
    // Return then commits the value.
    width->Field()->selectAll();
    QTest::keyClicks(width->Field(), "7");
    QTest::keyClick(width->Field(), Qt::Key_Return);
    // Only curve 2 changes, and curve 1 keeps its width of 1.
    EXPECT_EQ(chart->CurveWidth(2), 7);
    EXPECT_EQ(chart->CurveWidth(1), 1);
    // Back returns to the main page, where the next Entry lookups are made.
    editor.Back();

    auto* axesRow = dynamic_cast<SubListRow*>(page.Entry("Achseneinstellungen"));
    axesRow->Open();
    PropertySubListing* axesPage = editor.CurrentSubListing();
    std::vector<testing::ExpectedRow> axesRows = {{typeid(TitleRow), "Achseneinstellungen"},
                                                  {typeid(LineRow), ""},
                                                  {typeid(SubListRow), "Einstellungen Zeitachse"},
                                                  {typeid(IntRow), "Anzahl Y-Achsen"}};
    // Six Y-axis rows are listed, although no axis count was set on this chart.
    for (int n = 1; n <= 6; ++n)
        axesRows.emplace_back(typeid(SubListRow), QString("Einstellungen Y-Achse %1").arg(n));
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*axesPage, axesRows));
    dynamic_cast<SubListRow*>(axesPage->Entry("Einstellungen Y-Achse 1"))->Open();
    ASSERT_NO_FATAL_FAILURE(
        ExpectRows(*editor.CurrentSubListing(), {{typeid(TitleRow), "Einstellungen Y-Achse 1"},
                                                 {typeid(LineRow), ""},
                                                 {typeid(TextCheckRow), "Achsentitel"},
                                                 {typeid(CheckRow), "Anordnung"},
                                                 {typeid(RealPairRow), "Werteskala Y"},
                                                 {typeid(IntRow), "Skalenteilung"},
                                                 {typeid(IntRow), "Nachkommastellen"},
                                                 {typeid(CheckRow), "Feste Kommastellen"},
                                                 {typeid(ColorRow), "Achsfarbe"},
                                                 {typeid(FontRow), "Skalenbeschriftung"},
                                                 {typeid(FontRow), "Titelschriftart"}}));
    // Two steps back: from axis 1's page to the axes page, then to the main page.
    editor.Back();
    editor.Back();
    dynamic_cast<SubListRow*>(page.Entry("Steuerkanal"))->Open();
    PropertySubListing* control = editor.CurrentSubListing();
    ASSERT_NO_FATAL_FAILURE(ExpectRows(*control, {{typeid(TitleRow), "Steuerkanal"},
                                                  {typeid(LineRow), ""},
                                                  {typeid(InputRow), "Eingang"},
                                                  {typeid(LineRow), ""},
                                                  {typeid(DescriptionRow), ""},
                                                  {typeid(LineRow), ""}}));
    // The editor is closed before the chart it edits is deleted; the chart has the window as its
    // parent but is deleted here directly.
    editor.Close();
    delete chart;
}

}  // namespace
}  // namespace gaugix
