// The XY chart's page: the X input, a Y input row per curve in use, the scale rows and the
// line switch; the sub-pages are those the time chart shares.
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "comm/terminal.h"
#include "instruments/chartcore/chartpagerows.h"
#include "instruments/framework/elementeditor.h"
#include "instruments/instrumentcatalogue.h"
#include "instruments/xychart/gxxychart.h"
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
#include "support/pagerig.h"
#include "support/pagetesting.h"

namespace gaugix {
namespace {

using testing::ExpectedRow;
using testing::ExpectRows;
using XYChartPage = testing::PageTest;

// The chart is created with three curves in use, so rows for Y1 to Y3 must be shown and rows from
// Y4 on must be hidden.
TEST_F(XYChartPage, RowsWithOneYInputPerCurveInUse) {
    auto* chart = new GXXYChart(hub, &window);
    chart->SetCurveQty(3);
    ASSERT_TRUE(EditElement(editor, chart));
    // The chart's rows are looked up in the listing named by its file section.
    PropertyListing& page = *editor.Listing(GXXYChart::kFileSection);
    // ChartPageRows gets the leading rows, the caption pattern for the Y inputs and the trailing
    // rows, and builds from them the full list that the page must show in that order.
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
    // The page holds rows beyond the curve count, and they are hidden. With SetCurveQty(3), Y3 is
    // the last row shown and Y4 is the first hidden one.
    EXPECT_FALSE(page.Entry("Eingang Y3")->isHidden());
    EXPECT_TRUE(page.Entry("Eingang Y4")->isHidden());
    // Opening the axis sub-list makes it the editor's current sub-listing, which the next line
    // searches.
    dynamic_cast<SubListRow*>(page.Entry("Achseneinstellungen"))->Open();
    EXPECT_NE(editor.CurrentSubListing()->Entry("Einstellungen X-Achse"), nullptr);
    // The editor is closed before the chart is deleted, so it no longer edits the chart when the
    // chart goes away.
    editor.Close();
    delete chart;
}

}  // namespace
}  // namespace gaugix
