/*
 * Keeps a list of SLSet sets, each bound to one fixed object, and saves or loads them together as
 * one file through ReadSetFile, RenderSetFile and WriteFileReplacing. Registration order is the
 * order in which blocks are written.
 */
#include "settingloader.h"

#include <stdexcept>

namespace gaugix {

SettingLoad::SettingLoad(SetFileLimits limits) : limits_(limits) {}

SettingLoad::~SettingLoad() = default;

SLSet& SettingLoad::AddSet(std::string_view name, Persistent& object) {
    auto set = std::make_unique<SLSet>(name, object);
    for (const auto& existing : sets_) {
        if (existing->Name() == set->Name()) {
            // The check uses the constructed set's Name(). The throw happens before push_back, so
            // a rejected AddSet leaves sets_ unchanged.
            throw std::invalid_argument("duplicate settings set " + set->Name());
        }
    }
    SLSet& added = *set;
    sets_.push_back(std::move(set));
    return added;
}

bool SettingLoad::SaveSettings(const std::filesystem::path& file) const {
    std::vector<SetBlock> blocks;
    for (const auto& set : sets_) {
        // The kept pointer stays null: blocks come only from registered sets and their fixed
        // objects.
        blocks.push_back({set.get(), &static_cast<const SLSet&>(*set).Object()});
    }
    return WriteFileReplacing(file, RenderSetFile(blocks));
}

bool SettingLoad::LoadSettings(const std::filesystem::path& file) {
    // Any result other than kLoaded gives false, including a refused oversize file or one with too
    // many blocks.
    return ReadSetFile(file, sets_, limits_) == ReadResult::kLoaded;
}

}  // namespace gaugix
