/*
 * A boolean key of the FLE entry family: FLEScalar does the per-object access, and this class only
 * converts with FormatBool and ParseBool.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "flescalar.h"
#include "valuetext.h"

namespace gaugix {

// A boolean key ("showName true").
class FLEBool final : public FLEScalar<bool> {
  public:
    using FLEScalar::FLEScalar;

  protected:
    std::string Format(const bool& value) const override { return FormatBool(value); }
    std::optional<bool> Parse(std::string_view text) const override { return ParseBool(text); }
};

}  // namespace gaugix
