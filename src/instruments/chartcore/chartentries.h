#pragma once

#include <string_view>

namespace gaugix {

class FLSet;

// The file entries both charts share, in the pieces their key orders need. Entries of curves
// beyond the number in use and of Y axes beyond the number in use are not written.

// stem + 1..10 ("source1", "sourceY1"): the formulas of the curves.
void AddCurveSourceEntries(FLSet& set, std::string_view stem);
// "curve1Color" .. "curve10Color", then "curve1Strength" .. "curve10Strength".
void AddCurveLookEntries(FLSet& set);
// "xAxisTitle", "showXAchsLabel", the range keys, "spacingX", "axisXDecimal",
// "axisXFixDecimal".
void AddXAxisEntries(FLSet& set, std::string_view minKey, std::string_view maxKey);
// "xAxisColor", "xAxisLabelFont", "xAxisTitleFont".
void AddXAxisLookEntries(FLSet& set);
// "axisQty", then the eleven keys of each Y axis ("axis1Titel" .. "axis6TitelFont").
void AddYAxisEntries(FLSet& set);
// "curve1axis" .. "curve10axis".
void AddCurveAxisEntries(FLSet& set);

}  // namespace gaugix
