#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A font key (consoleFont name="Lucida Console" size=13 color=$00ECFFFF). Reading always
// writes a font: the defaults of FontSpec with whatever the line holds filled in.
// Design name: FontEntry.
class FontEntry final : public ScalarEntry<FontSpec> {
  public:
    using ScalarEntry::ScalarEntry;

  protected:
    std::string Format(const FontSpec& value) const override { return FormatFont(value); }
    std::optional<FontSpec> Parse(std::string_view text) const override { return ParseFont(text); }
};

}  // namespace gaugix
