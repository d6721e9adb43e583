#pragma once

#include "instruments/led/gxblinkled.h"
#include "instruments/led/gxled.h"
#include "instruments/led/gxmultiled.h"
#include "instruments/led/lampelement.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the three lamp instruments, each named once and used by both its file
// entry and its editor row. Name, input, position, size and the frame are the common ones
// (elementproperties.h).

// What the LED and the blink LED share: a caption of name and source in a font of its own.
struct LampProperties {
    using L = LampElement;
    static auto ShowDenom() { return Property(&L::ShowDenom, &L::SetShowDenom); }
    static auto ShowSource() { return Property(&L::ShowSource, &L::SetShowSource); }
    static auto Font() { return Property(&L::Font, &L::SetFont); }
};

struct LedProperties : LampProperties {
    using D = GXLED;
    static auto ColorCount() { return Property(&D::ColorCount, &D::SetColorCount); }
    // The eleven colours as one numbered family: index 0 the night colour ("ledOff"), 1 .. 10
    // the light colours ("ledColor1" .. "ledColor10").
    static auto Colors() {
        return Access<D, Color>(
            [](const D& led, int index) { return led.LedColor(index); },
            [](D& led, int index, Color color) { led.SetLedColor(index, color); });
    }
};

struct BlinkLedProperties : LampProperties {
    using B = GXBlinkLED;
    static auto NightColor() { return Property(&B::NightColor, &B::SetNightColor); }
    static auto LightColor() { return Property(&B::LightColor, &B::SetLightColor); }
    static auto OnTime() { return Property(&B::OnTime, &B::SetOnTime); }
};

struct MultiLedProperties {
    using M = GXMultiLED;
    static auto ShowDenom() { return Property(&M::ShowDenom, &M::SetShowDenom); }
    static auto ShowSource() { return Property(&M::ShowSource, &M::SetShowSource); }
    static auto ShowValue() { return Property(&M::ShowValue, &M::SetShowValue); }
    static auto BitCount() { return Property(&M::BitCount, &M::SetBitCount); }
    static auto LightColor() { return Property(&M::LightColor, &M::SetLightColor); }
    static auto OffColor() { return Property(&M::OffColor, &M::SetOffColor); }
    static auto Font() { return Property(&M::Font, &M::SetFont); }
    // The frame colour with the gaps between the lamps following it.
    static auto FrameColor() { return Property<M, Color>(&M::FrameColor, &M::SetFrameColors); }
};

}  // namespace gaugix
