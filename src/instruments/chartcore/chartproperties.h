/*
 * Builds the Accessor objects for the GXChart properties that both charts save in their files and
 * edit on their property pages. Unnumbered properties pass a getter and a setter to Property.
 * Numbered ones go through Numbered, which wraps GXChart's indexed getter and setter in lambdas
 * that take the chart and the number n. Each call builds a new accessor. Values written through an
 * accessor reach the chart's own setters, which clamp or refuse them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "instruments/chartcore/gxchart.h"
#include "project/accessor.h"

namespace gaugix {

// The properties both charts share, each named once and used by both its file entry and its
// editor row. The numbered ones (curves 1..10, Y axes 1..6) take the number as index.
struct ChartProperties {
    using C = GXChart;

    // V cannot be deduced from the member pointers passed in, so the caller must name it, as in
    // Numbered<double>. Read and Write are GXChart member-function pointers that take the number
    // as their first argument.
    template <class V, class Read, class Write>
    static Accessor<V> Numbered(Read read, Write write) {
        return Access<C, V>([read](const C& chart, int n) { return (chart.*read)(n); },
                            [write](C& chart, int n, V value) { (chart.*write)(n, value); });
    }

    static auto CurveQty() { return Property(&C::CurveQty, &C::SetCurveQty); }
    // Setters such as SetCurveColor ignore numbers outside 1..kMaxCurves. Getters such as
    // CurveColor then return a fixed default: 0 for the colour, and 1 for the width and the axis.
    static auto CurveSource() { return Numbered<std::string>(&C::CurveSource, &C::SetCurveSource); }
    static auto CurveColor() { return Numbered<Color>(&C::CurveColor, &C::SetCurveColor); }
    static auto CurveWidth() { return Numbered<std::int32_t>(&C::CurveWidth, &C::SetCurveWidth); }
    static auto CurveAxis() { return Numbered<std::int32_t>(&C::CurveAxis, &C::SetCurveAxis); }

    static auto AxisQty() { return Property(&C::AxisQty, &C::SetAxisQty); }
    static auto AxisTitle() { return Numbered<std::string>(&C::AxisTitle, &C::SetAxisTitle); }
    static auto AxisShowTitle() { return Numbered<bool>(&C::AxisShowTitle, &C::SetAxisShowTitle); }
    static auto AxisLeft() { return Numbered<bool>(&C::AxisLeft, &C::SetAxisLeft); }
    // A minimum at or above the maximum moves the maximum so that the old span stays, and the
    // reverse holds for the maximum. Writing a valid stored pair therefore gives the same range
    // whichever end is written first.
    static auto AxisMin() { return Numbered<double>(&C::AxisMin, &C::SetAxisMin); }
    static auto AxisMax() { return Numbered<double>(&C::AxisMax, &C::SetAxisMax); }
    static auto AxisSpacing() {
        return Numbered<std::int32_t>(&C::AxisSpacing, &C::SetAxisSpacing);
    }
    static auto AxisDecimals() {
        return Numbered<std::int32_t>(&C::AxisDecimals, &C::SetAxisDecimals);
    }
    static auto AxisFixedDecimals() {
        return Numbered<bool>(&C::AxisFixedDecimals, &C::SetAxisFixedDecimals);
    }
    static auto AxisColor() { return Numbered<Color>(&C::AxisColor, &C::SetAxisColor); }
    static auto AxisScaleFont() {
        return Numbered<FontSpec>(&C::AxisScaleFont, &C::SetAxisScaleFont);
    }
    static auto AxisTitleFont() {
        return Numbered<FontSpec>(&C::AxisTitleFont, &C::SetAxisTitleFont);
    }
    static auto YSpacing() { return Property(&C::YSpacing, &C::SetYSpacing); }
    static auto YMin() { return Property(&C::YMin, &C::SetYMin); }
    static auto YMax() { return Property(&C::YMax, &C::SetYMax); }

    static auto XMin() { return Property(&C::XMin, &C::SetXMin); }
    static auto XMax() { return Property(&C::XMax, &C::SetXMax); }
    static auto XTitle() { return Property(&C::XTitle, &C::SetXTitle); }
    static auto ShowXTitle() { return Property(&C::ShowXTitle, &C::SetShowXTitle); }
    static auto XSpacing() { return Property(&C::XSpacing, &C::SetXSpacing); }
    static auto XDecimals() { return Property(&C::XDecimals, &C::SetXDecimals); }
    static auto XFixedDecimals() { return Property(&C::XFixedDecimals, &C::SetXFixedDecimals); }
    static auto XColor() { return Property(&C::XColor, &C::SetXColor); }
    static auto XLabelFont() { return Property(&C::XLabelFont, &C::SetXLabelFont); }
    static auto XTitleFont() { return Property(&C::XTitleFont, &C::SetXTitleFont); }

    static auto UnitText() { return Property(&C::UnitText, &C::SetUnitText); }
    static auto ShowName() { return Property(&C::ShowName, &C::SetShowName); }
    static auto ShowUnit() { return Property(&C::ShowUnit, &C::SetShowUnit); }
    // SetFont also copies the font into the horizontal axis' label font and Y axis 1's scale font.
    // Writing Font after XLabelFont, or after axis 1's AxisScaleFont, replaces those values.
    static auto Font() { return Property(&C::Font, &C::SetFont); }
    static auto CurveBackColor() { return Property(&C::CurveBackColor, &C::SetCurveBackColor); }
    static auto ShowLegend() { return Property(&C::ShowLegend, &C::SetShowLegend); }
    // The getter returns a reference to the control input's own Source string.
    static auto ControlSource() { return Property(&C::ControlSource, &C::SetControlSource); }
};

}  // namespace gaugix
