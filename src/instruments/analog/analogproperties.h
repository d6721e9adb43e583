/*
 * Static factories that each return a getter/setter Property of GXAnalogDisp. AddFileSet and
 * BuildPage both call the same factory, so a file entry and its editor row always reach the
 * instrument through the same pair of methods. Most pairs pass values through unchanged.
 * Orientation wraps the bool Vertical in AsIndex so that it can be a two-way choice.
 */
#pragma once

#include "instruments/analog/gxanalogdisp.h"
#include "project/accessor.h"

namespace gaugix {

// The properties of the analog display, each named once and used by both its file entry and
// its editor row.
struct AnalogProperties {
    using A = GXAnalogDisp;
    static auto OutDenom() { return Property(&A::OutDenom, &A::SetOutDenom); }
    static auto OutSource() { return Property(&A::OutSource, &A::SetOutSource); }
    static auto UnitText() { return Property(&A::UnitText, &A::SetUnitText); }
    static auto ShowName() { return Property(&A::ShowName, &A::SetShowName); }
    static auto ShowOutName() { return Property(&A::ShowOutName, &A::SetShowOutName); }
    static auto ShowSource() { return Property(&A::ShowSource, &A::SetShowSource); }
    static auto ShowOutSource() { return Property(&A::ShowOutSource, &A::SetShowOutSource); }
    static auto ShowUnit() { return Property(&A::ShowUnit, &A::SetShowUnit); }
    // Binds ScaleMode and SetScaleMode. Those keep the mode on the dial, and the setter clamps it
    // to 0..2.
    static auto Mode() { return Property(&A::ScaleMode, &A::SetScaleMode); }
    // 0 horizontal, 1 vertical.
    static auto Orientation() { return AsIndex(Property(&A::Vertical, &A::SetVertical)); }
    static auto ShowNumeric() { return Property(&A::ShowNumeric, &A::SetShowNumeric); }
    static auto ScaleLabeling() { return Property(&A::ScaleLabeling, &A::SetScaleLabeling); }
    static auto Decimals() { return Property(&A::Decimals, &A::SetDecimals); }
    static auto FixedDecimals() { return Property(&A::FixedDecimals, &A::SetFixedDecimals); }
    // Min and max are separate properties, and each setter alone rebuilds the labels and the
    // layout. While one is edited, min can equal max, and the needle then falls to the start.
    static auto MinScale() { return Property(&A::MinScale, &A::SetMinScale); }
    static auto MaxScale() { return Property(&A::MaxScale, &A::SetMaxScale); }
    static auto Spacing() { return Property(&A::Spacing, &A::SetSpacing); }
    static auto SubSpacing() { return Property(&A::SubSpacing, &A::SetSubSpacing); }
    static auto Thickness() { return Property(&A::Thickness, &A::SetThickness); }
    static auto SubThickness() { return Property(&A::SubThickness, &A::SetSubThickness); }
    // The file key for this property is "slideSpacing"; a value of 0 or less lets the knob follow
    // the pointer.
    static auto SliderSteps() { return Property(&A::SliderSteps, &A::SetSliderSteps); }
    // The FontSpec carries the font colour too, which the instrument keeps apart from the QFont.
    static auto Font() { return Property(&A::Font, &A::SetFont); }
    // All three colour setters mask the value to 0x00FFFFFF, so a top byte never reaches the dial.
    static auto ScaleBackColor() { return Property(&A::ScaleBackColor, &A::SetScaleBackColor); }
    static auto NeedleColor() { return Property(&A::NeedleColor, &A::SetNeedleColor); }
    static auto ScaleColor() { return Property(&A::ScaleColor, &A::SetScaleColor); }
};

}  // namespace gaugix
