#pragma once

#include <algorithm>

namespace gaugix {

// Bounds for every position, size and frame width that enters from a project file or the
// property editor. Within them no geometry arithmetic of ours or Qt's (right = left + width - 1,
// a frame drawn inside a rectangle, a surface grown to the farthest instrument) can overflow an
// int, whatever a hand-edited file holds. Kinds apply these after their own rules (an instrument
// ignores positions above 9000; edit mode keeps dragging within 0..9000).
inline constexpr int kMinPosition = -100000;
inline constexpr int kMaxPosition = 100000;
inline constexpr int kMaxSize = 100000;
inline constexpr int kMaxFrameWidth = 100;

constexpr int BoundPosition(int value) {
    return std::clamp(value, kMinPosition, kMaxPosition);
}

constexpr int BoundSize(int value) {
    return std::clamp(value, 0, kMaxSize);
}

constexpr int BoundFrameWidth(int value) {
    return std::clamp(value, 0, kMaxFrameWidth);
}

}  // namespace gaugix
