#pragma once

#include <string>
#include <string_view>

namespace gaugix {

// Shapes a number in general form ("13.333", "1,5E-7") for display: at most `decimals` digits
// after the first "," or "." (cut, not rounded; with 0 the separator goes too); with `fixed`,
// zeros fill up to `decimals` digits, and a number without separator gets `separator` first.
// An exponent ("E-7") is kept at the end. A number whose digits are all cut to zeros loses its
// minus sign ("-0,001" with 2 decimals shows "0,00").
std::string FormatDecimals(std::string_view number, int decimals, bool fixed, char separator);

}  // namespace gaugix
