#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gaugix {

// Bytes a device has not taken yet. A stream port (serial line, TCP connection) never waits
// for its device: it writes what the device takes at once and keeps the rest here, to go out
// on the next attempt. What has begun to go out is always finished, so the device never sees
// half a command; a new command that does not fit any more is refused whole.
//
// The room is reserved up front; offering and flushing allocate nothing (a remainder longer
// than the room is the one exception, and it is kept all the same).
//
// Threads: none of its own; the owner serialises every call (the stream's write lock).
class OutputBacklog {
  public:
    // Takes as many of the bytes as the device accepts now: returns that count (0 when it
    // would have to wait), or a negative number when the device is gone.
    using WriteNow = long (*)(int fd, const char* data, std::size_t size);

    explicit OutputBacklog(std::size_t capacity);

    enum class Result {
        Sent,     // went out, or waits (in part or whole) behind what the device has not taken
        Blocked,  // no room: the command is lost, nothing of it went out
        Broken,   // the device is gone
    };

    // Writes `text` after whatever is still waiting.
    Result Offer(int fd, WriteNow write, std::string_view text);
    // Writes what is waiting. False when the device is gone.
    bool Flush(int fd, WriteNow write);

    bool Empty() const { return Waiting() == 0; }
    std::size_t Waiting() const { return bytes_.size() - start_; }
    std::size_t Capacity() const { return capacity_; }
    // Forgets what is waiting (the connection closed) and sets a new room.
    void Reset(std::size_t capacity);

  private:
    void Keep(std::string_view rest);

    std::size_t capacity_;
    std::string bytes_;
    std::size_t start_ = 0;  // bytes_[0, start_) went out already
};

}  // namespace gaugix
