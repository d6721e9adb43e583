// Forwarding from one UDP port to another through an in/out channel at full speed: commands a
// second from board A through the program to board B, with a bounded number of commands on
// their way (the send queue takes about 100 commands per 10 ms transmit cycle before it drops).
// Beside it, in the same run, the same drive through a bare UDP relay thread without Gaugix,
// as the anchor that tells what this machine's loopback gives.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QWidget>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "comm/terminal.h"
#include "formula/dynafunctionmanager.h"
#include "formula/formulaengine.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/framework/outputelement.h"
#include "instruments/inout/gxinout.h"
#include "ports/portlist.h"
#include "ports/udpport.h"

namespace {

using namespace gaugix;

// A UDP socket on 127.0.0.1.
class Board {
  public:
    Board() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Address(0);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        const int bytes = 4 << 20;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    ~Board() { ::close(fd_); }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int Port() const { return port_; }
    void SendTo(int port, const char* data, std::size_t size) const {
        const sockaddr_in address = Address(port);
        ::sendto(fd_, data, size, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    // The size of the next datagram, or -1 after `timeoutMs` without one.
    long Receive(char* buffer, std::size_t size, int timeoutMs) const {
        pollfd pfd{fd_, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0) return -1;
        return ::recv(fd_, buffer, size, 0);
    }

  private:
    static sockaddr_in Address(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }
    int fd_ = -1;
    int port_ = 0;
};

// Sends "#55F<n>;" from `from` to `port` and reads what reaches `to`, keeping at most `window`
// commands on their way; one iteration is kBatch commands through. A command that does not
// arrive within a second counts as lost.
void Drive(benchmark::State& state, const Board& from, int port, const Board& to) {
    constexpr long kBatch = 1000;
    const long window = state.range(0);
    char command[32];
    char buffer[512];
    long number = 0;
    long lost = 0;
    for (auto _ : state) {
        long sent = 0;
        long through = 0;
        while (through < kBatch) {
            for (; sent < kBatch && sent - through < window; ++sent) {
                const int n = std::snprintf(command, sizeof command, "#55F%ld;", ++number);
                from.SendTo(port, command, static_cast<std::size_t>(n));
            }
            if (to.Receive(buffer, sizeof buffer, 1000) < 0) {
                lost += sent - through;
                through = sent;
                continue;
            }
            ++through;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["lost"] = static_cast<double>(lost);
}

// The program's part: a hub with two UDP ports and one in/out channel "#55" => "#70"; port A
// talks to board A and lets channels 50..60 pass, port B talks to board B and passes 70 only.
struct Relay {
    std::unique_ptr<Terminal> hub = std::make_unique<Terminal>();
    FormulaEngine engine{*hub};
    ElementList list;
    ElementWalks walks{list};
    DynaFunctionManager manager{*hub, engine, walks};
    PortList ports{*hub};
    QWidget sheet;
    UdpPort* portA = nullptr;

    Relay(const Board& boardA, const Board& boardB) {
        hub->SetCalcSink(&manager);
        hub->SetPorts(&ports);
        portA = AddPort(boardA, 50, 60);
        AddPort(boardB, 70, 70);
        auto* inout = new GXInOut(*hub, &sheet);
        inout->SetSource("#55");
        inout->SetOutSource("#70");
        list.Add(inout);
        list.Add(&inout->Output());
        manager.CompileAll();
        hub->Connect();
    }
    ~Relay() {
        hub->Disconnect();
        for (GXElement* element : list.Elements())
            hub->Unregister(element);
    }
    UdpPort* AddPort(const Board& board, int low, int high) {
        auto& port = static_cast<UdpPort&>(ports.Add(std::make_unique<UdpPort>(*hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", std::to_string(board.Port()));
        port.Filter.FilterActive = true;
        port.Filter.Low = low;
        port.Filter.High = high;
        return &port;
    }
};

void BM_ForwardThroughInOut(benchmark::State& state) {
    const Board boardA;
    const Board boardB;
    Relay relay(boardA, boardB);
    if (!relay.hub->Connected) {
        state.SkipWithError("the relay did not connect");
        return;
    }
    Drive(state, boardA, relay.portA->BoundPort(), boardB);
    state.counters["send_loss"] = relay.hub->WarningPending(Warning::SendLoss) ? 1 : 0;
}
BENCHMARK(BM_ForwardThroughInOut)
    ->Arg(16)
    ->Arg(64)
    ->Arg(96)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The anchor: a thread that passes every datagram on as it comes.
void BM_BareUdpRelay(benchmark::State& state) {
    const Board boardA;
    const Board boardB;
    const Board relay;
    std::atomic<bool> stop{false};
    std::thread passer([&] {
        char buffer[512];
        while (!stop.load(std::memory_order_relaxed)) {
            const long n = relay.Receive(buffer, sizeof buffer, 20);
            if (n > 0) relay.SendTo(boardB.Port(), buffer, static_cast<std::size_t>(n));
        }
    });
    Drive(state, boardA, relay.Port(), boardB);
    stop = true;
    passer.join();
}
BENCHMARK(BM_BareUdpRelay)->Arg(16)->Arg(64)->Arg(96)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
