#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace gaugix::testing {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes. Its name is unique (mkdtemp), so parallel test processes never share one.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gaugix-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace gaugix::testing
