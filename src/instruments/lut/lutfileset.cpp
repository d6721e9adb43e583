// The file section of the lookup table.
#include "elemententries.h"
#include "flebool.h"
#include "flestring.h"
#include "flset.h"
#include "gxlut.h"
#include "lutproperties.h"

namespace gaugix {

// The "GXLUT" section, keys in the order they are written.
FLSet& GXLUT::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = LutProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEBool>("showDenom", P::ShowName());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEString>("filename", P::FileName());
    set.Add<FLEBool>("interpolate", P::Interpolate());
    set.Add<FLEBool>("hideInRun", P::HideInRun());
    return set;
}

}  // namespace gaugix
