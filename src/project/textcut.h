#pragma once

#include <cstddef>
#include <string_view>

namespace gaugix {

// The first `maxCharacters` characters of UTF-8 `text`. Texts are limited in characters, not
// bytes ("Außentemperatur" is 15 long), and a cut never splits a multi-byte sequence. A byte
// that does not start a well-formed sequence counts as one character of its own, so damaged
// input is cut at a definite place too.
std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters);

// The length in bytes of the well-formed UTF-8 sequence that starts `text`, or 1 when `text`
// does not start with one (and 0 for an empty text).
std::size_t Utf8SequenceLength(std::string_view text);

}  // namespace gaugix
