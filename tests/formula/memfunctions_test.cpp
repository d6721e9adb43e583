// Memory functions over sequences of inputs: one instance per occurrence, ResetAll, and the
// destroy-all of a compile pass.
#include <thread>

#include "comm/terminal.h"
#include "formula/dynafunction.h"
#include "formulatest.h"

namespace gaugix::test {
namespace {

class MemFunctionTest : public FormulaTest {
  protected:
    // Compiles `source` (both ways, like a compile pass: ResetAll at the end), then feeds each
    // input to channel 1 and collects the results of both ways, which must agree.
    std::vector<double> Sequence(std::string_view source, std::vector<double> inputs) {
        // Separate compiles give fast and traced their own memory-function instances, so running
        // one does not advance the other and both see the same history. The returned values are
        // those of the fast run.
        Formula& fast = MustCompile(source);
        Formula& traced = MustCompile(source);
        // Every instance starts from its initial state before the first input, after both
        // compiles.
        engine_.MemFunctions().ResetAll();
        std::vector<double> results;
        for (double input : inputs) {
            SetChannel(1, input);
            const double a = Run(fast);
            const double b = RunTraced(traced);
            EXPECT_TRUE(Same(a, b)) << source << " at " << input;
            results.push_back(a);
        }
        return results;
    }
    using Values = std::vector<double>;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(MemFunctionTest, Last) {
    // last returns the argument of the previous evaluation and 0 the first time, so inputs 5, 7, 9
    // give 0, 5, 7. z gives the same.
    EXPECT_EQ(Sequence("last(#1)", {5, 7, 9}), (Values{0, 5, 7}));
    EXPECT_EQ(Sequence("z(#1)", {5, 7, 9}), (Values{0, 5, 7}));
    EXPECT_EQ(Sequence("#1-last(#1)", {5, 7, 4}), (Values{5, 2, -3}));
    // The two instances keep separate memories: at input 2 they hold 1 and 10, so the result is 1
    // + 10 = 11.
    EXPECT_EQ(Sequence("last(#1)+last(#1*10)", {1, 2}), (Values{0, 11}));
    // The inner last lags one step and the outer lags that again, so inputs 1, 2, 3 give 0, 0, 1.
    EXPECT_EQ(Sequence("last(last(#1))", {1, 2, 3}), (Values{0, 0, 1}));
}

// The memory moves on at each evaluation, not at each change of its argument. After the first run
// last holds 5, and with #1 still 5 both later runs give 100 + 5.
TEST_F(MemFunctionTest, LastSeesTheArgumentAtThePreviousEvaluation) {
    Formula& formula = MustCompile("#2+last(#1)");
    engine_.MemFunctions().ResetAll();
    SetChannel(1, 5);
    EXPECT_EQ(Run(formula), 0);
    SetChannel(2, 100);  // only channel 2 changes
    EXPECT_EQ(Run(formula), 105);
    EXPECT_EQ(Run(formula), 105);
}

TEST_F(MemFunctionTest, SeqMinMax) {
    EXPECT_EQ(Sequence("seqmin(#1)", {3, 5, 1, 4}), (Values{3, 3, 1, 1}));
    EXPECT_EQ(Sequence("seqmax(#1)", {3, 5, 1, 4}), (Values{3, 5, 5, 5}));
    // NaN inputs are passed over: seqmin starts at +inf and seqmax at -inf, and they keep those
    // values until a number arrives. A later NaN leaves 2 in place.
    EXPECT_EQ(Sequence("seqmin(#1)", {0.0 / 0.0, 2, 0.0 / 0.0}), (Values{kInf, 2, 2}));
    EXPECT_EQ(Sequence("seqmax(#1)", {0.0 / 0.0, -2}), (Values{-kInf, -2}));
}

TEST_F(MemFunctionTest, CountAdvancesOncePerEvaluation) {
    EXPECT_EQ(Sequence("count()", {0, 0, 0}), (Values{1, 2, 3}));
    // Each occurrence counts for itself, so two counts give 1 + 1 = 2, then 2 + 2 = 4.
    EXPECT_EQ(Sequence("count()+count()", {0, 0}), (Values{2, 4}));
    EXPECT_EQ(Sequence("#1+count()", {10, 10}), (Values{11, 12}));
    // Both branches of `if` are always evaluated.
    EXPECT_EQ(Sequence("if(1;0;count())+count()", {0, 0}), (Values{1, 2}));
}

TEST_F(MemFunctionTest, FloatAvg) {
    // The sum of the last n inputs is divided by n even before n inputs have come: 8/4, 16/4,
    // 24/4, 32/4, then the first 8 drops out and 24/4 = 6. A window of 0 or less gives 0. A
    // fractional window is cut to an integer, so 2.9 acts as 2: 4/2, 12/2, 10/2 = 5.
    EXPECT_EQ(Sequence("floatavg(#1;4)", {8, 8, 8, 8, 0}), (Values{2, 4, 6, 8, 6}));
    EXPECT_EQ(Sequence("floatavg(#1;1)", {3, 5, -1}), (Values{3, 5, -1}));
    EXPECT_EQ(Sequence("floatavg(#1;0)", {3, 5}), (Values{0, 0}));
    EXPECT_EQ(Sequence("floatavg(#1;-3)", {3, 5}), (Values{0, 0}));
    EXPECT_EQ(Sequence("floatavg(#1;2.9)", {4, 8, 2}), (Values{2, 6, 5}));
    EXPECT_EQ(Sequence("floatavg(#1;3)", {3, 6, 9, 12, 15}), (Values{1, 3, 6, 9, 12}));
}

// A new window length starts the average over. With window 2, input 6 gives 6/2 = 3 and then (6 +
// 2)/2 = 4, with none of the earlier 8s.
TEST_F(MemFunctionTest, FloatAvgRestartsWhenTheWindowChanges) {
    Formula& formula = MustCompile("floatavg(#1;#2)");
    engine_.MemFunctions().ResetAll();
    SetChannel(2, 4);
    for (double v : {8.0, 8.0, 8.0, 8.0})
        SetChannel(1, v), Run(formula);
    SetChannel(2, 2);
    SetChannel(1, 6);
    EXPECT_EQ(Run(formula), 3);  // v/2
    SetChannel(1, 2);
    EXPECT_EQ(Run(formula), 4);
}

TEST_F(MemFunctionTest, FloatAvgWithAHugeWindowCostsNoMemoryUpFront) {
    // The divisor is the full window from the first input: 2e9/2e9 = 1, then 4e9/2e9 = 2.
    EXPECT_EQ(Sequence("floatavg(#1;2000000000)", {2e9, 2e9}), (Values{1, 2}));
}

// Trace: input 4 gives min 4, count 1 and 4/2 = 2. Input 2 gives min 2, count 2 and (4 + 2)/2 = 3.
TEST_F(MemFunctionTest, ResetAllStartsOver) {
    Formula& formula = MustCompile("seqmin(#1)+count()*1000+floatavg(#1;2)*1000000");
    engine_.MemFunctions().ResetAll();
    SetChannel(1, 4);
    EXPECT_EQ(Run(formula), 4 + 1000 + 2000000);
    SetChannel(1, 2);
    EXPECT_EQ(Run(formula), 2 + 2000 + 3000000);
    engine_.MemFunctions().ResetAll();
    SetChannel(1, 6);
    // min restarts at +inf, count at 0, the average window keeps its length and restarts at 0
    EXPECT_EQ(Run(formula), 6 + 1000 + 3000000);
}

TEST_F(MemFunctionTest, ResetAllUnderTheHubLock) {
    Terminal hub;
    FormulaEngine engine(hub);
    Formula formula;
    ASSERT_TRUE(engine.Compile("count()", formula).ok);
    engine.MemFunctions().ResetAll();
    {
        const auto lock = hub.LockReceive();
        EXPECT_EQ(engine.Interpret(formula.postfix, 0), 1);
        EXPECT_EQ(engine.Interpret(formula.postfix, 0), 2);
    }
    // The reset waits for an evaluation that holds the lock.
    std::unique_lock<std::mutex> held = hub.LockReceive();
    // The thread blocks on the lock held here, so the evaluation below still sees count's memory
    // and gives 3. The reset runs only after unlock, and after join the next run starts again at
    // 1.
    std::thread reset([&] { engine.MemFunctions().ResetAll(hub); });
    EXPECT_EQ(engine.Interpret(formula.postfix, 0), 3);
    held.unlock();
    reset.join();
    const auto lock = hub.LockReceive();
    EXPECT_EQ(engine.Interpret(formula.postfix, 0), 1);
}

// Instances add up across compiles: two for the two lasts and one for count.
TEST_F(MemFunctionTest, EachOccurrenceIsItsOwnInstance) {
    MustCompile("last(#1)+last(#2)");
    MustCompile("count()");
    EXPECT_EQ(engine_.MemFunctions().Count(), 3u);
}

// DestroyAll empties the registry. A formula compiled before it gives NaN both ways, while one
// without memory functions still runs. Compiling again into the same Formula gives it a new
// instance.
TEST_F(MemFunctionTest, DestroyAllMakesOldFormulasStale) {
    Formula& formula = MustCompile("count()");
    Formula& plain = MustCompile("#1+1");
    engine_.MemFunctions().ResetAll();
    EXPECT_EQ(Run(formula), 1);
    engine_.MemFunctions().DestroyAll();  // the start of the next compile pass
    EXPECT_EQ(engine_.MemFunctions().Count(), 0u);
    EXPECT_TRUE(std::isnan(Run(formula)));  // refused, not run on freed instances
    EXPECT_TRUE(std::isnan(RunTraced(formula)));
    SetChannel(1, 1);
    EXPECT_EQ(Run(plain), 2);  // formulas without memory functions are unaffected
    ASSERT_TRUE(engine_.Compile("count()", formula).ok);
    engine_.MemFunctions().ResetAll();
    EXPECT_EQ(Run(formula), 1);
}

// A dynamic function is matched without regard to case and calls its lookup, so 3*3 + 1 = 10. Two
// arguments are refused. One built without a lookup gives NaN.
TEST_F(MemFunctionTest, DynamicFunctionCallsItsLookup) {
    DynaFunction table([](double x) { return x * x + 1; });
    table.SetName("Curve");
    engine_.DynamicFunctions() = {&table};
    SetChannel(1, 3);
    EXPECT_EQ(Eval("curve(#1)"), 10);
    EXPECT_EQ(Eval("CURVE(#1)+1"), 11);
    EXPECT_EQ(CompileError("curve(1;2)"), Parser::kArgumentCount);
    DynaFunction unset;
    unset.SetName("empty");
    engine_.DynamicFunctions() = {&unset};
    EXPECT_TRUE(std::isnan(Eval("empty(1)")));
}

}  // namespace
}  // namespace gaugix::test
