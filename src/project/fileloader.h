#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flset.h"
#include "setfile.h"

namespace gaugix {

// The project file framework: the registry of project sets and the project file's state
// (file name, project path, loading flag).
//
// One instance is created at start-up and handed to everything that registers a set or saves
// and loads projects; tests create their own. Sets are registered once, in the order in which
// header lines are matched (which is also the order of kinds in the program's start-up), and
// live as long as the FileLoad. User-interface thread only.
class FileLoad {
  public:
    explicit FileLoad(SetFileLimits limits = {});
    FileLoad(const FileLoad&) = delete;
    FileLoad& operator=(const FileLoad&) = delete;
    ~FileLoad();

    // Registers a new set. A name used twice throws std::invalid_argument.
    FLSet& AddSet(std::string_view name, FLSet::Provider provider);
    // The set with exactly this name, or nullptr.
    const FLSet* FindSet(std::string_view name) const;
    const std::vector<std::unique_ptr<FLSet>>& Sets() const { return sets_; }

    // Writes `blocks` in the given order to the project file name (the caller walks the
    // workspace: general settings, ports, then each sheet followed by its instruments).
    // Returns false, leaving any previous file untouched, when no name is set or the file
    // cannot be written.
    bool SaveProject(const std::vector<SetBlock>& blocks) const;

    // Reads the project file name into the (already cleared) workspace through the sets'
    // providers. Returns false when the name is empty after trimming or the file cannot be
    // opened; a damaged file loads what it can and returns true.
    bool LoadProject();

    // True exactly while LoadProject runs; instruments skip automatic size adjustments then.
    bool Loading() const { return loading_; }

    // The current project file (empty for a new project) and the directory of the last
    // project opened or saved, with its trailing separator.
    const std::string& ProjectFileName() const { return projectFileName_; }
    void SetProjectFileName(std::string name) { projectFileName_ = std::move(name); }
    const std::string& ProjectPath() const { return projectPath_; }
    void SetProjectPath(std::string path) { projectPath_ = std::move(path); }

    const SetFileLimits& Limits() const { return limits_; }

  private:
    SetFileLimits limits_;
    std::vector<std::unique_ptr<FLSet>> sets_;
    bool loading_ = false;
    std::string projectFileName_;
    std::string projectPath_;
};

}  // namespace gaugix
