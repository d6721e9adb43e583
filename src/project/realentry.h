#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A real key, always written with a decimal comma ("factor 2,5"); reads "2.5" as well.
// Design name: RealEntry.
class RealEntry final : public ScalarEntry<double> {
  public:
    using ScalarEntry::ScalarEntry;

  protected:
    std::string Format(const double& value) const override { return FormatReal(value); }
    std::optional<double> Parse(std::string_view text) const override { return ParseReal(text); }
};

}  // namespace gaugix
