// Ports under load on this machine: how many UDP datagrams per second a connected UDP port takes
// without loss, and whether a serial line at 921600 baud loses any command.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "channeluser.h"
#include "comport.h"
#include "portlist.h"
#include "terminal.h"
#include "udpport.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Counter : gaugix::ChannelUser {};

// Counts every number that reaches a reader: one per command stored and forwarded.
class CountingCalc : public gaugix::CalcSink {
  public:
    void Calculate(gaugix::ChannelUser&) override { count.fetch_add(1, std::memory_order_relaxed); }
    void StringArrived(gaugix::ChannelUser&) override {}
    std::atomic<long long> count{0};
};

struct Rig {
    std::unique_ptr<gaugix::Terminal> hub = std::make_unique<gaugix::Terminal>();
    CountingCalc calc;
    Counter reader;
    gaugix::PortList ports{*hub};
    Rig() {
        hub->SetCalcSink(&calc);
        hub->SetPorts(&ports);
        hub->RegisterInput(5, &reader);
    }
};

// Sends `total` datagrams at `rate` per second from `fd` to 127.0.0.1:`port`, in batches of
// one system call each so that the sender is not the limit; the pacing is per batch.
void SendPaced(int fd, int port, long long total, double rate) {
    constexpr int kBatch = 32;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    char texts[kBatch][16];
    iovec iov[kBatch];
    mmsghdr messages[kBatch];
    const auto start = Clock::now();
    for (long long sent = 0; sent < total;) {
        const int n = static_cast<int>(std::min<long long>(kBatch, total - sent));
        for (int i = 0; i < n; ++i) {
            const int length =
                std::snprintf(texts[i], sizeof texts[i], "#5F%lld;", (sent + i) % 1000);
            iov[i] = {texts[i], static_cast<std::size_t>(length)};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = &to;
            messages[i].msg_hdr.msg_namelen = sizeof to;
            messages[i].msg_hdr.msg_iov = &iov[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const auto due =
            start + std::chrono::nanoseconds(static_cast<long long>(sent * 1e9 / rate));
        while (Clock::now() < due) {
        }
        const int done = ::sendmmsg(fd, messages, static_cast<unsigned>(n), 0);
        sent += done > 0 ? done : 0;
    }
}

void BM_UdpDatagramsPerSecond(benchmark::State& state) {
    const double rate = static_cast<double>(state.range(0));
    for (auto _ : state) {
        Rig rig;
        const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in own{};
        own.sin_family = AF_INET;
        own.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(sender, reinterpret_cast<sockaddr*>(&own), sizeof own);
        socklen_t length = sizeof own;
        ::getsockname(sender, reinterpret_cast<sockaddr*>(&own), &length);

        auto& port = static_cast<gaugix::UdpPort&>(
            rig.ports.Add(std::make_unique<gaugix::UdpPort>(*rig.hub)));
        port.OwnIP = "127.0.0.1";
        port.OwnPort = "0";
        port.SetPeer("127.0.0.1", std::to_string(ntohs(own.sin_port)));
        rig.hub->Connect();
        // Warm-up, then the measured stretch of about three seconds.
        SendPaced(sender, port.BoundPort(), static_cast<long long>(rate * 0.3), rate);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const long long before = rig.calc.count.load();
        const auto total = static_cast<long long>(rate * 3);
        const auto start = Clock::now();
        SendPaced(sender, port.BoundPort(), total, rate);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long got = rig.calc.count.load() - before;
        rig.hub->Disconnect();
        ::close(sender);
        state.SetIterationTime(seconds);
        state.counters["sent_per_s"] = static_cast<double>(total) / seconds;
        state.counters["lost"] = static_cast<double>(total - got);
    }
}
BENCHMARK(BM_UdpDatagramsPerSecond)
    ->Arg(100000)
    ->Arg(250000)
    ->Arg(400000)
    ->Arg(600000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_SerialAt921600Baud(benchmark::State& state) {
    for (auto _ : state) {
        Rig rig;
        int master = -1, slave = -1;
        char name[256] = {};
        ::openpty(&master, &slave, name, nullptr, nullptr);
        ::close(slave);
        auto& port = static_cast<gaugix::ComPort&>(
            rig.ports.Add(std::make_unique<gaugix::ComPort>(*rig.hub)));
        port.Settings.portName = name;
        port.Settings.baud = 921600;
        port.SettleMs = 0;
        rig.hub->Connect();
        // 92,160 bytes per second, written in one-millisecond slices, for four seconds.
        const std::string command = "#5F12.5;";
        std::string stream;
        stream.reserve(92160 * 4 + command.size());
        while (stream.size() < 92160 * 4)
            stream.append(command.data(), command.size());
        const long long commands = static_cast<long long>(stream.size() / command.size());
        const auto start = Clock::now();
        std::size_t written = 0;
        for (int ms = 1; written < stream.size(); ++ms) {
            const std::size_t due = std::min<std::size_t>(stream.size(), 92160ull * ms / 1000);
            while (written < due) {
                const ssize_t n = ::write(master, stream.data() + written, due - written);
                if (n <= 0) break;
                written += static_cast<std::size_t>(n);
            }
            std::this_thread::sleep_until(start + std::chrono::milliseconds(ms));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long got = rig.calc.count.load();
        rig.hub->Disconnect();
        ::close(master);
        state.SetIterationTime(seconds);
        state.counters["commands_per_s"] = static_cast<double>(commands) / seconds;
        state.counters["lost"] = static_cast<double>(commands - got);
    }
}
BENCHMARK(BM_SerialAt921600Baud)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
