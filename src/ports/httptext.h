#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace gaugix {

// Small text helpers for HTTP heads, shared by the URL port's client and the device
// simulator's server.

// Header names and words compare without regard to letter case.
inline bool IEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A header field without the blanks around it (and a CR left by a bare-LF split).
inline std::string_view TrimHeaderField(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace gaugix
