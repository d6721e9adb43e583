#include "simulator.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace gaugix::devsim {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

}  // namespace

Simulator::Simulator(const Options& options, Transport& transport)
    : transport_(transport), schedule_(options), rate_(options.rate), duration_(options.duration) {}

bool Simulator::SendSignal(double t) {
    std::optional<OutCommand> command = schedule_.Next(t);
    if (!command) return false;
    transport_.Offer(std::move(*command));
    return true;
}

void Simulator::Run(const volatile std::sig_atomic_t& stop, const sigset_t* waitMask) {
    const Clock::time_point start = Clock::now();
    const double interval = rate_ > 0 ? 1.0 / rate_ : 0.0;
    double nextDue = 0.0;  // seconds since start
    std::vector<pollfd> fds;
    while (stop == 0) {
        const double t = Seconds(Clock::now() - start).count();
        if (duration_ && t >= *duration_) break;

        double wait = kMaxWaitMs / 1000.0;
        if (rate_ > 0) {
            for (int n = 0; n < kBurst && t >= nextDue; ++n) {
                SendSignal(t);
                nextDue += interval;
            }
            // Too far behind (a slow link or a stopped process): start afresh, no catching up.
            if (t >= nextDue) nextDue = t + interval;
            wait = std::min(wait, nextDue - t);
        } else {
            bool produced = true;
            for (int n = 0; n < kBurst && produced && transport_.Ready(); ++n)
                produced = SendSignal(t);
            // Every signal off but the timed ones: look again soon instead of spinning.
            if (transport_.Ready()) wait = produced ? 0.0 : kIdleWaitMs / 1000.0;
        }
        if (duration_) wait = std::min(wait, *duration_ - t);

        fds.clear();
        transport_.AddPollFds(fds);
        const double clamped = std::max(wait, 0.0);
        const timespec timeout{static_cast<time_t>(clamped),
                               static_cast<long>(std::fmod(clamped, 1.0) * 1e9)};
        const int ready = ::ppoll(fds.data(), fds.size(), &timeout, waitMask);
        if (ready < 0) {
            for (pollfd& fd : fds)
                fd.revents = 0;  // interrupted: look at the stop flag, then go on
        }
        transport_.HandlePoll(fds, 0);
    }
}

}  // namespace gaugix::devsim
