#pragma once

#include <string>
#include <string_view>

namespace gaugix {

// File names as projects store them: a file inside the project directory is stored by its
// bare name and made absolute again with the project path. Both "/" and "\" separate
// directories (projects move between systems). Pure functions on strings; the project path
// is the directory of the project file including its trailing separator.

// The directory part up to and including the last separator. Empty when there is no
// separator, or when the last component has no "." or ends with its only "." (names such
// files are given when they lack an extension are not taken apart).
std::string ExtractPath(std::string_view name);

// `name` without its directory when that directory is `projectPath`; otherwise unchanged.
std::string RelativeName(std::string_view name, std::string_view projectPath);

// Empty for an empty name; `name` unchanged when it is absolute or ExtractPath finds a
// directory in it; otherwise `projectPath` followed by `name`.
std::string AbsoluteName(std::string_view name, std::string_view projectPath);

}  // namespace gaugix
