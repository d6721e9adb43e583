/*
 * Reads and writes files made of blocks, each a header line starting with "G" followed by entry
 * lines. ReadSetStream makes two passes over the stream. CheckCaps first counts bytes and header
 * lines so that a file over a cap is refused before any object exists. The stream is then rewound,
 * and LineReader feeds each header to the first matching FLSet, which reads the block into the
 * object its provider returns. A block under an unknown header is gathered by ReadKept and handed
 * to the caller's sink. RenderSetFile writes blocks back in order, and WriteFileReplacing saves
 * through a ".tmp" sibling that is renamed over the target.
 */
#include "project/setfile.h"

#include <fstream>
#include <system_error>

#include "project/linereader.h"
#include "project/linewriter.h"
#include "project/valuetext.h"

namespace gaugix {
namespace fs = std::filesystem;

namespace {

// The order of `sets` decides: the first set whose MatchesHeader accepts the line wins. nullptr
// marks the block as unknown, and it is then kept.
const FLSet* SetForHeader(const std::vector<std::unique_ptr<FLSet>>& sets, std::string_view line) {
    for (const auto& set : sets) {
        if (set->MatchesHeader(line)) return set.get();
    }
    return nullptr;
}

// Removes a temporary file left by a failed save; never anything else (a directory standing
// where the temporary file should be is not ours).
void RemoveTemporary(const fs::path& temporary) {
    std::error_code error;
    // symlink_status does not follow a link, so a link at this name is not a regular file and
    // stays. Errors are swallowed because this runs only after a failure the caller already gets.
    if (fs::is_regular_file(fs::symlink_status(temporary, error))) fs::remove(temporary, error);
}

// The stream is checked after close, so a failure while flushing the last buffered bytes also
// returns false.
bool WriteWhole(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    return !out.fail();
}

// Checks the caps without creating anything: counts the bytes and the header lines (lines
// starting with "G", a byte-order mark at the very start skipped) until a cap is passed.
ReadResult CheckCaps(std::istream& in, const SetFileLimits& limits) {
    std::streambuf* source = in.rdbuf();
    if (source == nullptr) return ReadResult::kUnreadable;
    std::vector<char> chunk(64 * 1024);
    std::uint64_t bytes = 0;
    std::size_t headers = 0;
    bool lineStart = true;
    // A partial mark is swallowed, and the first mismatching byte is then examined normally. For
    // example, "\xEF" followed by "G" still counts the "G" as a header, because lineStart is still
    // true.
    std::size_t skipMark = 3;  // bytes of "\xEF\xBB\xBF" still to skip at the start
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    for (;;) {
        const std::streamsize got =
            source->sgetn(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (got <= 0) break;
        bytes += static_cast<std::uint64_t>(got);
        // The check runs once per chunk. A file of exactly maxFileBytes passes, and one byte more
        // is refused.
        if (bytes > limits.maxFileBytes) return ReadResult::kTooLarge;
        for (std::streamsize i = 0; i < got; ++i) {
            const char ch = chunk[static_cast<std::size_t>(i)];
            if (skipMark > 0) {
                if (ch == kMark[3 - skipMark]) {
                    --skipMark;
                    continue;
                }
                skipMark = 0;
            }
            // The short-circuit increments only for a "G" at a line start. With maxBlocks 10000,
            // the 10001st header returns kTooManyBlocks.
            if (lineStart && ch == 'G' && ++headers > limits.maxBlocks) {
                return ReadResult::kTooManyBlocks;
            }
            // Only '\n' ends a line, so "\r\n" endings work because '\n' comes last.
            lineStart = ch == '\n';
        }
    }
    return ReadResult::kLoaded;
}

// Reads the rest of an unknown set's block after its header `header`.
KeptBlock ReadKept(LineReader& reader, FileLine header) {
    KeptBlock block;
    block.lineNumber = header.number;
    block.lines.push_back(std::move(header.text));
    FileLine line;
    while (reader.Next(line)) {
        // A line that is not blank after trimming is non-empty, so text[0] below is in range.
        if (line.overlong || TrimTrailingControls(line.text).empty()) continue;
        if (line.text[0] == 'G') {
            // The next header ends this block and is pushed back so that the loop in ReadSetStream
            // handles it.
            reader.PushBack(std::move(line));
            break;
        }
        block.lines.push_back(std::move(line.text));
    }
    return block;
}

}  // namespace

std::string KeptBlock::Section() const {
    // An empty block gives an empty section name.
    return lines.empty() ? std::string() : std::string(TrimTrailingControls(lines.front()));
}

ReadResult ReadSetFile(const fs::path& file, const std::vector<std::unique_ptr<FLSet>>& sets,
                       const SetFileLimits& limits, const KeptBlockSink& keep) {
    std::error_code error;
    // Directories open as empty streams on some systems; they are not project files.
    if (fs::is_directory(file, error)) return ReadResult::kUnreadable;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadResult::kUnreadable;
    return ReadSetStream(in, sets, limits, keep);
}

ReadResult ReadSetStream(std::istream& in, const std::vector<std::unique_ptr<FLSet>>& sets,
                         const SetFileLimits& limits, const KeptBlockSink& keep) {
    // The position is remembered so that the second pass starts where the cap check did. A stream
    // that cannot report it (tellg gives -1) is refused after the caps pass.
    const std::istream::pos_type start = in.tellg();
    const ReadResult caps = CheckCaps(in, limits);
    if (caps != ReadResult::kLoaded) return caps;
    in.clear();
    if (start == std::istream::pos_type(-1) || !in.seekg(start)) return ReadResult::kUnreadable;

    LineReader reader(in, limits.maxLineLength, limits.maxFileBytes);
    Persistent* last = nullptr;
    FileLine line;
    while (reader.Next(line)) {
        // Lines that are not headers are skipped here. These are lines before the first header and
        // any lines a set's LoadSet left unread.
        if (line.text.empty() || line.text[0] != 'G') continue;
        const FLSet* set = SetForHeader(sets, line.text);
        if (set == nullptr) {
            // The flag is read before the line is moved. An overlong unknown header still has its
            // block consumed, but the block is dropped rather than kept.
            const bool overlong = line.overlong;
            KeptBlock block = ReadKept(reader, std::move(line));
            // `last` lets the caller place the kept block after the known block that preceded it
            // when saving.
            if (keep && !overlong) keep(std::move(block), last);
            continue;
        }
        // When the provider returns null, the block's entry lines are not read here. The
        // non-header test above then skips them.
        if (Persistent* object = set->Provide()) {
            set->LoadSet(reader, *object);
            last = object;
        }
    }
    return ReadResult::kLoaded;
}

std::string RenderSetFile(const std::vector<SetBlock>& blocks) {
    LineWriter out;
    for (const SetBlock& block : blocks) {
        // A kept block takes precedence over set and object when both are filled.
        if (block.kept != nullptr) {
            for (const std::string& line : block.kept->lines)
                out.WriteLine(line);
        } else if (block.set != nullptr && block.object != nullptr) {
            block.set->SaveSet(out, *block.object);
        }
    }
    return out.Text();
}

bool WriteFileReplacing(const fs::path& file, std::string_view content) {
    if (file.empty()) return false;
    std::error_code error;
    fs::path target = file;
    // A link is resolved so that the rename replaces the file it points to and leaves the link in
    // place. If resolution fails, nothing is written.
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (error) return false;
        target = resolved;
    }
    fs::path temporary = target;
    temporary += ".tmp";
    // A link standing at the temporary name would make the write land elsewhere.
    if (fs::is_symlink(temporary, error)) fs::remove(temporary, error);
    if (!WriteWhole(temporary, content)) {
        RemoveTemporary(temporary);
        return false;
    }
    // Permissions are copied only from an existing regular file, so a new file gets the default
    // ones. A failure to copy them does not stop the save.
    const fs::file_status previous = fs::status(target, error);
    if (fs::is_regular_file(previous)) {
        fs::permissions(temporary, previous.permissions(), error);
    }
    // The temporary lies in the target's directory, so the rename replaces the target in one step.
    fs::rename(temporary, target, error);
    if (error) {
        RemoveTemporary(temporary);
        return false;
    }
    return true;
}

}  // namespace gaugix
