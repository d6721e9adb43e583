#pragma once

#include "project/accessor.h"
#include "instruments/timechart/gxtimechart.h"

namespace gaugix {

// The time chart's own properties, each named once for its file entry and its editor row.
struct TimeChartProperties {
    using T = GXTimeChart;
    static auto Dutycycle() { return Property(&T::Dutycycle, &T::SetDutycycle); }
    static auto UseTimeDate() { return Property(&T::UseTimeDate, &T::SetUseTimeDate); }
};

}  // namespace gaugix
