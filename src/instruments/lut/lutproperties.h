#pragma once

#include "instruments/lut/gxlut.h"
#include "project/accessor.h"

namespace gaugix {

// The lookup table's own properties, each named once and used by both its file entry and its
// editor row. Name, position and size are the common ones (elementproperties.h).
struct LutProperties {
    using L = GXLUT;
    static auto ShowName() { return Property(&L::ShowName, &L::SetShowName); }
    static auto Interpolate() { return Property(&L::Interpolate, &L::SetInterpolate); }
    static auto HideInRun() { return Property(&L::HidesInRun, &L::SetHideInRun); }
    // The table file; a bare name lives in the project directory.
    static auto FileName() { return Property(&L::FileName, &L::SetFileName); }
};

}  // namespace gaugix
