#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace gaugix {

// Where a new instrument of `size` goes: the first grid point, row by row from the top left of
// `area`, at which it lies inside `area` and keeps `gap` pixels from every rectangle in
// `taken`. When the area has no such place, the search goes on below it down to `limit`
// (the largest coordinate); when there is none at all, the area's top left.
// Rectangles that block a row are jumped over, so the search stays quick on full sheets.
QPoint FindFreeSpot(const QRect& area, const QSize& size, const std::vector<QRect>& taken, int grid,
                    int gap, int limit);

}  // namespace gaugix
