#include "setfile.h"

#include <fstream>
#include <system_error>

#include "linereader.h"
#include "linewriter.h"

namespace gaugix {
namespace fs = std::filesystem;

namespace {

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
    if (fs::is_regular_file(fs::symlink_status(temporary, error))) fs::remove(temporary, error);
}

bool WriteWhole(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    return !out.fail();
}

}  // namespace

bool ReadSetFile(const fs::path& file, const std::vector<std::unique_ptr<FLSet>>& sets,
                 const SetFileLimits& limits) {
    std::error_code error;
    // Directories open as empty streams on some systems; they are not project files.
    if (fs::is_directory(file, error)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    ReadSetStream(in, sets, limits);
    return true;
}

void ReadSetStream(std::istream& in, const std::vector<std::unique_ptr<FLSet>>& sets,
                   const SetFileLimits& limits) {
    LineReader reader(in, limits.maxLineLength, limits.maxFileBytes);
    std::size_t blocks = 0;
    FileLine line;
    while (reader.Next(line)) {
        if (line.text.empty() || line.text[0] != 'G') continue;
        const FLSet* set = SetForHeader(sets, line.text);
        if (set == nullptr || blocks >= limits.maxBlocks) continue;
        ++blocks;
        if (Persistent* object = set->Provide()) set->LoadSet(reader, *object);
    }
}

std::string RenderSetFile(const std::vector<SetBlock>& blocks) {
    LineWriter out;
    for (const SetBlock& block : blocks) {
        if (block.set != nullptr && block.object != nullptr) block.set->SaveSet(out, *block.object);
    }
    return out.Text();
}

bool WriteFileReplacing(const fs::path& file, std::string_view content) {
    if (file.empty()) return false;
    std::error_code error;
    fs::path target = file;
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
    const fs::file_status previous = fs::status(target, error);
    if (fs::is_regular_file(previous)) {
        fs::permissions(temporary, previous.permissions(), error);
    }
    fs::rename(temporary, target, error);
    if (error) {
        RemoveTemporary(temporary);
        return false;
    }
    return true;
}

}  // namespace gaugix
