#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "flescalar.h"
#include "valuetext.h"

namespace gaugix {

// A real key, always written with a decimal comma ("factor 2,5"); reads "2.5" as well.
class FLEReal final : public FLEScalar<double> {
  public:
    using FLEScalar::FLEScalar;

  protected:
    std::string Format(const double& value) const override { return FormatReal(value); }
    std::optional<double> Parse(std::string_view text) const override { return ParseReal(text); }
};

}  // namespace gaugix
