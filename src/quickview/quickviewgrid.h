#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace gaugix {

// Where the quick view's parts go on a sheet whose visible area is `area`: the channel cells
// in rows from the top left, as many columns as the width takes (at least one; the cells widen
// to fill the row up to kMaxCellWidth), then the note line when there is one, then the chart
// across the width, down to the bottom of the area but at least kMinChartHeight tall. What does
// not fit the height is reached by scrolling the sheet. Plain geometry, no widgets.
class QuickViewGrid {
  public:
    static constexpr int kMargin = 10;
    static constexpr int kGap = 10;
    static constexpr int kCellWidth = 200;
    static constexpr int kMaxCellWidth = 280;
    static constexpr int kCellHeight = 50;
    static constexpr int kNoteHeight = 24;
    static constexpr int kMinChartWidth = 300;
    static constexpr int kMinChartHeight = 220;

    struct Layout {
        std::vector<QRect> cells;
        QRect note;   // empty without a note
        QRect chart;  // empty without a chart
    };

    static Layout Arrange(QSize area, int cells, bool note, bool chart);
};

}  // namespace gaugix
