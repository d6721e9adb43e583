/*
 * Splits a stream into capped lines by reading its stream buffer in 64 KiB chunks until the byte
 * budget runs out. Next serves the pushed-back line first, otherwise joins chunk pieces up to each
 * LF through Append. It then strips a trailing CR, cuts the line to the cap and removes the
 * byte-order mark from the first line only.
 */
#include "project/linereader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace gaugix {
namespace {
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

// Only the stream buffer is kept, so the stream's own state flags are never consulted.
LineReader::LineReader(std::istream& in, std::size_t maxLineLength, std::uint64_t maxBytes)
    : source_(in.rdbuf()),
      maxLineLength_(maxLineLength),
      bytesLeft_(maxBytes),
      buffer_(kChunkSize) {}

void LineReader::PushBack(FileLine line) {
    pushedBack_ = std::move(line);
}

bool LineReader::Refill() {
    if (source_ == nullptr || bytesLeft_ == 0) return false;
    // Reads at most what remains of the byte budget, so the total read never exceeds maxBytes.
    const auto wanted =
        static_cast<std::streamsize>(std::min<std::uint64_t>(buffer_.size(), bytesLeft_));
    const std::streamsize got = source_->sgetn(buffer_.data(), wanted);
    if (got <= 0) return false;
    position_ = 0;
    filled_ = static_cast<std::size_t>(got);
    bytesLeft_ -= static_cast<std::uint64_t>(got);
    return true;
}

void LineReader::Append(FileLine& line, const char* data, std::size_t count) const {
    // One byte beyond the cap is kept so that a CR before the LF does not count as overlong.
    const std::size_t cap = maxLineLength_ + 1;
    // For example, with a cap of 4 (stored 5), 3 bytes held and 4 arriving, room is 2: two bytes
    // are appended and the line is marked overlong.
    const std::size_t room = cap - std::min(cap, line.text.size());
    if (count > room) line.overlong = true;
    line.text.append(data, std::min(count, room));
}

bool LineReader::Next(FileLine& line) {
    if (pushedBack_) {
        line = std::move(*pushedBack_);
        pushedBack_.reset();
        return true;
    }
    line.text.clear();
    line.overlong = false;
    bool sawAnything = false;
    bool ended = false;
    while (!ended) {
        // A final line without LF is still returned once the source ends. At the end of the input
        // right after an LF, nothing is seen and false is returned, so no empty trailing line
        // appears.
        if (position_ == filled_ && !Refill()) break;
        sawAnything = true;
        const char* start = buffer_.data() + position_;
        const std::size_t available = filled_ - position_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t count =
            newline != nullptr ? static_cast<std::size_t>(newline - start) : available;
        Append(line, start, count);
        position_ += count;
        if (newline != nullptr) {
            ++position_;
            ended = true;
        }
    }
    if (!sawAnything) return false;
    line.number = ++lineCount_;
    // On an overlong line the last byte is the spare one, not a line end, so it is left for the
    // resize below to drop.
    if (!line.text.empty() && line.text.back() == '\r' && !line.overlong) line.text.pop_back();
    if (line.text.size() > maxLineLength_) {
        line.overlong = true;
        line.text.resize(maxLineLength_);
    }
    if (atStart_) {
        atStart_ = false;
        if (line.text.starts_with(kByteOrderMark)) line.text.erase(0, kByteOrderMark.size());
    }
    return true;
}

}  // namespace gaugix
