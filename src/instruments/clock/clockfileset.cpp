// The file section of the clocked output.
#include "instruments/clock/clockproperties.h"
#include "instruments/clock/gxclock.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/elementproperties.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

// Adds the GXCLOCK section to the project file with one keyed entry per setting, each bound to the
// same ClockProperties accessor the property page uses, so reading "interval" passes through
// SetInterval and its clamping.
FLSet& GXClock::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = ClockProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    // "inSource" is the formula, kept in the hidden ClockFormula part rather than in the clock's
    // own source.
    set.Add<StringEntry>("inSource", P::Formula());
    // The clock's own source is its output channel.
    set.Add<StringEntry>("outSource", SourceProperty());
    set.Add<BoolEntry>("showDenom", P::ShowName());
    set.Add<BoolEntry>("showInSource", P::ShowFormula());
    set.Add<BoolEntry>("showOutSource", P::ShowOutput());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<RealEntry>("interval", P::Interval());
    set.Add<BoolEntry>("hideInRun", P::HideInRun());
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
