#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "project/flset.h"
#include "project/linereader.h"
#include "project/linewriter.h"

namespace gaugix::testing {

// An object's block as a project file holds it: the header line, then one "key value" line
// per stored entry.
inline std::vector<std::string> SectionLines(const FLSet& set, const Persistent& object) {
    LineWriter out;
    set.SaveSet(out, object);
    std::vector<std::string> lines;
    std::istringstream in(out.Text());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The keys of the block's entry lines, in written order.
inline std::vector<std::string> SectionKeys(const FLSet& set, const Persistent& object) {
    std::vector<std::string> keys;
    const std::vector<std::string> lines = SectionLines(set, object);
    for (std::size_t i = 1; i < lines.size(); ++i)
        keys.push_back(lines[i].substr(0, lines[i].find(' ')));
    return keys;
}

// Reads entry lines (without the header) into `object`, as a file load does.
inline void LoadSection(const FLSet& set, Persistent& object, const std::string& entries) {
    std::istringstream in(entries);
    LineReader reader(in, std::size_t{1} << 20, std::uint64_t{1} << 26);
    set.LoadSet(reader, object);
}

// Saves `from` and reads the block into `into`.
inline void CopyThroughSection(const FLSet& set, const Persistent& from, Persistent& into) {
    std::string entries;
    const std::vector<std::string> lines = SectionLines(set, from);
    for (std::size_t i = 1; i < lines.size(); ++i)
        entries += lines[i] + "\r\n";
    LoadSection(set, into, entries);
}

}  // namespace gaugix::testing
