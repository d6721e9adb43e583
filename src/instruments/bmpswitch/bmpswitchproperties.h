#pragma once

#include "instruments/bmpswitch/gxbmpswitch.h"
#include "project/accessor.h"

namespace gaugix {

// The bitmap switch's own properties, each named once and used by both its file entry and its
// editor row; the shared ones are in bmpproperties.h.
struct BmpSwitchProperties {
    using S = GXBmpSwitch;
    static auto Mode() { return Property(&S::SwitchMode, &S::SetSwitchMode); }
    static auto FreeText() { return Property(&S::FreeText, &S::SetFreeText); }
    static auto FreeNumber() { return Property(&S::FreeNumber, &S::SetFreeNumber); }
};

}  // namespace gaugix
