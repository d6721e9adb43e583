/*
 * Scans grid points row by row for the first place where a rectangle of the given size clears
 * every taken rectangle by the gap, first inside the area and then below it.
 */
#include "editmode/freespot.h"

#include <algorithm>
#include <optional>

namespace gaugix {

namespace {

// Rounds a non-negative value up to a multiple of grid, for example 17 with grid 8 gives 24 and 16
// stays 16.
int SnapUp(int value, int grid) {
    return (value + grid - 1) / grid * grid;
}

}  // namespace

QPoint FindFreeSpot(const QRect& area, const QSize& size, const std::vector<QRect>& taken, int grid,
                    int gap, int limit) {
    // A grid below 1 is treated as 1, which keeps SnapUp from dividing by zero and the loops from
    // never advancing.
    grid = std::max(grid, 1);
    const int left = SnapUp(std::max(area.left(), 0), grid);
    const int top = SnapUp(std::max(area.top(), 0), grid);
    // An instrument wider than the area still gets a column: the area's left edge.
    const int lastX = std::max(left, area.left() + area.width() - size.width());
    const auto blocker = [&](const QRect& candidate) -> const QRect* {
        for (const QRect& rect : taken) {
            if (rect.adjusted(-gap, -gap, gap, gap).intersects(candidate)) return &rect;
        }
        return nullptr;
    };
    const auto search = [&](int fromY, int toY) -> std::optional<QPoint> {
        for (int y = fromY; y <= toY; y += grid) {
            for (int x = left; x <= lastX;) {
                const QRect candidate(QPoint(x, y), size);
                const QRect* hit = blocker(candidate);
                if (hit == nullptr) return QPoint(x, y);
                // Jumps past the blocking rectangle: its right edge at 99, gap 4 and grid 10 give
                // SnapUp(104, 10) = 110, so the next try is at 110 instead of x + 10.
                x = std::max(x + grid, SnapUp(hit->right() + 1 + gap, grid));
            }
        }
        return std::nullopt;
    };
    const int areaLastY = std::max(top, area.top() + area.height() - size.height());
    if (auto spot = search(top, areaLastY)) return *spot;
    // The second pass starts one grid row below the area's last row and runs to `limit` minus the
    // height, never below 0.
    if (auto spot = search(areaLastY + grid, std::max(0, limit - size.height()))) return *spot;
    return QPoint(left, top);
}

}  // namespace gaugix
