/*
 * Registers the file entries that the charts share, in pieces callers combine to match each
 * chart's key order. Curve and Y-axis keys come in numbered families built from one shared
 * accessor per property. Each entry gets its number through SetIndex and a stored-when predicate
 * that skips writing it when the number is above the chart's current curve or axis count.
 */
#include "instruments/chartcore/chartentries.h"

#include <string>

#include "instruments/chartcore/chartproperties.h"
#include "project/boolentry.h"
#include "project/colorentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/integerentry.h"
#include "project/realentry.h"
#include "project/stringentry.h"

namespace gaugix {

namespace {

using P = ChartProperties;

// For entry n, the predicate stores it only while n <= CurveQty(); with CurveQty() 3, the entries
// for curves 4 and up are not written.
FileEntry::StoredPredicate CurveInUse() {
    return StoredIf<GXChart>([](const GXChart& chart, int n) { return n <= chart.CurveQty(); });
}

// The same rule for Y axes: entry n is stored only while n <= AxisQty().
FileEntry::StoredPredicate AxisInUse() {
    return StoredIf<GXChart>([](const GXChart& chart, int n) { return n <= chart.AxisQty(); });
}

// The curve family stem + n + tail ("curve3Color"), written for the curves in use.
template <class Entry, class V>
void AddCurveFamily(FLSet& set, std::string_view stem, std::string_view tail,
                    const Accessor<V>& accessor) {
    // Builds one entry per curve from one shared accessor, which SetIndex(n) points at curve n.
    // For example, stem "curve", tail "Color" and n 3 give "curve3Color".
    for (int n = 1; n <= GXChart::kMaxCurves; ++n) {
        set.Add<Entry>(std::string(stem) + std::to_string(n) + std::string(tail), accessor)
            .SetIndex(n)
            .SetStoredWhen(CurveInUse());
    }
}

// The key is "axis" + n + tail, so n 2 with "YMin" gives "axis2YMin"; the entry is indexed by n
// and stored only for axes in use.
template <class Entry, class V>
void AddAxisKey(FLSet& set, int n, std::string_view tail, const Accessor<V>& accessor) {
    set.Add<Entry>("axis" + std::to_string(n) + std::string(tail), accessor)
        .SetIndex(n)
        .SetStoredWhen(AxisInUse());
}

}  // namespace

// The tail is empty, so the keys are just stem + n, as in "source1".
void AddCurveSourceEntries(FLSet& set, std::string_view stem) {
    AddCurveFamily<StringEntry>(set, stem, "", P::CurveSource());
}

// All ten colour keys come first, then all ten strength keys; they are not interleaved per curve.
void AddCurveLookEntries(FLSet& set) {
    AddCurveFamily<ColorEntry>(set, "curve", "Color", P::CurveColor());
    AddCurveFamily<IntegerEntry>(set, "curve", "Strength", P::CurveWidth());
    // Written only when on, so that a chart without a legend saves as it always did.
    set.Add<BoolEntry>("showLegend", P::ShowLegend())
        .SetStoredWhen(
            StoredIf<GXChart>([](const GXChart& chart, int) { return chart.ShowLegend(); }));
}

// The caller names the range keys because the charts' files name the X range differently.
void AddXAxisEntries(FLSet& set, std::string_view minKey, std::string_view maxKey) {
    set.Add<StringEntry>("xAxisTitle", P::XTitle());
    set.Add<BoolEntry>("showXAchsLabel", P::ShowXTitle());
    set.Add<RealEntry>(minKey, P::XMin());
    set.Add<RealEntry>(maxKey, P::XMax());
    set.Add<IntegerEntry>("spacingX", P::XSpacing());
    set.Add<IntegerEntry>("axisXDecimal", P::XDecimals());
    set.Add<BoolEntry>("axisXFixDecimal", P::XFixedDecimals());
}

void AddXAxisLookEntries(FLSet& set) {
    set.Add<ColorEntry>("xAxisColor", P::XColor());
    set.Add<FontEntry>("xAxisLabelFont", P::XLabelFont());
    set.Add<FontEntry>("xAxisTitleFont", P::XTitleFont());
}

void AddYAxisEntries(FLSet& set) {
    // "axisQty" has no stored-when predicate, so it is written for every chart.
    set.Add<IntegerEntry>("axisQty", P::AxisQty());
    // The outer loop runs over the axes, so all eleven keys of axis 1 come before any key of axis
    // 2.
    for (int n = 1; n <= GXChart::kMaxAxes; ++n) {
        AddAxisKey<StringEntry>(set, n, "Titel", P::AxisTitle());
        AddAxisKey<BoolEntry>(set, n, "ShowLabel", P::AxisShowTitle());
        AddAxisKey<BoolEntry>(set, n, "Left", P::AxisLeft());
        AddAxisKey<RealEntry>(set, n, "YMin", P::AxisMin());
        AddAxisKey<RealEntry>(set, n, "YMax", P::AxisMax());
        AddAxisKey<IntegerEntry>(set, n, "YSpacing", P::AxisSpacing());
        AddAxisKey<IntegerEntry>(set, n, "Decimal", P::AxisDecimals());
        AddAxisKey<BoolEntry>(set, n, "FixDecimal", P::AxisFixedDecimals());
        AddAxisKey<ColorEntry>(set, n, "color", P::AxisColor());
        AddAxisKey<FontEntry>(set, n, "ScaleFont", P::AxisScaleFont());
        AddAxisKey<FontEntry>(set, n, "TitelFont", P::AxisTitleFont());
    }
}

// Curve n's entry holds the number of the Y axis it is drawn against, stored only for curves in
// use.
void AddCurveAxisEntries(FLSet& set) {
    AddCurveFamily<IntegerEntry>(set, "curve", "axis", P::CurveAxis());
}

}  // namespace gaugix
