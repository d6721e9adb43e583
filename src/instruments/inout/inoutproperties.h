#pragma once

#include "instruments/inout/gxinout.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the in/out channel, each named once and used by both its file entry and its
// editor row.
struct InOutProperties {
    using I = GXInOut;
    static auto OutSource() { return Property(&I::OutSource, &I::SetOutSource); }
    static auto ShowName() { return Property(&I::ShowName, &I::SetShowName); }
    static auto HideInRun() { return Property(&I::HidesInRun, &I::SetHideInRun); }
};

}  // namespace gaugix
