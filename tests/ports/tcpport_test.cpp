#include "ports/tcpport.h"

#include <netdb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "comm/terminal.h"
#include "ports/portlist.h"
#include "support/porttesting.h"
#include "support/recording.h"
#include "support/tcpserver.h"

namespace gaugix {
namespace {

using testing::RecordingCalc;
using testing::RecordingIndicator;
using testing::RecordingMonitor;
using testing::RecordingUser;
using testing::RecordingView;
using testing::TcpServer;
using testing::WaitFor;

// The test plays the board: a TCP server on 127.0.0.1 that the port connects to.
class TcpPortTest : public ::testing::Test {
  protected:
    TcpPortTest() : calc(*hub) {
        hub->SetCalcSink(&calc);
        hub->SetMonitor(&monitor);
        hub->SetView(&view);
        hub->SetPorts(&ports);
        // As the main window does: the warning goes out when every lost port is back.
        ports.SetOnRestored([this] { view.EnableWarningLabel(Warning::ConnectionLost, false); });
        hub->RegisterInput(5, &r5);
        port = &static_cast<TcpPort&>(ports.Add(std::make_unique<TcpPort>(*hub)));
        port->SetIndicator(&indicator);
        port->SetSettings({"127.0.0.1", board.Port()});
    }
    ~TcpPortTest() override {
        hub->Disconnect();
        ports.FreeAll();
    }

    int ReaderCalls() {
        auto lock = hub->LockReceive();
        return static_cast<int>(r5.numbers.size());
    }

    TcpServer board;
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    RecordingCalc calc;
    RecordingMonitor monitor;
    RecordingView view;
    RecordingUser r5{5};
    PortList ports{*hub};
    RecordingIndicator indicator;
    TcpPort* port = nullptr;
};

TEST_F(TcpPortTest, ExchangesCommandsLikeASerialLine) {
    port->IsTerminalPort = true;
    hub->Connect();
    ASSERT_TRUE(port->Connected);
    ASSERT_TRUE(board.Accept());
    EXPECT_EQ(view.states.back(), ConnectionState::Connected);
    // A stream: commands in pieces, noise between them, an over-long one and the next after it.
    board.Send("noise#5F1");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    board.Send("2,5;xx/#6F3;");
    board.Send("#7S" + std::string(300, 'y') + ";#8F4;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(8) == 4.0; }));
    EXPECT_EQ(hub->Value(5), 12.5);
    EXPECT_EQ(hub->Value(6), 3.0);
    EXPECT_EQ(hub->TextCopy(7), "");
    EXPECT_EQ(ReaderCalls(), 1);
    {
        std::lock_guard lock(monitor.lock);
        EXPECT_EQ(monitor.received.front(), std::make_pair(std::string("'#5F12,5;'"), true));
    }

    // Everything the hub sends goes out on the connection as it stands.
    EXPECT_TRUE(hub->Send(60, "#60F1,5;"));
    EXPECT_TRUE(hub->Send(1, "#1STest;"));
    EXPECT_EQ(board.Receive(16), "#60F1,5;#1STest;");
    EXPECT_EQ(port->Name(), "TCP 127.0.0.1:" + std::to_string(board.Port()));
}

TEST_F(TcpPortTest, UnreachableBoardFailsRedWithTheReason) {
    const int closed = testing::FreeLoopbackPort();
    const std::string slowName = "board.gaugix.invalid";
    port->SetResolver([](const std::string&, const std::string&, std::vector<SocketAddress>&) {
        std::this_thread::sleep_for(std::chrono::seconds(3));  // a name server that hangs
        return EAI_AGAIN;
    });
    const struct {
        TcpPort::Config config;
        std::string reason;
    } cases[] = {
        {{"127.0.0.1", closed}, std::generic_category().message(ECONNREFUSED)},
        {{"  ", board.Port()}, std::generic_category().message(EINVAL)},
        {{"127.0.0.1", 0}, std::generic_category().message(EINVAL)},
        {{"127.0.0.1", 70000}, std::generic_category().message(EINVAL)},
        {{slowName, board.Port()}, ::gai_strerror(EAI_AGAIN)},
    };
    for (const auto& c : cases) {
        port->SetSettings(c.config);
        indicator.shown = RecordingIndicator::Shown::Unchanged;
        EXPECT_FALSE(port->Connect()) << c.config.host << ":" << c.config.port;
        EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red) << c.config.host;
        EXPECT_EQ(port->LastError(), c.reason) << c.config.host << ":" << c.config.port;
    }
}

// A board that starts after the panel: with "Automatisch neu verbinden" the failed connect keeps
// its reason and is retried like a lost port until the board answers, the hub connected
// meanwhile; without the option nothing is retried.
TEST_F(TcpPortTest, ABoardThatStartsLaterIsRetriedFromTheFirstConnect) {
    const int later = testing::FreeLoopbackPort();
    port->SetSettings({"127.0.0.1", later});
    hub->Connect();
    EXPECT_FALSE(hub->Connected);
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Red);
    EXPECT_FALSE(port->Retrying);

    port->AutoReconnect = true;
    hub->Connect();
    EXPECT_TRUE(hub->Connected);
    EXPECT_TRUE(port->Retrying);
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Yellow);
    EXPECT_EQ(port->LastError(), std::generic_category().message(ECONNREFUSED));
    hub->DisplayTick();
    EXPECT_TRUE(view.Label(Warning::ConnectionLost));

    TcpServer late(later);
    ASSERT_TRUE(WaitFor(
        [&] {
            hub->SupervisionTick();
            return !port->Retrying.load() && indicator.shown == RecordingIndicator::Shown::Green;
        },
        10000));
    ASSERT_TRUE(late.Accept());
    late.Send("#5F7;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(5) == 7.0; }));
    EXPECT_FALSE(view.Label(Warning::ConnectionLost)) << "every port is there now";
}

TEST_F(TcpPortTest, ClosedConnectionIsALostPort) {
    hub->Connect();
    ASSERT_TRUE(board.Accept());
    board.Send("#5F1;");
    ASSERT_TRUE(WaitFor([&] { return hub->Value(5) == 1.0; }));
    board.Stop();  // the board reboots
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    EXPECT_FALSE(port->Connected);
    EXPECT_FALSE(hub->Connected) << "it was the only port and does not reconnect";
    EXPECT_EQ(view.states.back(), ConnectionState::Disconnected);
    hub->DisplayTick();
    EXPECT_TRUE(view.Label(Warning::ConnectionLost));
}

// A board that stops reading fills the connection: the commands it cannot take are lost whole
// (send-loss warning) while the port stays up. Once the board reads again, what was waiting
// arrives, every command whole and in order, and then the next one.
TEST_F(TcpPortTest, BoardThatStopsReadingLosesCommandsNotTheConnection) {
    hub->Connect();
    ASSERT_TRUE(board.Accept());
    for (int i = 0; i < 1'000'000 && !hub->WarningPending(Warning::SendLoss); ++i)
        port->Send(testing::FillerCommand(i));
    ASSERT_TRUE(hub->WarningPending(Warning::SendLoss));
    EXPECT_FALSE(port->IsLost());

    // The transmit thread writes what waited while the board reads.
    std::string stream;
    for (std::string part; !(part = board.Receive(std::size_t{1} << 24, 300)).empty();)
        stream += part;
    EXPECT_GT(testing::LastOfWholeFillerCommands(stream), 0);
    port->Send("#7F1;");
    EXPECT_EQ(board.Receive(5), "#7F1;");
    EXPECT_TRUE(port->Connected);
}

// With "Automatisch neu verbinden" the hub stays connected through the board's restart: the
// port shows yellow and "Verbindungsabbruch" lights while it is retried, then it is green
// again, the warning is gone and commands flow both ways; none is lost or handed on twice.
TEST_F(TcpPortTest, RestartedBoardIsReconnected) {
    port->AutoReconnect = true;
    hub->Connect();
    ASSERT_TRUE(board.Accept());
    board.Send("#5F1;#5F2;");
    ASSERT_TRUE(WaitFor([&] { return ReaderCalls() == 2; }));

    board.Stop();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    hub->DisplayTick();
    EXPECT_TRUE(hub->Connected);
    EXPECT_EQ(view.states.back(), ConnectionState::Connected);
    EXPECT_TRUE(port->Retrying);
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Yellow);
    EXPECT_TRUE(view.Label(Warning::ConnectionLost));
    EXPECT_FALSE(hub->Send(5, "#5F9;")) << "nothing takes a command while the board is away";
    // Retries against a closed port fail and back off; the hub stays connected meanwhile.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
        hub->SupervisionTick();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(hub->Connected);
    EXPECT_TRUE(port->Retrying);

    board.Restart();
    // A port being retried already counts as connected: wait until a tick took the retry's
    // result.
    ASSERT_TRUE(WaitFor(
        [&] {
            hub->SupervisionTick();
            return !port->Retrying.load() && indicator.shown == RecordingIndicator::Shown::Green;
        },
        10000));
    ASSERT_TRUE(board.Accept());
    EXPECT_FALSE(port->Retrying);
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Green);
    EXPECT_FALSE(view.Label(Warning::ConnectionLost)) << "the warning clears";
    board.Send("#5F3;");
    ASSERT_TRUE(WaitFor([&] { return ReaderCalls() == 3; }));
    {
        auto lock = hub->LockReceive();
        EXPECT_EQ(r5.numbers, (std::vector<double>{1.0, 2.0, 3.0}));
    }
    EXPECT_TRUE(hub->Send(60, "#60F7;"));
    EXPECT_EQ(board.Receive(6), "#60F7;");
}

// A second board without "Automatisch neu verbinden" that goes away stays lost: the first
// board coming back does not clear "Verbindungsabbruch".
TEST_F(TcpPortTest, AnotherPortLostForGoodKeepsTheWarning) {
    TcpServer second;
    auto& other = static_cast<TcpPort&>(ports.Add(std::make_unique<TcpPort>(*hub)));
    other.SetSettings({"127.0.0.1", second.Port()});
    port->AutoReconnect = true;
    hub->Connect();
    ASSERT_TRUE(board.Accept());
    ASSERT_TRUE(second.Accept());
    second.Stop();
    board.Stop();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost() && other.IsLost(); }));
    hub->SupervisionTick();
    EXPECT_FALSE(other.Connected);
    EXPECT_TRUE(port->Retrying);
    board.Restart();
    ASSERT_TRUE(WaitFor(
        [&] {
            hub->SupervisionTick();
            return !port->Retrying.load() && indicator.shown == RecordingIndicator::Shown::Green;
        },
        10000));
    hub->DisplayTick();
    EXPECT_TRUE(hub->Connected);
    EXPECT_TRUE(view.Label(Warning::ConnectionLost)) << "the second board is still gone";
}

// Disconnecting while a port is retried ends the retry: the port is closed, its mark hidden,
// and no later tick brings it back.
TEST_F(TcpPortTest, DisconnectWhileRetryingEndsTheRetry) {
    port->AutoReconnect = true;
    hub->Connect();
    ASSERT_TRUE(board.Accept());
    board.Stop();
    ASSERT_TRUE(WaitFor([&] { return port->IsLost(); }));
    hub->SupervisionTick();
    ASSERT_TRUE(port->Retrying);
    board.Restart();
    hub->Disconnect();
    EXPECT_FALSE(port->Retrying);
    EXPECT_FALSE(port->Connected);
    EXPECT_FALSE(hub->Connected);
    EXPECT_EQ(indicator.shown, RecordingIndicator::Shown::Hidden);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    hub->SupervisionTick();
    EXPECT_FALSE(port->Connected) << "a retry after the disconnect";
    EXPECT_FALSE(board.Accept(100));
}

}  // namespace
}  // namespace gaugix
