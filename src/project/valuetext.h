#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "project/valuetypes.h"

namespace gaugix {

// The value texts of project and settings files: one Format and one Parse function per entry
// kind. The property editor uses the same parse rules for typed-in values. All functions are
// pure, locale-independent and safe on any input; the Parse functions return nullopt for a
// text that the rule does not accept, and the caller then leaves the property alone.

// Removes every trailing character whose code is below 33 (blanks, tabs, control characters).
std::string_view TrimTrailingControls(std::string_view text);
// Removes characters below code 33 at both ends (used on file names).
std::string_view TrimControls(std::string_view text);

// Integer: optional "-", then decimal digits only. Values beyond the 32-bit range (possible
// only in hand-edited files) are clamped to it.
std::string FormatInteger(std::int32_t value);
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Real: general format with up to 15 significant digits, "," as decimal separator, "E" for the
// exponent ("2,5", "1E20", "-1,5E-7"); NaN and infinities as "Nan", "+Inf", "-Inf". Reading
// takes the first "." or "," as decimal separator; the rest must be one complete number.
std::string FormatReal(double value);
std::optional<double> ParseReal(std::string_view text);

// Bool: "true" / "false"; reading looks at the beginning only, case-sensitively ("false..." is
// false, otherwise "true..." is true).
std::string FormatBool(bool value);
std::optional<bool> ParseBool(std::string_view text);

// Color: "$" and 8 upper-case hex digits. Reading accepts "$" with 1 or more hex digits of
// either case, or a decimal integer (negative ones as their 32-bit two's complement). A value
// that does not fit in 32 bits is refused rather than clamped: a clamped colour means nothing.
std::string FormatColor(Color value);
std::optional<Color> ParseColor(std::string_view text);

// IntXY: "x=12 y=34". See ParseIntXY in valuetext.cpp for the exact positions read.
std::string FormatIntXY(IntXY value);
std::optional<IntXY> ParseIntXY(std::string_view text);

// String: the text between double quotes, with line breaks turned into blanks (a line break
// would end the entry line) and trailing characters below code 33 removed. Double quotes
// inside are kept: reading takes everything between the first and the last quote.
std::string FormatString(std::string_view text);
std::optional<std::string_view> ParseString(std::string_view text);

// Font: name="Arial" size=10 color=$00000000 style=bold,underline. Reading starts from the
// defaults of FontSpec and takes each keyword it finds; it never fails.
std::string FormatFont(const FontSpec& font);
FontSpec ParseFont(std::string_view text);

// Enum: the word at `index`, or "" outside the list. Reading looks the whole text up in the
// list, ignoring the case of ASCII letters.
std::string FormatEnum(std::int32_t index, std::span<const std::string> words);
std::optional<std::int32_t> ParseEnum(std::string_view text, std::span<const std::string> words);

// Replaces CR and LF by blanks, so that a text can never span two lines of a file.
std::string WithoutLineBreaks(std::string_view text);

}  // namespace gaugix
