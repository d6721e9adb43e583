#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string_view>
#include <vector>

#include "flset.h"

namespace gaugix {

// Caps that keep a damaged or hostile file within bounded time and memory. What lies beyond
// a cap is dropped; everything before it loads normally.
struct SetFileLimits {
    // Longer lines are not applied (a header is still recognised by its beginning).
    std::size_t maxLineLength = std::size_t{1} << 20;
    // Reading stops after this many bytes.
    std::uint64_t maxFileBytes = std::uint64_t{64} << 20;
    // Blocks after this many are skipped without asking their set for an object; this caps
    // the number of sheets, ports and instruments that one file can create.
    std::size_t maxBlocks = 10000;
};

// One block to write: a set and the object whose values it writes.
struct SetBlock {
    const FLSet* set = nullptr;
    const Persistent* object = nullptr;
};

// Reads a whole file of blocks. For each header line the first set in `sets` whose name
// starts the line reads the block into the object its provider returns; lines of unknown
// sets, lines before the first header and blank lines are skipped. Returns false only when
// the file cannot be opened.
bool ReadSetFile(const std::filesystem::path& file, const std::vector<std::unique_ptr<FLSet>>& sets,
                 const SetFileLimits& limits);
// The same for an already open stream (read in binary form).
void ReadSetStream(std::istream& in, const std::vector<std::unique_ptr<FLSet>>& sets,
                   const SetFileLimits& limits);

// Writes the blocks in order. Blocks without set or object are skipped.
std::string RenderSetFile(const std::vector<SetBlock>& blocks);

// Replaces `file` with `content` so that a failed write leaves the previous file intact: the
// content goes to "<file>.tmp" in the same directory, which is then renamed over `file` (the
// previous file's permissions are kept; a symbolic link is followed to its target). Returns
// false, with the previous file untouched and no temporary file left, when any step fails.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view content);

}  // namespace gaugix
