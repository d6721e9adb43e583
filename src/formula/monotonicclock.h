#pragma once

#include <chrono>
#include <cstdint>

namespace gaugix {

// The program's millisecond clock for time stamps and time-outs. It is the platform's
// monotonic clock, which is already 64 bits wide: it never wraps and never goes backwards, so
// the wrap bookkeeping a 32-bit tick count needs is not needed. Only differences between two
// readings carry meaning. Safe from any thread.
// Design name: MonotonicClock.
class MonotonicClock {
  public:
    static std::uint64_t Now() {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    }
};

}  // namespace gaugix
