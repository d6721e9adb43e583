#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gaugix {

// Decimal separator settings of the global settings: the system's separator, "." or ",".
enum class DecimalSetting : int { System = 0, Point = 1, Comma = 2 };

// The separator the platform uses for numbers shown to the user. Set once at start-up by the
// program (from the system locale); "." until then. Safe to call from any thread.
void SetSystemDecimalSeparator(char separator);
char SystemDecimalSeparator();
char DecimalSeparatorFor(DecimalSetting setting);

// Reads a number payload: the first "," or "." is the decimal point, the rest must be a plain
// number (optional sign, digits, optional exponent); blanks and line breaks around it are
// ignored. Returns false, leaving `out` alone, for anything else (empty, "1.234,5", "abc",
// "inf", out of range). Locale-independent; never allocates.
bool ParseNumber(std::string_view payload, double& out);

// Writes `value` in the general format with up to 15 significant digits ("12.5", "100",
// "1E20", "1.5E-7") and replaces the first "," or "." by `separator`. Returns the number of
// characters written; `buffer` needs kFormatNumberMax bytes. Never allocates.
inline constexpr std::size_t kFormatNumberMax = 32;
std::size_t FormatNumberTo(char* buffer, double value, char separator);
std::string FormatNumber(double value, char separator);

}  // namespace gaugix
