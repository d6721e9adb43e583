#pragma once

#include <cstdint>
#include <string>

#include "project/accessor.h"
#include "project/valuetypes.h"

namespace gaugix {

// The properties every instrument has, each named once and used by both its file entry and its
// editor row, so that the two can never disagree. Each call builds the accessor anew (they are
// built once per kind at start-up). The setters apply the instruments' own limits.
Accessor<bool> DisabledProperty();
Accessor<std::string> DenomProperty();
Accessor<std::string> SourceProperty();
Accessor<std::int32_t> PositionXProperty();
Accessor<std::int32_t> PositionYProperty();
Accessor<std::int32_t> SizeXProperty();
Accessor<std::int32_t> SizeYProperty();
Accessor<Color> BackColorProperty();
Accessor<Color> FrameColorProperty();
Accessor<std::int32_t> FrameWidthProperty();
// Of the instruments that send: whether a send shows its animation.
Accessor<bool> ShowAnimProperty();

}  // namespace gaugix
