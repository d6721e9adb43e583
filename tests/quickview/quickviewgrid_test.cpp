/*
 * Checks two parts of the quick view's geometry. QuickViewGrid::Arrange places a given number of
 * cells in rows from the top left, an optional note area and a chart that fills what is left
 * below. The first test checks these as properties that must hold for several areas and counts,
 * not as fixed rectangles. AxisRange::Around widens a low and a high value outward to round bounds
 * with a few steps. The second test lists exact bounds for ordinary, equal, reversed and NaN
 * inputs.
 */
#include "quickview/quickviewgrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "quickview/axisrange.h"

namespace gaugix {
namespace {

using Grid = QuickViewGrid;

// For every area and count: cells in rows from the top left in order, no two parts overlapping,
// everything inside the width while a cell fits, the chart below the rest down to the bottom.
TEST(QuickViewGrid, CellsFillRowsInOrderAndTheChartTakesTheRest) {
    // columns is the expected number of cells per row for that area; for example, a 150-pixel
    // width gives one column.
    const struct {
        QSize area;
        int cells;
        bool note;
        int columns;
    } cases[] = {
        {{1180, 600}, 8, false, 5}, {{1180, 600}, 3, true, 5},   {{700, 500}, 30, false, 3},
        {{150, 400}, 4, false, 1},  {{2400, 900}, 12, true, 11}, {{1180, 600}, 0, true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.area.width() << "x" << c.area.height() << " " << c.cells);
        const Grid::Layout layout = Grid::Arrange(c.area, c.cells, c.note, true);
        ASSERT_EQ(static_cast<int>(layout.cells.size()), c.cells);
        for (int i = 0; i < c.cells; ++i) {
            const QRect& cell = layout.cells[static_cast<std::size_t>(i)];
            // The x position repeats every columns cells: with 5 columns, cell 7 shares the x of
            // cell 2.
            EXPECT_EQ(cell.x(), layout.cells[static_cast<std::size_t>(i % c.columns)].x());
            // With 5 columns, cell 7 is in row 1, so its y is kMargin + kCellHeight + kGap.
            EXPECT_EQ(cell.y(), Grid::kMargin + (i / c.columns) * (Grid::kCellHeight + Grid::kGap));
            EXPECT_GE(cell.width(), Grid::kCellWidth);
            EXPECT_LE(cell.width(), Grid::kMaxCellWidth);
            // Only an area wide enough for one cell plus both margins must keep every cell inside
            // it.
            if (c.area.width() >= Grid::kCellWidth + 2 * Grid::kMargin) {
                EXPECT_LE(cell.right(), c.area.width() - Grid::kMargin);
            }
            EXPECT_FALSE(cell.intersects(layout.chart));
            EXPECT_FALSE(cell.intersects(layout.note));
        }
        EXPECT_EQ(layout.note.isEmpty(), !c.note);
        EXPECT_FALSE(layout.note.intersects(layout.chart));
        // With no cells, the chart only has to start below the top edge.
        const int above = c.cells > 0 ? layout.cells.back().bottom() : 0;
        EXPECT_GT(layout.chart.top(), above);
        EXPECT_GE(layout.chart.height(), Grid::kMinChartHeight);
        // A chart held at its minimum height may run past the bottom. Otherwise it ends one margin
        // above the bottom; bottom() + 1 is used because QRect::bottom is the last pixel row.
        if (layout.chart.height() > Grid::kMinChartHeight) {
            EXPECT_EQ(layout.chart.bottom() + 1, c.area.height() - Grid::kMargin);
        }
    }
    // With false as the last argument, Arrange gives no chart.
    EXPECT_TRUE(Grid::Arrange({800, 600}, 3, false, false).chart.isEmpty());
}

// For example, 0.3 to 7.2 widens to 0 to 8 in 4 steps of 2. Equal ends such as 3 and 3 spread to 1
// to 5. Reversed ends 7 and -3 still give a range holding both. A NaN low leaves a range built
// around 4 alone.
TEST(AxisRange, RoundsOutwardToFewRoundSteps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double low, high;
        double min, max;
        int steps;
    } cases[] = {
        {0, 10, 0, 10, 5},
        {-10, 10, -10, 10, 4},
        {0.3, 7.2, 0, 8, 4},
        {3, 3, 1, 5, 4},
        {0, 0, -1, 1, 4},
        {-2, 3.5, -2, 4, 3},
        {12, 255, 0, 300, 6},
        {-9, 250, -100, 300, 4},
        {7, -3, -4, 8, 6},
        {nan, 4, 2, 6, 4},
        {1e6, 1e6 + 1, 1e6, 1e6 + 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
        const AxisRange range = AxisRange::Around(c.low, c.high);
        EXPECT_NEAR(range.min, c.min, 1e-9);
        EXPECT_NEAR(range.max, c.max, 1e-9);
        EXPECT_EQ(range.steps, c.steps);
        // No range can hold NaN, so the low end is checked only when it is finite.
        if (std::isfinite(c.low)) {
            EXPECT_TRUE(range.Holds(c.low));
        }
        EXPECT_TRUE(range.Holds(c.high));
    }
}

}  // namespace
}  // namespace gaugix
