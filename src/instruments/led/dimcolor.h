#pragma once

#include "project/valuetypes.h"

namespace gaugix {

// `color` with each of its channels cut to `percent` per cent (fractions dropped): the unlit
// shade that a lamp derives from its light colour.
constexpr Color DimColor(Color color, int percent) {
    const auto channel = [color, percent](int shift) {
        return (((color >> shift) & 0xFFu) * static_cast<Color>(percent) / 100u) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

}  // namespace gaugix
