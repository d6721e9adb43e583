// The file section of the XY chart.
#include "chartentries.h"
#include "chartproperties.h"
#include "elemententries.h"
#include "elementproperties.h"
#include "flebool.h"
#include "flecolor.h"
#include "flefont.h"
#include "fleinteger.h"
#include "flestring.h"
#include "flset.h"
#include "gxxychart.h"
#include "xychartproperties.h"

namespace gaugix {

FLSet& GXXYChart::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = ChartProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEString>("sourceX", SourceProperty());
    set.Add<FLEInteger>("curveQty", P::CurveQty());
    AddCurveSourceEntries(set, "sourceY");
    AddCurveLookEntries(set);
    set.Add<FLEString>("unit", P::UnitText());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEBool>("showName", P::ShowName());
    set.Add<FLEBool>("showUnit", P::ShowUnit());
    set.Add<FLEString>("controlSource", P::ControlSource());
    set.Add<FLEFont>("font", P::Font());
    AddBackColorEntry(set);
    set.Add<FLEColor>("curveBackColor", P::CurveBackColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddXAxisEntries(set, "scaleXMin", "scaleXMax");
    set.Add<FLEBool>("lineVisible", XYChartProperties::LineVisible());
    AddXAxisLookEntries(set);
    AddYAxisEntries(set);
    AddCurveAxisEntries(set);
    return set;
}

}  // namespace gaugix
