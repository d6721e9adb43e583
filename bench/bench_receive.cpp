// Receive path: framing and parsing a long stream of mixed commands into the hub, beside a bare
// loop over the same stream.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>

#include "allocationcounter.h"
#include "comm/channeluser.h"
#include "comm/framer.h"
#include "comm/terminal.h"

namespace {

using gaugix::ChannelUser;

// Keeps results the calc sink writes, so the framing work has an observable effect.
struct Reader : ChannelUser {
    double sum = 0.0;
    long texts = 0;
};

// Stands in for the function manager: reads the channel value like a formula would.
class SumCalc : public gaugix::CalcSink {
  public:
    explicit SumCalc(gaugix::Terminal& hub) : hub_(hub) {}
    // Reads channels 5 and 123 on every calculation, whichever reader triggered it, as a formula
    // using both would.
    void Calculate(ChannelUser& user) override {
        static_cast<Reader&>(user).sum += hub_.Value(5) + hub_.Value(123);
    }
    void StringArrived(ChannelUser& user) override { ++static_cast<Reader&>(user).texts; }

  private:
    gaugix::Terminal& hub_;
};

// Appends whole rounds of the pattern until the stream reaches 1 << 20 = 1,048,576 bytes, so it
// can exceed that by up to one round. `commands` counts only pieces starting with '#' or '/'. A
// mixed round is 47 bytes with 5 counted commands, because "xx\r\n" is not counted. A numeric
// round is 35 bytes with 4 counted, because "  " is not counted.
std::string MakeStream(bool numbersOnly, int& commands) {
    const char* mixed[] = {"#5F12.5;", "#123F-3,25;", "#25SText;", "xx\r\n", "#5F1e3;", "/#123F7;"};
    const char* numeric[] = {"#5F12.5;", "#123F-3,25;", "  ", "#5F1e3;", "#123F7;"};
    std::string stream;
    commands = 0;
    while (stream.size() < (1u << 20)) {
        for (const char* piece :
             numbersOnly ? std::span<const char*>(numeric) : std::span<const char*>(mixed)) {
            stream += piece;
            if (piece[0] == '#' || piece[0] == '/') ++commands;
        }
    }
    return stream;
}

void Receive(benchmark::State& state, bool numbersOnly) {
    auto hub = std::make_unique<gaugix::Terminal>();
    SumCalc calc(*hub);
    hub->SetCalcSink(&calc);
    // Two readers on channel 5, one on 123 and one on 25, so a single number can reach several
    // readers.
    Reader readers[4];
    hub->RegisterInput(5, &readers[0]);
    hub->RegisterInput(5, &readers[1]);
    hub->RegisterInput(123, &readers[2]);
    hub->RegisterInput(25, &readers[3]);
    int commands = 0;
    const std::string stream = MakeStream(numbersOnly, commands);
    gaugix::Framer framer(*hub);
    framer.FeedStream(stream, nullptr);  // warm up: texts reach their final capacity
    // The baseline is taken after the warm-up, so allocs_per_cmd measures only steady passes. A
    // result of 0 means they allocate nothing.
    const long long before = gaugix::bench::AllocationCount();
    for (auto _ : state) {
        framer.FeedStream(stream, nullptr);
        benchmark::DoNotOptimize(readers[0].sum);
    }
    // Counted commands over all iterations, used for both items per second and the allocation
    // ratio.
    const double total = static_cast<double>(state.iterations()) * commands;
    state.SetItemsProcessed(static_cast<int64_t>(total));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.counters["allocs_per_cmd"] =
        static_cast<double>(gaugix::bench::AllocationCount() - before) / total;
}

// The anchor: the least any receive path does on the same stream, finding each ';' with memchr
// and converting a number with std::from_chars, with no checks, filters, locks or readers.
void BareLoop(benchmark::State& state, bool numbersOnly) {
    int commands = 0;
    const std::string stream = MakeStream(numbersOnly, commands);
    // Indexed by channel modulo kChannelCount, so any parsed channel number stays in range.
    std::array<double, gaugix::kChannelCount> values{};
    for (auto _ : state) {
        const char* at = stream.data();
        const char* const end = at + stream.size();
        while (at < end) {
            const auto* semicolon = static_cast<const char*>(std::memchr(at, ';', end - at));
            if (semicolon == nullptr) break;
            // Searches for '#' only before this ';'. Text without one, such as "xx\r\n", is
            // skipped, and a leading '/' is simply passed over.
            const auto* hash = static_cast<const char*>(std::memchr(at, '#', semicolon - at));
            if (hash != nullptr) {
                int channel = 0;
                // `type` points at the first non-digit after the channel, and only 'F' commands
                // are stored. "#25SText;" stops at 'S'. For "#123F-3,25;", from_chars reads -3 and
                // stops at the ','.
                const auto [type, error] = std::from_chars(hash + 1, semicolon, channel);
                if (error == std::errc() && type < semicolon && *type == 'F') {
                    double value = 0.0;
                    std::from_chars(type + 1, semicolon, value);
                    values[static_cast<std::size_t>(channel) % values.size()] = value;
                }
            }
            // Resumes after the ';'. A tail with no ';' ends the pass at the break above.
            at = semicolon + 1;
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * commands);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}

void BM_BareLoopMixed(benchmark::State& state) {
    BareLoop(state, false);
}
void BM_BareLoopNumeric(benchmark::State& state) {
    BareLoop(state, true);
}

void BM_ReceiveMixed(benchmark::State& state) {
    Receive(state, false);
}
void BM_ReceiveNumeric(benchmark::State& state) {
    Receive(state, true);
}

BENCHMARK(BM_ReceiveMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveNumeric)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopNumeric)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
