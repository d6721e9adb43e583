// The lookup table: nanoseconds per lookup on a 1,000-line table, with and without
// interpolation, beside std::upper_bound (with the same interpolation written out) on the same
// table and the same arguments in the same run. Three shapes: evenly spaced X, uneven X
// (random gaps between 0.1 and 1.9) and skewed X (the squares 0, 1, 4, ..., where the gaps
// grow two thousand fold). Also the lookup inside a compiled formula, "kennlinie(#1)".
// Prints Google Benchmark's rows and then a side-by-side table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "allocationcounter.h"
#include "comm/terminal.h"
#include "formula/dynafunction.h"
#include "formula/formulaengine.h"
#include "instruments/lut/luttable.h"

namespace {

using gaugix::LutColumns;
using gaugix::LutTable;

// The table's line count, also printed in the heading of the closing table.
constexpr int kLines = 1000;
constexpr std::size_t kArguments = 4096;  // a power of two: the index wraps with a mask

const char* const kShapes[] = {"even", "uneven", "skewed"};

// Builds the X and Y columns for one shape: even X is i*0.5 (0 to 499.5), uneven X is a running
// sum of random gaps, and skewed X is i² (0 to 998,001). Y is 100·sin(0.01·i) for every shape, so
// only the spacing of X differs between shapes.
LutColumns Columns(const std::string& shape) {
    // The seed is fixed so that repeated calls give identical columns. BM_Lut and BM_Formula rely
    // on this, because they build the table and the arguments from two separate calls.
    std::mt19937 random(1217);
    std::uniform_real_distribution<double> gap(0.1, 1.9);
    LutColumns columns;
    double x = 0.0;
    for (int i = 0; i < kLines; ++i) {
        // A name that matches none of these branches leaves x at 0.0 for every line.
        if (shape == "even") x = i * 0.5;
        // The gap is added before the push, so the first uneven X is already between 0.1 and 1.9,
        // not 0.
        if (shape == "uneven") x += gap(random);
        // The gap between lines i and i+1 is 2i+1: 1 at the start and 1,997 at the end.
        if (shape == "skewed") x = static_cast<double>(i) * i;
        columns.x.push_back(x);
        columns.y.push_back(std::sin(i * 0.01) * 100.0);
    }
    return columns;
}

// Arguments spread over the table's range, the same sequence for every contender.
std::vector<double> Arguments(const LutColumns& columns) {
    // A fixed seed, so every contender and every run looks up the same sequence of arguments.
    std::mt19937 random(42);
    // Arguments are drawn from the first X up to the last X. For the even shape that means 0 to
    // 499.5.
    std::uniform_real_distribution<double> anywhere(columns.x.front(), columns.x.back());
    std::vector<double> arguments(kArguments);
    for (double& x : arguments)
        x = anywhere(random);
    return arguments;
}

// Takes the growth of the program-wide allocation count since `before` and divides it by the
// iteration count (kAvgIterations). A result of 0 shows the timed loop never allocated.
void CountAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/lookup"] =
        benchmark::Counter(static_cast<double>(gaugix::bench::AllocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}

void BM_Lut(benchmark::State& state, std::string shape, bool interpolate) {
    LutTable table;
    // The table is built once, outside the timed loop, so only Lookup is measured.
    table.Build(Columns(shape));
    const std::vector<double> arguments = Arguments(Columns(shape));
    std::size_t next = 0;
    const long long before = gaugix::bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.Lookup(arguments[next], interpolate));
        // Wraps the index. For example, next = 4095 gives 4096 & 4095 = 0.
        next = (next + 1) & (kArguments - 1);
    }
    CountAllocations(state, before);
}

void BM_UpperBound(benchmark::State& state, std::string shape, bool interpolate) {
    const LutColumns columns = Columns(shape);
    const std::vector<double>& xs = columns.x;
    const std::vector<double>& ys = columns.y;
    const std::vector<double> arguments = Arguments(columns);
    std::size_t next = 0;
    for (auto _ : state) {
        const double x = arguments[next];
        const auto above = std::upper_bound(xs.begin(), xs.end(), x);
        const std::size_t i =
            above == xs.begin() ? 0 : static_cast<std::size_t>(above - xs.begin()) - 1;
        double result = ys[i];
        // Interpolation is linear toward the next line. It is skipped on the last line and when x
        // equals xs[i] exactly. Continuing the example, 3.7 takes y7 plus 0.2/0.5, that is 40%, of
        // the step to y8.
        if (interpolate && i + 1 < xs.size() && x > xs[i])
            result += (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
        benchmark::DoNotOptimize(result);
        next = (next + 1) & (kArguments - 1);
    }
}

// The whole formula path: the value of channel 1 through "kennlinie(#1)", as a display runs it.
void BM_Formula(benchmark::State& state, std::string shape, bool interpolate) {
    LutTable table;
    table.Build(Columns(shape));
    const std::vector<double> arguments = Arguments(Columns(shape));
    auto hub = std::make_unique<gaugix::Terminal>();
    gaugix::FormulaEngine engine(*hub);
    // The lambda holds the table by reference, so the table must outlive every evaluation of the
    // function.
    gaugix::DynaFunction function(
        [&table, interpolate](double x) { return table.Lookup(x, interpolate); });
    function.SetName("kennlinie");
    // The function is added to the engine's dynamic functions before Compile, so that "kennlinie"
    // resolves while compiling.
    engine.DynamicFunctions().push_back(&function);
    gaugix::Formula formula;
    if (!engine.Compile("kennlinie(#1)", formula).ok) {
        state.SkipWithError("does not compile");
        return;
    }
    // Evaluation runs under the receive lock, as in the program. The channel writes below are made
    // while holding it too.
    const auto lock = hub->LockReceive();
    std::size_t next = 0;
    const long long before = gaugix::bench::AllocationCount();
    for (auto _ : state) {
        // Each iteration stores a new channel value first, so every Interpret looks up a different
        // argument.
        hub->Channel(1).Value = arguments[next];
        benchmark::DoNotOptimize(engine.Interpret(formula.postfix, 0.0));
        next = (next + 1) & (kArguments - 1);
    }
    CountAllocations(state, before);
}

// Console output as usual, plus the best CPU time of each benchmark over its repetitions for
// the closing table.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    // Keeps the lowest per-iteration CPU time for each name. Single runs and "min" aggregates are
    // both considered; errored runs and other aggregates, such as mean or stddev, are skipped.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool least = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.error_occurred || !(single || least)) continue;
            const std::string name = run.run_name.function_name;
            const double ns = run.GetAdjustedCPUTime();
            const auto [it, added] = best.emplace(name, ns);
            if (!added && ns < it->second) it->second = ns;
        }
    }
    std::map<std::string, double> best;
};

// Builds names such as "lut/even/plain". Registration and the closing table both use this
// function, so their keys always match.
std::string Name(const char* contender, const char* shape, bool interpolate) {
    return std::string(contender) + "/" + shape + (interpolate ? "/interpolated" : "/plain");
}

}  // namespace

int main(int argc, char** argv) {
    // Registered as the "min" statistic, computed over repetitions.
    const auto least = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    for (const char* shape : kShapes) {
        for (bool interpolate : {false, true}) {
            benchmark::RegisterBenchmark(Name("lut", shape, interpolate).c_str(), BM_Lut, shape,
                                         interpolate)
                ->ComputeStatistics("min", least);
            benchmark::RegisterBenchmark(Name("upper_bound", shape, interpolate).c_str(),
                                         BM_UpperBound, shape, interpolate)
                ->ComputeStatistics("min", least);
            benchmark::RegisterBenchmark(Name("formula", shape, interpolate).c_str(), BM_Formula,
                                         shape, interpolate)
                ->ComputeStatistics("min", least);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nBest CPU time per lookup, %d lines (ns)\n%-22s %10s %12s %14s\n", kLines,
                "table", "lut", "upper_bound", "kennlinie(#1)");
    for (const char* shape : kShapes) {
        for (bool interpolate : {false, true}) {
            const auto time = [&](const char* contender) {
                const auto it = reporter.best.find(Name(contender, shape, interpolate));
                // A benchmark that was filtered out or skipped shows 0.00 in the table.
                return it == reporter.best.end() ? 0.0 : it->second;
            };
            std::printf("%-22s %10.2f %12.2f %14.2f\n",
                        (std::string(shape) + (interpolate ? " interpolated" : " plain")).c_str(),
                        time("lut"), time("upper_bound"), time("formula"));
        }
    }
    return 0;
}
