#pragma once

#include "instruments/clock/gxclock.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the clocked output, each named once and used by both its file entry and its
// editor row. Show value and the decimals have rows but no file entries.
struct ClockProperties {
    using C = GXClock;
    static auto Formula() { return Property(&C::FormulaSource, &C::SetFormulaSource); }
    static auto ShowName() { return Property(&C::ShowName, &C::SetShowName); }
    static auto ShowFormula() { return Property(&C::ShowFormula, &C::SetShowFormula); }
    static auto ShowOutput() { return Property(&C::ShowOutput, &C::SetShowOutput); }
    static auto ShowValue() { return Property(&C::ShowValue, &C::SetShowValue); }
    static auto Decimals() { return Property(&C::Decimals, &C::SetDecimals); }
    static auto FixedDecimals() { return Property(&C::FixedDecimals, &C::SetFixedDecimals); }
    static auto Interval() { return Property(&C::Interval, &C::SetInterval); }
    static auto HideInRun() { return Property(&C::HidesInRun, &C::SetHideInRun); }
};

}  // namespace gaugix
