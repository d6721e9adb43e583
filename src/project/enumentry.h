#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/scalarentry.h"
#include "project/valuetext.h"

namespace gaugix {

// A key whose value is an index into a fixed list of words ("picMode fixWidth"). The entry
// keeps its own copy of the words. An index outside the list is written as an empty value;
// a word that is not in the list (compared without regard to ASCII case) is ignored.
// Design name: EnumEntry.
class EnumEntry final : public ScalarEntry<std::int32_t> {
  public:
    EnumEntry(std::string_view key, std::vector<std::string> words, Accessor<std::int32_t> accessor)
        : ScalarEntry(key, std::move(accessor)), words_(std::move(words)) {}

    const std::vector<std::string>& Words() const { return words_; }

  protected:
    std::string Format(const std::int32_t& value) const override {
        return FormatEnum(value, words_);
    }
    std::optional<std::int32_t> Parse(std::string_view text) const override {
        return ParseEnum(text, words_);
    }

  private:
    std::vector<std::string> words_;
};

}  // namespace gaugix
