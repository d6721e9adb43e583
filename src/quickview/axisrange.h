#pragma once

namespace gaugix {

// A value range widened outwards to round numbers (multiples of 1, 2 or 5 times a power of
// ten, about five steps across), for an axis that has to show values not known in advance.
// A single value gets a range around it; numbers that are not finite are ignored.
struct AxisRange {
    double min = 0.0;
    double max = 0.0;
    int steps = 1;  // round steps from min to max, for the axis's marks

    static AxisRange Around(double low, double high);
    bool Holds(double value) const { return value >= min && value <= max; }
};

}  // namespace gaugix
