#pragma once

#include "instruments/framework/elemententries.h"
#include "instruments/numeric/gxnumericdisp.h"
#include "instruments/numeric/gxnumericout.h"
#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/stringentry.h"

namespace gaugix {

// The properties of the numeric display and the numeric output, each named once and used by
// both the file entry and the editor row.

// What both kinds have: a unit and a caption made of name and source, in a font of their own.
template <class Numeric>
struct NumericProperties {
    using N = Numeric;
    static auto UnitText() { return Property(&N::UnitText, &N::SetUnitText); }
    static auto ShowUnit() { return Property(&N::ShowUnit, &N::SetShowUnit); }
    static auto ShowName() { return Property(&N::ShowName, &N::SetShowName); }
    static auto ShowSource() { return Property(&N::ShowSource, &N::SetShowSource); }
    static auto Font() { return Property(&N::Font, &N::SetFont); }
};

// The display's number format.
struct NumericDispProperties : NumericProperties<GXNumericDisp> {
    using D = GXNumericDisp;
    static auto Decimals() { return Property(&D::Decimals, &D::SetDecimals); }
    static auto FixedDecimals() { return Property(&D::FixedDecimals, &D::SetFixedDecimals); }
};

// The output's input rule and the text standing in its field.
struct NumericOutProperties : NumericProperties<GXNumericOut> {
    using O = GXNumericOut;
    static auto IntOnly() { return Property(&O::IntOnly, &O::SetIntOnly); }
    static auto EditText() { return Property(&O::EditText, &O::SetEditText); }
};

// The keys both numeric instruments start their sections with, in the written order:
// "disabled", "denom", "source", "unit", "position", "size", "showName", "showSource",
// "showUnit".
template <class Numeric>
void AddNumericHeadEntries(FLSet& set) {
    using P = NumericProperties<Numeric>;
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<StringEntry>("unit", P::UnitText());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<BoolEntry>("showName", P::ShowName());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    set.Add<BoolEntry>("showUnit", P::ShowUnit());
}

}  // namespace gaugix
