// The file section of the analog display.
#include "instruments/analog/analogproperties.h"
#include "instruments/analog/gxanalogdisp.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/inoutmode.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

// Registers the analog display's entries under kFileSection. Each entry pairs a file key with the
// same AnalogProperties accessor that BuildPage binds to its editor row, so the file and the page
// read and write one property. The finished set is returned by reference to the caller.
FLSet& GXAnalogDisp::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = AnalogProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<StringEntry>("outDenom", P::OutDenom());
    AddSourceEntry(set);
    set.Add<StringEntry>("outSource", P::OutSource());
    set.Add<StringEntry>("unit", P::UnitText());
    set.Add<BoolEntry>("showName", P::ShowName());
    set.Add<BoolEntry>("showOutName", P::ShowOutName());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    set.Add<BoolEntry>("showOutSource", P::ShowOutSource());
    set.Add<BoolEntry>("showUnit", P::ShowUnit());
    // Mode and orientation are stored as words from InOutModeWords and OrientationWords.
    // Orientation goes through AsIndex, so 0 is horizontal and 1 is vertical.
    set.Add<EnumEntry>("mode", InOutModeWords(), P::Mode());
    set.Add<EnumEntry>("orientation", OrientationWords(), P::Orientation());
    set.Add<BoolEntry>("showNumeric", P::ShowNumeric());
    set.Add<BoolEntry>("scaleLabeling", P::ScaleLabeling());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<IntegerEntry>("decimal", P::Decimals());
    set.Add<BoolEntry>("fixedDecimal", P::FixedDecimals());
    set.Add<RealEntry>("minScale", P::MinScale());
    set.Add<RealEntry>("maxScale", P::MaxScale());
    set.Add<IntegerEntry>("spacing", P::Spacing());
    set.Add<IntegerEntry>("subspacing", P::SubSpacing());
    set.Add<RealEntry>("thickness", P::Thickness());
    set.Add<RealEntry>("subThickness", P::SubThickness());
    // The key "slideSpacing" holds the knob's step count (SliderSteps), not a spacing. The key is
    // the name written in the file, so changing it changes which entry is read.
    set.Add<IntegerEntry>("slideSpacing", P::SliderSteps());
    set.Add<FontEntry>("font", P::Font());
    AddBackColorEntry(set);
    // The scale background, needle and scale colours each keep their own key. Their setters mask
    // the value to 0x00FFFFFF before it reaches the dial.
    set.Add<ColorEntry>("scaleBckGndColor", P::ScaleBackColor());
    set.Add<ColorEntry>("needleColor", P::NeedleColor());
    set.Add<ColorEntry>("scaleColor", P::ScaleColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
