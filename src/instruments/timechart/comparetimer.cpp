#include "instruments/timechart/comparetimer.h"

#include <algorithm>
#include <chrono>

#include "comm/runclock.h"

namespace gaugix {

CompareTimer::CompareTimer(Handler onTimer) : onTimer_(std::move(onTimer)) {
    thread_ = std::thread([this] { Run(); });
}

CompareTimer::~CompareTimer() {
    {
        std::lock_guard lock(lock_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

int CompareTimer::Interval() const {
    std::lock_guard lock(lock_);
    return interval_;
}

void CompareTimer::SetInterval(int ms) {
    {
        std::lock_guard lock(lock_);
        interval_ = std::max(ms, 1);
    }
    wake_.notify_all();
}

bool CompareTimer::Enabled() const {
    std::lock_guard lock(lock_);
    return enabled_;
}

void CompareTimer::SetEnabled(bool enabled) {
    std::lock_guard handler(handlerLock_);
    {
        std::lock_guard lock(lock_);
        if (enabled == enabled_) return;
        const std::uint64_t now = RunClock::NowMs();
        if (enabled) {
            lastTick_ = now;
            start_ = now - accumulated_;
        } else {
            accumulated_ = now - start_;
        }
        enabled_ = enabled;
    }
    wake_.notify_all();
}

void CompareTimer::Reset() {
    std::lock_guard handler(handlerLock_);
    {
        std::lock_guard lock(lock_);
        accumulated_ = 0;
        start_ = lastTick_ = RunClock::NowMs();
    }
    wake_.notify_all();
}

void CompareTimer::Run() {
    for (;;) {
        {
            std::unique_lock lock(lock_);
            // Sleeps until the next tick is due, or until something changes.
            wake_.wait(lock, [this] { return stop_ || enabled_; });
            if (stop_) return;
            const std::uint64_t due = lastTick_ + static_cast<std::uint64_t>(interval_);
            if (RunClock::NowMs() < due) {
                wake_.wait_until(lock, RunClock::WhenReaches(due));
                continue;
            }
        }
        std::lock_guard handler(handlerLock_);
        std::uint64_t elapsed = 0;
        {
            std::lock_guard lock(lock_);
            // Checked again: the owner may have disabled or reset the timer meanwhile.
            const auto interval = static_cast<std::uint64_t>(interval_);
            const std::uint64_t due = lastTick_ + interval;
            const std::uint64_t now = RunClock::NowMs();
            if (stop_ || !enabled_ || now < due) continue;
            // Late ticks are caught up one by one, but a clock that leapt far ahead (a replay
            // played as fast as it reads) gets its latest tick only.
            lastTick_ = now - due > kMaxCatchUp * interval ? now - (now - due) % interval : due;
            elapsed = lastTick_ - start_;
        }
        onTimer_(elapsed);
    }
}

}  // namespace gaugix
