// Ports under load on this machine: how many UDP datagrams per second a connected UDP port takes
// without loss (also while a capture writes them to a file), whether a serial line at 921600 baud
// loses any command, how many commands per second a TCP port frames from a loopback stream (beside
// the framing alone), and how many MQTT messages per second reach the hub through a local broker.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <mosquitto.h>

#include "comm/capturewriter.h"
#include "comm/channeluser.h"
#include "comm/framer.h"
#include "comm/terminal.h"
#include "ports/mqttport.h"
#include "ports/portlist.h"
#include "ports/serialport.h"
#include "ports/tcpport.h"
#include "ports/udpport.h"
#include "support/mqttbroker.h"
#include "support/tcpserver.h"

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

// With `capture`, every received command is also written to a capture file meanwhile.
void UdpDatagramsPerSecond(benchmark::State& state, bool capture) {
    const double rate = static_cast<double>(state.range(0));
    for (auto _ : state) {
        Rig rig;
        gaugix::CaptureWriter writer;
        const std::string captureFile =
            (std::filesystem::temp_directory_path() / "gaugix-bench-capture.txt").string();
        if (capture) {
            std::string error;
            if (!writer.Start(captureFile, "bench", gaugix::CaptureWriter::kDefaultLimit, error)) {
                state.SkipWithError(("capture: " + error).c_str());
                return;
            }
            rig.hub->SetCapture(&writer);
        }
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
        rig.hub->SetCapture(nullptr);
        writer.Stop();
        ::close(sender);
        state.SetIterationTime(seconds);
        state.counters["sent_per_s"] = static_cast<double>(total) / seconds;
        state.counters["lost"] = static_cast<double>(total - got);
        if (capture) {
            state.counters["capture_dropped"] = static_cast<double>(writer.Dropped());
            std::filesystem::remove(captureFile);
        }
    }
}

void BM_UdpDatagramsPerSecond(benchmark::State& state) {
    UdpDatagramsPerSecond(state, false);
}
// The rates asked for, one measured stretch each.
void UdpRates(benchmark::internal::Benchmark* b) {
    b->Arg(100000)->Arg(250000)->Arg(400000)->Arg(600000);
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}
BENCHMARK(BM_UdpDatagramsPerSecond)->Apply(UdpRates);

// The same while a capture writes every received command to a file.
void BM_UdpDatagramsPerSecondCaptured(benchmark::State& state) {
    UdpDatagramsPerSecond(state, true);
}
BENCHMARK(BM_UdpDatagramsPerSecondCaptured)->Apply(UdpRates);

void BM_SerialAt921600Baud(benchmark::State& state) {
    for (auto _ : state) {
        Rig rig;
        int master = -1, slave = -1;
        char name[256] = {};
        ::openpty(&master, &slave, name, nullptr, nullptr);
        ::close(slave);
        auto& port = static_cast<gaugix::SerialPort&>(
            rig.ports.Add(std::make_unique<gaugix::SerialPort>(*rig.hub)));
        port.SetSettings({name, 921600});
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

// The stream the TCP benchmarks feed: `commands` number commands for channel 5.
std::string NumberStream(long long commands) {
    std::string stream;
    stream.reserve(static_cast<std::size_t>(commands) * 10);
    char text[16];
    for (long long i = 0; i < commands; ++i) {
        const int length = std::snprintf(text, sizeof text, "#5F%lld;", i % 1000);
        stream.append(text, static_cast<std::size_t>(length));
    }
    return stream;
}

constexpr long long kStreamCommands = 2'000'000;

// The reference: the serial path's framing and parsing of the same stream, straight from
// memory.
void BM_StreamFramingAlone(benchmark::State& state) {
    Rig rig;
    const std::string stream = NumberStream(kStreamCommands);
    gaugix::Framer framer(*rig.hub);
    for (auto _ : state)
        framer.FeedStream(stream, nullptr);
    state.counters["commands_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kStreamCommands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StreamFramingAlone)->Unit(benchmark::kMillisecond);

// A board that writes as fast as the loopback socket takes; the port frames into the hub.
void BM_TcpStreamCommands(benchmark::State& state) {
    const std::string stream = NumberStream(kStreamCommands);
    for (auto _ : state) {
        Rig rig;
        gaugix::testing::TcpServer board;
        auto& port = static_cast<gaugix::TcpPort&>(
            rig.ports.Add(std::make_unique<gaugix::TcpPort>(*rig.hub)));
        port.SetSettings({"127.0.0.1", board.Port()});
        rig.hub->Connect();
        board.Accept();
        const auto start = Clock::now();
        board.Send(stream);
        // Until every command arrived, or nothing more came for half a second.
        long long got = 0;
        auto last = Clock::now();
        for (;;) {
            const long long now = rig.calc.count.load();
            if (now != got) {
                got = now;
                last = Clock::now();
            }
            if (got >= kStreamCommands || Clock::now() - last > std::chrono::milliseconds(500))
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double seconds = std::chrono::duration<double>(last - start).count();
        rig.hub->Disconnect();
        state.SetIterationTime(seconds);
        state.counters["commands_per_s"] = static_cast<double>(got) / seconds;
        state.counters["lost"] = static_cast<double>(kStreamCommands - got);
    }
}
BENCHMARK(BM_TcpStreamCommands)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A board publishing `rate` messages per second (one command each, QoS 0) to a local broker
// for two seconds; the MQTT port subscribes and frames them into the hub.
void BM_MqttMessagesPerSecond(benchmark::State& state) {
    const double rate = static_cast<double>(state.range(0));
    if (!gaugix::testing::MosquittoBroker::Installed()) {
        state.SkipWithError("mosquitto is not installed");
        return;
    }
    for (auto _ : state) {
        Rig rig;
        gaugix::testing::MosquittoBroker broker;
        auto& port = static_cast<gaugix::MqttPort&>(
            rig.ports.Add(std::make_unique<gaugix::MqttPort>(*rig.hub)));
        gaugix::MqttPort::Config config;
        config.host = "127.0.0.1";
        config.port = broker.Port();
        config.subscribeTopic = "board/out";
        port.SetSettings(config);
        rig.hub->Connect();

        mosquitto_lib_init();
        mosquitto* board = mosquitto_new(nullptr, true, nullptr);
        mosquitto_connect(board, "127.0.0.1", broker.Port(), 30);
        mosquitto_loop_start(board);
        const auto total = static_cast<long long>(rate * 2);
        char text[16];
        const auto start = Clock::now();
        for (long long sent = 0; sent < total; ++sent) {
            const auto due =
                start + std::chrono::nanoseconds(static_cast<long long>(sent * 1e9 / rate));
            while (Clock::now() < due) {
            }
            const int length = std::snprintf(text, sizeof text, "#5F%lld;", sent % 1000);
            mosquitto_publish(board, nullptr, "board/out", length, text, 0, false);
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        long long got = 0;
        auto last = Clock::now();
        while (got < total && Clock::now() - last < std::chrono::milliseconds(500)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const long long now = rig.calc.count.load();
            if (now != got) {
                got = now;
                last = Clock::now();
            }
        }
        mosquitto_disconnect(board);
        mosquitto_loop_stop(board, false);
        mosquitto_destroy(board);
        rig.hub->Disconnect();
        state.SetIterationTime(seconds);
        state.counters["sent_per_s"] = static_cast<double>(total) / seconds;
        state.counters["lost"] = static_cast<double>(total - got);
    }
}
BENCHMARK(BM_MqttMessagesPerSecond)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(60000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
