#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "comm/framer.h"
#include "ports/deviceport.h"
#include "ports/hostlookup.h"

struct mosquitto;
struct mosquitto_message;

namespace gaugix {

// A port for boards that talk through an MQTT broker: it subscribes to one topic filter and
// frames every received message's payload like a datagram ("#5F12;" sets channel 5); every
// command the hub sends through it is published to one topic (QoS 0, not retained).
// Connecting looks the broker up afresh and waits for its acknowledgement of the connection
// and the subscription; all of it gets one second. A broker that closes the connection or stops
// answering is a lost port for the hub's supervision.
//
// Without a typed client id every connect uses a fresh "gaugix-" plus a random suffix, so two
// copies of one project never push each other off the broker.
//
// Threads: see DevicePort. The port's receive thread runs the client library's network loop, so
// the library's callbacks (messages, loss) run there, or in the connecting thread while it
// waits for the broker's answers; they only frame into the hub and set atomics. Send publishes
// from the transmit thread (the library is told it is shared between threads). The settings
// are guarded by their own lock, since a retry after a loss connects on a worker thread.
// The password is kept in memory only.
class MqttPort : public DevicePort {
  public:
    // The version of the MQTT library in use, "2.0.11".
    static std::string LibraryVersion();

    struct Config {
        std::string host = "localhost";
        int port = 1883;
        std::string clientId;  // empty: a fresh "gaugix-..." at each connect
        std::string userName;  // empty: no authentication
        std::string password;
        std::string subscribeTopic = "gaugix/in";  // empty: receive nothing
        std::string publishTopic = "gaugix/out";   // empty: send nothing

        bool operator==(const Config&) const = default;
    };

    explicit MqttPort(Terminal& hub);
    ~MqttPort() override;

    bool Connect() override;
    void Disconnect() override;
    void Start() override;
    bool IsLost() const override { return lost_.load(); }
    void Send(std::string_view text) override;
    bool CanReconnect() const override { return true; }
    // "MQTT <host>:<port>".
    std::string Name() const override;

    Config Settings() const;
    void SetSettings(Config config);
    // The client id the last connect used (a generated one when none was typed).
    std::string UsedClientId() const;

    static constexpr int kReachabilityMs = 1000;
    static constexpr int kKeepAliveS = 5;
    static constexpr int kLoopMs = 10;
    static constexpr const char* kClientIdStem = "gaugix-";

  private:
    static void OnConnect(mosquitto* client, void* self, int code);
    static void OnSubscribe(mosquitto* client, void* self, int mid, int count, const int* granted);
    static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);
    static void OnDisconnect(mosquitto* client, void* self, int code);

    // One attempt at the broker at `host` (numeric) until `deadline`.
    bool TryBroker(const std::string& host, const Config& config, const std::string& clientId,
                   HostLookup::Clock::time_point deadline, std::string& error);
    void DropClient();
    void Run();

    HostLookup lookup_;
    Framer framer_;
    mosquitto* client_ = nullptr;  // exists from a successful connect until Disconnect
    std::string publishTopic_;     // the topic of this connection, guarded by clientLock_
    std::mutex clientLock_;        // Send against Disconnect
    std::atomic<bool> lost_{false};
    std::atomic<bool> neverAborted_{false};
    // Answers while connecting (the connecting thread only).
    bool ready_ = false;
    std::string refused_;
    std::string subscribeTopic_;

    mutable std::mutex settingsLock_;
    Config settings_;
    std::string usedClientId_;
};

}  // namespace gaugix
