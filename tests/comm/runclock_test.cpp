#include "comm/runclock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace gaugix {
namespace {

// Follows a recording for the test's length.
class Following {
  public:
    Following(std::int64_t epochMs, double rate) { RunClock::Follow(epochMs, rate); }
    ~Following() { RunClock::Release(); }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;
};

// Standing still, the clock moves only by Advance, and the date moves with it; SetEpoch moves
// only the date. Released, it goes on from where it stood.
TEST(RunClock, AHeldClockMovesOnlyAsTheReplayMovesItAndNeverBack) {
    const std::uint64_t before = RunClock::NowMs();
    {
        Following replay(1'000'000, 0.0);
        EXPECT_TRUE(RunClock::Following());
        const std::uint64_t held = RunClock::NowMs();
        EXPECT_GE(held, before);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(RunClock::NowMs(), held);
        EXPECT_EQ(RunClock::EpochMs(), 1'000'000);
        RunClock::Advance(2500);
        EXPECT_EQ(RunClock::NowMs(), held + 2500);
        EXPECT_EQ(RunClock::EpochMs(), 1'002'500);
        RunClock::SetEpoch(500);
        EXPECT_EQ(RunClock::NowMs(), held + 2500);
        EXPECT_EQ(RunClock::EpochMs(), 500);
    }
    EXPECT_FALSE(RunClock::Following());
    const std::uint64_t after = RunClock::NowMs();
    EXPECT_GE(after, before + 2500);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GT(RunClock::NowMs(), after);
    const auto system = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    EXPECT_NEAR(static_cast<double>(RunClock::EpochMs()), static_cast<double>(system), 1000.0);
}

TEST(RunClock, AWaiterLooksAgainWhileTheReplayMayChangeItsPace) {
    const auto now = std::chrono::steady_clock::now();
    {
        Following paused(0, 0.0);
        // Standing still the clock never gets there by itself: look again soon.
        const auto soon = RunClock::WhenReaches(RunClock::NowMs() + 1);
        EXPECT_LE(soon, now + std::chrono::seconds(1));
        RunClock::SetRate(10.0);
        const auto far = RunClock::WhenReaches(RunClock::NowMs() + 60'000);
        EXPECT_LE(far, std::chrono::steady_clock::now() + RunClock::kRecheck);
        const auto reached = RunClock::WhenReaches(RunClock::NowMs());
        EXPECT_LE(reached, std::chrono::steady_clock::now());
    }
    // Live, a wait ends exactly when the clock gets there.
    const auto due = RunClock::WhenReaches(RunClock::NowMs() + 60'000);
    EXPECT_GT(due, std::chrono::steady_clock::now() + std::chrono::seconds(59));
}

}  // namespace
}  // namespace gaugix
