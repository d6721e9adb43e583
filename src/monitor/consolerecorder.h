#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace gaugix {

// The console's record file. Opening either starts the file afresh or appends to it after an
// empty line, and writes a header line. Texts and line ends go to the stream as they come; the
// owner flushes once per tick, so a crash loses at most the lines of the last tick. Closing
// ends a line left open, so the file always ends with a complete line.
// User-interface thread only.
class ConsoleRecorder {
  public:
    // False, leaving the recorder closed, when the file cannot be opened or written.
    bool Open(const std::string& path, bool append, std::string_view header);
    void Write(std::string_view text);
    void EndLine();
    void Flush();
    // Errors on closing are not reported.
    void Close();
    bool IsOpen() const { return file_.is_open(); }

  private:
    std::ofstream file_;
    bool lineOpen_ = false;  // text written since the last line end
};

}  // namespace gaugix
