#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A text key (denom "Temperatur"). The text is written between double quotes as it is,
// quotes inside included; line breaks become blanks so that a text cannot start a new line
// (and thereby a forged set header). The line denom "" reads an empty text.
// Design name: StringEntry.
class StringEntry final : public ScalarEntry<std::string> {
  public:
    using ScalarEntry::ScalarEntry;

  protected:
    std::string Format(const std::string& value) const override { return FormatString(value); }
    std::optional<std::string> Parse(std::string_view text) const override {
        if (const auto inner = ParseString(text)) return std::string(*inner);
        return std::nullopt;
    }
};

}  // namespace gaugix
