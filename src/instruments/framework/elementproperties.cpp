/*
 * Builds the shared instrument properties as accessors that pair a getter with a setter, all of
 * GXElement except the send animation, which is of GXAnimElement.
 */
#include "instruments/framework/elementproperties.h"

#include <string_view>

#include "instruments/framework/gxanimelement.h"
#include "instruments/framework/gxelement.h"

namespace gaugix {

namespace {
using E = GXElement;
}  // namespace

Accessor<bool> DisabledProperty() {
    return Property<E, bool>(&E::Disabled, &E::SetDisabled);
}

Accessor<std::string> DenomProperty() {
    return Property<E, std::string>(&E::Denom, &E::SetDenom);
}

Accessor<std::string> SourceProperty() {
    return Property<E, std::string>(&E::Source, &E::SetSource);
}

// Position and size are read from the widget's own geometry (x, y, width, height) but written
// through the element's setters, which apply the instrument limits.
Accessor<std::int32_t> PositionXProperty() {
    return Property<E, std::int32_t>(&QWidget::x, &E::SetPositionX);
}

Accessor<std::int32_t> PositionYProperty() {
    return Property<E, std::int32_t>(&QWidget::y, &E::SetPositionY);
}

Accessor<std::int32_t> SizeXProperty() {
    return Property<E, std::int32_t>(&QWidget::width, &E::SetSizeX);
}

Accessor<std::int32_t> SizeYProperty() {
    return Property<E, std::int32_t>(&QWidget::height, &E::SetSizeY);
}

Accessor<Color> BackColorProperty() {
    return Property<E, Color>(&E::BackColor, &E::SetBackColor);
}

Accessor<Color> FrameColorProperty() {
    return Property<E, Color>(&E::FrameColor, &E::SetFrameColor);
}

Accessor<std::int32_t> FrameWidthProperty() {
    return Property<E, std::int32_t>(&E::FrameWidth, &E::SetFrameWidth);
}

// Unlike the others, bound to GXAnimElement, so it only fits elements of that class.
Accessor<bool> ShowAnimProperty() {
    return Property<GXAnimElement, bool>(&GXAnimElement::ShowAnim, &GXAnimElement::SetShowAnim);
}

}  // namespace gaugix
