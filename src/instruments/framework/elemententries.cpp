/*
 * Adds the entries shared by all instrument sections, each under its file key and bound to the
 * same property accessor that the editor rows use.
 */
#include "instruments/framework/elemententries.h"

#include <string>

#include "instruments/framework/elementproperties.h"
#include "instruments/framework/gxanimelement.h"
#include "project/accessor.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/integerentry.h"
#include "project/pointentry.h"
#include "project/stringentry.h"

namespace gaugix {

void AddDisabledEntry(FLSet& set) {
    set.Add<BoolEntry>("disabled", DisabledProperty());
}

void AddDenomEntry(FLSet& set) {
    set.Add<StringEntry>("denom", DenomProperty());
}

void AddSourceEntry(FLSet& set) {
    set.Add<StringEntry>("source", SourceProperty());
}

// One file entry carries both coordinates, read by the widget's x() and y() and written through
// the element's setters.
void AddPositionEntry(FLSet& set) {
    set.Add<PointEntry>("position", PositionXProperty(), PositionYProperty());
}

void AddSizeEntry(FLSet& set) {
    set.Add<PointEntry>("size", SizeXProperty(), SizeYProperty());
}

void AddBackColorEntry(FLSet& set) {
    set.Add<ColorEntry>("bckGndColor", BackColorProperty());
}

void AddFrameColorEntry(FLSet& set) {
    set.Add<ColorEntry>("frameColor", FrameColorProperty());
}

void AddFrameWidthEntry(FLSet& set) {
    set.Add<IntegerEntry>("framewidth", FrameWidthProperty());
}

// ShowAnimProperty reaches GXAnimElement members, so this entry belongs only in the sections of
// sending instruments.
void AddShowAnimEntry(FLSet& set) {
    set.Add<BoolEntry>("showAnim", ShowAnimProperty());
}

}  // namespace gaugix
