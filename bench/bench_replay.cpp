// Replay: a capture file played "as fast as possible" into the hub, beside the receive path
// (framing and parsing the same commands from memory, as bench_receive does); and the resident
// memory while a large capture plays (GAUGIX_BENCH_REPLAY_MIB, default 1024 MiB; the file is
// written to the temporary folder first and removed afterwards).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "comm/captureline.h"
#include "comm/channeluser.h"
#include "comm/framer.h"
#include "comm/terminal.h"
#include "ports/portlist.h"
#include "ports/replay/replayport.h"

namespace {

using Clock = std::chrono::steady_clock;

// Collects the sum written by the calc sink, so the replayed values are actually used.
struct Reader : gaugix::ChannelUser {
    double sum = 0.0;
};

// Reads channels 5 and 123 on each calculation and ignores strings.
class SumCalc : public gaugix::CalcSink {
  public:
    explicit SumCalc(gaugix::Terminal& hub) : hub_(hub) {}
    void Calculate(gaugix::ChannelUser& user) override {
        static_cast<Reader&>(user).sum += hub_.Value(5) + hub_.Value(123);
    }
    void StringArrived(gaugix::ChannelUser&) override {}

  private:
    gaugix::Terminal& hub_;
};

// `calc` is declared after `hub` so that *hub already exists when calc is constructed. Readers are
// registered on channels 5, 123 and 25.
struct Rig {
    std::unique_ptr<gaugix::Terminal> hub = std::make_unique<gaugix::Terminal>();
    SumCalc calc{*hub};
    Reader readers[3];
    Rig() {
        hub->SetCalcSink(&calc);
        hub->RegisterInput(5, &readers[0]);
        hub->RegisterInput(123, &readers[1]);
        hub->RegisterInput(25, &readers[2]);
    }
};

// Five commands, the last one marked silent by its leading '/'.
constexpr const char* kCommands[] = {"#5F12.5;", "#123F-3,25;", "#25SText;", "#5F1e3;", "/#123F7;"};

// Cycles through kCommands: n = 7 gives kCommands[2], "#25SText;".
std::string CommandText(long long n) {
    return kCommands[n % 5];
}

// A capture of `lines` commands, one every millisecond.
std::filesystem::path WriteCapture(long long lines, const char* name) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // An empty path tells the caller the capture could not be created.
    if (file == nullptr) return {};
    const std::string header = gaugix::CaptureLine::Header("bench", 0);
    std::fwrite(header.data(), 1, header.size(), file);
    char line[gaugix::CaptureLine::kMaxFormatted];
    for (long long n = 0; n < lines; ++n) {
        const std::string command = CommandText(n);
        // A silent command is written without its '/' and with the last argument false; every
        // other command is written whole with true.
        const bool silent = command[0] == '/';
        const std::size_t length = gaugix::CaptureLine::Format(
            line, static_cast<std::uint64_t>(n), 1, silent ? command.substr(1) : command, !silent);
        std::fwrite(line, 1, length, file);
    }
    std::fclose(file);
    return path;
}

// The second field of /proc/self/statm is resident pages. With 4096-byte pages, 1000 pages become
// 1000 × 4 = 4000 KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Plays `file` to its end; returns the peak resident size seen meanwhile (KiB).
long PlayToEnd(Rig& rig, const std::filesystem::path& file, double& seconds) {
    // A local port list, so the replay port lives only for this one playback.
    gaugix::PortList ports(*rig.hub);
    auto& port =
        static_cast<gaugix::ReplayPort&>(ports.Add(std::make_unique<gaugix::ReplayPort>(*rig.hub)));
    port.SetSettings(
        {.file = file.string(), .portFilter = 0, .speed = gaugix::ReplayPort::kFastest});
    // The peak starts at the size before connecting, so it is never below the starting point.
    long peak = ResidentKiB();
    const auto start = Clock::now();
    // Returns -1 when the port cannot connect; callers treat a negative result as an error.
    if (!port.Connect()) return -1;
    port.Start();
    port.StreamsStarted();
    // Polls every 5 ms, so the peak is sampled. A rise shorter than one poll can be missed.
    while (!port.Finished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        peak = std::max(peak, ResidentKiB());
    }
    // The time includes connecting and starting the port, not only playing.
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    port.Disconnect();
    return peak;
}

constexpr long long kLines = 2'000'000;

// The anchor: the same commands framed and parsed from memory.
void BM_ReceiveSameCommands(benchmark::State& state) {
    Rig rig;
    std::string stream;
    // 5000 commands, which is 1000 rounds of the five in kCommands.
    for (long long n = 0; n < 5000; ++n)
        stream += CommandText(n);
    gaugix::Framer framer(*rig.hub);
    for (auto _ : state) {
        framer.FeedStream(stream, nullptr);
        benchmark::DoNotOptimize(rig.readers[0].sum);
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_ReceiveSameCommands);

void BM_ReplayAsFastAsPossible(benchmark::State& state) {
    // Written once, outside the timing, and shared by all three iterations.
    const auto file = WriteCapture(kLines, "gaugix-bench-replay.txt");
    for (auto _ : state) {
        Rig rig;
        double seconds = 0.0;
        if (PlayToEnd(rig, file, seconds) < 0) state.SkipWithError("cannot open the capture");
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReplayAsFastAsPossible)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

void BM_ReplayLargeFileMemory(benchmark::State& state) {
    const char* env = std::getenv("GAUGIX_BENCH_REPLAY_MIB");
    // Any value atoll can read is taken as MiB: "512" plays about 512 MiB, and no variable means
    // 1024.
    const long long mib = env != nullptr ? std::atoll(env) : 1024;
    // About 20 bytes a line.
    const auto file = WriteCapture(mib * 1024 * 1024 / 20, "gaugix-bench-replay-large.txt");
    for (auto _ : state) {
        Rig rig;
        // Measured per iteration, after the rig is built, so rss_growth_mib counts only what
        // playback adds.
        const long before = ResidentKiB();
        double seconds = 0.0;
        const long peak = PlayToEnd(rig, file, seconds);
        state.SetIterationTime(seconds);
        state.counters["file_mib"] =
            static_cast<double>(std::filesystem::file_size(file)) / 1048576.0;
        state.counters["rss_before_mib"] = static_cast<double>(before) / 1024.0;
        state.counters["rss_growth_mib"] = static_cast<double>(peak - before) / 1024.0;
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReplayLargeFileMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
