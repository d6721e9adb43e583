/*
 * Checks that each source folder includes only its own layer or lower ones. The layer list is read
 * into a map from folder name to rank by order of appearance. Every .h and .cpp file below the
 * root is collected and sorted. Each file's top folder is then looked up in that map, and its
 * quoted includes are scanned with a regex. Each unlisted folder and each include that names an
 * unlisted folder or a higher rank is appended to the result, in sorted file order and then line
 * order.
 */
#include "includelayers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace gaugix::testing {

namespace fs = std::filesystem;

namespace {

// All whitespace is removed, including inside a line. emplace keeps the first rank of a name that
// is listed twice. If the file cannot be opened, the map stays empty, and then every source file
// is reported as unlisted.
std::map<std::string, int> ReadLayers(const fs::path& layersFile) {
    std::map<std::string, int> rank;
    std::ifstream in(layersFile);
    std::string line;
    while (std::getline(in, line)) {
        line.erase(std::remove_if(line.begin(), line.end(),
                                  [](unsigned char c) { return std::isspace(c); }),
                   line.end());
        if (line.empty() || line.front() == '#') continue;
        rank.emplace(line, static_cast<int>(rank.size()));
    }
    return rank;
}

// A name without a slash gives the empty string. Empty lines are skipped in the list, so the empty
// string never has a rank. An include such as "a.h" is therefore reported as naming no folder.
std::string TopFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::vector<LayerViolation> CheckIncludeLayers(const fs::path& sourceRoot,
                                               const fs::path& layersFile) {
    const std::map<std::string, int> rank = ReadLayers(layersFile);
    // Only quoted includes match, and angle-bracket includes are ignored. Spaces may come before
    // '#' and before "include", as in the line  #  include "top/t.h".
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<LayerViolation> found;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    // Sorting makes the report order the same on every run and on every file system. The tests
    // depend on that order.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // generic_string uses '/' on every platform, so TopFolder finds the folder on Windows too.
        const std::string file = fs::relative(path, sourceRoot).generic_string();
        const auto own = rank.find(TopFolder(file));
        if (own == rank.end()) {
            found.push_back({file, "", "its folder is not in the layer list"});
            continue;
        }
        std::ifstream in(path);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string name = match[1];
            const auto target = rank.find(TopFolder(name));
            if (target == rank.end()) {
                found.push_back({file, name, "does not name a folder of the layer list"});
            } else if (target->second > own->second) {
                found.push_back(
                    {file, name, "reaches up from " + own->first + " to " + target->first});
            }
        }
    }
    return found;
}

}  // namespace gaugix::testing
