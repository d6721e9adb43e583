#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/flset.h"
#include "project/setfile.h"

namespace gaugix {

// The project file framework: the registry of project sets and the project file's state
// (file name, project path, loading flag).
//
// One instance is created at start-up and handed to everything that registers a set or saves
// and loads projects; tests create their own. Sets are registered once, in the order in which
// header lines are matched (which is also the order of kinds in the program's start-up), and
// live as long as the ProjectFile. User-interface thread only.
// Design name: ProjectFile.
class ProjectFile {
  public:
    explicit ProjectFile(SetFileLimits limits = {});
    ProjectFile(const ProjectFile&) = delete;
    ProjectFile& operator=(const ProjectFile&) = delete;
    ~ProjectFile();

    // Registers a new set. A name used twice throws std::invalid_argument.
    FLSet& AddSet(std::string_view name, FLSet::Provider provider);
    // The set with exactly this name, or nullptr.
    const FLSet* FindSet(std::string_view name) const;
    const std::vector<std::unique_ptr<FLSet>>& Sets() const { return sets_; }

    // Writes `blocks` in the given order to the project file name (the caller walks the
    // workspace: general settings, ports, the leading kept blocks, then each sheet followed by
    // its instruments and kept blocks).
    // Returns false, leaving any previous file untouched, when no name is set or the file
    // cannot be written.
    bool SaveProject(const std::vector<SetBlock>& blocks) const;
    // Writes `text` (blocks already rendered) to the project file name, as SaveProject does.
    bool SaveProjectText(std::string_view text) const;

    // Reads the project file name into the (already cleared) workspace through the sets'
    // providers. Returns false when the name is empty after trimming, the file cannot be
    // opened, or it is over the size or block cap (then nothing is loaded); a damaged file
    // loads what it can and returns true.
    bool LoadProject();
    // The same from `in` instead of the named file (the name is neither needed nor changed);
    // `in` must be able to seek back to where it stands (see ReadSetStream).
    bool LoadProjectFrom(std::istream& in);

    // Reads blocks from `text` through the sets' providers as a load does (Loading() is true
    // meanwhile), within the same caps; unknown blocks go to `keep`. For putting back parts
    // of the project that were taken out of it (undo).
    ReadResult ReadBlocks(std::string_view text, const KeptBlockSink& keep);
    // Reads one block of `set` (as SaveSet wrote it, header first) into `object`, as a load
    // does.
    void ReadInto(const FLSet& set, std::string_view block, Persistent& object);

    // Places a block of an unknown set that was read: the workspace keeps it after the object
    // of the known block it followed (`after`) and returns true. A block it does not take
    // (one before the first sheet) becomes a leading block, written after the port blocks.
    using KeepBlock = std::function<bool(KeptBlock& block, Persistent* after)>;
    void SetKeepBlock(KeepBlock keep) { keepBlock_ = std::move(keep); }
    const std::vector<KeptBlock>& LeadingBlocks() const { return leadingBlocks_; }
    // Forgets the leading blocks (a new project).
    void ClearLeadingBlocks() { leadingBlocks_.clear(); }

    // Section name and line of every unknown block kept by the last LoadProject.
    struct KeptNotice {
        std::string section;
        std::size_t line = 0;
    };
    const std::vector<KeptNotice>& KeptNotices() const { return keptNotices_; }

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
    KeepBlock keepBlock_;
    std::vector<KeptBlock> leadingBlocks_;
    std::vector<KeptNotice> keptNotices_;
};

}  // namespace gaugix
