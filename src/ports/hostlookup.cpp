#include "ports/hostlookup.h"

#include <netdb.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace gaugix {

namespace {

int AddressesOf(const char* host, const char* port, int flags, std::vector<SocketAddress>& out) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* list = nullptr;
    const int rc = ::getaddrinfo(host, port, &hints, &list);
    if (rc != 0) return rc;
    for (const addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
        if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
        SocketAddress address;
        address.family = ai->ai_family;
        address.length = ai->ai_addrlen;
        std::memcpy(&address.storage, ai->ai_addr, ai->ai_addrlen);
        out.push_back(address);
    }
    ::freeaddrinfo(list);
    return out.empty() ? EAI_NONAME : 0;
}

}  // namespace

// The result record a worker shares with the client that started it.
struct HostLookup::Pending {
    std::string host;
    std::string port;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;  // guarded by lock, like the three below
    int result = 0;
    std::vector<SocketAddress> addresses;
    Clock::time_point finishedAt;
};

int HostLookup::SystemResolver(const std::string& host, const std::string& port,
                               std::vector<SocketAddress>& out) {
    return AddressesOf(host.c_str(), port.c_str(), 0, out);
}

std::shared_ptr<HostLookup::Pending> HostLookup::Start(const std::string& host,
                                                       const std::string& port) {
    auto pending = std::make_shared<Pending>();
    pending->host = host;
    pending->port = port;
    try {
        std::thread([pending, resolver = resolver_] {
            std::vector<SocketAddress> found;
            const int result = resolver(pending->host, pending->port, found);
            std::lock_guard lock(pending->lock);
            pending->result = result;
            pending->addresses = std::move(found);
            pending->finishedAt = Clock::now();
            pending->done = true;
            pending->finished.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;
    }
    return pending;
}

bool HostLookup::StillRunning(const std::string& host, const std::string& port) const {
    if (pending_ == nullptr || pending_->host != host || pending_->port != port) return false;
    std::lock_guard lock(pending_->lock);
    // An answer that came after its caller gave up is used by the next caller while it is
    // fresh: a name that always takes longer than one request may wait would otherwise never
    // be found. A failed or stale answer is asked again.
    return !pending_->done ||
           (pending_->result == 0 && Clock::now() - pending_->finishedAt < kLateAnswerKept);
}

bool HostLookup::Resolve(const std::string& host, const std::string& port,
                         Clock::time_point deadline, const std::atomic<bool>& aborted,
                         std::vector<SocketAddress>& out, std::string& error) {
    out.clear();
    // A numeric address needs no name server and no thread.
    if (AddressesOf(host.c_str(), port.c_str(), AI_NUMERICHOST | AI_NUMERICSERV, out) == 0) {
        return true;
    }
    out.clear();
    if (!StillRunning(host, port)) pending_ = Start(host, port);
    if (pending_ == nullptr) {
        error = ::gai_strerror(EAI_SYSTEM);
        return false;
    }
    std::unique_lock lock(pending_->lock);
    while (!pending_->done) {
        const auto left = deadline - Clock::now();
        if (aborted.load() || left <= Clock::duration::zero()) {
            // Given up; the worker finishes on its own and the next Resolve may use it.
            error = ::gai_strerror(EAI_AGAIN);
            return false;
        }
        pending_->finished.wait_for(
            lock, std::min<Clock::duration>(left, std::chrono::milliseconds(kSliceMs)));
    }
    const int result = pending_->result;
    out = pending_->addresses;
    lock.unlock();
    pending_.reset();
    if (result != 0) error = ::gai_strerror(result);
    return result == 0;
}

}  // namespace gaugix
