#pragma once

#include <cstdint>
#include <string>

#include "accessor.h"
#include "elemententries.h"
#include "flebool.h"
#include "flestring.h"
#include "flset.h"
#include "gxnumericdisp.h"
#include "gxnumericout.h"
#include "valuetypes.h"

namespace gaugix {

// The properties of the numeric display and the numeric output, each named once and used by
// both the file entry and the editor row. `Numeric` is either kind: both show a unit and a
// caption made of name and source, in a font of their own.

template <class Numeric>
Accessor<std::string> UnitTextProperty() {
    return Property<Numeric, std::string>(&Numeric::UnitText, &Numeric::SetUnitText);
}
template <class Numeric>
Accessor<bool> ShowUnitProperty() {
    return Property<Numeric, bool>(&Numeric::ShowUnit, &Numeric::SetShowUnit);
}
template <class Numeric>
Accessor<bool> ShowNameProperty() {
    return Property<Numeric, bool>(&Numeric::ShowName, &Numeric::SetShowName);
}
template <class Numeric>
Accessor<bool> ShowSourceProperty() {
    return Property<Numeric, bool>(&Numeric::ShowSource, &Numeric::SetShowSource);
}
template <class Numeric>
Accessor<FontSpec> NumericFontProperty() {
    return Property<Numeric, FontSpec>(&Numeric::Font, &Numeric::SetFont);
}

// The display's number format.
inline Accessor<std::int32_t> DecimalsProperty() {
    return Property<GXNumericDisp, std::int32_t>(&GXNumericDisp::Decimals,
                                                 &GXNumericDisp::SetDecimals);
}
inline Accessor<bool> FixedDecimalsProperty() {
    return Property<GXNumericDisp, bool>(&GXNumericDisp::FixedDecimals,
                                         &GXNumericDisp::SetFixedDecimals);
}

// The output's input rule and the text standing in its field.
inline Accessor<bool> IntOnlyProperty() {
    return Property<GXNumericOut, bool>(&GXNumericOut::IntOnly, &GXNumericOut::SetIntOnly);
}
inline Accessor<std::string> EditTextProperty() {
    return Property<GXNumericOut, std::string>(&GXNumericOut::EditText, &GXNumericOut::SetEditText);
}

// The keys both numeric instruments start their sections with, in the written order:
// "disabled", "denom", "source", "unit", "position", "size", "showName", "showSource",
// "showUnit".
template <class Numeric>
void AddNumericHeadEntries(FLSet& set) {
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<FLEString>("unit", UnitTextProperty<Numeric>());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEBool>("showName", ShowNameProperty<Numeric>());
    set.Add<FLEBool>("showSource", ShowSourceProperty<Numeric>());
    set.Add<FLEBool>("showUnit", ShowUnitProperty<Numeric>());
}

}  // namespace gaugix
