#pragma once

#include "instruments/bargraph/gxbargraph.h"
#include "project/accessor.h"

namespace gaugix {

// The bargraph's own properties, each named once and used by both the file entry and the
// editor row. Name, input, position, size, colours of the panel and the send animation are the
// common ones (elementproperties.h).
struct BargraphProperties {
    using B = GXBargraph;
    static auto OutSource() { return Property(&B::OutSource, &B::SetOutSource); }
    static auto UnitText() { return Property(&B::UnitText, &B::SetUnitText); }
    static auto ShowName() { return Property(&B::ShowName, &B::SetShowName); }
    static auto ShowSource() { return Property(&B::ShowSource, &B::SetShowSource); }
    static auto ShowUnit() { return Property(&B::ShowUnit, &B::SetShowUnit); }
    static auto ShowMarks() { return Property(&B::ShowMarks, &B::SetShowMarks); }
    static auto Mode() { return Property(&B::BarMode, &B::SetBarMode); }
    static auto Orientation() { return Property(&B::Orientation, &B::SetOrientation); }
    static auto MinScale() { return Property(&B::MinScale, &B::SetMinScale); }
    static auto MaxScale() { return Property(&B::MaxScale, &B::SetMaxScale); }
    static auto StepCount() { return Property(&B::StepCount, &B::SetStepCount); }
    static auto StepClearance() { return Property(&B::StepClearance, &B::SetStepClearance); }
    static auto BorderX() { return Property(&B::BorderX, &B::SetBorderX); }
    static auto BorderY() { return Property(&B::BorderY, &B::SetBorderY); }
    static auto EffectLit() { return Property(&B::EffectLit, &B::SetEffectLit); }
    static auto EffectDark() { return Property(&B::EffectDark, &B::SetEffectDark); }
    static auto BarBackColor() { return Property(&B::BarBackColor, &B::SetBarBackColor); }
    static auto LightColor() { return Property(&B::LightColor, &B::SetLightColor); }
    static auto DarkColor() { return Property(&B::DarkColor, &B::SetDarkColor); }
};

}  // namespace gaugix
