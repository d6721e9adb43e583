#pragma once

#include "instruments/xychart/gxxychart.h"
#include "project/accessor.h"

namespace gaugix {

// The XY chart's own property, named once for its file entry and its editor row.
struct XYChartProperties {
    using X = GXXYChart;
    static auto LineVisible() { return Property(&X::LineVisible, &X::SetLineVisible); }
};

}  // namespace gaugix
