#pragma once

#include <string>
#include <string_view>

namespace gaugix {

// Collects the lines of a project or settings file in memory, so that the file itself is
// written in one go (see WriteFileReplacing). Every line has its trailing characters below
// code 33 removed and ends in CR LF; a CR or LF inside a line becomes a blank, so one call
// always yields exactly one line of the file.
class LineWriter {
  public:
    void WriteLine(std::string_view line);
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace gaugix
