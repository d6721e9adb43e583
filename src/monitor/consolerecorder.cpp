/*
 * Writes the console's record file through one output stream. Open closes any earlier file, then
 * truncates or appends and writes the header line. Write marks a line as open, so that Close can
 * end it before closing.
 */
#include "monitor/consolerecorder.h"

namespace gaugix {

bool ConsoleRecorder::Open(const std::string& path, bool append, std::string_view header) {
    Close();
    file_.open(path, append ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    if (!file_.is_open()) return false;
    if (append) file_ << '\n';
    file_ << header << '\n';
    lineOpen_ = false;
    file_.flush();
    // A header write or flush that failed leaves the stream bad, so the recorder closes instead of
    // staying open on it.
    if (!file_) {
        Close();
        return false;
    }
    return true;
}

void ConsoleRecorder::Write(std::string_view text) {
    if (!file_.is_open() || text.empty()) return;
    file_ << text;
    lineOpen_ = true;
}

void ConsoleRecorder::EndLine() {
    if (!file_.is_open()) return;
    file_ << '\n';
    lineOpen_ = false;
}

void ConsoleRecorder::Flush() {
    if (file_.is_open()) file_.flush();
}

void ConsoleRecorder::Close() {
    if (!file_.is_open()) return;
    if (lineOpen_) file_ << '\n';
    lineOpen_ = false;
    file_.close();
    file_.clear();
}

}  // namespace gaugix
