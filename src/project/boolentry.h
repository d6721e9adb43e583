#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A boolean key ("showName true").
// Design name: BoolEntry.
class BoolEntry final : public ScalarEntry<bool> {
  public:
    using ScalarEntry::ScalarEntry;

  protected:
    std::string Format(const bool& value) const override { return FormatBool(value); }
    std::optional<bool> Parse(std::string_view text) const override { return ParseBool(text); }
};

}  // namespace gaugix
