/*
 * A colour key built on ScalarEntry, which handles the accessor; this class only supplies the text
 * form through FormatColor and ParseColor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A colour key ("bckColor $00E9DCD1").
// Design name: ColorEntry.
class ColorEntry final : public ScalarEntry<Color> {
  public:
    using ScalarEntry::ScalarEntry;

  protected:
    std::string Format(const Color& value) const override { return FormatColor(value); }
    std::optional<Color> Parse(std::string_view text) const override { return ParseColor(text); }
};

}  // namespace gaugix
