#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace gaugix::testing {

// Polls `done` every 2 ms until it holds or `timeoutMs` passed; true when it held. For work on
// other threads (ports, the transmit thread); it runs no event loop.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace gaugix::testing
