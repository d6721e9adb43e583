// Formula evaluation: nanoseconds per evaluation of six typical instrument formulas in the
// Gaugix engine and, in the same run, of the nearest equivalent expressions in muparser.
// Prints Google Benchmark's rows and then a side-by-side table.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "allocationcounter.h"
#include "comm/terminal.h"
#include "formula/formulaengine.h"

namespace {

struct Case {
    const char* ours;
    const char* muparser;  // a = #1, b = #2, c = #3, d = #7, e = #8
};

// muparser has no round(x; d); rint (round half to even) with the scaling written out is the
// nearest equivalent. Its ternary operator stands in for if(c; a; b).
const Case kCases[] = {
    {"#1+1", "a+1"},
    {"round(#1*100;2)", "rint(a*100*100)/100"},
    {"if(#7>=2;#8;0)", "d>=2?e:0"},
    {"min(#1;#2;#3)", "min(a,b,c)"},
    {"sqrt(#1^2+#2^2)", "sqrt(a^2+b^2)"},
    {"(#1+#2)/2*3-#3", "(a+b)/2*3-c"},
};

// Channel values, the same for both engines.
constexpr double kA = 1.2345, kB = -2.5, kC = 3.75, kD = 2.0, kE = 17.0;

struct Gaugix {
    Gaugix() : engine(*hub) {
        hub->Channel(1).Value = kA;
        hub->Channel(2).Value = kB;
        hub->Channel(3).Value = kC;
        hub->Channel(7).Value = kD;
        hub->Channel(8).Value = kE;
    }
    std::unique_ptr<gaugix::Terminal> hub = std::make_unique<gaugix::Terminal>();
    gaugix::FormulaEngine engine;
};

void BM_Gaugix(benchmark::State& state, const char* source) {
    Gaugix g;
    gaugix::Formula formula;
    if (!g.engine.Compile(source, formula).ok) {
        state.SkipWithError("does not compile");
        return;
    }
    const auto lock = g.hub->LockReceive();  // as in the program: evaluation under the lock
    const long long before = gaugix::bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.engine.Interpret(formula.postfix, 0.0));
    state.counters["allocs/eval"] =
        benchmark::Counter(static_cast<double>(gaugix::bench::AllocationCount() - before),
                           benchmark::Counter::kAvgIterations);
}

void BM_MuParser(benchmark::State& state, const char* expression) {
    double a = kA, b = kB, c = kC, d = kD, e = kE;
    mu::Parser parser;
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.DefineVar("c", &c);
    parser.DefineVar("d", &d);
    parser.DefineVar("e", &e);
    parser.SetExpr(expression);
    parser.Eval();  // the first call parses; the rest run the byte code
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Eval());
}

// Console output as usual, plus the best CPU time of each benchmark over its repetitions
// (--benchmark_repetitions=N, also with --benchmark_report_aggregates_only) for the closing
// table; the best is the least disturbed by other work on the machine.
class TableReporter : public benchmark::ConsoleReporter {
  public:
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

}  // namespace

int main(int argc, char** argv) {
    const auto least = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark((std::string("gaugix/") + c.ours).c_str(), BM_Gaugix, c.ours)
            ->ComputeStatistics("min", least);
        benchmark::RegisterBenchmark((std::string("muparser/") + c.muparser).c_str(), BM_MuParser,
                                     c.muparser)
            ->ComputeStatistics("min", least);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nBest CPU time per evaluation\n%-20s %10s   %-22s %10s\n", "Gaugix", "ns",
                "muparser", "ns");
    for (const Case& c : kCases) {
        const auto ours = reporter.best.find(std::string("gaugix/") + c.ours);
        const auto theirs = reporter.best.find(std::string("muparser/") + c.muparser);
        if (ours == reporter.best.end() || theirs == reporter.best.end()) continue;
        std::printf("%-20s %10.2f   %-22s %10.2f\n", c.ours, ours->second, c.muparser,
                    theirs->second);
    }
    return 0;
}
