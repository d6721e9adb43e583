#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace gaugix {

// One line of a project or settings file, without its line end.
struct FileLine {
    std::string text;
    // True when the line was longer than the reader's line cap: `text` then holds only its
    // beginning and the value must not be used (a header can still be recognised by it).
    bool overlong = false;
    // The line's number in the source, counted from 1.
    std::size_t number = 0;
};

// Splits a byte stream into lines ending in LF or CR LF, with one line of push-back. Memory is
// bounded by the line cap, and reading stops after `maxBytes` bytes, so a damaged, endless or
// binary source (a device file, 10 MB without a line break) ends in bounded time and memory.
// A UTF-8 byte-order mark at the very start is skipped. Not thread-safe; one reader per load.
class LineReader {
  public:
    LineReader(std::istream& in, std::size_t maxLineLength, std::uint64_t maxBytes);

    // Reads the next line (or the pushed-back one). Returns false at the end of the input.
    bool Next(FileLine& line);
    // The next call of Next returns `line` again. Only one line can be pushed back.
    void PushBack(FileLine line);

  private:
    bool Refill();
    void Append(FileLine& line, const char* data, std::size_t count) const;

    std::streambuf* source_;
    std::size_t maxLineLength_;
    std::uint64_t bytesLeft_;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool atStart_ = true;
    std::size_t lineCount_ = 0;
    std::optional<FileLine> pushedBack_;
};

}  // namespace gaugix
