#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "ports/deviceport.h"
#include "ports/hostlookup.h"
#include "ports/tcpstream.h"

namespace gaugix {

// A port on a TCP connection to a board (a Wi-Fi serial bridge, a board's own server): a
// stream like the serial line, framed by the same rules, with every queued command written as
// it stands. Connecting looks the host up afresh and opens the connection; both together get
// one second. A connection the board closes or that breaks is a lost port for the hub's
// supervision.
//
// Threads: see DevicePort. The settings are read at connect and may be changed on the
// user-interface thread at any time (they are guarded by their own lock), since a retry after
// a loss connects on a worker thread.
class TcpPort : public DevicePort {
  public:
    struct Config {
        std::string host = "192.168.4.1";  // a board's own access point, as for UDP
        int port = 23;

        bool operator==(const Config&) const = default;
    };

    explicit TcpPort(Terminal& hub);
    ~TcpPort() override;

    bool Connect() override;
    void Disconnect() override;
    void Start() override;
    bool IsLost() const override { return lost_.load(); }
    void Send(std::string_view text) override;
    void Flush() override;
    bool CanReconnect() const override { return true; }
    // "TCP <host>:<port>".
    std::string Name() const override;

    Config Settings() const;
    void SetSettings(Config config);
    // Replaces the name lookup (tests make it slow). Only while disconnected.
    void SetResolver(HostLookup::Resolver resolver) { lookup_.SetResolver(std::move(resolver)); }

    static constexpr int kReachabilityMs = 1000;
    static constexpr int kReadAttemptMs = 10;

  private:
    void Run();

    TcpStream stream_;
    HostLookup lookup_;
    std::atomic<bool> lost_{false};
    std::atomic<bool> neverAborted_{false};
    mutable std::mutex settingsLock_;
    Config settings_;
};

}  // namespace gaugix
