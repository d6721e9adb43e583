#include "project/filenames.h"

#include <algorithm>

namespace gaugix {
namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// "/x", "\x" and "C:..." name a place of their own, whatever their last component looks like.
bool IsAbsolute(std::string_view name) {
    if (!name.empty() && IsSeparator(name[0])) return true;
    const bool driveLetter =
        name.size() >= 2 && name[1] == ':' &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return driveLetter;
}

}  // namespace

std::string ExtractPath(std::string_view name) {
    const std::size_t separator = name.find_last_of("/\\");
    if (separator == std::string_view::npos) return {};
    const std::string_view last = name.substr(separator + 1);
    const std::size_t dots = static_cast<std::size_t>(std::count(last.begin(), last.end(), '.'));
    if (dots == 0 || (dots == 1 && last.back() == '.')) return {};
    return std::string(name.substr(0, separator + 1));
}

std::string RelativeName(std::string_view name, std::string_view projectPath) {
    const std::string path = ExtractPath(name);
    if (path != projectPath) return std::string(name);
    return std::string(name.substr(path.size()));
}

std::string AbsoluteName(std::string_view name, std::string_view projectPath) {
    if (name.empty()) return {};
    if (IsAbsolute(name) || !ExtractPath(name).empty()) return std::string(name);
    return std::string(projectPath) + std::string(name);
}

}  // namespace gaugix
