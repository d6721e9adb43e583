// The hub's sending half: send queue, connect and disconnect sequences, ticks and warnings,
// with real UDP ports on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "comm/terminal.h"
#include "ports/portlist.h"
#include "ports/tcpport.h"
#include "ports/udpport.h"
#include "support/porttesting.h"
#include "support/recording.h"
#include "support/tcpserver.h"

namespace gaugix {
namespace {

using testing::LoopbackPeer;
using testing::RecordingClients;
using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::RecordingView;
using testing::WaitFor;

// Each test gets a fresh hub wired to its port list and to recording view, display clients and
// monitor, so every call the hub makes to them can be checked afterwards.
class ConnectionTest : public ::testing::Test {
  protected:
    ConnectionTest() {
        hub->SetPorts(&ports);
        hub->SetView(&view);
        hub->SetDisplayClients(&clients);
        hub->SetMonitor(&monitor);
    }
    // Disconnect runs before any member is destroyed, so no test ends with the hub still
    // connected.
    ~ConnectionTest() override { hub->Disconnect(); }

    UdpPort& AddLoopbackPort(const LoopbackPeer& peer) {
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", peer.PortText());
        return port;
    }
    UdpPort& AddFailingPort() {
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        port.OwnIP = "192.0.2.1";  // not an address of this host: bind fails, nothing is sent
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", "9");
        return port;
    }

    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    PortList ports{*hub};
    RecordingView view;
    RecordingClients clients;
    RecordingMonitor monitor;
};

// Trace of the states: Connect adds Connecting and Connected; the second Connect adds nothing;
// Disconnect adds Disconnected for three in all, and the second Disconnect leaves it at three.
TEST_F(ConnectionTest, ConnectWithoutPortsEndsConnected) {
    hub->Connect();
    EXPECT_TRUE(hub->Connected);
    EXPECT_EQ(view.states, (std::vector{ConnectionState::Connecting, ConnectionState::Connected}));
    EXPECT_TRUE(view.timersRunning);
    EXPECT_EQ(clients.streamStarts, 1);
    hub->Connect();  // a second connect does nothing
    EXPECT_EQ(view.states.size(), 2u);
    hub->Disconnect();
    EXPECT_FALSE(view.timersRunning);
    EXPECT_EQ(clients.streamStops, 1);
    EXPECT_EQ(view.states.back(), ConnectionState::Disconnected);
    hub->Disconnect();
    EXPECT_EQ(view.states.size(), 3u);
}

// The disabled port is never tried, so its failing bind cannot keep the hub from connecting.
TEST_F(ConnectionTest, DisabledPortsAreSkipped) {
    AddFailingPort().Disabled = true;
    hub->Connect();
    EXPECT_TRUE(hub->Connected);
}

// One port that connects is enough for the hub; the failed one only shows up as the ConnectionLost
// warning once DisplayTick runs.
TEST_F(ConnectionTest, OneWorkingAndOneFailingPortConnects) {
    LoopbackPeer peer;
    UdpPort& good = AddLoopbackPort(peer);
    UdpPort& bad = AddFailingPort();
    RecordingIndicator goodMark, badMark;
    good.SetIndicator(&goodMark);
    bad.SetIndicator(&badMark);
    hub->Connect();
    EXPECT_TRUE(hub->Connected);
    EXPECT_TRUE(good.Connected);
    EXPECT_FALSE(bad.Connected);
    // The indicators are hidden once the hub is connected; the warning shows at the next tick.
    EXPECT_EQ(goodMark.shown, RecordingIndicator::Shown::Hidden);
    EXPECT_FALSE(view.Label(Warning::ConnectionLost));
    hub->DisplayTick();
    EXPECT_TRUE(view.Label(Warning::ConnectionLost));
    EXPECT_GE(clients.refreshes, 1);
}

// With every port failing, the hub ends Disconnected, turns to the interface page and leaves the
// timers stopped, and the failed port's indicator turns red.
TEST_F(ConnectionTest, OnlyFailingPortsStayDisconnectedAndShowTheInterfacePage) {
    RecordingIndicator mark;
    AddFailingPort().SetIndicator(&mark);
    hub->Connect();
    EXPECT_FALSE(hub->Connected);
    EXPECT_EQ(view.states.back(), ConnectionState::Disconnected);
    EXPECT_TRUE(view.interfacePageShown);
    EXPECT_EQ(mark.shown, RecordingIndicator::Shown::Red);
    EXPECT_FALSE(view.timersRunning);
}

// Send refuses before Connect and the command is dropped, not held back, so the peer later
// receives only the second one.
TEST_F(ConnectionTest, SendWhileDisconnectedQueuesNothing) {
    LoopbackPeer peer;
    AddLoopbackPort(peer);
    EXPECT_FALSE(hub->Send(5, "#5F1;"));
    hub->Connect();
    EXPECT_TRUE(hub->Send(5, "#5F2;"));
    EXPECT_EQ(peer.ReceiveAll(), std::vector<std::string>{"#5F2;"});
}

// Of 150 commands in one cycle, the queue keeps #60F0 to #60F100 and drops the remaining 49; that
// loss raises SendLoss at the next DisplayTick, and ResetWarnings clears it.
TEST_F(ConnectionTest, QueueKeepsTheFirst101CommandsOfACycle) {
    LoopbackPeer peer;
    AddLoopbackPort(peer);
    // Runs after the hub is connected and before the transmit thread starts: all 150 commands
    // land in one cycle.
    clients.onConnected = [&] {
        for (int i = 0; i < 150; ++i)
            hub->Send(60, "#60F" + std::to_string(i) + ";");
    };
    hub->Connect();
    const auto got = peer.ReceiveAll();
    ASSERT_EQ(got.size(), 101u);
    EXPECT_EQ(got.front(), "#60F0;");
    EXPECT_EQ(got.back(), "#60F100;");
    hub->DisplayTick();
    EXPECT_TRUE(view.Label(Warning::SendLoss)) << "\"Paketverlust (Senden)\" lights";
    hub->ResetWarnings();
    EXPECT_FALSE(view.Label(Warning::SendLoss));
}

// A board that stops reading loses its own commands and nobody else's: the UDP peer beside it
// gets every command of a burst while the stuck connection is full.
TEST_F(ConnectionTest, AStuckTcpBoardNeverHoldsUpAnotherPort) {
    testing::TcpServer board;  // accepts and never reads
    auto& tcp = static_cast<TcpPort&>(ports.Add(std::make_unique<TcpPort>(*hub)));
    tcp.SetSettings({"127.0.0.1", board.Port()});
    LoopbackPeer peer;
    // A large receive room lets the peer's socket hold a whole burst, so any missing command would
    // come from the hub rather than the receiving side.
    peer.SetReceiveRoom(8 << 20);
    AddLoopbackPort(peer);
    hub->Connect();
    ASSERT_TRUE(board.Accept());
    // Sending stops at the first send loss, the sign that the stuck connection is full; the
    // million only bounds the loop.
    for (int i = 0; i < 1'000'000 && !hub->WarningPending(Warning::SendLoss); ++i)
        tcp.Send(testing::FillerCommand(i));
    ASSERT_TRUE(hub->WarningPending(Warning::SendLoss)) << "the connection never filled";
    hub->ResetWarnings();

    constexpr int kCommands = 1000;
    // The peer collects on its own thread while the loop below sends, so the two run side by side.
    auto received = std::async(std::launch::async, [&] { return peer.ReceiveAll(1500); });
    for (int i = 0; i < kCommands; ++i) {
        hub->Send(9, testing::FillerCommand(i));
        // Pausing after every tenth command spreads the thousand commands over time instead of
        // handing them all over at once.
        if (i % 10 == 9) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::vector<std::string> got = received.get();
    ASSERT_EQ(got.size(), std::size_t{kCommands});
    EXPECT_EQ(got.front(), testing::FillerCommand(0));
    EXPECT_EQ(got.back(), testing::FillerCommand(kCommands - 1));
    EXPECT_TRUE(tcp.Connected);
}

// The filtered terminal port gets 150 (inside 100 to 200) and 10 but not 300; the unfiltered port
// gets all three, and the monitor records only what the terminal port sent, each in quotes.
TEST_F(ConnectionTest, FiltersDecideWhoGetsACommand) {
    LoopbackPeer a, b;
    UdpPort& filtered = AddLoopbackPort(a);
    AddLoopbackPort(b);
    filtered.Filter.FilterActive = true;
    filtered.Filter.Low = 100;
    filtered.Filter.High = 200;
    filtered.IsTerminalPort = true;
    hub->Connect();
    hub->Send(150, "#150F1;");
    hub->Send(300, "#300F1;");
    hub->Send(10, "#10F1;");
    EXPECT_EQ(a.ReceiveAll(), (std::vector<std::string>{"#150F1;", "#10F1;"}));
    EXPECT_EQ(b.ReceiveAll(), (std::vector<std::string>{"#150F1;", "#300F1;", "#10F1;"}));
    std::lock_guard lock(monitor.lock);
    EXPECT_EQ(monitor.sent, (std::vector<std::string>{"'#150F1;'", "'#10F1;'"}));
}

// CanSend is false until a port is connected and then follows that port's filter: 10 and 150 yes,
// 300 no; Send gives the same answer for each number.
TEST_F(ConnectionTest, CanSendFollowsConnectedPortsAndTheirFilters) {
    LoopbackPeer peer;
    UdpPort& port = AddLoopbackPort(peer);
    port.Filter.FilterActive = true;
    port.Filter.Low = 100;
    port.Filter.High = 200;
    EXPECT_FALSE(ports.CanSend(10));
    hub->Connect();
    EXPECT_TRUE(ports.CanSend(10));
    EXPECT_TRUE(ports.CanSend(150));
    EXPECT_FALSE(ports.CanSend(300));
    EXPECT_FALSE(hub->Send(300, "#300F1;"));
    EXPECT_TRUE(hub->Send(150, "#150F1;"));
}

// SetTerminalPort counts ports from 1, so 2 marks At(1); 0 marks none and unmarks the port marked
// before.
TEST_F(ConnectionTest, TerminalPortChoiceMarksOnePort) {
    LoopbackPeer peer;
    for (int i = 0; i < 3; ++i)
        AddLoopbackPort(peer);
    ports.SetTerminalPort(2);
    EXPECT_FALSE(ports.At(0).IsTerminalPort);
    EXPECT_TRUE(ports.At(1).IsTerminalPort);
    EXPECT_FALSE(ports.At(2).IsTerminalPort);
    ports.SetTerminalPort(0);
    EXPECT_FALSE(ports.At(1).IsTerminalPort);
}

// ConnectionTest tries every port, leaves green or red on each indicator, disconnects them all
// again and calls the process-events callback along the way, at least three times here; while the
// hub is connected it does nothing.
TEST_F(ConnectionTest, ConnectionTestLeavesIndicatorsAndDisconnects) {
    LoopbackPeer peer;
    RecordingIndicator goodMark, badMark;
    AddLoopbackPort(peer).SetIndicator(&goodMark);
    AddFailingPort().SetIndicator(&badMark);
    int paints = 0;
    ports.SetProcessEvents([&] { ++paints; });
    ports.ConnectionTest();
    EXPECT_EQ(goodMark.shown, RecordingIndicator::Shown::Green);
    EXPECT_EQ(badMark.shown, RecordingIndicator::Shown::Red);
    EXPECT_FALSE(ports.AnyConnected());
    EXPECT_GE(paints, 3);
    hub->Connect();
    goodMark.shown = RecordingIndicator::Shown::Unchanged;
    ports.ConnectionTest();  // refused while the hub is connected
    EXPECT_EQ(goodMark.shown, RecordingIndicator::Shown::Unchanged);
}

// Twenty rounds of connect, send and disconnect must end with no port connected and the view
// showing Disconnected.
TEST_F(ConnectionTest, RepeatedConnectsLeaveNothingRunning) {
    LoopbackPeer peer;
    AddLoopbackPort(peer);
    for (int i = 0; i < 20; ++i) {
        hub->Connect();
        hub->Send(5, "#5F1;");
        hub->Disconnect();
    }
    EXPECT_FALSE(ports.AnyConnected());
    EXPECT_EQ(view.states.back(), ConnectionState::Disconnected);
}

}  // namespace
}  // namespace gaugix
