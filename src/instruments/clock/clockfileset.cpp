// The file section of the clocked output.
#include "clockproperties.h"
#include "elemententries.h"
#include "elementproperties.h"
#include "flebool.h"
#include "flereal.h"
#include "flestring.h"
#include "flset.h"
#include "gxclock.h"

namespace gaugix {

FLSet& GXClock::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = ClockProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEString>("inSource", P::Formula());
    // The clock's own source is its output channel.
    set.Add<FLEString>("outSource", SourceProperty());
    set.Add<FLEBool>("showDenom", P::ShowName());
    set.Add<FLEBool>("showInSource", P::ShowFormula());
    set.Add<FLEBool>("showOutSource", P::ShowOutput());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEReal>("interval", P::Interval());
    set.Add<FLEBool>("hideInRun", P::HideInRun());
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
