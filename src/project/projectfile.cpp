/*
 * Owns the registered project sets and routes every read through them. The read goes through
 * ReadSetStream for whole files or texts, and through one set's LoadSet for a single block. Each
 * read holds a LoadingScope so that Loading() is true throughout. Saving renders the blocks and
 * replaces the named file in one write. LoadProjectFrom records a notice for each unknown block,
 * then hands the block to the keep hook or stores it as a leading block.
 */
#include "project/projectfile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "project/linereader.h"
#include "project/valuetext.h"

namespace gaugix {

namespace {

// Sets the loading flag for a scope and gives it back its value on every way out, an exception
// from a provider included.
class LoadingScope {
  public:
    // The previous value is restored rather than cleared, so a nested read leaves the flag true
    // for the outer load.
    explicit LoadingScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~LoadingScope() { flag_ = was_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

  private:
    bool& flag_;
    bool was_;
};

}  // namespace

ProjectFile::ProjectFile(SetFileLimits limits) : limits_(limits) {}

ProjectFile::~ProjectFile() = default;

FLSet& ProjectFile::AddSet(std::string_view name, FLSet::Provider provider) {
    // The set is built before the check, so the name compared is the validated one, cut to
    // kMaxNameLength.
    auto set = std::make_unique<FLSet>(name, std::move(provider));
    if (FindSet(set->Name()) != nullptr) {
        throw std::invalid_argument("duplicate set name " + set->Name());
    }
    sets_.push_back(std::move(set));
    return *sets_.back();
}

const FLSet* ProjectFile::FindSet(std::string_view name) const {
    for (const auto& set : sets_) {
        if (set->Name() == name) return set.get();
    }
    return nullptr;
}

bool ProjectFile::SaveProject(const std::vector<SetBlock>& blocks) const {
    return SaveProjectText(RenderSetFile(blocks));
}

bool ProjectFile::SaveProjectText(std::string_view text) const {
    // Control characters around the name are ignored; a name that is empty after trimming writes
    // nothing.
    const std::string_view name = TrimControls(projectFileName_);
    if (name.empty()) return false;
    return WriteFileReplacing(std::string(name), text);
}

ReadResult ProjectFile::ReadBlocks(std::string_view text, const KeptBlockSink& keep) {
    const LoadingScope loading(loading_);
    // Binary mode hands the line ends to the LineReader unchanged.
    std::istringstream in{std::string(text), std::ios::binary};
    return ReadSetStream(in, sets_, limits_, keep);
}

void ProjectFile::ReadInto(const FLSet& set, std::string_view block, Persistent& object) {
    const LoadingScope loading(loading_);
    std::istringstream in{std::string(block), std::ios::binary};
    LineReader reader(in, limits_.maxLineLength, limits_.maxFileBytes);
    FileLine first;
    // An empty block fills nothing; the object's BeginFill and EndFill are not called.
    if (!reader.Next(first)) return;
    // A block without its header is read from its first line as entry lines.
    if (!set.MatchesHeader(first.text)) reader.PushBack(std::move(first));
    set.LoadSet(reader, object);
}

bool ProjectFile::LoadProject() {
    const std::string_view name = TrimControls(projectFileName_);
    if (name.empty()) return false;
    // Notices from an earlier load are dropped even when this file then fails to open.
    keptNotices_.clear();
    std::error_code error;
    // Directories open as empty streams on some systems; they are not project files.
    if (std::filesystem::is_directory(std::string(name), error)) return false;
    std::ifstream in(std::string(name), std::ios::binary);
    if (!in) return false;
    return LoadProjectFrom(in);
}

bool ProjectFile::LoadProjectFrom(std::istream& in) {
    const LoadingScope loading(loading_);
    keptNotices_.clear();
    const auto keep = [this](KeptBlock block, Persistent* after) {
        keptNotices_.push_back({block.Section(), block.lineNumber});
        // Every unknown block gets a notice. It becomes a leading block when no hook is set or the
        // hook declines it.
        if (!keepBlock_ || !keepBlock_(block, after)) leadingBlocks_.push_back(std::move(block));
    };
    // Only kLoaded counts as success; any other result returns false.
    return ReadSetStream(in, sets_, limits_, keep) == ReadResult::kLoaded;
}

}  // namespace gaugix
