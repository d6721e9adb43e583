// The file section of the XY chart.
#include "instruments/chartcore/chartentries.h"
#include "instruments/chartcore/chartproperties.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/elementproperties.h"
#include "instruments/xychart/gxxychart.h"
#include "instruments/xychart/xychartproperties.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/stringentry.h"

namespace gaugix {

// Registers the "GXXYCHART" section; unlike the time chart, X has its own "sourceX" entry and the
// "sourceY" entries hold only the curve inputs.
FLSet& GXXYChart::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = ChartProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<StringEntry>("sourceX", SourceProperty());
    set.Add<IntegerEntry>("curveQty", P::CurveQty());
    AddCurveSourceEntries(set, "sourceY");
    AddCurveLookEntries(set);
    set.Add<StringEntry>("unit", P::UnitText());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<BoolEntry>("showName", P::ShowName());
    set.Add<BoolEntry>("showUnit", P::ShowUnit());
    set.Add<StringEntry>("controlSource", P::ControlSource());
    set.Add<FontEntry>("font", P::Font());
    AddBackColorEntry(set);
    set.Add<ColorEntry>("curveBackColor", P::CurveBackColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    // No period or clock entries here: points come with each new X, not from a timer.
    AddXAxisEntries(set, "scaleXMin", "scaleXMax");
    // Goes through SetLineVisible, which applies the flag to every curve, whether in use or not,
    // and replots.
    set.Add<BoolEntry>("lineVisible", XYChartProperties::LineVisible());
    AddXAxisLookEntries(set);
    AddYAxisEntries(set);
    AddCurveAxisEntries(set);
    return set;
}

}  // namespace gaugix
