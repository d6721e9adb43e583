#pragma once

#include <chrono>
#include <cstdint>

namespace gaugix {

// The clock of the data: what time-keeping instruments read (the time chart's sampling and
// time axis, the recorder's time column). Live it runs with the monotonic clock, and its
// date and time are the system's. While a replay plays, it follows the replay: it runs at the
// replay's speed, stands still while paused, and its date and time are those of the recording.
// It never goes backwards, also not when a replay jumps; a jump moves only the date and time.
//
// One per program, like the hub: whoever plays a recording takes it (Follow) and gives it
// back (Release). Threads: any; the readings are consistent with each other.
class RunClock {
  public:
    using SteadyTime = std::chrono::steady_clock::time_point;

    // Milliseconds, monotonic; only differences carry meaning.
    static std::uint64_t NowMs();
    // Milliseconds since the epoch of the moment NowMs reads.
    static std::int64_t EpochMs();

    // From now on the clock follows a recording whose present moment is `epochMs`, advancing
    // at `rate` times real time (0: standing still).
    static void Follow(std::int64_t epochMs, double rate);
    // A new rate from now on (pause, continue, another speed).
    static void SetRate(double rate);
    // Moves the clock `ms` ahead at once (a replay fed as fast as it can be read advances by
    // each command's recorded step).
    static void Advance(std::uint64_t ms);
    // Moves the date and time to `epochMs` without moving NowMs (a jump).
    static void SetEpoch(std::int64_t epochMs);
    // Back to the live clock; NowMs goes on from where it stands.
    static void Release();
    static bool Following();

    // When a waiter for NowMs() >= ms should look again: the moment the clock gets there, but
    // while following at most kRecheck from now, since the rate may change meanwhile.
    static SteadyTime WhenReaches(std::uint64_t ms);
    static constexpr std::chrono::milliseconds kRecheck{50};
};

}  // namespace gaugix
