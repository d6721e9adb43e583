#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A 32-bit integer key ("decimal 1"). Out-of-range values in a file are clamped.
// Design name: IntegerEntry.
class IntegerEntry final : public ScalarEntry<std::int32_t> {
  public:
    using ScalarEntry::ScalarEntry;

  protected:
    std::string Format(const std::int32_t& value) const override { return FormatInteger(value); }
    std::optional<std::int32_t> Parse(std::string_view text) const override {
        return ParseInteger(text);
    }
};

}  // namespace gaugix
