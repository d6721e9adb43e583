// The XY chart's page: the X input, a Y input row per curve in use, the scale rows and the
// line switch; the sub-pages are those the time chart shares.
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "../chartcore/chartpagerows.h"
#include "activetitlerow.h"
#include "checkrow.h"
#include "colorrow.h"
#include "fontrow.h"
#include "gxxychart.h"
#include "instrumentcatalogue.h"
#include "numberpairrow.h"
#include "numberrow.h"
#include "pagetesting.h"
#include "propertyeditor.h"
#include "sublistrow.h"
#include "terminal.h"
#include "textcheckrow.h"
#include "textrow.h"
#include "titlerows.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;

TEST(XYChartPage, RowsWithOneYInputPerCurveInUse) {
    Terminal hub;
    QWidget window;
    window.resize(1200, 900);
    auto* panel = new QWidget(&window);
    panel->setGeometry(800, 0, 400, 900);
    window.show();
    PropertyEditor editor(panel);
    BuildInstrumentPages(editor);
    auto* chart = new GXXYChart(hub, &window);
    chart->SetCurveQty(3);
    ASSERT_TRUE(editor.ShowFor(chart));
    PropertyListing& page = *editor.Listing(GXXYChart::kFileSection);
    const std::vector<ExpectedRow> expected =
        testing::ChartPageRows({{typeid(ActiveTitleRow), "XY-Diagramm"},
                                {typeid(LineRow), ""},
                                {typeid(TextCheckRow), "Name"},
                                {typeid(InputRow), "Eingang"},
                                {typeid(IntRow), "Anzahl Kurven"}},
                               "Eingang Y%1",
                               {{typeid(RealPairRow), "X-Achse"},
                                {typeid(RealPairRow), "Y-Achse"},
                                {typeid(IntTwinRow), "Skalenteilung"},
                                {typeid(CheckRow), "Kurvenlinie"}});
    ASSERT_NO_FATAL_FAILURE(ExpectRows(page, expected));
    EXPECT_FALSE(page.Entry("Eingang Y3")->isHidden());
    EXPECT_TRUE(page.Entry("Eingang Y4")->isHidden());
    dynamic_cast<SubListRow*>(page.Entry("Achseneinstellungen"))->Open();
    EXPECT_NE(editor.CurrentSubListing()->Entry("Einstellungen X-Achse"), nullptr);
    editor.Close();
    delete chart;
}

}  // namespace
}  // namespace gaugix
