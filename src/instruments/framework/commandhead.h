#pragma once

#include <charconv>
#include <cstddef>

namespace gaugix {

// Writes "#" + channel (0 .. 999) + the type letter ('F' number, 'S' text) to `out`, which has
// room for at least 5 characters; returns the characters written.
inline std::size_t CommandHead(char* out, int channel, char type) {
    out[0] = '#';
    char* end = std::to_chars(out + 1, out + 4, channel).ptr;
    *end++ = type;
    return static_cast<std::size_t>(end - out);
}

}  // namespace gaugix
