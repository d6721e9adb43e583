#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "comm/buffers.h"
#include "ports/deviceport.h"
#include "ports/httpclient.h"

namespace gaugix {

// A port for boards reached by plain HTTP: every command becomes one POST with the command as
// body, and the first 256 bytes of the reply body are framed like a datagram. Connecting looks
// the host name up afresh and sends one GET as a reachability test; both together get one
// second. Requests run one after the other in the port's request thread; each may take at most
// Timeout ms, a name lookup included (checked every 50 ms). A command whose request fails
// (refused, timed out, no reply) is lost and raises the send-loss warning.
//
// Threads: see DevicePort. Send only queues (transmit thread). The settings may be changed on the
// user-interface thread while connected; the next request uses them. The password is kept in
// memory only and never logged.
class UrlPort : public DevicePort {
  public:
    struct Config {
        std::string url;       // as typed; trimmed at connect
        std::string userName;  // empty: no authentication
        std::string password;
        int timeoutMs = 60000;

        bool operator==(const Config&) const = default;
    };

    explicit UrlPort(Terminal& hub);
    ~UrlPort() override;

    bool Connect() override;
    void Disconnect() override;
    void Start() override;
    void Send(std::string_view text) override;
    // "URL <url>".
    std::string Name() const override;

    Config Settings() const;
    void SetSettings(Config config);
    // Replaces the name lookup (tests make it slow). Only while disconnected.
    void SetResolver(HostLookup::Resolver resolver) { client_.SetResolver(std::move(resolver)); }

    static constexpr int kSendBufferSize = 100;
    static constexpr int kReachabilityMs = 1000;
    static constexpr std::size_t kReplyBytes = 256;
    static constexpr int kPollMs = 10;

  private:
    void Run();
    // Raises the send-loss warning for a command whose request failed. Request thread.
    void CommandLost();
    // Takes changed settings over into the request thread's copy.
    void Refresh(Config& config, HttpUrl& url, bool& urlOk);

    HttpClient client_;
    StringBuffer sendBuffer_{kSendBufferSize};

    mutable std::mutex settingsLock_;
    Config settings_;
    std::atomic<unsigned> settingsVersion_{0};
    unsigned usedVersion_ = 0;  // request thread only
};

}  // namespace gaugix
