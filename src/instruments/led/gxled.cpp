#include "gxled.h"

#include <algorithm>
#include <cmath>

#include "accessor.h"
#include "elemententries.h"
#include "flebool.h"
#include "flecolor.h"
#include "flefont.h"
#include "fleinteger.h"
#include "flset.h"
#include "ledproperties.h"

namespace gaugix {

GXled::GXled(Terminal& hub, QWidget* parent) : LampElement(hub, parent) {
    Kind = kKind;
    InDisplayList = true;
    UpdateDisplay();
}

int GXled::ColorIndex(double value, int count) {
    if (std::isnan(value)) return 0;
    for (int k = 0; k < count; ++k) {
        if (value - 0.000001 < k) return k;
    }
    return std::max(count, 0);
}

Color GXled::LedColor(int index) const {
    if (index < 0 || index > kMaxColors) return 0;
    return colors_[static_cast<std::size_t>(index)];
}

void GXled::SetLedColor(int index, Color color) {
    if (index < 0 || index > kMaxColors) return;
    colors_[static_cast<std::size_t>(index)] = color & 0x00FFFFFF;
    UpdateDisplay();
    UpdateEditFrame();
}

// The page and the stored keys follow the count: UpdateEditFrame has the editor read the page
// again, which shows the rows of the colours in use.
void GXled::SetColorCount(int count) {
    colorCount_ = std::clamp(count, 1, kMaxColors);
    UpdateDisplay();
    UpdateEditFrame();
}

void GXled::UpdateDisplay() {
    const int index = ColorIndex(GetValue(), colorCount_);
    SetLamp(colors_[static_cast<std::size_t>(index)]);
}

FLSet& GXled::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = LedProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<FLEBool>("showDenom", P::ShowDenom());
    set.Add<FLEBool>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEInteger>("colorQty", P::ColorCount());
    set.Add<FLEColor>("ledOff", P::Colors()).SetIndex(0);
    const auto inUse =
        StoredIf<GXled>([](const GXled& led, int index) { return led.ColorInUse(index); });
    for (FLEColor* entry : AddFamily<FLEColor>(set, "ledColor", 1, kMaxColors, P::Colors()))
        entry->SetStoredWhen(inUse);
    set.Add<FLEFont>("font", P::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
