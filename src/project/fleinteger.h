#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "flescalar.h"
#include "valuetext.h"

namespace gaugix {

// A 32-bit integer key ("decimal 1"). Out-of-range values in a file are clamped.
class FLEInteger final : public FLEScalar<std::int32_t> {
  public:
    using FLEScalar::FLEScalar;

  protected:
    std::string Format(const std::int32_t& value) const override { return FormatInteger(value); }
    std::optional<std::int32_t> Parse(std::string_view text) const override {
        return ParseInteger(text);
    }
};

}  // namespace gaugix
