#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gaugix::testing {

// One include that breaks the layering of the source tree.
struct LayerViolation {
    std::string file;     // the including file, relative to the source root
    std::string include;  // the included name as written
    std::string reason;
};

// Reads the layer order (one folder name per line, bottom first; blank lines and lines starting
// with '#' are skipped) from `layersFile`, then every quoted #include of every .h and .cpp file
// below `sourceRoot`. An include must name its folder from the source root ("comm/terminal.h"),
// and that folder must be the file's own or one listed before it. Every other include is
// returned, and so is a file in a folder that the list does not name.
std::vector<LayerViolation> CheckIncludeLayers(const std::filesystem::path& sourceRoot,
                                               const std::filesystem::path& layersFile);

}  // namespace gaugix::testing
