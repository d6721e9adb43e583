// The file section of the lookup table.
#include "instruments/framework/elemententries.h"
#include "instruments/lut/gxlut.h"
#include "instruments/lut/lutproperties.h"
#include "project/boolentry.h"
#include "project/flset.h"
#include "project/stringentry.h"

namespace gaugix {

// The "GXLUT" section, keys in the order they are written.
FLSet& GXLUT::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = LutProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowName());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<StringEntry>("filename", P::FileName());
    set.Add<BoolEntry>("interpolate", P::Interpolate());
    set.Add<BoolEntry>("hideInRun", P::HideInRun());
    return set;
}

}  // namespace gaugix
