/*
 * Connects a port to an MQTT broker through the mosquitto library and hands received payloads to
 * the hub's framer. Connect checks the host, port and topic filters, looks the broker up under one
 * shared deadline, and calls TryBroker on each numeric address until one succeeds or time runs
 * out. TryBroker drives the library loop itself while the static callbacks set ready_ or refused_.
 * A working client is then stored in client_ under clientLock_; Start runs its loop on the receive
 * thread through Run, Send publishes under the same lock, and Disconnect stops that thread before
 * DropClient destroys the client.
 */
#include "ports/mqttport.h"

#include <mosquitto.h>
#include <netdb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include "comm/terminal.h"
#include "ports/trimblanks.h"

namespace gaugix {

namespace {

using Clock = HostLookup::Clock;

void InitLibrary() {
    // The function-local static makes mosquitto_lib_init run once per process however many ports
    // are built, and C++ makes that first initialisation thread-safe.
    static const int once = mosquitto_lib_init();
    (void)once;
}

std::string Describe(int code) {
    // MOSQ_ERR_ERRNO means the cause is in errno, so the system's own message is given instead of
    // the library's generic one.
    if (code == MOSQ_ERR_ERRNO) return std::generic_category().message(errno);
    return mosquitto_strerror(code);
}

std::string FreshClientId() {
    // One generator serves every port, and connects may run on worker threads, so each draw is
    // serialised.
    static std::mutex lock;
    static std::mt19937 random{std::random_device{}()};
    std::lock_guard guard(lock);
    char suffix[9];
    // Nine bytes hold eight hex digits and the terminator; a draw of 0x1a2b3c gives "001a2b3c", so
    // the id reads "gaugix-001a2b3c".
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    return MqttPort::kClientIdStem + std::string(suffix);
}

std::string NumericHost(const SocketAddress& address) {
    char host[NI_MAXHOST] = {};
    // NI_NUMERICHOST turns the resolved address back into numeric text without another name
    // lookup; on failure the empty result makes Connect skip that address.
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address.storage), address.length, host,
                      sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) {
        return {};
    }
    return host;
}

}  // namespace

MqttPort::MqttPort(Terminal& hub) : DevicePort(hub), framer_(hub, &Filter) {
    InitLibrary();
}

MqttPort::~MqttPort() {
    Disconnect();
}

MqttPort::Config MqttPort::Settings() const {
    std::lock_guard lock(settingsLock_);
    return settings_;
}

void MqttPort::SetSettings(Config config) {
    std::lock_guard lock(settingsLock_);
    settings_ = std::move(config);
}

std::string MqttPort::UsedClientId() const {
    std::lock_guard lock(settingsLock_);
    return usedClientId_;
}

std::string MqttPort::Name() const {
    const Config config = Settings();
    return "MQTT " + TrimBlanks(config.host) + ":" + std::to_string(config.port);
}

std::string MqttPort::LibraryVersion() {
    int major = 0;
    int minor = 0;
    int revision = 0;
    mosquitto_lib_version(&major, &minor, &revision);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

bool MqttPort::Connect() {
    if (Connected.load()) return true;
    // Clears a loss left by the previous connection, or IsLost would report the new one lost at
    // once.
    lost_.store(false);
    const Config config = Settings();
    const std::string host = TrimBlanks(config.host);
    // EINVAL stands for a rejected setting; a failed lookup or broker attempt overwrites it with
    // its own reason.
    std::string error = std::generic_category().message(EINVAL);
    // Empty topics skip the check because they mean receiving or sending nothing; any other must
    // pass the library's filter or topic rules.
    bool ok = !host.empty() && config.port > 0 && config.port <= 65535 &&
              (config.subscribeTopic.empty() ||
               mosquitto_sub_topic_check(config.subscribeTopic.c_str()) == MOSQ_ERR_SUCCESS) &&
              (config.publishTopic.empty() ||
               mosquitto_pub_topic_check(config.publishTopic.c_str()) == MOSQ_ERR_SUCCESS);
    if (ok) {
        const std::string clientId = config.clientId.empty() ? FreshClientId() : config.clientId;
        {
            std::lock_guard lock(settingsLock_);
            // Stored before the attempt, so UsedClientId shows a generated id even when the
            // connect fails.
            usedClientId_ = clientId;
        }
        // One deadline covers the lookup and every broker attempt: if the lookup takes 300 ms of
        // the 1000, the addresses share the remaining 700.
        const auto deadline = Clock::now() + std::chrono::milliseconds(kReachabilityMs);
        std::vector<SocketAddress> addresses;
        ok = lookup_.Resolve(host, std::to_string(config.port), deadline, neverAborted_, addresses,
                             error);
        if (ok) {
            ok = false;
            for (const SocketAddress& address : addresses) {
                const std::string numeric = NumericHost(address);
                if (numeric.empty()) continue;
                if ((ok = TryBroker(numeric, config, clientId, deadline, error))) break;
                // Later addresses are not tried once the deadline has passed.
                if (Clock::now() >= deadline) break;
            }
        }
    }
    Connected.store(ok);
    return ConnectTail(std::move(error));
}

bool MqttPort::TryBroker(const std::string& host, const Config& config, const std::string& clientId,
                         Clock::time_point deadline, std::string& error) {
    mosquitto* client = mosquitto_new(clientId.c_str(), true, this);
    if (client == nullptr) {
        error = std::generic_category().message(errno);
        return false;
    }
    // Tells the library the client is shared by the transmit and receive threads.
    mosquitto_threaded_set(client, true);
    mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    if (!config.userName.empty()) {
        mosquitto_username_pw_set(client, config.userName.c_str(), config.password.c_str());
    }
    mosquitto_connect_callback_set(client, &MqttPort::OnConnect);
    mosquitto_subscribe_callback_set(client, &MqttPort::OnSubscribe);
    mosquitto_message_callback_set(client, &MqttPort::OnMessage);
    mosquitto_disconnect_callback_set(client, &MqttPort::OnDisconnect);
    // Reset per attempt so answers meant for an earlier address do not end this wait.
    ready_ = false;
    refused_.clear();
    subscribeTopic_ = config.subscribeTopic;
    // Drops any partial frame from an earlier connection so it cannot join the new broker's first
    // message.
    framer_.Reset();
    framer_.SetPortNumber(Number());
    // Only starts the connection; the broker's acknowledgement arrives through OnConnect inside
    // the mosquitto_loop calls below.
    int code = mosquitto_connect_async(client, host.c_str(), config.port, kKeepAliveS);
    if (code != MOSQ_ERR_SUCCESS) {
        error = Describe(code);
        mosquitto_destroy(client);
        return false;
    }
    // Until the broker acknowledged the connection and the subscription, the library's loop
    // runs here.
    while (!ready_ && refused_.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            refused_ = std::generic_category().message(ETIMEDOUT);
            break;
        }
        // Each pass waits at most 50 ms or what is left, so with 30 ms left it waits 30.
        code = mosquitto_loop(client, static_cast<int>(std::min<long long>(left, 50)), 1);
        // The first reason is kept; a loop error after a refusal does not replace it.
        if (code != MOSQ_ERR_SUCCESS && refused_.empty()) refused_ = Describe(code);
    }
    if (!ready_) {
        error = refused_;
        mosquitto_destroy(client);
        return false;
    }
    // client_ and publishTopic_ change together under clientLock_, the lock Send takes.
    std::lock_guard lock(clientLock_);
    client_ = client;
    publishTopic_ = config.publishTopic;
    return true;
}

void MqttPort::OnConnect(mosquitto* client, void* self, int code) {
    auto& port = *static_cast<MqttPort*>(self);
    if (code != 0) {
        // A nonzero acknowledgement code is the broker's refusal; its text ends TryBroker's wait.
        port.refused_ = mosquitto_connack_string(code);
        return;
    }
    // The topic checked when this connect began, whatever the settings say meanwhile.
    if (port.subscribeTopic_.empty()) {
        port.ready_ = true;
        return;
    }
    // Subscribes at QoS 0; ready_ waits for the broker's answer in OnSubscribe.
    const int rc = mosquitto_subscribe(client, nullptr, port.subscribeTopic_.c_str(), 0);
    if (rc != MOSQ_ERR_SUCCESS) port.refused_ = Describe(rc);
}

void MqttPort::OnSubscribe(mosquitto*, void* self, int, int count, const int* granted) {
    auto& port = *static_cast<MqttPort*>(self);
    // 128 (0x80) is the broker's refusal of a subscription.
    if (count < 1 || granted == nullptr || granted[0] > 2) {
        port.refused_ = mosquitto_strerror(MOSQ_ERR_ACL_DENIED);
        return;
    }
    port.ready_ = true;
}

void MqttPort::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto& port = *static_cast<MqttPort*>(self);
    if (message == nullptr || message->payload == nullptr || message->payloadlen <= 0) return;
    // Received bytes are echoed to the monitor only while this port is the terminal port.
    TerminalMonitor* monitor = port.IsTerminalPort.load() ? port.Hub().Monitor() : nullptr;
    port.framer_.FeedDatagram(std::string_view(static_cast<const char*>(message->payload),
                                               static_cast<std::size_t>(message->payloadlen)),
                              monitor);
    // '|' marks where one message ended in the monitor.
    if (monitor != nullptr) monitor->AddChar('|');
}

void MqttPort::OnDisconnect(mosquitto*, void* self, int code) {
    // 0 is our own disconnect.
    if (code != 0) static_cast<MqttPort*>(self)->lost_.store(true);
}

void MqttPort::Disconnect() {
    Connected.store(false);
    // The receive thread stops first so Run never drives a client DropClient has destroyed.
    StopThread();
    DropClient();
}

void MqttPort::DropClient() {
    std::lock_guard lock(clientLock_);
    if (client_ == nullptr) return;
    // Says goodbye to the broker when it is still there; the loop writes the packet out.
    if (!lost_.load() && mosquitto_disconnect(client_) == MOSQ_ERR_SUCCESS) {
        mosquitto_loop(client_, 0, 1);
    }
    mosquitto_destroy(client_);
    client_ = nullptr;
}

void MqttPort::Start() {
    // Without a successful Connect there is no client for Run, so no thread starts.
    if (!Connected.load()) return;
    StartThread([this] { Run(); });
}

void MqttPort::Send(std::string_view text) {
    if (!Connected.load()) return;
    std::lock_guard lock(clientLock_);
    if (client_ == nullptr || publishTopic_.empty()) return;
    const int code = mosquitto_publish(client_, nullptr, publishTopic_.c_str(),
                                       static_cast<int>(text.size()), text.data(), 0, false);
    // Only a missing or lost connection marks the port lost; other publish failures drop the
    // command.
    if (code == MOSQ_ERR_NO_CONN || code == MOSQ_ERR_CONN_LOST) lost_.store(true);
}

void MqttPort::Run() {
    while (!StopRequested()) {
        // kLoopMs of 10 bounds how long a stop request waits; any loop error ends the thread and
        // reports the port lost.
        const int code = mosquitto_loop(client_, kLoopMs, 1);
        if (code != MOSQ_ERR_SUCCESS) {
            lost_.store(true);
            break;
        }
    }
}

}  // namespace gaugix
