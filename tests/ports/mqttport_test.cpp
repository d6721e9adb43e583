/*
 * Runs one MqttPort against a real mosquitto broker started for each test, skipping when the
 * broker is not installed. The fixture wires a hub to recording calc, monitor, view and a reader
 * for input 5, and gives the port a subscribe topic board/+/out and a publish topic board/1/in.
 * BoardClient plays the board through the same broker, publishing commands and recording what the
 * port publishes. The tests cover how received messages are split into commands, client ids,
 * settings that must fail, user and password, a refused subscription answered by a hand-written
 * broker on a plain socket, and what happens when the broker stops and comes back. Delivery is
 * asynchronous, so results are polled with WaitFor.
 */
#include "ports/mqttport.h"

#include <mosquitto.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "comm/terminal.h"
#include "ports/portlist.h"
#include "support/mqttbroker.h"
#include "support/porttesting.h"
#include "support/recording.h"

namespace gaugix {
namespace {

using testing::MosquittoBroker;
using testing::RecordingCalc;
using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::RecordingUser;
using testing::RecordingView;
using testing::WaitFor;

// The board's side: a client of the same broker that publishes commands and records what the
// port publishes. The library's own network thread runs it.
class BoardClient {
  public:
    // The client is created with a clean session and `this` as user data, which the capture-less
    // callbacks cast back to reach the object.
    BoardClient(int port, const std::string& subscribe) {
        mosquitto_lib_init();
        client_ = mosquitto_new(nullptr, true, this);
        mosquitto_message_callback_set(
            client_, [](mosquitto*, void* self, const mosquitto_message* m) {
                auto& board = *static_cast<BoardClient*>(self);
                std::lock_guard lock(board.lock_);
                // The payload is taken by its length, so its bytes are copied as sent, with no
                // reliance on a terminating zero.
                board.received_.emplace_back(static_cast<const char*>(m->payload),
                                             static_cast<std::size_t>(m->payloadlen));
            });
        // The subscribe callback runs on the library's network thread, hence the atomic flag.
        mosquitto_subscribe_callback_set(client_, [](mosquitto*, void* self, int, int, const int*) {
            static_cast<BoardClient*>(self)->subscribed_ = true;
        });
        // Connected ends true only once the subscription is acknowledged, so nothing published
        // afterwards can arrive before the board listens; the 30 is the keepalive in seconds.
        connected_ = mosquitto_connect(client_, "127.0.0.1", port, 30) == MOSQ_ERR_SUCCESS;
        if (connected_) {
            mosquitto_subscribe(client_, nullptr, subscribe.c_str(), 0);
            mosquitto_loop_start(client_);
            connected_ = WaitFor([this] { return subscribed_.load(); });
        }
    }
    // Disconnecting first lets the unforced loop_stop return once the network thread ends on its
    // own.
    ~BoardClient() {
        mosquitto_disconnect(client_);
        mosquitto_loop_stop(client_, false);
        mosquitto_destroy(client_);
    }
    bool Connected() const { return connected_; }
    void Publish(const std::string& topic, const std::string& payload) {
        // Published with QoS 0 and not retained, so a message reaches only clients subscribed at
        // that moment.
        mosquitto_publish(client_, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                          payload.data(), 0, false);
    }
    std::vector<std::string> Received() {
        std::lock_guard lock(lock_);
        return received_;
    }

  private:
    mosquitto* client_ = nullptr;
    bool connected_ = false;
    std::atomic<bool> subscribed_{false};
    std::mutex lock_;
    std::vector<std::string> received_;
};

class MqttPortTest : public ::testing::Test {
  protected:
    // Skipping in SetUp leaves every test of the suite skipped when mosquitto is missing; the port
    // is added only after the hub is wired to its sinks.
    void SetUp() override {
        if (!MosquittoBroker::Installed()) GTEST_SKIP() << "mosquitto is not installed";
        broker = std::make_unique<MosquittoBroker>();
        ASSERT_TRUE(broker->Running());
        hub->SetCalcSink(&calc);
        hub->SetMonitor(&monitor);
        hub->SetView(&view);
        hub->SetPorts(&ports);
        // As the main window does: the warning goes out when every lost port is back.
        ports.SetOnRestored([this] { view.EnableWarningLabel(Warning::ConnectionLost, false); });
        // r5 records each value the hub hands to input 5.
        hub->RegisterInput(5, &r5);
        port = &static_cast<MqttPort&>(ports.Add(std::make_unique<MqttPort>(*hub)));
        port->SetIndicator(&indicator);
        MqttPort::Config config;
        config.host = "127.0.0.1";
        config.port = broker->Port();
        config.subscribeTopic = "board/+/out";
        config.publishTopic = "board/1/in";
        port->SetSettings(config);
    }
    void TearDown() override {
        hub->Disconnect();
        ports.FreeAll();
    }

    // The reader is fed on the port's receive side, so its list is read under the hub's receive
    // lock.
    int ReaderCalls() {
        auto lock = hub->LockReceive();
        return static_cast<int>(r5.numbers.size());
    }

    std::unique_ptr<MosquittoBroker> broker;
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc{*hub};
    RecordingMonitor monitor;
    RecordingView view;
    RecordingUser r5{5};
    PortList ports{*hub};
    RecordingIndicator indicator;
    MqttPort* port = nullptr;
};

// Traced: #5F12 and both commands of the second message apply; "#8F3" has no ';' before its
// message ends, and ';' alone completes nothing, so value 8 stays 0; "elsewhere" does not match
// board/+/out, so 5 stays 12 and the reader was called once; the wait is on the last message.
TEST_F(MqttPortTest, MessagesAreFramedLikeDatagramsAndCommandsArePublished) {
    BoardClient board(broker->Port(), "board/1/in");
    ASSERT_TRUE(board.Connected());
    port->IsTerminalPort = true;
    hub->Connect();
    ASSERT_TRUE(port->Connected) << port->LastError();
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Hidden);

    board.Publish("board/7/out", "#5F12;");
    board.Publish("board/7/out", "#6F1;#7SOk;");  // two in one message
    board.Publish("board/7/out", "#8F3");         // a command cannot span two messages
    board.Publish("board/7/out", ";");
    board.Publish("elsewhere", "#5F99;");  // not subscribed
    board.Publish("board/7/out", "#9F4;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(9) == 4.0; }));
    EXPECT_EQ(hub->Value(5), 12.0);
    EXPECT_EQ(hub->Value(6), 1.0);
    EXPECT_EQ(hub->TextCopy(7), "Ok");
    EXPECT_EQ(hub->Value(8), 0.0);
    EXPECT_EQ(ReaderCalls(), 1);
    {
        std::lock_guard lock(monitor.lock);
        EXPECT_EQ(monitor.chars.substr(0, 7), "#5F12;|") << "a bar follows each message";
    }

    // Each command the hub sends becomes one message on the publish topic.
    EXPECT_TRUE(hub->Send(60, "#60F1,5;"));
    EXPECT_TRUE(hub->Send(1, "#1STest;"));
    ASSERT_TRUE(WaitFor([&] { return board.Received().size() == 2; }));
    EXPECT_EQ(board.Received(), (std::vector<std::string>{"#60F1,5;", "#1STest;"}));
    EXPECT_EQ(port->Name(), "MQTT 127.0.0.1:" + std::to_string(broker->Port()));
}

TEST_F(MqttPortTest, ClientIdIsFreshAtEachConnectUnlessTyped) {
    ASSERT_TRUE(port->Connect());
    const std::string first = port->UsedClientId();
    port->Disconnect();
    ASSERT_TRUE(port->Connect());
    const std::string second = port->UsedClientId();
    port->Disconnect();
    // rfind at position 0 returning 0 means the id starts with the stem; exactly eight characters
    // follow it.
    EXPECT_EQ(first.rfind(MqttPort::kClientIdStem, 0), 0u) << first;
    EXPECT_EQ(first.size(), std::string(MqttPort::kClientIdStem).size() + 8);
    EXPECT_NE(first, second);
    MqttPort::Config config = port->Settings();
    // A typed id is used as it stands, with nothing added.
    config.clientId = "werkbank-3";
    port->SetSettings(config);
    ASSERT_TRUE(port->Connect());
    EXPECT_EQ(port->UsedClientId(), "werkbank-3");
}

TEST_F(MqttPortTest, UnusableSettingsFailRed) {
    const int closed = testing::FreeLoopbackPort();
    // `with` copies the working settings and changes one field, so each case below fails for one
    // reason only.
    const auto with = [&](auto change) {
        MqttPort::Config config = port->Settings();
        change(config);
        return config;
    };
    // Bad host, port 0, port 70000 (above 65535), '#' anywhere but at the end of a subscribe
    // topic, and a wildcard in the publish topic must all fail with the system's EINVAL text.
    const std::string invalid = std::generic_category().message(EINVAL);
    // Takes the connection (the system does) but never answers it as a broker would.
    const testing::TcpServer silent;
    const struct {
        MqttPort::Config config;
        std::string reason;  // empty: any
    } cases[] = {
        {with([&](auto& c) { c.port = closed; }), std::generic_category().message(ECONNREFUSED)},
        {with([](auto& c) { c.host = " "; }), invalid},
        {with([](auto& c) { c.port = 0; }), invalid},
        {with([](auto& c) { c.port = 70000; }), invalid},
        {with([&](auto& c) { c.port = silent.Port(); }),
         std::generic_category().message(ETIMEDOUT)},
        {with([](auto& c) { c.subscribeTopic = "a/#/b"; }), invalid},
        {with([](auto& c) { c.publishTopic = "board/+/in"; }), invalid},
    };
    // Resetting the indicator before each case shows that this very connect turned it red.
    for (const auto& c : cases) {
        port->SetSettings(c.config);
        indicator.shown = RecordingIndicator::Shown::Unchanged;
        EXPECT_FALSE(port->Connect()) << c.config.port << " " << c.config.subscribeTopic;
        EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);
        EXPECT_EQ(port->LastError(), c.reason) << c.config.subscribeTopic;
    }
}

// With a wrong password the connect fails with the broker's connack text; with the right one it
// succeeds.
TEST_F(MqttPortTest, UserAndPasswordReachTheBroker) {
    MosquittoBroker guarded("anna", "geheim");
    if (!guarded.PasswordsHashed()) GTEST_SKIP() << "mosquitto_passwd is missing";
    ASSERT_TRUE(guarded.Running());
    MqttPort::Config config = port->Settings();
    config.port = guarded.Port();
    config.userName = "anna";
    config.password = "falsch";
    port->SetSettings(config);
    EXPECT_FALSE(port->Connect());
    EXPECT_EQ(port->LastError(), mosquitto_connack_string(5)) << "not authorised";
    config.password = "geheim";
    port->SetSettings(config);
    EXPECT_TRUE(port->Connect()) << port->LastError();
}

// A broker that refuses the subscription refuses the connect: the port would otherwise look
// connected and never receive anything. mosquitto grants every subscription of an MQTT 3.1.1
// client (its access list acts on delivery only), so a minimal broker on a socket refuses it.
TEST_F(MqttPortTest, RefusedSubscriptionFailsTheConnect) {
    testing::TcpServer refusing;
    // This thread plays a broker for one connection: read CONNECT, accept it, read SUBSCRIBE,
    // answer with a refusing SUBACK, then wait until the port hangs up.
    std::thread broker([&refusing] {
        if (!refusing.Accept()) return;
        // Our packets here are short: one byte of remaining length.
        std::string arrived;
        const auto packet = [&refusing, &arrived] {
            // Two bytes are needed to learn the size; after that the packet is two header bytes
            // plus the remaining-length byte's value, so a CONNACK counts four.
            const auto size = [&arrived] {
                return arrived.size() < 2 ? std::size_t{2}
                                          : 2 + static_cast<unsigned char>(arrived[1]);
            };
            while (arrived.size() < size()) {
                const std::string more = refusing.Receive(1);
                // An empty Receive means the connection closed, and the empty packet makes the
                // thread return.
                if (more.empty()) return std::string();
                arrived += more;
            }
            std::string one = arrived.substr(0, size());
            arrived.erase(0, one.size());
            return one;
        };
        if (packet().empty()) return;                       // CONNECT
        refusing.Send(std::string("\x20\x02\x00\x00", 4));  // CONNACK: accepted
        const std::string subscribe = packet();
        // The packet id sits at bytes 2 and 3, so a SUBSCRIBE shorter than four bytes cannot be
        // answered.
        if (subscribe.size() < 4) return;
        // SUBACK for the packet id of the SUBSCRIBE, with 0x80: refused.
        refusing.Send(std::string("\x90\x03", 2) + subscribe.substr(2, 2) + '\x80');
        refusing.Receive(1);  // until the port hangs up
    });
    MqttPort::Config config = port->Settings();
    config.port = refusing.Port();
    port->SetSettings(config);
    EXPECT_FALSE(port->Connect());
    EXPECT_EQ(port->LastError(), mosquitto_strerror(MOSQ_ERR_ACL_DENIED));
    // The join ends once the port has hung up after the refused subscription.
    broker.join();
}

// Without AutoReconnect, a lost port drops the hub at the next SupervisionTick, and DisplayTick
// then shows ConnectionLost.
TEST_F(MqttPortTest, BrokerThatGoesAwayIsALostPort) {
    hub->Connect();
    ASSERT_TRUE(port->Connected) << port->LastError();
    broker->Stop();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    EXPECT_FALSE(hub->Connected);
    hub->DisplayTick();
    EXPECT_TRUE(view.Label(Warning::ConnectionLost));
}

// With AutoReconnect, the lost port keeps the hub connected with a yellow indicator and the
// warning showing until the broker is back.
TEST_F(MqttPortTest, RestartedBrokerIsReconnected) {
    port->AutoReconnect = true;
    hub->Connect();
    ASSERT_TRUE(port->Connected) << port->LastError();
    {
        // The board is scoped so that it disconnects before the broker stops.
        BoardClient board(broker->Port(), "board/1/in");
        board.Publish("board/1/out", "#5F1;");
        ASSERT_TRUE(WaitFor([&] { return ReaderCalls() == 1; }));
    }
    broker->Stop();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    hub->DisplayTick();
    EXPECT_TRUE(hub->Connected);
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Yellow);
    EXPECT_TRUE(view.Label(Warning::ConnectionLost));

    ASSERT_TRUE(broker->Start());
    // A port being retried already counts as connected: wait until a tick took the retry's
    // result.
    ASSERT_TRUE(WaitFor(
        [&] {
            // Ticking inside the wait drives the retry; green with no retry running means a tick
            // took its result, and OnRestored then clears the warning.
            hub->SupervisionTick();
            return !port->Retrying.load() && indicator.shown == RecordingIndicator::Shown::Green;
        },
        10000));
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Green);
    EXPECT_FALSE(view.Label(Warning::ConnectionLost));
    BoardClient board(broker->Port(), "board/1/in");
    ASSERT_TRUE(board.Connected());
    board.Publish("board/1/out", "#5F2;");
    ASSERT_TRUE(WaitFor([&] { return ReaderCalls() == 2; }));
    {
        auto lock = hub->LockReceive();
        // Values from before and after the restart both reached reader 5, so its registration
        // survives the reconnect.
        EXPECT_EQ(r5.numbers, (std::vector<double>{1.0, 2.0}));
    }
    // Sending works again after the reconnect, and the new board sees the command on the publish
    // topic.
    EXPECT_TRUE(hub->Send(60, "#60F7;"));
    ASSERT_TRUE(WaitFor([&] { return !board.Received().empty(); }));
    EXPECT_EQ(board.Received().front(), "#60F7;");
}

}  // namespace
}  // namespace gaugix
