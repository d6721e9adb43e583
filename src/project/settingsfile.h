#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "project/setfile.h"
#include "project/settingsset.h"

namespace gaugix {

// The settings file's name; without a directory it lies in the process's working directory at
// the time of reading or writing.
inline constexpr std::string_view kSettingsFileName = "gaugix.settings";

// The settings file framework: its own list of sets (kept apart from the project sets) and the
// reading and writing of "gaugix.settings". One instance is created at start-up; tests create
// their own. User-interface thread only.
// Design name: SettingsFile.
class SettingsFile {
  public:
    explicit SettingsFile(SetFileLimits limits = {});
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile();

    // Registers a set that fills `object`. A name used twice throws std::invalid_argument.
    SettingsSet& AddSet(std::string_view name, Persistent& object);
    const std::vector<std::unique_ptr<FLSet>>& Sets() const { return sets_; }

    // Writes every settings set with its object, in registration order. Returns false, with
    // the previous file intact, when the file cannot be written (for example a read-only
    // working directory); callers show no message then.
    bool SaveSettings(const std::filesystem::path& file = kSettingsFileName) const;
    // Reads the file into the sets' objects. Returns false when it cannot be opened (missing
    // file: every setting keeps its default).
    bool LoadSettings(const std::filesystem::path& file = kSettingsFileName);

  private:
    SetFileLimits limits_;
    std::vector<std::unique_ptr<FLSet>> sets_;
};

}  // namespace gaugix
