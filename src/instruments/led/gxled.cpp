/*
 * Shows one of the LED's colours according to its value, with ColorIndex choosing the colour from
 * the colour count. Every setter refreshes the lamp through UpdateDisplay and then updates the
 * edit frame.
 */
#include "instruments/led/gxled.h"

#include <algorithm>
#include <cmath>

#include "instruments/framework/elemententries.h"
#include "instruments/led/ledproperties.h"
#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"

namespace gaugix {

GXLED::GXLED(Terminal& hub, QWidget* parent) : LampElement(hub, parent) {
    Kind = kKind;
    InDisplayList = true;
    UpdateDisplay();
}

int GXLED::ColorIndex(double value, int count) {
    if (std::isnan(value)) return 0;
    for (int k = 0; k < count; ++k) {
        // Example with count 3: value 1 gives 0.999999 < 1, so colour 1. Value 1.5 passes k = 1
        // and stops at k = 2. Zero or below stops at k = 0, the night colour. Value 5 leaves the
        // loop and gets 3.
        if (value - 0.000001 < k) return k;
    }
    // A count of 0 or less skips the loop and gives 0.
    return std::max(count, 0);
}

Color GXLED::LedColor(int index) const {
    // The array holds indices 0 to kMaxColors, so index 10 is still valid and 11 is not.
    if (index < 0 || index > kMaxColors) return 0;
    return colors_[static_cast<std::size_t>(index)];
}

void GXLED::SetLedColor(int index, Color color) {
    if (index < 0 || index > kMaxColors) return;
    colors_[static_cast<std::size_t>(index)] = color & 0x00FFFFFF;
    UpdateDisplay();
    UpdateEditFrame();
}

// The page and the stored keys follow the count: UpdateEditFrame has the editor read the page
// again, which shows the rows of the colours in use.
void GXLED::SetColorCount(int count) {
    colorCount_ = std::clamp(count, 1, kMaxColors);
    UpdateDisplay();
    UpdateEditFrame();
}

void GXLED::UpdateDisplay() {
    const int index = ColorIndex(GetValue(), colorCount_);
    // ColorIndex returns at most colorCount_, which SetColorCount keeps within 1 to 10, so the
    // index stays inside the array.
    SetLamp(colors_[static_cast<std::size_t>(index)]);
}

FLSet& GXLED::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = LedProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<IntegerEntry>("colorQty", P::ColorCount());
    set.Add<ColorEntry>("ledOff", P::Colors()).SetIndex(0);
    const auto inUse =
        StoredIf<GXLED>([](const GXLED& led, int index) { return led.ColorInUse(index); });
    for (ColorEntry* entry : AddFamily<ColorEntry>(set, "ledColor", 1, kMaxColors, P::Colors()))
        entry->SetInUseWhen(inUse);
    set.Add<FontEntry>("font", P::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    return set;
}

}  // namespace gaugix
