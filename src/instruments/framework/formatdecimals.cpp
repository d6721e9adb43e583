/*
 * Cuts or zero-fills the decimals of a number text for display, keeping its exponent at the end.
 */
#include "instruments/framework/formatdecimals.h"

#include <algorithm>

namespace gaugix {

std::string FormatDecimals(std::string_view number, int decimals, bool fixed, char separator) {
    decimals = std::max(decimals, 0);
    std::string s(number);
    std::string exponent;
    // The exponent is split off first, so its digits are neither cut nor counted as decimals.
    const std::size_t e = s.find_first_of("Ee");
    if (e != std::string::npos) {
        exponent = s.substr(e);
        s.erase(e);
    }
    const std::size_t point = s.find_first_of(",.");
    const auto wanted = static_cast<std::size_t>(decimals);
    if (point != std::string::npos && s.size() - point - 1 > wanted) {
        // Example: "13.3339" with 2 decimals gives "13.33"; with 0 the point goes too and it gives
        // "13".
        s.erase(decimals == 0 ? point : point + 1 + wanted);
    } else if (fixed && decimals > 0) {
        if (point == std::string::npos) {
            s += separator;
            s.append(wanted, '0');
        } else {
            // Fills up only the missing digits: "1,5" with fixed and 3 decimals becomes "1,500".
            s.append(wanted - (s.size() - point - 1), '0');
        }
    }
    // A value cut to nothing but zeros is zero: "-0,00" would claim a sign it no longer shows.
    if (s.starts_with('-') && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
    return s + exponent;
}

}  // namespace gaugix
