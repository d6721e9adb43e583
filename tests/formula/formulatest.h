#pragma once
// Shared fixture of the formula tests: an engine over its own channel store, and helpers that
// compile a formula and evaluate it both ways (compiled program and traced token walk).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comm/channelfilter.h"
#include "comm/channelrecord.h"
#include "formula/formulaengine.h"

namespace gaugix::test {

using Store = std::array<ChannelRecord, kChannelCount>;

// NaN equals NaN; everything else must match to the bit (so 0 and -0 differ too).
inline bool Same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline std::string Show(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

class FormulaTest : public ::testing::Test {
  protected:
    FormulaTest() : store_(std::make_unique<Store>()), engine_(store_->data()) {}

    void SetChannel(int channel, double value) {
        (*store_)[static_cast<std::size_t>(channel)].Value = value;
    }

    // Compiles `source` into a new formula kept by the fixture; fails the test on an error.
    Formula& MustCompile(std::string_view source) {
        formulas_.push_back(std::make_unique<Formula>());
        const CompileResult result = engine_.Compile(source, *formulas_.back());
        EXPECT_TRUE(result.ok) << source << ": " << result.error;
        return *formulas_.back();
    }

    // The first error message of compiling `source` ("" when it compiles).
    std::string CompileError(std::string_view source) {
        Formula formula;
        const CompileResult result = engine_.Compile(source, formula);
        EXPECT_EQ(result.ok, result.error.empty()) << source;
        return result.error;
    }

    // Evaluates a compiled formula without trace (the compiled program).
    double Run(const Formula& formula, double ans = 0.0) {
        return engine_.Interpret(formula.postfix, ans);
    }
    // Evaluates with a trace sink attached (the token walk); the trace goes to `trace_`.
    double RunTraced(const Formula& formula, double ans = 0.0) {
        engine_.SetTraceSink(&trace_);
        const double value = engine_.Interpret(formula.postfix, ans);
        engine_.SetTraceSink(nullptr);
        return value;
    }

    // The value of `source`; checks that both ways of running it agree. Each way gets its own
    // compiled copy, so memory functions start alike.
    double Eval(std::string_view source, double ans = 0.0) {
        Formula& fast = MustCompile(source);
        Formula& traced = MustCompile(source);
        engine_.MemFunctions().ResetAll();
        const double a = Run(fast, ans);
        const double b = RunTraced(traced, ans);
        EXPECT_TRUE(Same(a, b)) << source << ": program " << Show(a) << ", tokens " << Show(b);
        return a;
    }

    std::unique_ptr<Store> store_;
    FormulaEngine engine_;
    TraceCapture trace_;
    std::vector<std::unique_ptr<Formula>> formulas_;
};

// One row of a value table.
struct ValueCase {
    const char* source;
    double expected;
};

// One row of an error table.
struct ErrorCase {
    const char* source;
    std::string_view error;
};

}  // namespace gaugix::test
