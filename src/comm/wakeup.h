#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace gaugix {

// A wake-up call from any thread to one waiting thread: Notify marks it and wakes the waiter;
// WaitFor returns as soon as a call came since its last return, or after `timeout`. Calls that
// come while nobody waits are kept (as one). No allocation.
class Wakeup {
  public:
    void Notify() {
        {
            std::lock_guard lock(lock_);
            pending_ = true;
        }
        signal_.notify_one();
    }
    void WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(lock_);
        signal_.wait_for(lock, timeout, [this] { return pending_; });
        pending_ = false;
    }

  private:
    std::mutex lock_;
    std::condition_variable signal_;
    bool pending_ = false;
};

}  // namespace gaugix
