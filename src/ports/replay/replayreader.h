#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "comm/captureline.h"

namespace gaugix {

// Reads a capture file line by line as it goes, in constant memory: a fixed read buffer, no
// line kept beyond the one handed out. Line breaks written inside texts are restored. Lines that
// are not commands are skipped: comments and empty lines quietly, bad ones (no time, no port, no
// command, a time earlier than the line before, longer than kMaxLine) counted in BadLines. The
// header's start time and the time of the last line (read from the file's end) are known after
// Open.
//
// Threads: one thread at a time (the replay's).
class ReplayReader {
  public:
    static constexpr std::size_t kBuffer = 256 * 1024;
    static constexpr std::size_t kMaxLine = 64 * 1024;

    ReplayReader();
    ~ReplayReader();
    ReplayReader(const ReplayReader&) = delete;
    ReplayReader& operator=(const ReplayReader&) = delete;

    // Opens `path`; false with the system's reason in `error`.
    bool Open(const std::string& path, std::string& error);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // The next command line; false at the end of the file (or when it can no longer be read).
    // `line.command` stays valid until the next call.
    bool Next(CaptureLine& line);
    // Back to the first line. The bad-line count and the last time start over.
    bool Rewind();

    // The header's start time (ms since the epoch); without a header, when the file was opened.
    std::int64_t StartEpochMs() const { return startEpochMs_; }
    // The recorded time of the file's last command line, as found at Open.
    std::uint64_t DurationMs() const { return durationMs_; }
    std::uint64_t BadLines() const { return badLines_; }

  private:
    // The next raw line (without LF) into `text_`'s view; false at the end.
    bool NextRaw(char*& data, std::size_t& size);
    bool Refill();
    void FindDuration();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // unread part of the buffer: [begin_, end_)
    std::size_t end_ = 0;
    bool eof_ = false;
    bool skippingLong_ = false;  // inside a line longer than kMaxLine
    std::uint64_t lastMs_ = 0;
    std::uint64_t badLines_ = 0;
    std::int64_t startEpochMs_ = 0;
    std::uint64_t durationMs_ = 0;
};

}  // namespace gaugix
