// libFuzzer target: arbitrary bytes as a table file, then lookups of every kind of argument on
// whatever table they make. A lookup must find the line a binary search finds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

#include "instruments/lut/luttable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    gaugix::LutColumns columns;
    // Bytes that do not read as a table, or whose columns do not build one, end the run here, so
    // only built tables are probed.
    if (gaugix::LutTable::ReadText(in, columns).status != gaugix::LutStatus::Ok) return 0;
    gaugix::LutTable table;
    if (table.Build(std::move(columns)).status != gaugix::LutStatus::Ok) return 0;
    const std::vector<double>& xs = table.X();
    std::vector<double> probes = {std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(), 0.0};
    // At most the first 64 lines are probed, which bounds the time per input. Each line adds its
    // own X, the next smaller double and the midpoint with the next line; the midpoint is taken as
    // a sum of halves so that two large X values do not overflow to infinity.
    for (std::size_t i = 0; i < xs.size() && i < 64; ++i) {
        probes.push_back(xs[i]);
        probes.push_back(std::nextafter(xs[i], -1E308));
        if (i + 1 < xs.size()) probes.push_back(xs[i] / 2 + xs[i + 1] / 2);
    }
    for (double x : probes) {
        table.Lookup(x, false);
        table.Lookup(x, true);
        // NaN only goes through Lookup, since it has no place in the ordering the index search
        // uses.
        if (std::isnan(x)) continue;
        const std::int32_t found = table.IndexOf(x);
        if (found < 0 || found >= table.Size()) std::abort();
        // The reference is the last line whose X minus the tolerance is at most x, clamped to 0.
        // With X values {0, 10, 20}, x = 15 makes upper_bound stop at 20, giving index 1; x = -3
        // stops at index 0, giving max(0, -1) = 0.
        const auto above = std::upper_bound(xs.begin(), xs.end(), x, [](double v, double line) {
            return v < line - gaugix::LutTable::kLookupTolerance;
        });
        const auto expected =
            std::max<std::int32_t>(0, static_cast<std::int32_t>(above - xs.begin()) - 1);
        const bool onLine =
            std::abs(x - xs[static_cast<std::size_t>(found)]) <= gaugix::LutTable::kLookupTolerance;
        // A different index is still accepted when x lies within tolerance of the found line's X,
        // since the search may match either neighbour there.
        if (found != expected && !onLine) std::abort();
    }
    return 0;
}
