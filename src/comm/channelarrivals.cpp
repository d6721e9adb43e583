/*
 * Empties the arrival list, zeroing the count before each channel's kind.
 */
#include "comm/channelarrivals.h"

namespace gaugix {

void ChannelArrivals::Forget() {
    count_.store(0, std::memory_order_release);
    for (auto& kind : kinds_)
        kind.store(Kind::None, std::memory_order_relaxed);
}

}  // namespace gaugix
