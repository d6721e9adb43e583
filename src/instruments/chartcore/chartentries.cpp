#include "chartentries.h"

#include <string>

#include "chartproperties.h"
#include "flebool.h"
#include "flecolor.h"
#include "flefont.h"
#include "fleinteger.h"
#include "flereal.h"
#include "flestring.h"
#include "flset.h"

namespace gaugix {

namespace {

using P = ChartProperties;

FLEintrag::StoredPredicate CurveInUse() {
    return StoredIf<GXChart>([](const GXChart& chart, int n) { return n <= chart.CurveQty(); });
}

FLEintrag::StoredPredicate AxisInUse() {
    return StoredIf<GXChart>([](const GXChart& chart, int n) { return n <= chart.AxisQty(); });
}

// The curve family stem + n + tail ("curve3Color"), written for the curves in use.
template <class Entry, class V>
void AddCurveFamily(FLSet& set, std::string_view stem, std::string_view tail,
                    const Accessor<V>& accessor) {
    for (int n = 1; n <= GXChart::kMaxCurves; ++n) {
        set.Add<Entry>(std::string(stem) + std::to_string(n) + std::string(tail), accessor)
            .SetIndex(n)
            .SetStoredWhen(CurveInUse());
    }
}

template <class Entry, class V>
void AddAxisKey(FLSet& set, int n, std::string_view tail, const Accessor<V>& accessor) {
    set.Add<Entry>("axis" + std::to_string(n) + std::string(tail), accessor)
        .SetIndex(n)
        .SetStoredWhen(AxisInUse());
}

}  // namespace

void AddCurveSourceEntries(FLSet& set, std::string_view stem) {
    AddCurveFamily<FLEString>(set, stem, "", P::CurveSource());
}

void AddCurveLookEntries(FLSet& set) {
    AddCurveFamily<FLEColor>(set, "curve", "Color", P::CurveColor());
    AddCurveFamily<FLEInteger>(set, "curve", "Strength", P::CurveWidth());
}

void AddXAxisEntries(FLSet& set, std::string_view minKey, std::string_view maxKey) {
    set.Add<FLEString>("xAxisTitle", P::XTitle());
    set.Add<FLEBool>("showXAchsLabel", P::ShowXTitle());
    set.Add<FLEReal>(minKey, P::XMin());
    set.Add<FLEReal>(maxKey, P::XMax());
    set.Add<FLEInteger>("spacingX", P::XSpacing());
    set.Add<FLEInteger>("axisXDecimal", P::XDecimals());
    set.Add<FLEBool>("axisXFixDecimal", P::XFixedDecimals());
}

void AddXAxisLookEntries(FLSet& set) {
    set.Add<FLEColor>("xAxisColor", P::XColor());
    set.Add<FLEFont>("xAxisLabelFont", P::XLabelFont());
    set.Add<FLEFont>("xAxisTitleFont", P::XTitleFont());
}

void AddYAxisEntries(FLSet& set) {
    set.Add<FLEInteger>("axisQty", P::AxisQty());
    for (int n = 1; n <= GXChart::kMaxAxes; ++n) {
        AddAxisKey<FLEString>(set, n, "Titel", P::AxisTitle());
        AddAxisKey<FLEBool>(set, n, "ShowLabel", P::AxisShowTitle());
        AddAxisKey<FLEBool>(set, n, "Left", P::AxisLeft());
        AddAxisKey<FLEReal>(set, n, "YMin", P::AxisMin());
        AddAxisKey<FLEReal>(set, n, "YMax", P::AxisMax());
        AddAxisKey<FLEInteger>(set, n, "YSpacing", P::AxisSpacing());
        AddAxisKey<FLEInteger>(set, n, "Decimal", P::AxisDecimals());
        AddAxisKey<FLEBool>(set, n, "FixDecimal", P::AxisFixedDecimals());
        AddAxisKey<FLEColor>(set, n, "color", P::AxisColor());
        AddAxisKey<FLEFont>(set, n, "ScaleFont", P::AxisScaleFont());
        AddAxisKey<FLEFont>(set, n, "TitelFont", P::AxisTitleFont());
    }
}

void AddCurveAxisEntries(FLSet& set) {
    AddCurveFamily<FLEInteger>(set, "curve", "axis", P::CurveAxis());
}

}  // namespace gaugix
