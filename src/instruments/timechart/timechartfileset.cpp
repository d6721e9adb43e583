// The file section of the time chart.
#include "instruments/chartcore/chartentries.h"
#include "instruments/chartcore/chartproperties.h"
#include "instruments/framework/elemententries.h"
#include "instruments/timechart/gxtimechart.h"
#include "instruments/timechart/timechartproperties.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

// Registers the "GXTIMECHART" section under the same name the editor listing uses; each entry
// pairs a key with a property built from a getter and a setter, so stored values pass through the
// chart's own setters.
FLSet& GXTimeChart::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = ChartProperties;
    using T = TimeChartProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<IntegerEntry>("curveQty", P::CurveQty());
    AddCurveSourceEntries(set, "source");
    AddCurveLookEntries(set);
    set.Add<StringEntry>("unit", P::UnitText());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<BoolEntry>("showName", P::ShowName());
    set.Add<BoolEntry>("showUnit", P::ShowUnit());
    // Goes through SetDutycycle, so a stored period outside kMinDutycycle..kMaxDutycycle is
    // clamped and a NaN is ignored.
    set.Add<RealEntry>("dutycycle", T::Dutycycle());
    // Goes through SetUseTimeDate, which swaps the axis ticker and skips its restart while
    // Filling() holds; EndFill then applies the ticker and resets the time axis.
    set.Add<BoolEntry>("useTimeDate", T::UseTimeDate());
    set.Add<StringEntry>("controlSource", P::ControlSource());
    set.Add<FontEntry>("font", P::Font());
    AddBackColorEntry(set);
    set.Add<ColorEntry>("curveBackColor", P::CurveBackColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    // The time chart keeps its X range under "scaleTMin"/"scaleTMax"; the XY chart passes the same
    // helper "scaleXMin"/"scaleXMax".
    AddXAxisEntries(set, "scaleTMin", "scaleTMax");
    AddXAxisLookEntries(set);
    AddYAxisEntries(set);
    AddCurveAxisEntries(set);
    return set;
}

}  // namespace gaugix
