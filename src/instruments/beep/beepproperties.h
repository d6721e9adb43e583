#pragma once

#include <cstdint>

#include "instruments/beep/gxbeep.h"
#include "project/accessor.h"

namespace gaugix {

// The tone generator's own properties, each named once and used by both its file entry and
// its editor row. Name, input and position are the common ones (elementproperties.h).
struct BeepProperties {
    using B = GXBeep;
    static auto ShowName() { return Property(&B::ShowName, &B::SetShowName); }
    // The height of "size": read as it is, never set from outside.
    static auto Height() { return Property<B, std::int32_t>(&QWidget::height, &B::KeepHeight); }
    static auto Mode() { return Property(&B::ToneMode, &B::SetToneMode); }
    static auto OnTime() { return Property(&B::OnTime, &B::SetOnTime); }
    static auto Frequency() { return Property(&B::Frequency, &B::SetFrequency); }
    static auto HideInRun() { return Property(&B::HiddenInRun, &B::SetHiddenInRun); }
    static auto ShowSound() { return Property(&B::ShowSound, &B::SetShowSound); }
};

}  // namespace gaugix
