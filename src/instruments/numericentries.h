#pragma once

#include <string>

#include "accessor.h"
#include "elemententries.h"
#include "flebool.h"
#include "flestring.h"
#include "flset.h"

namespace gaugix {

// The keys both numeric instruments start their sections with, in the written order:
// "disabled", "denom", "source", "unit", "position", "size", "showName", "showSource",
// "showUnit". `Numeric` offers UnitText/SetUnitText and the three show flags.
template <class Numeric>
void AddNumericHeadEntries(FLSet& set) {
    using N = Numeric;
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<FLEString>("unit",
                       Access<N, std::string>([](const N& n) { return n.UnitText(); },
                                              [](N& n, std::string unit) { n.SetUnitText(unit); }));
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEBool>("showName", Access<N, bool>([](const N& n) { return n.ShowName(); },
                                                 [](N& n, bool v) { n.SetShowName(v); }));
    set.Add<FLEBool>("showSource", Access<N, bool>([](const N& n) { return n.ShowSource(); },
                                                   [](N& n, bool v) { n.SetShowSource(v); }));
    set.Add<FLEBool>("showUnit", Access<N, bool>([](const N& n) { return n.ShowUnit(); },
                                                 [](N& n, bool v) { n.SetShowUnit(v); }));
}

}  // namespace gaugix
