#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "formula/builtins.h"
#include "formula/program.h"
#include "formula/trace.h"

namespace gaugix {

struct ChannelRecord;
class MemFunctionRegistry;
class SheetSwitch;

// The local date and time as `datetime`, `date` and `time` read it.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
using ClockFunction = LocalTime (*)();
// The local date and time of the run clock (the recording's while a replay plays).
LocalTime SystemLocalTime();

// Runs compiled formulas on the program's one value stack of kStackSize doubles.
//
// Threads: one evaluation at a time. Every caller holds the hub's receive lock (port threads
// delivering values, and timers through Terminal::CalculateLocked); the setters run at start-up
// or while the hub is disconnected.
//
// Two ways to run a formula, with the same results: the compiled program (no allocation, no
// lookups, no tracing; bounds are checked once when it is built), and, while a trace sink is
// attached, a walk over the postfix tokens that traces every step and applies the stack rules
// literally (a push onto the full stack is dropped and traced; a pop from the empty stack
// yields 0 and is traced).
class Interpreter {
  public:
    static constexpr int kStackSize = 1000;

    Interpreter(const ChannelRecord* channels, const Trace& trace,
                const MemFunctionRegistry& memFunctions)
        : channels_(channels), trace_(trace), memFunctions_(memFunctions) {}
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    void SetSheetSwitch(SheetSwitch* sheets) { sheets_ = sheets; }
    void SetClock(ClockFunction clock) { clock_ = clock; }

    // The "ans" value: the instrument's value before this evaluation.
    void SetAns(double ans) { ans_ = ans; }
    double Ans() const { return ans_; }

    // The formula's value. A formula whose memory functions were destroyed since it was
    // compiled yields NaN (it must be compiled again).
    double Interpret(const Postfix& postfix) {
        const Program& program = postfix.Compiled();
        if (program.Runnable() && !program.UsesMemFunctions() && !trace_.On()) [[likely]]
            return program.Leaf() ? Run<true>(program.Code()) : Run<false>(program.Code());
        return InterpretChecked(postfix);
    }

    static constexpr std::string_view kOverflow = "Overflow of UPNStack, max 1000 Items";
    static constexpr std::string_view kPopEmpty = "Cant perform pop operation from empty UPNstack!";
    static constexpr std::string_view kDivideByZero = "Runtime error: Divide by zero";

  private:
    double InterpretChecked(const Postfix& postfix);
    // Runs a compiled program; the leaf instance knows only the operations that do not call
    // out (and needs no saved registers), the other one knows all.
    template <bool kLeafOnly>
    double Run(const Instruction* code);
    double RunTokens(const std::vector<const Token*>& items);
    void Push(double value);
    double Pop();
    const double* PopArgs(int count);
    double CallFunction(const FunctionDef& def, const double* args, int count);
    double CallBuiltin(BuiltinId id, const double* args, int count);
    double Sheet(double number);
    double Clock(BuiltinId id) const;
    double ReadChannel(int channel) const;

    const ChannelRecord* channels_;
    const Trace& trace_;
    const MemFunctionRegistry& memFunctions_;
    SheetSwitch* sheets_ = nullptr;
    ClockFunction clock_ = &SystemLocalTime;
    double ans_ = 0.0;
    std::array<double, kStackSize> stack_{};
    int count_ = 0;                // the token walk's stack count
    std::vector<double> scratch_;  // the token walk's arguments when the stack ran short
};

}  // namespace gaugix
