// The XY chart's point store: cutting the oldest rows keeps every column in step, before and
// after the store gives the cut rows' room back.
#include "instruments/xychart/xypointstore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

namespace gaugix {
namespace {

// Row r holds X = r, Y1 = 10 r and Y2 = 100 r; Y3 is not in use (NaN).
void AppendRows(XYPointStore& store, int from, int to) {
    for (int r = from; r <= to && r > 0; ++r) {
        const double ys[] = {10.0 * r, 100.0 * r};
        store.Append(r, ys);
    }
}

std::vector<double> Rows(std::span<const double> column, double scale = 1.0) {
    std::vector<double> rows;
    for (double v : column)
        rows.push_back(v / scale);
    return rows;
}

TEST(XYPointStore, CuttingKeepsTheColumnsInStepBeforeAndAfterGivingRoomBack) {
    XYPointStore store;
    AppendRows(store, 1, 10);
    const struct {
        int cut;
        int appendFrom, appendTo;  // then these rows are appended (0, 0: none)
        std::vector<double> rows;
    } steps[] = {
        {3, 0, 0, {4, 5, 6, 7, 8, 9, 10}},  // moves the start only
        {4, 0, 0, {8, 9, 10}},              // more cut than kept: the room is given back
        {0, 11, 12, {8, 9, 10, 11, 12}},    // appending after that
        {1, 0, 0, {9, 10, 11, 12}},
        {100, 0, 0, {}},    // more than there are
        {0, 1, 2, {1, 2}},  // an emptied store fills again
    };
    for (const auto& step : steps) {
        store.CutOldest(static_cast<std::size_t>(step.cut));
        AppendRows(store, step.appendFrom, step.appendTo);
        SCOPED_TRACE(step.cut);
        EXPECT_EQ(store.Size(), step.rows.size());
        EXPECT_EQ(Rows(store.X()), step.rows);
        EXPECT_EQ(Rows(store.Y(0), 10.0), step.rows);
        EXPECT_EQ(Rows(store.Y(1), 100.0), step.rows);
        for (double y : store.Y(2))
            EXPECT_TRUE(std::isnan(y));
    }
    store.Clear();
    EXPECT_TRUE(store.Empty());
    EXPECT_TRUE(store.Y(9).empty());
}

}  // namespace
}  // namespace gaugix
