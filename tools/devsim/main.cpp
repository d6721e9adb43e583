// gaugix-devsim: plays a controller board for Gaugix over UDP, a pseudo-terminal or HTTP.

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "httptransport.h"
#include "options.h"
#include "ptytransport.h"
#include "reactionrules.h"
#include "receiver.h"
#include "simulator.h"
#include "udptransport.h"

namespace {

// The handler only sets this flag, and the simulator's loop checks it. Using volatile sig_atomic_t
// keeps the write from the handler well defined.
volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) {
    stopRequested = 1;
}

// SIGINT and SIGTERM set the stop flag; they are blocked except while the loop waits, so the
// loop sees them at once and no system call elsewhere is cut short. Returns the mask to wait with.
sigset_t InstallStopSignals() {
    // The handler's own mask is empty and sa_flags stays 0, so only the flag is set.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // With SIGPIPE ignored, a write to a closed peer fails with an error code instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t waitMask;
    // The previous mask is saved into waitMask at the moment the stop signals are blocked.
    // Removing them from that copy gives the mask under which the loop waits with those signals
    // open.
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTERM);
    return waitMask;
}

// The switch picks the transport that matches the parsed link. LinkKind::None falls through to an
// error, although Finish already rejects a command line without a link.
std::unique_ptr<gaugix::devsim::Transport> OpenLink(const gaugix::devsim::Options& options,
                                                    gaugix::devsim::Receiver& receiver,
                                                    std::string& error) {
    using gaugix::devsim::LinkKind;
    switch (options.link) {
        case LinkKind::Udp:
            return gaugix::devsim::UdpTransport::Open(options, receiver, error);
        case LinkKind::Serial:
            return gaugix::devsim::PtyTransport::Open(receiver, error);
        case LinkKind::Http:
            return gaugix::devsim::HttpTransport::Open(options, receiver, error);
        case LinkKind::None:
            break;
    }
    error = "no link chosen";
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gaugix::devsim;
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // Exit status 2 for bad options, as the usage text states.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gaugix-devsim: %s\nTry gaugix-devsim --help.\n",
                     parsed.error.c_str());
        return 2;
    }
    const Options& options = parsed.options;
    // The signals are blocked before the link opens, so a Ctrl+C during setup stays pending until
    // the loop first waits instead of being lost.
    const sigset_t waitMask = InstallStopSignals();

    // Received commands are logged to stdout only with the verbose flag; a null log turns logging
    // off.
    Receiver receiver(ReactionRules(options), options.verbose ? stdout : nullptr);
    std::string error;
    std::unique_ptr<Transport> transport = OpenLink(options, receiver, error);
    if (!transport) {
        std::fprintf(stderr, "gaugix-devsim: %s\n", error.c_str());
        return 1;
    }
    // The transport needs the receiver to be built first, so the receiver learns its sink only
    // afterwards.
    receiver.SetSink(transport.get());
    // The first line printed names the link, and the flush lets a program reading a pipe see it at
    // once.
    std::printf("%s\n", transport->Describe().c_str());
    std::fflush(stdout);

    Simulator simulator(options, *transport);
    simulator.Run(stopRequested, &waitMask);
    // The transport is declared after the receiver and so is destroyed first. Clearing the sink
    // here keeps the receiver from offering answers to a destroyed transport.
    receiver.SetSink(nullptr);
    std::fprintf(stderr, "gaugix-devsim: %lld commands sent, %lld received\n",
                 transport->CommandsSent(), receiver.CommandsReceived());
    return 0;
}
