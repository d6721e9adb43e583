#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace gaugix {

// The texts of the editor's number fields. Integers: an optional "-" followed by decimal
// digits only ("12 " and "abc" are refused). Reals: the first "." or "," is the decimal
// separator ("2,5" and "2.5" both read 2.5), and the text must be one complete number. Reals
// are shown in the general format with the system's decimal separator.
// Design name: EENumberText.
template <class V>
struct NumberText;

template <>
struct NumberText<std::int32_t> {
    static std::optional<std::int32_t> Parse(const QString& text);
    static QString Format(std::int32_t value);
};

template <>
struct NumberText<double> {
    static std::optional<double> Parse(const QString& text);
    static QString Format(double value);
};

}  // namespace gaugix
