#pragma once

#include "instruments/bmpbutton/gxbmpbutton.h"
#include "project/accessor.h"

namespace gaugix {

// The bitmap button's own properties, each named once and used by both its file entry and its
// editor row; the shared ones are in bmpproperties.h.
struct BmpButtonProperties {
    using B = GXBmpButton;
    static auto Mode() { return Property(&B::ButtonMode, &B::SetButtonMode); }
    static auto FreeText() { return Property(&B::FreeText, &B::SetFreeText); }
    static auto FreeNumber() { return Property(&B::FreeNumber, &B::SetFreeNumber); }
};

}  // namespace gaugix
