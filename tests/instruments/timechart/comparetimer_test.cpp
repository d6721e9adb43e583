// The time chart's sampling timer: ticks fall on whole intervals, time stands still while it
// is stopped and goes on when it continues, a reset starts at 0, and no tick arrives after
// stopping.
#include "instruments/timechart/comparetimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "comm/runclock.h"
#include "support/porttesting.h"

namespace gaugix {
namespace {

using testing::WaitFor;
using namespace std::chrono_literals;

class CompareTimerTest : public ::testing::Test {
  protected:
    std::vector<std::uint64_t> Ticks() {
        std::lock_guard lock(lock_);
        return ticks_;
    }
    // Waits for `count` more ticks; returns the last.
    std::uint64_t WaitTicks(std::size_t count) {
        const std::size_t until = Ticks().size() + count;
        EXPECT_TRUE(WaitFor([&] { return Ticks().size() >= until; }));
        return Ticks().back();
    }

    static constexpr int kInterval = 10;
    std::mutex lock_;
    std::vector<std::uint64_t> ticks_;
    CompareTimer timer{[this](std::uint64_t elapsed) {
        std::lock_guard lock(lock_);
        ticks_.push_back(elapsed);
    }};
};

TEST_F(CompareTimerTest, TicksFallOnWholeIntervalsAndStopAtOnce) {
    timer.SetInterval(kInterval);
    timer.SetEnabled(true);
    WaitTicks(5);
    timer.SetEnabled(false);
    const std::vector<std::uint64_t> ticks = Ticks();
    // However late a tick ran, it counts the time it was due at.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], (i + 1) * kInterval) << i;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Ticks().size(), ticks.size()) << "a tick after stopping";
}

TEST_F(CompareTimerTest, StoppedTimeStandsStillAndAResetStartsAtZero) {
    timer.SetInterval(kInterval);
    timer.SetEnabled(true);
    WaitTicks(3);
    timer.SetEnabled(false);
    const std::uint64_t before = Ticks().back();
    constexpr int kPauseMs = 1000;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
    timer.SetEnabled(true);
    const std::uint64_t after = WaitTicks(1);
    // It goes on from where it stopped (within a tick or so), not from the pause's end.
    EXPECT_GT(after, before);
    EXPECT_LT(after, before + kPauseMs / 2);

    timer.SetEnabled(false);
    timer.Reset();
    const std::size_t reset = Ticks().size();
    timer.SetEnabled(true);
    WaitTicks(2);
    const std::vector<std::uint64_t> ticks = Ticks();
    EXPECT_EQ(ticks[reset], std::uint64_t{kInterval});
    EXPECT_EQ(ticks[reset + 1], std::uint64_t{2 * kInterval});
}

// On a replay's clock: standing still, no tick; a leap of a few intervals is caught up tick by
// tick; a leap of years gives the latest tick only, not millions of them.
TEST_F(CompareTimerTest, FollowsAReplaysClockAndSkipsWhatItCannotCatchUp) {
    RunClock::Follow(0, 0.0);
    timer.SetInterval(kInterval);
    timer.SetEnabled(true);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(Ticks().empty());
    RunClock::Advance(5 * kInterval);
    ASSERT_TRUE(WaitFor([&] { return Ticks().size() == 5; }));
    EXPECT_EQ(Ticks().back(), std::uint64_t{5 * kInterval});
    constexpr std::uint64_t kYears = 10ULL * 365 * 24 * 3600 * 1000;
    RunClock::Advance(kYears);
    ASSERT_TRUE(WaitFor([&] { return !Ticks().empty() && Ticks().back() >= kYears; }));
    timer.SetEnabled(false);
    RunClock::Release();
    EXPECT_LE(Ticks().size(), 5 + CompareTimer::kMaxCatchUp + 1);
    EXPECT_EQ(Ticks().back(), 5 * kInterval + kYears);
}

}  // namespace
}  // namespace gaugix
