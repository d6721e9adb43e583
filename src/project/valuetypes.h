#pragma once

#include <cstdint>
#include <string>

namespace gaugix {

// A colour as the files store it: $00BBGGRR (red in the low byte). The GUI code converts it.
using Color = std::uint32_t;

// The "use the toolkit's default colour" value that a freshly created font carries.
inline constexpr Color kDefaultColor = 0x20000000;

// The two members of a position or size pair ("position x=12 y=34").
struct IntXY {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const IntXY&, const IntXY&) = default;
};

// A font as the files store it. Plain data; the GUI converts it to and from its font class.
// The defaults are those of a freshly created toolkit font: the font loader starts from them
// and fills in what the line holds.
struct FontSpec {
    std::string name = "default";
    std::int32_t size = 0;
    Color color = kDefaultColor;
    bool bold = false;
    bool italic = false;
    bool strikeout = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace gaugix
