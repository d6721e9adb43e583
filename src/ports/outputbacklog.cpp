#include "ports/outputbacklog.h"

namespace gaugix {

OutputBacklog::OutputBacklog(std::size_t capacity) : capacity_(capacity) {
    bytes_.reserve(capacity_);
}

void OutputBacklog::Reset(std::size_t capacity) {
    capacity_ = capacity;
    bytes_.clear();
    start_ = 0;
    bytes_.reserve(capacity_);
}

bool OutputBacklog::Flush(int fd, WriteNow write) {
    while (!Empty()) {
        const long n = write(fd, bytes_.data() + start_, Waiting());
        if (n < 0) return false;
        if (n == 0) break;
        start_ += static_cast<std::size_t>(n);
    }
    if (Empty()) {
        bytes_.clear();
        start_ = 0;
    }
    return true;
}

OutputBacklog::Result OutputBacklog::Offer(int fd, WriteNow write, std::string_view text) {
    if (!Flush(fd, write)) return Result::Broken;
    if (!Empty()) {
        if (Waiting() + text.size() > capacity_) return Result::Blocked;
        Keep(text);
        return Result::Sent;
    }
    while (!text.empty()) {
        const long n = write(fd, text.data(), text.size());
        if (n < 0) return Result::Broken;
        if (n == 0) {
            // Begun or not, the rest is kept: it fits the empty room unless the command alone
            // is longer than the room, and a begun command must be finished.
            Keep(text);
            return Result::Sent;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return Result::Sent;
}

void OutputBacklog::Keep(std::string_view rest) {
    if (start_ > 0 && bytes_.size() + rest.size() > bytes_.capacity()) {
        bytes_.erase(0, start_);
        start_ = 0;
    }
    bytes_.append(rest);
}

}  // namespace gaugix
