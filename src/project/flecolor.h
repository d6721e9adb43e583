/*
 * A colour key of the FLE entry family: FLEScalar does the per-object access, and this class only
 * converts with FormatColor and ParseColor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "flescalar.h"
#include "valuetext.h"

namespace gaugix {

// A colour key ("bckColor $00E9DCD1").
class FLEColor final : public FLEScalar<Color> {
  public:
    using FLEScalar::FLEScalar;

  protected:
    std::string Format(const Color& value) const override { return FormatColor(value); }
    std::optional<Color> Parse(std::string_view text) const override { return ParseColor(text); }
};

}  // namespace gaugix
