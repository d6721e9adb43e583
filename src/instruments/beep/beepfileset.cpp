// The file section of the tone generator.
#include <string>
#include <vector>

#include "beepproperties.h"
#include "elemententries.h"
#include "elementproperties.h"
#include "flebool.h"
#include "fleenum.h"
#include "fleinteger.h"
#include "fleintxy.h"
#include "flereal.h"
#include "flset.h"
#include "gxbeep.h"

namespace gaugix {

FLSet& GXBeep::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = BeepProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<FLEBool>("showDenom", P::ShowName());
    AddPositionEntry(set);
    set.Add<FLEIntXY>("size", SizeXProperty(), P::Height());
    set.Add<FLEEnum>("mode", std::vector<std::string>{"continuous", "pulsed", "impuls"}, P::Mode());
    set.Add<FLEReal>("onTime", P::OnTime());
    set.Add<FLEInteger>("frequency", P::Frequency());
    set.Add<FLEBool>("hideInRun", P::HideInRun());
    set.Add<FLEBool>("showAnim", P::ShowSound());
    return set;
}

}  // namespace gaugix
