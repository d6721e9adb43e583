/*
 * Computes a rounded axis range from a low and a high value; the steps and the widening rules are
 * in Around.
 */
#include "quickview/axisrange.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gaugix {

AxisRange AxisRange::Around(double low, double high) {
    if (!std::isfinite(low)) low = std::isfinite(high) ? high : 0.0;
    if (!std::isfinite(high)) high = low;
    if (high < low) std::swap(low, high);
    // A single value is spread by half its size in each direction: 4 becomes 2..6, and 0 becomes
    // -1..1.
    if (high == low) {
        const double half = low == 0.0 ? 1.0 : std::abs(low) / 2;
        low -= half;
        high += half;
    }
    // For example, low 3 and high 47 give rough = 8.8 and power = 1. The factors 1, 2 and 5 are
    // below 8.8, so the step is 10, and the range becomes 0..50 with 5 steps.
    const double rough = (high - low) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) break;
    }
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    return {first * step, last * step, std::max(1, static_cast<int>(std::lround(last - first)))};
}

}  // namespace gaugix
