#include "project/filenames.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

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

// Names are UTF-8 whatever the system's narrow encoding is.
std::filesystem::path PathOf(std::string_view name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

bool Exists(std::string_view name) {
    std::error_code error;
    return std::filesystem::exists(PathOf(name), error);
}

// The name with the system's separators.
std::string SystemName(std::string_view name) {
    std::string converted(name);
    if constexpr (std::filesystem::path::preferred_separator == '/')
        std::replace(converted.begin(), converted.end(), '\\', '/');
    return converted;
}

// A name with a root of its own ("\x" on Windows) names no place in the project directory,
// also where it names no drive.
bool IsSystemAbsolute(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    return path.is_absolute() || path.has_root_directory();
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

std::string ProjectFilePath(std::string_view name, std::string_view projectPath) {
    if (name.empty()) return {};
    std::string file = SystemName(name);
    if (IsSystemAbsolute(file)) return file;
    return std::string(projectPath) + file;
}

std::string FindProjectFile(std::string_view name, std::string_view projectPath) {
    std::string inProject = ProjectFilePath(name, projectPath);
    if (inProject.empty() || Exists(inProject)) return inProject;
    std::string asGiven = SystemName(name);
    return !IsSystemAbsolute(asGiven) && Exists(asGiven) ? asGiven : inProject;
}

}  // namespace gaugix
