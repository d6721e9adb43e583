#include "comm/runclock.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace gaugix {

namespace {

using Steady = std::chrono::steady_clock;

double SteadyMs(Steady::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// The run clock reads `runBase + (steady - steadyBase) * rate` milliseconds; while held by a
// replay, the date and time read `epochBase` plus the same advance. At start the bases are
// zero and the rate is 1: the steady clock itself.
struct Mapping {
    double steadyBase = 0.0;
    double runBase = 0.0;
    double epochBase = 0.0;
    double rate = 1.0;
    bool held = false;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

Mapping& State() {
    static Mapping mapping;
    return mapping;
}

double SystemEpochMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double RunAt(const Mapping& m, double steady) {
    return m.runBase + (steady - m.steadyBase) * m.rate;
}

double EpochAt(const Mapping& m, double steady) {
    return m.held ? m.epochBase + (steady - m.steadyBase) * m.rate : SystemEpochMs();
}

// Starts a new segment at `steady`, keeping both readings continuous.
void Rebase(Mapping& m, double steady) {
    m.runBase = RunAt(m, steady);
    m.epochBase = EpochAt(m, steady);
    m.steadyBase = steady;
}

}  // namespace

std::uint64_t RunClock::NowMs() {
    const double steady = SteadyMs(Steady::now());
    std::lock_guard lock(Lock());
    return static_cast<std::uint64_t>(std::max(0.0, RunAt(State(), steady)));
}

std::int64_t RunClock::EpochMs() {
    const double steady = SteadyMs(Steady::now());
    std::lock_guard lock(Lock());
    const Mapping& m = State();
    if (!m.held) {
        // Whole milliseconds, cut as the system's own readings are.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    return static_cast<std::int64_t>(std::llround(EpochAt(m, steady)));
}

void RunClock::Follow(std::int64_t epochMs, double rate) {
    const double steady = SteadyMs(Steady::now());
    std::lock_guard lock(Lock());
    Mapping& m = State();
    Rebase(m, steady);
    m.epochBase = static_cast<double>(epochMs);
    m.rate = std::max(rate, 0.0);
    m.held = true;
}

void RunClock::SetRate(double rate) {
    const double steady = SteadyMs(Steady::now());
    std::lock_guard lock(Lock());
    Mapping& m = State();
    if (!m.held) return;
    Rebase(m, steady);
    m.rate = std::max(rate, 0.0);
}

void RunClock::Advance(std::uint64_t ms) {
    std::lock_guard lock(Lock());
    Mapping& m = State();
    if (!m.held) return;
    m.runBase += static_cast<double>(ms);
    m.epochBase += static_cast<double>(ms);
}

void RunClock::SetEpoch(std::int64_t epochMs) {
    const double steady = SteadyMs(Steady::now());
    std::lock_guard lock(Lock());
    Mapping& m = State();
    if (!m.held) return;
    Rebase(m, steady);
    m.epochBase = static_cast<double>(epochMs);
}

void RunClock::Release() {
    const double steady = SteadyMs(Steady::now());
    std::lock_guard lock(Lock());
    Mapping& m = State();
    if (!m.held) return;
    // Runs on at real time from where it stands; the date and time are the system's again.
    Rebase(m, steady);
    m.rate = 1.0;
    m.held = false;
}

bool RunClock::Following() {
    std::lock_guard lock(Lock());
    return State().held;
}

RunClock::SteadyTime RunClock::WhenReaches(std::uint64_t ms) {
    const auto now = Steady::now();
    const double steady = SteadyMs(now);
    std::lock_guard lock(Lock());
    const Mapping& m = State();
    if (m.rate <= 0.0) return now + kRecheck;
    const double wait = (static_cast<double>(ms) - RunAt(m, steady)) / m.rate;
    if (wait <= 0.0) return now;
    const auto due = now + std::chrono::duration_cast<Steady::duration>(
                               std::chrono::duration<double, std::milli>(wait));
    return m.held ? std::min(due, now + kRecheck) : due;
}

}  // namespace gaugix
