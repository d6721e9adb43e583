// Receive path: framing and parsing a long stream of mixed commands into the hub.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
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

struct Reader : ChannelUser {
    double sum = 0.0;
    long texts = 0;
};

// Stands in for the function manager: reads the channel value like a formula would.
class SumCalc : public gaugix::CalcSink {
  public:
    explicit SumCalc(gaugix::Terminal& hub) : hub_(hub) {}
    void Calculate(ChannelUser& user) override {
        static_cast<Reader&>(user).sum += hub_.Value(5) + hub_.Value(123);
    }
    void StringArrived(ChannelUser& user) override { ++static_cast<Reader&>(user).texts; }

  private:
    gaugix::Terminal& hub_;
};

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
    Reader readers[4];
    hub->RegisterInput(5, &readers[0]);
    hub->RegisterInput(5, &readers[1]);
    hub->RegisterInput(123, &readers[2]);
    hub->RegisterInput(25, &readers[3]);
    int commands = 0;
    const std::string stream = MakeStream(numbersOnly, commands);
    gaugix::Framer framer(*hub);
    framer.FeedStream(stream, nullptr);  // warm up: texts reach their final capacity
    const long long before = gaugix::bench::AllocationCount();
    for (auto _ : state) {
        framer.FeedStream(stream, nullptr);
        benchmark::DoNotOptimize(readers[0].sum);
    }
    const double total = static_cast<double>(state.iterations()) * commands;
    state.SetItemsProcessed(static_cast<int64_t>(total));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
    state.counters["allocs_per_cmd"] =
        static_cast<double>(gaugix::bench::AllocationCount() - before) / total;
}

void BM_ReceiveMixed(benchmark::State& state) {
    Receive(state, false);
}
void BM_ReceiveNumeric(benchmark::State& state) {
    Receive(state, true);
}

BENCHMARK(BM_ReceiveMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveNumeric)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
