#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace gaugix {

// A precise periodic timer on the run clock (RunClock: the monotonic clock, or a replay's,
// which may run faster, stand still or leap ahead): a
// thread of its own that calls OnTimer with the elapsed milliseconds every Interval while
// enabled. Each tick is due exactly one interval after the one before, not after the moment it
// ran, so lateness never adds up to drift. While disabled the elapsed time stands still; the
// next enabling continues it, Reset starts it again at 0.
//
// Threads: the handler runs in the timer's thread and must not call back into the timer.
// Everything else is called by the owner from one thread. SetEnabled(false) and Reset wait for
// a handler call in progress, so that after they return no tick from before is delivered.
// The thread is started by the constructor and stopped (flag, wake-up, join) by the destructor.
class CompareTimer {
  public:
    using Handler = std::function<void(std::uint64_t elapsedMs)>;

    // Ticks caught up one by one at most; beyond, the timer goes on from the latest tick due.
    static constexpr std::uint64_t kMaxCatchUp = 1000;

    explicit CompareTimer(Handler onTimer);
    ~CompareTimer();
    CompareTimer(const CompareTimer&) = delete;
    CompareTimer& operator=(const CompareTimer&) = delete;

    int Interval() const;
    // At least 1 ms.
    void SetInterval(int ms);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Elapsed time back to 0, counted from now.
    void Reset();

  private:
    void Run();

    Handler onTimer_;
    // Held while the handler runs, so that disabling and resetting wait for it.
    std::mutex handlerLock_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    int interval_ = 1000;
    bool enabled_ = false;
    bool stop_ = false;
    std::uint64_t start_ = 0;
    std::uint64_t lastTick_ = 0;
    std::uint64_t accumulated_ = 0;
    std::thread thread_;
};

}  // namespace gaugix
