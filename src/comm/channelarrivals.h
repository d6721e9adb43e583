#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "comm/channelfilter.h"

namespace gaugix {

// Which channels have received data since the program started, and in which order they
// first did: the quick view's list of what a device sends. Channel 0 (console text) is not
// noted.
//
// Threads: Note runs in the hub's receive lock (one writer at a time); Count, At and KindOf may
// run on any thread without a lock: an entry is complete before the count that covers it is
// published (release/acquire). Noting a channel that was seen before costs one relaxed load.
// Fixed size, no allocation; the list only grows.
class ChannelArrivals {
  public:
    enum class Kind : std::uint8_t { None = 0, Number = 1, Text = 2 };

    // The first value of `channel` (1..999) makes it known with the kind of that value.
    void Note(int channel, bool text) {
        auto& kind = kinds_[static_cast<std::size_t>(channel)];
        if (kind.load(std::memory_order_relaxed) != Kind::None) return;
        kind.store(text ? Kind::Text : Kind::Number, std::memory_order_relaxed);
        const int count = count_.load(std::memory_order_relaxed);
        order_[static_cast<std::size_t>(count)].store(static_cast<std::int16_t>(channel),
                                                      std::memory_order_relaxed);
        count_.store(count + 1, std::memory_order_release);
    }

    // The number of known channels; At(0 .. Count()-1) lists them in order of first arrival.
    int Count() const { return count_.load(std::memory_order_acquire); }
    int At(int index) const {
        return order_[static_cast<std::size_t>(index)].load(std::memory_order_relaxed);
    }
    Kind KindOf(int channel) const {
        return kinds_[static_cast<std::size_t>(channel)].load(std::memory_order_relaxed);
    }

  private:
    std::array<std::atomic<Kind>, kChannelCount> kinds_{};
    std::array<std::atomic<std::int16_t>, kChannelCount> order_{};
    std::atomic<int> count_{0};
};

}  // namespace gaugix
