// The file section of the analog display.
#include "analogproperties.h"
#include "elemententries.h"
#include "flebool.h"
#include "flecolor.h"
#include "fleenum.h"
#include "flefont.h"
#include "fleinteger.h"
#include "flereal.h"
#include "flestring.h"
#include "flset.h"
#include "gxanalogdisp.h"
#include "inoutmode.h"

namespace gaugix {

FLSet& GXAnalogDisp::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = AnalogProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEString>("outDenom", P::OutDenom());
    AddSourceEntry(set);
    set.Add<FLEString>("outSource", P::OutSource());
    set.Add<FLEString>("unit", P::UnitText());
    set.Add<FLEBool>("showName", P::ShowName());
    set.Add<FLEBool>("showOutName", P::ShowOutName());
    set.Add<FLEBool>("showSource", P::ShowSource());
    set.Add<FLEBool>("showOutSource", P::ShowOutSource());
    set.Add<FLEBool>("showUnit", P::ShowUnit());
    set.Add<FLEEnum>("mode", InOutModeWords(), P::Mode());
    set.Add<FLEEnum>("orientation", OrientationWords(), P::Orientation());
    set.Add<FLEBool>("showNumeric", P::ShowNumeric());
    set.Add<FLEBool>("scaleLabeling", P::ScaleLabeling());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEInteger>("decimal", P::Decimals());
    set.Add<FLEBool>("fixedDecimal", P::FixedDecimals());
    set.Add<FLEReal>("minScale", P::MinScale());
    set.Add<FLEReal>("maxScale", P::MaxScale());
    set.Add<FLEInteger>("spacing", P::Spacing());
    set.Add<FLEInteger>("subspacing", P::SubSpacing());
    set.Add<FLEReal>("thickness", P::Thickness());
    set.Add<FLEReal>("subThickness", P::SubThickness());
    set.Add<FLEInteger>("slideSpacing", P::SliderSteps());
    set.Add<FLEFont>("font", P::Font());
    AddBackColorEntry(set);
    set.Add<FLEColor>("scaleBckGndColor", P::ScaleBackColor());
    set.Add<FLEColor>("needleColor", P::NeedleColor());
    set.Add<FLEColor>("scaleColor", P::ScaleColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
