#include "ports/udpport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "comm/terminal.h"
#include "ports/portlist.h"
#include "support/porttesting.h"
#include "support/recording.h"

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
        port = &static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        port->SetIndicator(&indicator);
        port->OwnIP = "127.0.0.1";
        port->OwnPort = "0";
        port->SetPeer("127.0.0.1", peer.PortText());
    }

    void ConnectAndStart() {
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
    peer.SendTo(bound, "#1F1;#2F2;");
    peer.SendTo(bound, "#3F3");  // the end of this command comes in the next datagram
    peer.SendTo(bound, ";#4F4;");
    peer.SendTo(bound, "/#5F5;");
    peer.SendTo(bound, "#6F6;");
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
    peer.SendTo(bound, "#5F7;");
    EXPECT_TRUE(WaitFor([&] { return readerCalls() == 1; }));
}

TEST_F(UdpPortTest, TerminalPortSeesCharactersAndABarAfterEachDatagram) {
    port->IsTerminalPort = true;
    ConnectAndStart();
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
    port->Send("#5F12;");
    port->Send("#25STest;");
    EXPECT_EQ(peer.Receive(), "#5F12;");
    EXPECT_EQ(peer.Receive(), "#25STest;");
}

// A board may answer from another source port than the one it listens on: every port of the
// peer's address is heard, other addresses are not, and commands still go to the peer's port.
TEST_F(UdpPortTest, EveryPortOfThePeerAddressIsHeardOtherAddressesAreNot) {
    ConnectAndStart();
    LoopbackPeer otherPort;              // 127.0.0.1, another source port
    LoopbackPeer otherHost(0x7F000002);  // 127.0.0.2
    ASSERT_NE(otherPort.Port(), peer.Port());
    const struct {
        const LoopbackPeer& sender;
        int channel;
        bool heard;
    } cases[] = {
        {otherHost, 1, false}, {peer, 2, true},      {otherPort, 3, true},
        {otherHost, 4, false}, {otherPort, 6, true}, {peer, 7, true},
    };
    for (const auto& c : cases) {
        c.sender.SendTo(port->BoundPort(), "#" + std::to_string(c.channel) + "F1;");
    }
    // Loopback delivers in sending order: once the last one is in, all have been read.
    ASSERT_TRUE(WaitFor([&] { return hub->Value(7) == 1.0; }));
    for (const auto& c : cases) {
        EXPECT_EQ(hub->Value(c.channel), c.heard ? 1.0 : 0.0) << "channel " << c.channel;
    }
    port->Send("#8F1;");
    EXPECT_EQ(peer.Receive(), "#8F1;");
    EXPECT_EQ(otherPort.Receive(100), std::nullopt);
}

// With a tiny receive buffer and nobody reading, the kernel drops most of a burst; the first
// datagram read after the drops carries the kernel's count and raises the warning.
TEST_F(UdpPortTest, DatagramsTheKernelDroppedRaiseTheReceiveLossWarning) {
    port->ReceiveBufferBytes = 4096;
    const struct {
        int burst;
        bool lost;
    } cases[] = {{2, false}, {400, true}};
    int marker = 0;
    for (const auto& c : cases) {
        hub->ResetWarnings();
        port->Disconnect();
        ASSERT_TRUE(port->Connect());  // reading starts only with Start
        const int bound = port->BoundPort();
        const std::string padding(200, '.');
        for (int i = 0; i < c.burst; ++i)
            peer.SendTo(bound, "#1F1;" + padding);
        port->Start();
        ++marker;
        // Sent again while it does not get through: the reader may still be draining the
        // burst. Sent sparingly, so the marks themselves never overflow the buffer.
        bool through = false;
        for (int attempt = 0; attempt < 10 && !through; ++attempt) {
            peer.SendTo(bound, "#2F" + std::to_string(marker) + ";");
            through = WaitFor([&] { return hub->Value(2) == marker; }, 500);
        }
        ASSERT_TRUE(through) << "burst of " << c.burst;
        EXPECT_EQ(hub->WarningPending(Warning::ReceiveLoss), c.lost) << "burst of " << c.burst;
    }
}

TEST_F(UdpPortTest, PeerChangedWhileConnectedIsUsedByTheNextCommand) {
    ConnectAndStart();
    LoopbackPeer other;
    port->SetPeer("127.0.0.1", other.PortText());
    port->Send("#7F1;");
    EXPECT_EQ(other.Receive(), "#7F1;");
    EXPECT_EQ(peer.Receive(100), std::nullopt);
    EXPECT_EQ(port->Name(), "UDP 127.0.0.1 /" + other.PortText());
}

TEST_F(UdpPortTest, BindFailuresLeaveThePortRedWithTheReason) {
    const std::string taken = peer.PortText();
    // 192.0.2.1 is reserved for documentation and never assigned to this host: bind fails
    // locally, nothing is sent.
    const struct {
        const char* ip;
        std::string port;
        int reason;
    } cases[] = {{"192.0.2.1", "0", EADDRNOTAVAIL},
                 {"127.0.0.1", taken, EADDRINUSE},
                 {"127.0.0.1", "99999", EINVAL},
                 {"127.0.0.1", "abc", EINVAL}};
    for (const auto& c : cases) {
        port->OwnIP = c.ip;
        port->OwnPort = c.port;
        indicator.shown = RecordingIndicator::Shown::Unchanged;
        EXPECT_FALSE(port->Connect()) << c.ip << ":" << c.port;
        EXPECT_FALSE(port->Connected);
        EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);
        EXPECT_EQ(port->LastError(), std::strerror(c.reason)) << c.ip << ":" << c.port;
    }
    port->OwnPort = "0";
    EXPECT_TRUE(port->Connect());
    EXPECT_EQ(port->LastError(), "") << "a successful connect forgets the last failure";
}

TEST_F(UdpPortTest, DefaultsAndName) {
    UdpPort fresh(*hub);
    EXPECT_EQ(fresh.OwnPort, "15005");
    EXPECT_EQ(fresh.PeerPort(), "15005");
    EXPECT_EQ(fresh.Name(), std::string("UDP ") + UdpPort::kDefaultPeerIP + " /15005");
    EXPECT_FALSE(fresh.IsLost());
    EXPECT_FALSE(UdpPort::ListOwnAddresses().empty());  // at least the loopback address
}

TEST_F(UdpPortTest, ConnectDisconnectManyTimes) {
    for (int i = 0; i < 30; ++i) {
        ConnectAndStart();
        peer.SendTo(port->BoundPort(), "#8F" + std::to_string(i) + ";");
        port->Send("#9F1;");
        port->Disconnect();
        EXPECT_FALSE(port->Connected);
    }
    port->Send("#9F2;");  // disconnected: dropped
    for (const auto& datagram : peer.ReceiveAll(100))
        EXPECT_EQ(datagram, "#9F1;");
}

}  // namespace
}  // namespace gaugix
