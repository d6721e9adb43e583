#pragma once

#include "instruments/timechart/gxtimechart.h"
#include "project/accessor.h"

namespace gaugix {

// The time chart's own properties, each named once for its file entry and its editor row.
struct TimeChartProperties {
    using T = GXTimeChart;
    static auto Dutycycle() { return Property(&T::Dutycycle, &T::SetDutycycle); }
    static auto UseTimeDate() { return Property(&T::UseTimeDate, &T::SetUseTimeDate); }
};

}  // namespace gaugix
