#pragma once

#include <filesystem>

namespace gaugix {

// Where the program keeps its settings file. A "gaugix.settings" in the working directory
// wins (a portable installation keeps it beside the program); otherwise the file lives in the
// user's configuration directory, so that a start from a desktop menu, whose working directory
// is the home folder or "/", neither litters that folder nor fails to save.
class SettingsLocation {
  public:
    // Decides once, from the working directory as it is now.
    SettingsLocation();

    const std::filesystem::path& File() const { return file_; }
    // Creates the folder the file lives in when it is the user's configuration folder. Returns
    // false when that fails (saving then fails quietly, as with any unwritable place).
    bool PrepareFolder() const;

  private:
    std::filesystem::path file_;
    bool inUserFolder_ = false;
};

}  // namespace gaugix
