#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/flset.h"

namespace gaugix {

// Caps that keep a damaged or hostile file within bounded time and memory. A file beyond the
// size or block cap is refused as a whole, before any object is created: loading part of it
// would let the next save drop the rest.
struct SetFileLimits {
    // Longer lines are not applied (a header is still recognised by its beginning).
    std::size_t maxLineLength = std::size_t{1} << 20;
    // A larger file is refused.
    std::uint64_t maxFileBytes = std::uint64_t{64} << 20;
    // A file with more blocks (header lines, of known and unknown sets alike) is refused; this
    // caps the number of sheets, ports and instruments that one file can create.
    std::size_t maxBlocks = 10000;
};

// A block whose header names no registered set (a kind this version does not build, or one
// from a newer version). It is kept as read so that saving writes it back instead of dropping
// the user's instruments.
struct KeptBlock {
    // The header line first, then the block's entry lines, each without its line end. Blank
    // lines (nothing but blanks and control characters) and lines over the line cap are not
    // kept.
    std::vector<std::string> lines;
    // The header's line number in the file, counted from 1.
    std::size_t lineNumber = 0;

    // The header line without trailing blanks, e.g. "GXLED".
    std::string Section() const;
};

// Receives each kept block together with the object of the last known block read before it
// (nullptr when none was read yet).
using KeptBlockSink = std::function<void(KeptBlock block, Persistent* after)>;

// One block to write: a set and the object whose values it writes, or a kept block.
struct SetBlock {
    const FLSet* set = nullptr;
    const Persistent* object = nullptr;
    const KeptBlock* kept = nullptr;
};

enum class ReadResult {
    kLoaded,
    kUnreadable,     // cannot be opened (or is a directory)
    kTooLarge,       // over maxFileBytes: nothing loaded
    kTooManyBlocks,  // over maxBlocks: nothing loaded
};

// Reads a whole file of blocks. For each header line the first set in `sets` whose name
// starts the line reads the block into the object its provider returns; a block of an
// unknown set goes to `keep` (dropped when it is empty); lines before the first header and
// blank lines are skipped.
ReadResult ReadSetFile(const std::filesystem::path& file,
                       const std::vector<std::unique_ptr<FLSet>>& sets, const SetFileLimits& limits,
                       const KeptBlockSink& keep = {});
// The same for an already open stream (read in binary form). The stream is read twice (once
// to check the caps), so it must be able to seek back to where it stands.
ReadResult ReadSetStream(std::istream& in, const std::vector<std::unique_ptr<FLSet>>& sets,
                         const SetFileLimits& limits, const KeptBlockSink& keep = {});

// Writes the blocks in order: a kept block's lines as they were read, other blocks through
// their set. Blocks with neither set and object nor kept lines are skipped.
std::string RenderSetFile(const std::vector<SetBlock>& blocks);

// Replaces `file` with `content` so that a failed write leaves the previous file intact: the
// content goes to "<file>.tmp" in the same directory, which is then renamed over `file` (the
// previous file's permissions are kept; a symbolic link is followed to its target). Returns
// false, with the previous file untouched and no temporary file left, when any step fails.
bool WriteFileReplacing(const std::filesystem::path& file, std::string_view content);

}  // namespace gaugix
