/*
 * Places the quick view's cells in a grid, then an optional note below them, then an optional
 * chart. As many columns of kCellWidth are fitted as the width allows, with kGap between them, and
 * the leftover width is shared among the cells up to kMaxCellWidth. Cells fill row by row, and the
 * chart takes whatever height remains below, but never less than kMinChartHeight.
 */
#include "quickview/quickviewgrid.h"

#include <algorithm>

namespace gaugix {

QuickViewGrid::Layout QuickViewGrid::Arrange(QSize area, int cells, bool note, bool chart) {
    Layout layout;
    // The inner width is never narrower than one cell, so a very narrow area still gets one column
    // that overflows.
    const int inner = std::max(area.width() - 2 * kMargin, kCellWidth);
    const int columns = std::max(1, (inner + kGap) / (kCellWidth + kGap));
    const int cellWidth =
        std::clamp((inner - (columns - 1) * kGap) / columns, kCellWidth, kMaxCellWidth);
    layout.cells.reserve(static_cast<std::size_t>(std::max(cells, 0)));
    for (int i = 0; i < cells; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        layout.cells.emplace_back(kMargin + column * (cellWidth + kGap),
                                  kMargin + row * (kCellHeight + kGap), cellWidth, kCellHeight);
    }
    // Everything below the cells starts one gap under the last row, or at the margin when there
    // are no cells.
    int top = cells > 0 ? layout.cells.back().bottom() + 1 + kGap : kMargin;
    if (note) {
        layout.note = QRect(kMargin, top, inner, kNoteHeight);
        top += kNoteHeight + kGap;
    }
    if (chart) {
        // The chart is given at least its minimum height even when that makes it reach past the
        // area's bottom.
        const int height = std::max(kMinChartHeight, area.height() - kMargin - top);
        layout.chart = QRect(kMargin, top, std::max(inner, kMinChartWidth), height);
    }
    return layout;
}

}  // namespace gaugix
