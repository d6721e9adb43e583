#pragma once

#include <signal.h>

#include <csignal>
#include <optional>

#include "options.h"
#include "signalschedule.h"
#include "transport.h"

namespace gaugix::devsim {

// The board's main loop: sends the live signals at the chosen rate (or as fast as the link
// takes them), serves the link's input and stops on request or when the duration is over.
//
// Threads: runs in the calling thread. `stop` is set by a signal handler; the loop waits in
// ppoll with `waitMask`, so a signal blocked outside the wait still ends it at once.
class Simulator {
  public:
    Simulator(const Options& options, Transport& transport);

    void Run(const volatile std::sig_atomic_t& stop, const sigset_t* waitMask);

    // Longest single wait, so idle connections are looked after.
    static constexpr int kMaxWaitMs = 100;
    // Most signals sent in one turn of the loop before input is served again.
    static constexpr int kBurst = 256;
    // Wait at rate 0 while no signal is due.
    static constexpr int kIdleWaitMs = 10;

  private:
    // Sends the next signal; false when none is due.
    bool SendSignal(double t);

    Transport& transport_;
    SignalSchedule schedule_;
    double rate_;
    std::optional<double> duration_;
};

}  // namespace gaugix::devsim
