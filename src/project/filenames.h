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

// Where a file that the project names lies: an absolute name as it is, a relative one, also
// with directories ("logs/rec.txt"), in the project directory. Where "/" is the separator, a
// "\" in the name separates directories too. Empty for an empty name. A file the program
// writes (a recording) goes there and is never looked for elsewhere.
std::string ProjectFilePath(std::string_view name, std::string_view projectPath);

// A file the program reads: ProjectFilePath, unless a relative name is missing from the
// project directory but found in the working directory, where the file is then taken from
// (the name as it is, relative to the working directory). Looks at the file system.
std::string FindProjectFile(std::string_view name, std::string_view projectPath);

}  // namespace gaugix
