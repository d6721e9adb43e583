// The file section of the tone generator.
#include <string>
#include <vector>

#include "instruments/beep/beepproperties.h"
#include "instruments/beep/gxbeep.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/elementproperties.h"
#include "project/boolentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/integerentry.h"
#include "project/pointentry.h"
#include "project/realentry.h"

namespace gaugix {

// Registers the tone generator's file section, with the common entries for state, name, source and
// position.
FLSet& GXBeep::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = BeepProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowName());
    AddPositionEntry(set);
    // The size is one point entry that pairs the common width with the beep's own height.
    set.Add<PointEntry>("size", SizeXProperty(), P::Height());
    // The three mode words are listed here, and the value reaches the instrument through
    // P::Mode().
    set.Add<EnumEntry>("mode", std::vector<std::string>{"continuous", "pulsed", "impuls"},
                       P::Mode());
    set.Add<RealEntry>("onTime", P::OnTime());
    set.Add<IntegerEntry>("frequency", P::Frequency());
    set.Add<BoolEntry>("hideInRun", P::HideInRun());
    // The word showAnim is bound to the beep's own ShowSound property.
    set.Add<BoolEntry>("showAnim", P::ShowSound());
    return set;
}

}  // namespace gaugix
