#pragma once

#include <atomic>

namespace gaugix {

inline constexpr int kChannelCount = 1000;
inline constexpr int kBroadcastLimit = 50;  // channels below this pass every filter

// A port's channel filter. Set on the user-interface thread while the port is disconnected and
// read by its receive thread; atomics keep a late change harmless.
struct ChannelFilter {
    std::atomic<bool> FilterActive{false};
    std::atomic<int> Low{50};
    std::atomic<int> High{999};

    // True when a command on `channel` may pass. Broadcast channels always pass.
    bool Passes(int channel) const {
        if (channel < kBroadcastLimit || !FilterActive.load(std::memory_order_relaxed)) return true;
        return channel >= Low.load(std::memory_order_relaxed) &&
               channel <= High.load(std::memory_order_relaxed);
    }
};

}  // namespace gaugix
