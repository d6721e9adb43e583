#pragma once

#include <string>
#include <string_view>

namespace gaugix {

// `text` without the blanks and tabs around it; what a user typed as a host name or address.
inline std::string TrimBlanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

}  // namespace gaugix
