#include "elemententries.h"

#include <string>

#include "accessor.h"
#include "elementproperties.h"
#include "flebool.h"
#include "flecolor.h"
#include "fleinteger.h"
#include "fleintxy.h"
#include "flestring.h"
#include "flset.h"
#include "gxanimelement.h"

namespace gaugix {

void AddDisabledEntry(FLSet& set) {
    set.Add<FLEBool>("disabled", DisabledProperty());
}

void AddDenomEntry(FLSet& set) {
    set.Add<FLEString>("denom", DenomProperty());
}

void AddSourceEntry(FLSet& set) {
    set.Add<FLEString>("source", SourceProperty());
}

void AddPositionEntry(FLSet& set) {
    set.Add<FLEIntXY>("position", PositionXProperty(), PositionYProperty());
}

void AddSizeEntry(FLSet& set) {
    set.Add<FLEIntXY>("size", SizeXProperty(), SizeYProperty());
}

void AddBackColorEntry(FLSet& set) {
    set.Add<FLEColor>("bckGndColor", BackColorProperty());
}

void AddFrameColorEntry(FLSet& set) {
    set.Add<FLEColor>("frameColor", FrameColorProperty());
}

void AddFrameWidthEntry(FLSet& set) {
    set.Add<FLEInteger>("framewidth", FrameWidthProperty());
}

void AddShowAnimEntry(FLSet& set) {
    set.Add<FLEBool>("showAnim", ShowAnimProperty());
}

}  // namespace gaugix
