// The transmit thread's wake-up: a call wakes the waiter at once, a call made before the wait
// is kept, and many calls are one. The waits here are an hour long, so a lost call shows as a
// test that does not end (ctest's time limit fails it), never as a measured time.
#include "comm/wakeup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace gaugix {
namespace {

constexpr std::chrono::hours kForever{1};

TEST(Wakeup, ACallWakesTheWaiterAndEarlierCallsAreKeptAsOne) {
    Wakeup wakeup;
    // Made before anyone waits: the first wait returns at once.
    wakeup.Notify();
    wakeup.Notify();
    wakeup.WaitFor(kForever);

    std::atomic<int> woken{0};
    std::thread waiter([&] {
        wakeup.WaitFor(kForever);
        woken.store(1);
    });
    // Until it is called, the waiter keeps waiting (spurious wake-ups included).
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(woken.load(), 0);
    wakeup.Notify();
    waiter.join();
    EXPECT_EQ(woken.load(), 1);
}

}  // namespace
}  // namespace gaugix
