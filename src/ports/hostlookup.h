#pragma once

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gaugix {

// One address of a server, ready for connect().
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = 0;
};

// Turns a host and port into addresses without ever holding its caller past a deadline or an
// abort. A numeric address is converted at once, without asking anybody. A name is looked up
// on a detached worker thread, because the system's lookup cannot be interrupted: the caller
// waits for it only until its deadline or abort, then gives up and the answer is ignored. A
// lookup given up on keeps running; while it runs, the next Resolve of the same host and port
// waits for it instead of starting another, so a hanging name server costs one thread per
// client, not one per request.
//
// Threads: Resolve and SetResolver in one thread at a time (the thread that owns the HTTP
// client); the abort flag may be set from any thread. The worker owns nothing of the caller:
// it shares only its result record, so the client may go away while a lookup still runs.
class HostLookup {
  public:
    using Clock = std::chrono::steady_clock;
    // Looks `host` up (a name; numeric addresses never get here) and fills `out` with its
    // addresses for `port`. Returns 0 or an EAI_* code. Runs on the worker thread.
    using Resolver = std::function<int(const std::string& host, const std::string& port,
                                       std::vector<SocketAddress>& out)>;

    // The system's name lookup (getaddrinfo).
    static int SystemResolver(const std::string& host, const std::string& port,
                              std::vector<SocketAddress>& out);

    // Replaces the lookup of names (tests make it slow). Only while no Resolve runs.
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }

    // Fills `out` with the addresses of `host`:`port`. Returns false when there are none, when
    // the lookup failed or was given up at `deadline` or on `aborted`; `error` then says why
    // (gai_strerror text, "Temporary failure in name resolution" for a lookup given up).
    bool Resolve(const std::string& host, const std::string& port, Clock::time_point deadline,
                 const std::atomic<bool>& aborted, std::vector<SocketAddress>& out,
                 std::string& error);

    // Longest wait between two looks at the abort flag.
    static constexpr int kSliceMs = 50;
    // How long an answer that came after its caller gave up is kept for the next Resolve.
    static constexpr std::chrono::seconds kLateAnswerKept{30};

  private:
    struct Pending;
    // Starts a worker for `host`:`port`, or returns null when no thread could be started.
    std::shared_ptr<Pending> Start(const std::string& host, const std::string& port);
    // Whether the lookup given up last is for `host`:`port` and has not answered yet, or has
    // answered with addresses less than kLateAnswerKept ago.
    bool StillRunning(const std::string& host, const std::string& port) const;

    Resolver resolver_ = SystemResolver;
    std::shared_ptr<Pending> pending_;  // the lookup still running, if any
};

}  // namespace gaugix
