// The file section of the time chart.
#include "chartentries.h"
#include "chartproperties.h"
#include "elemententries.h"
#include "flebool.h"
#include "flecolor.h"
#include "flefont.h"
#include "fleinteger.h"
#include "flereal.h"
#include "flestring.h"
#include "flset.h"
#include "gxtimechart.h"
#include "timechartproperties.h"

namespace gaugix {

FLSet& GXTimeChart::AddFileSet(FileLoad& fileLoad, FLSet::Provider create) {
    using P = ChartProperties;
    using T = TimeChartProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    set.Add<FLEInteger>("curveQty", P::CurveQty());
    AddCurveSourceEntries(set, "source");
    AddCurveLookEntries(set);
    set.Add<FLEString>("unit", P::UnitText());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<FLEBool>("showName", P::ShowName());
    set.Add<FLEBool>("showUnit", P::ShowUnit());
    set.Add<FLEReal>("dutycycle", T::Dutycycle());
    set.Add<FLEBool>("useTimeDate", T::UseTimeDate());
    set.Add<FLEString>("controlSource", P::ControlSource());
    set.Add<FLEFont>("font", P::Font());
    AddBackColorEntry(set);
    set.Add<FLEColor>("curveBackColor", P::CurveBackColor());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddXAxisEntries(set, "scaleTMin", "scaleTMax");
    AddXAxisLookEntries(set);
    AddYAxisEntries(set);
    AddCurveAxisEntries(set);
    return set;
}

}  // namespace gaugix
