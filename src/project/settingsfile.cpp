/*
 * Keeps the settings file's own list of SettingsSet sets, each bound to one fixed object, and
 * saves or loads them together through ReadSetFile, RenderSetFile and WriteFileReplacing.
 * Registration order is the write order.
 */
#include "project/settingsfile.h"

#include <stdexcept>

namespace gaugix {

SettingsFile::SettingsFile(SetFileLimits limits) : limits_(limits) {}

SettingsFile::~SettingsFile() = default;

SettingsSet& SettingsFile::AddSet(std::string_view name, Persistent& object) {
    auto set = std::make_unique<SettingsSet>(name, object);
    for (const auto& existing : sets_) {
        if (existing->Name() == set->Name()) {
            // The throw happens before push_back, so a duplicate leaves sets_ unchanged.
            throw std::invalid_argument("duplicate settings set " + set->Name());
        }
    }
    SettingsSet& added = *set;
    sets_.push_back(std::move(set));
    return added;
}

bool SettingsFile::SaveSettings(const std::filesystem::path& file) const {
    std::vector<SetBlock> blocks;
    for (const auto& set : sets_) {
        // The cast reaches Object(), and kept stays null because all blocks come from registered
        // sets.
        blocks.push_back({set.get(), &static_cast<const SettingsSet&>(*set).Object()});
    }
    return WriteFileReplacing(file, RenderSetFile(blocks));
}

bool SettingsFile::LoadSettings(const std::filesystem::path& file) {
    // Any result other than kLoaded gives false, including a file refused for its size or block
    // count.
    return ReadSetFile(file, sets_, limits_) == ReadResult::kLoaded;
}

}  // namespace gaugix
