/*
 * Tests UdpPort against a real LoopbackPeer socket: how commands are received and framed,
 * terminal-port monitoring, sending, changing the peer while connected, bind failures, defaults
 * and repeated connects. The fixture adds the port to a PortList on a hub that has a recording
 * calc sink and monitor, a reader on channel 5 and a recording indicator, and points the port at
 * the peer. OwnPort "0" lets the system choose the port, which BoundPort reads back. After Start a
 * port thread writes to the hub, so tests wait with WaitFor or read under the hub's receive lock.
 */
#include "udpport.h"

#include <gtest/gtest.h>

#include <memory>

#include "portlist.h"
#include "porttesting.h"
#include "recording.h"
#include "terminal.h"

namespace gaugix {
namespace {

using testing::LoopbackPeer;
using testing::RecordingCalc;
using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::RecordingUser;
using testing::WaitFor;

// A UDP port bound to an ephemeral port on 127.0.0.1, talking to a peer socket there.
class UdpPortTest : public ::testing::Test {
  protected:
    UdpPortTest() : calc(*hub) {
        hub->SetCalcSink(&calc);
        hub->SetMonitor(&monitor);
        hub->RegisterInput(5, &r5);
        // The list owns the port. The raw pointer stays valid for the whole test because members
        // are destroyed only after the test body.
        port = &static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        port->SetIndicator(&indicator);
        port->OwnIP = "127.0.0.1";
        port->OwnPort = "0";
        port->SetPeer("127.0.0.1", peer.PortText());
    }

    void ConnectAndStart() {
        // A failed ASSERT here leaves only this helper, so the calling test body goes on.
        ASSERT_TRUE(port->Connect());
        port->Start();
    }

    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc;
    RecordingMonitor monitor;
    RecordingUser r5{5};
    PortList ports{*hub};
    LoopbackPeer peer;
    RecordingIndicator indicator;
    UdpPort* port = nullptr;
};

TEST_F(UdpPortTest, FramesEachDatagramByItself) {
    ConnectAndStart();
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Green);
    const int bound = port->BoundPort();
    // Commands are framed within each datagram. A command split across two datagrams is dropped,
    // so channel 3 stays 0. The leftover ';' at the start of the next datagram does not spoil
    // #4F4;, and text before a '#', such as '/', is skipped.
    peer.SendTo(bound, "#1F1;#2F2;");
    peer.SendTo(bound, "#3F3");  // the end of this command comes in the next datagram
    peer.SendTo(bound, ";#4F4;");
    peer.SendTo(bound, "/#5F5;");
    peer.SendTo(bound, "#6F6;");
    // Waits for channel 6, sent last, before the values of the earlier datagrams are checked.
    ASSERT_TRUE(WaitFor([&] { return hub->Value(6) == 6.0; }));
    EXPECT_EQ(hub->Value(1), 1.0);
    EXPECT_EQ(hub->Value(2), 2.0);
    EXPECT_EQ(hub->Value(3), 0.0);
    EXPECT_EQ(hub->Value(4), 4.0);
    EXPECT_EQ(hub->Value(5), 5.0);
    auto readerCalls = [&] {
        auto lock = hub->LockReceive();  // the port thread writes the readers' records
        return r5.numbers.size();
    };
    EXPECT_EQ(readerCalls(), 0u) << "a silent update calls no reader";
    // Only this command reaches r5, although #5F5; had already stored a value on the same channel.
    peer.SendTo(bound, "#5F7;");
    EXPECT_TRUE(WaitFor([&] { return readerCalls() == 1; }));
}

TEST_F(UdpPortTest, TerminalPortSeesCharactersAndABarAfterEachDatagram) {
    port->IsTerminalPort = true;
    ConnectAndStart();
    // The monitor gets every received character plus a '|' after each datagram, ten characters in
    // all. Only the complete command is listed as received, and it is quoted.
    peer.SendTo(port->BoundPort(), "x#5F1;");
    peer.SendTo(port->BoundPort(), "#9");
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(monitor.lock);
        return monitor.chars.size() == 10;
    }));
    std::lock_guard lock(monitor.lock);
    EXPECT_EQ(monitor.chars, "x#5F1;|#9|");
    ASSERT_EQ(monitor.received.size(), 1u);
    EXPECT_EQ(monitor.received[0].first, "'#5F1;'");
}

TEST_F(UdpPortTest, EveryCommandIsItsOwnDatagramToThePeer) {
    ConnectAndStart();
    // Each Send goes out as its own datagram, so the peer reads the two commands separately.
    port->Send("#5F12;");
    port->Send("#25STest;");
    EXPECT_EQ(peer.Receive(), "#5F12;");
    EXPECT_EQ(peer.Receive(), "#25STest;");
}

TEST_F(UdpPortTest, PeerChangedWhileConnectedIsUsedByTheNextCommand) {
    ConnectAndStart();
    LoopbackPeer other;
    // The new peer takes effect without a reconnect, and Name shows it.
    port->SetPeer("127.0.0.1", other.PortText());
    port->Send("#7F1;");
    EXPECT_EQ(other.Receive(), "#7F1;");
    EXPECT_EQ(peer.Receive(100), std::nullopt);
    EXPECT_EQ(port->Name(), "UDP 127.0.0.1 /" + other.PortText());
}

TEST_F(UdpPortTest, BindFailuresLeaveThePortRed) {
    // 192.0.2.1 is reserved for documentation and never assigned to this host: bind fails
    // locally, nothing is sent.
    for (auto [ip, portText] : {std::pair{"192.0.2.1", "0"}, std::pair{"127.0.0.1", "99999"},
                                std::pair{"127.0.0.1", "abc"}}) {
        port->OwnIP = ip;
        port->OwnPort = portText;
        indicator.shown = RecordingIndicator::Shown::Unchanged;
        // Port 99999 is above 65535 and abc is not a number. Like the unassignable address, each
        // makes Connect fail, and the indicator turns red.
        EXPECT_FALSE(port->Connect()) << ip << ":" << portText;
        EXPECT_FALSE(port->Connected);
        EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);
    }
}

TEST_F(UdpPortTest, DefaultsAndName) {
    UdpPort fresh(*hub);
    // The own port and the peer port both default to 15005.
    EXPECT_EQ(fresh.OwnPort, "15005");
    EXPECT_EQ(fresh.PeerPort(), "15005");
    EXPECT_EQ(fresh.Name(), std::string("UDP ") + UdpPort::kDefaultPeerIP + " /15005");
    EXPECT_FALSE(fresh.IsLost());
    EXPECT_FALSE(UdpPort::ListOwnAddresses().empty());  // at least the loopback address
}

TEST_F(UdpPortTest, ConnectDisconnectManyTimes) {
    for (int i = 0; i < 30; ++i) {
        // Each Connect that follows a Disconnect must succeed again, or ConnectAndStart fails the
        // test.
        ConnectAndStart();
        peer.SendTo(port->BoundPort(), "#8F" + std::to_string(i) + ";");
        port->Send("#9F1;");
        port->Disconnect();
        EXPECT_FALSE(port->Connected);
    }
    port->Send("#9F2;");  // disconnected: dropped
    // Every datagram the peer got is #9F1;, so the send after Disconnect never went out.
    for (const auto& datagram : peer.ReceiveAll(100))
        EXPECT_EQ(datagram, "#9F1;");
}

}  // namespace
}  // namespace gaugix
