/*
 * Owns the registered sets and runs whole-file saves and loads through the set file writer and
 * reader. LoadProject raises the loading flag for its whole run. Each block the reader hands back
 * goes to keep, which records a notice and stores the block unless keepBlock_ claims it.
 */
#include "fileloader.h"

#include <stdexcept>

#include "valuetext.h"

namespace gaugix {

FileLoad::FileLoad(SetFileLimits limits) : limits_(limits) {}

FileLoad::~FileLoad() = default;

FLSet& FileLoad::AddSet(std::string_view name, FLSet::Provider provider) {
    auto set = std::make_unique<FLSet>(name, std::move(provider));
    if (FindSet(set->Name()) != nullptr) {
        throw std::invalid_argument("duplicate set name " + set->Name());
    }
    sets_.push_back(std::move(set));
    return *sets_.back();
}

const FLSet* FileLoad::FindSet(std::string_view name) const {
    for (const auto& set : sets_) {
        if (set->Name() == name) return set.get();
    }
    return nullptr;
}

bool FileLoad::SaveProject(const std::vector<SetBlock>& blocks) const {
    const std::string_view name = TrimControls(projectFileName_);
    // A name that is blank or only control characters writes nothing.
    if (name.empty()) return false;
    return WriteFileReplacing(std::string(name), RenderSetFile(blocks));
}

bool FileLoad::LoadProject() {
    const std::string_view name = TrimControls(projectFileName_);
    if (name.empty()) return false;
    // Cleared again on every way out, an exception from a provider included.
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
        ~LoadingFlag() { flag = false; }
    } loading(loading_);
    keptNotices_.clear();
    const auto keep = [this](KeptBlock block, Persistent* after) {
        keptNotices_.push_back({block.Section(), block.lineNumber});
        // When keepBlock_ returns true it has taken the block; otherwise the block is kept in
        // leadingBlocks_.
        if (!keepBlock_ || !keepBlock_(block, after)) leadingBlocks_.push_back(std::move(block));
    };
    // Only kLoaded counts as success; a damaged file that the reader still reports as loaded
    // returns true.
    return ReadSetFile(std::string(name), sets_, limits_, keep) == ReadResult::kLoaded;
}

}  // namespace gaugix
