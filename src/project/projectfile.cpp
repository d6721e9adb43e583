#include "project/projectfile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "project/linereader.h"
#include "project/valuetext.h"

namespace gaugix {

ProjectFile::ProjectFile(SetFileLimits limits) : limits_(limits) {}

ProjectFile::~ProjectFile() = default;

FLSet& ProjectFile::AddSet(std::string_view name, FLSet::Provider provider) {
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
    const std::string_view name = TrimControls(projectFileName_);
    if (name.empty()) return false;
    return WriteFileReplacing(std::string(name), text);
}

ReadResult ProjectFile::ReadBlocks(std::string_view text, const KeptBlockSink& keep) {
    const bool was = loading_;
    loading_ = true;
    std::istringstream in{std::string(text), std::ios::binary};
    ReadResult result = ReadResult::kUnreadable;
    try {
        result = ReadSetStream(in, sets_, limits_, keep);
    } catch (...) {
        loading_ = was;
        throw;
    }
    loading_ = was;
    return result;
}

void ProjectFile::ReadInto(const FLSet& set, std::string_view block, Persistent& object) {
    struct LoadingFlag {
        bool& flag;
        bool was;
        explicit LoadingFlag(bool& f) : flag(f), was(f) { flag = true; }
        ~LoadingFlag() { flag = was; }
    } loading(loading_);
    std::istringstream in{std::string(block), std::ios::binary};
    LineReader reader(in, limits_.maxLineLength, limits_.maxFileBytes);
    FileLine first;
    if (!reader.Next(first)) return;
    if (!set.MatchesHeader(first.text)) reader.PushBack(std::move(first));
    set.LoadSet(reader, object);
}

bool ProjectFile::LoadProject() {
    const std::string_view name = TrimControls(projectFileName_);
    if (name.empty()) return false;
    keptNotices_.clear();
    std::error_code error;
    // Directories open as empty streams on some systems; they are not project files.
    if (std::filesystem::is_directory(std::string(name), error)) return false;
    std::ifstream in(std::string(name), std::ios::binary);
    if (!in) return false;
    return LoadProjectFrom(in);
}

bool ProjectFile::LoadProjectFrom(std::istream& in) {
    // Cleared again on every way out, an exception from a provider included.
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
        ~LoadingFlag() { flag = false; }
    } loading(loading_);
    keptNotices_.clear();
    const auto keep = [this](KeptBlock block, Persistent* after) {
        keptNotices_.push_back({block.Section(), block.lineNumber});
        if (!keepBlock_ || !keepBlock_(block, after)) leadingBlocks_.push_back(std::move(block));
    };
    return ReadSetStream(in, sets_, limits_, keep) == ReadResult::kLoaded;
}

}  // namespace gaugix
