#pragma once

#include "instruments/bmpslider/gxbmpslider.h"
#include "project/accessor.h"

namespace gaugix {

// The bitmap slider's own properties, each named once and used by both its file entry and its
// editor row; the shared ones are in bmpproperties.h.
struct BmpSliderProperties {
    using S = GXBmpSlider;
    // 0 horizontal, 1 vertical.
    static auto Orientation() { return AsIndex(Property(&S::Vertical, &S::SetVertical)); }
    static auto EndOffset1() { return Property(&S::EndOffset1, &S::SetEndOffset1); }
    static auto EndOffset2() { return Property(&S::EndOffset2, &S::SetEndOffset2); }
    static auto AxialOffset() { return Property(&S::AxialOffset, &S::SetAxialOffset); }
    static auto Steps() { return Property(&S::Steps, &S::SetSteps); }
    static auto MinScale() { return Property(&S::MinScale, &S::SetMinScale); }
    static auto MaxScale() { return Property(&S::MaxScale, &S::SetMaxScale); }
    static auto Decimals() { return Property(&S::Decimals, &S::SetDecimals); }
    static auto FixedDecimals() { return Property(&S::FixedDecimals, &S::SetFixedDecimals); }
};

}  // namespace gaugix
