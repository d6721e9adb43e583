/*
 * Evaluates a compiled formula in one of two ways, both using the same value array stack_. The
 * header's Interpret takes the fast path straight into Run; otherwise InterpretChecked first
 * rejects programs whose memory functions are gone, then picks Run or the traced token walk
 * RunTokens. Run keeps the top of the stack in a local register and the rest in stack_. RunTokens
 * moves values through Push, Pop and PopArgs under count_. Both paths call Sheet, Clock and
 * CallBuiltin, so results and side effects (sheet requests, memory-function state) match whichever
 * path runs.
 */
#include "formula/interpreter.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <ctime>
#include <string>

#include "comm/channelrecord.h"
#include "comm/runclock.h"
#include "formula/dynafunction.h"
#include "formula/memfunctions.h"
#include "formula/operations.h"
#include "formula/sheetswitch.h"
#include "formula/trace.h"

namespace gaugix {

namespace {

// Formats a value for the trace. std::to_chars without a precision gives the shortest text that
// reads back to the same double, so 0.1 prints as "0.1"; that text never needs all 32 places.
std::string Number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// min/max over a candidate and `count` more arguments taken from the memory part of the stack,
// nearest first (that is, from the last argument toward the first).
template <double (*Step)(double, double)>
double Scan(double candidate, double*& sp, int count) {
    // Each step pops one value, so `sp` ends `count` places lower and those values are consumed.
    // Example for min with candidate 4 over memory [.., 5, 3]: Step(4, 3) gives 3, then Step(3, 5)
    // keeps 3.
    for (int i = 0; i < count; ++i)
        candidate = Step(candidate, *--sp);
    return candidate;
}

}  // namespace

// Whole seconds only: the division truncates the millisecond clock value before it is split into
// local fields.
LocalTime SystemLocalTime() {
    // The run's date and time: the recording's while a replay plays.
    const auto now = static_cast<std::time_t>(RunClock::EpochMs() / 1000);
    // Value-initialised, so the fields are defined even if the conversion below leaves them unset.
    std::tm parts{};
#ifdef _WIN32
    // The Windows call takes the output first and the POSIX one takes the time first; both fill
    // the caller's `parts` rather than a shared static buffer.
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    // tm_year counts years since 1900 and tm_mon runs from 0 to 11, hence the two corrections; the
    // other fields are used as they are.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                     parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

// Reached when the fast path in Interpret is refused: the program is not runnable, uses memory
// functions, or tracing is on. The generation test keeps a program from calling Step on
// memory-function instances that were destroyed.
double Interpreter::InterpretChecked(const Postfix& postfix) {
    const Program& program = postfix.Compiled();
    if (program.UsesMemFunctions() && program.MemGeneration() != memFunctions_.Generation()) {
        trace_.Line("Interpreter: formula not compiled since its memory functions were destroyed");
        return ops::kNaN;
    }
    // Run<false> knows every operation, so it is correct for leaf and non-leaf programs alike.
    // Non-runnable programs and every traced evaluation go through the token walk instead.
    if (program.Runnable() && !trace_.On()) return Run<false>(program.Code());
    return RunTokens(postfix.Items());
}

// The index comes from a Channel token, and the lexer only builds those for numbers below 1000.
// The relaxed load makes each read atomic but imposes no order between different channels.
double Interpreter::ReadChannel(int channel) const {
    return channels_[static_cast<std::size_t>(channel)].Value.load(std::memory_order_relaxed);
}

// The compiled program. The top of the stack lives in `tos`; the values below it in stack_
// from its start up to `sp`. The builder has checked that the program needs at most kStackSize
// places, so there is no bounds check here.
//
// With GCC and Clang every operation ends in its own indirect jump to the next one (direct
// threading through a table of label addresses), which predicts better than the one shared
// jump of a switch; other compilers (or GAUGIX_FORMULA_SWITCH_DISPATCH) get the switch.
#if defined(__GNUC__) && !defined(GAUGIX_FORMULA_SWITCH_DISPATCH)
#define GAUGIX_FORMULA_THREADED 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif

// `sp` always points one past the last value in memory, and `tos` is a further value kept out of
// memory, so a PUSH_TOS is needed before any operation that puts a new value on top while the old
// one is still live.
template <bool kLeafOnly>
double Interpreter::Run(const Instruction* ip) {
    double* sp = stack_.data();
    [[maybe_unused]] const double* const stackEnd = stack_.data() + kStackSize;
    double tos = 0.0;
    const auto load = [](const Operand& operand) {
        return operand.channel->load(std::memory_order_relaxed);
    };
// Moves the top into memory. The assertion (debug builds) checks the builder's bound.
#define PUSH_TOS           \
    assert(sp < stackEnd); \
    *sp++ = tos
#ifdef GAUGIX_FORMULA_THREADED
    // Indexed by the numeric value of Op, so this table must list the labels in exactly the order
    // GAUGIX_FORMULA_OPS gives the enumerators; both come from the same list macro.
    static constexpr void* kLabels[] = {
#define GAUGIX_X(name) &&L_##name,
        GAUGIX_FORMULA_OPS(GAUGIX_X)
#undef GAUGIX_X
    };
// Each operation's label; in the leaf instance the operations that call out are left out.
#define OP(name)                                                \
    L_##name : if constexpr (kLeafOnly && CallsOut(Op::name)) { \
        return ops::kNaN;                                       \
    }                                                           \
    else
// Advances first and then jumps, so each operation reads its own operands through `ip` before NEXT
// moves it on.
#define NEXT goto* kLabels[static_cast<std::size_t>((++ip)->op)]
    // The first dispatch does not advance: the program starts at its first instruction.
    goto* kLabels[static_cast<std::size_t>(ip->op)];
#else
#define OP(name)                                         \
    case Op::name:                                       \
        if constexpr (kLeafOnly && CallsOut(Op::name)) { \
            return ops::kNaN;                            \
        } else
// The switch form reaches the next instruction by looping back to the switch, where the threaded
// form jumps there directly.
#define NEXT \
    ++ip;    \
    continue
    for (;;) {
        switch (ip->op) {
#endif

    OP(End) {
        return tos;
    }
    // Overwrites `tos` without saving it, so it only fits where the previous top is no longer
    // needed. PushK below is the form that saves it first.
    OP(LoadK) {
        tos = ip->a.k;
        NEXT;
    }
    OP(LoadC) {
        tos = load(ip->a);
        NEXT;
    }
    OP(PushK) {
        PUSH_TOS;
        tos = ip->a.k;
        NEXT;
    }
    OP(PushC) {
        PUSH_TOS;
        tos = load(ip->a);
        NEXT;
    }
    // Saves the top into memory and leaves a copy in `tos`, for an operation that must see the
    // value twice.
    OP(Spill) {
        PUSH_TOS;
        NEXT;
    }

// Suffixes give the operand sources: S takes the left value from memory and the right from the
// top; K and C take a constant or channel as the right operand; RK and RC make it the left one;
// KC, CK and CC take both from the instruction after saving the old top. Example: with 10 in
// memory and 4 on top, nameS computes name(10, 4) and drops one memory value.
#define GAUGIX_X(name)                             \
    OP(name##S) {                                  \
        --sp;                                      \
        tos = ops::name(*sp, tos);                 \
        NEXT;                                      \
    }                                              \
    OP(name##K) {                                  \
        tos = ops::name(tos, ip->a.k);             \
        NEXT;                                      \
    }                                              \
    OP(name##C) {                                  \
        tos = ops::name(tos, load(ip->a));         \
        NEXT;                                      \
    }                                              \
    OP(name##RK) {                                 \
        tos = ops::name(ip->a.k, tos);             \
        NEXT;                                      \
    }                                              \
    OP(name##RC) {                                 \
        tos = ops::name(load(ip->a), tos);         \
        NEXT;                                      \
    }                                              \
    OP(name##KC) {                                 \
        PUSH_TOS;                                  \
        tos = ops::name(ip->a.k, load(ip->b));     \
        NEXT;                                      \
    }                                              \
    OP(name##CK) {                                 \
        PUSH_TOS;                                  \
        tos = ops::name(load(ip->a), ip->b.k);     \
        NEXT;                                      \
    }                                              \
    OP(name##CC) {                                 \
        PUSH_TOS;                                  \
        tos = ops::name(load(ip->a), load(ip->b)); \
        NEXT;                                      \
    }
    GAUGIX_FORMULA_BINARY_OPS(GAUGIX_FORMULA_APPLY, GAUGIX_X)
#undef GAUGIX_X

#define GAUGIX_X(name)        \
    OP(name) {                \
        tos = ops::name(tos); \
        NEXT;                 \
    }
    GAUGIX_FORMULA_UNARY_OPS(GAUGIX_X)
#undef GAUGIX_X

    OP(Sqr) {
        // Sqr and SqrC square without a pow call; SqrC first saves the old top because the channel
        // value becomes the new top.
        tos *= tos;
        NEXT;
    }
    OP(SqrC) {
        PUSH_TOS;
        tos = load(ip->a);
        tos *= tos;
        NEXT;
    }
    // The integer exponent travels in `count`, not in an operand.
    OP(PowI) {
        tos = ops::PowConstInt(tos, ip->count);
        NEXT;
    }
    OP(PowIC) {
        PUSH_TOS;
        tos = ops::PowConstInt(load(ip->a), ip->count);
        NEXT;
    }
    OP(Round) {
        tos = ops::RoundRule(tos);
        NEXT;
    }
    // The constant operand is the second argument passed to RoundScaled.
    OP(RoundM) {
        tos = ops::RoundScaled(tos, ip->a.k);
        NEXT;
    }

    // if(c; x; y): c is on top for the two-leaf forms, below x otherwise.
    OP(IfS) {
        // All three arguments are values: c deepest, then x, then y on top, so two memory values
        // are consumed (x first, then c).
        const double y = tos;
        const double x = *--sp;
        tos = ops::If(*--sp, x, y);
        NEXT;
    }
    // Here c is in memory and x is on top; only y comes from the instruction, so one memory value
    // is consumed.
    OP(IfK) {
        --sp;
        tos = ops::If(*sp, tos, ip->a.k);
        NEXT;
    }
    OP(IfC) {
        --sp;
        tos = ops::If(*sp, tos, load(ip->a));
        NEXT;
    }
    // In the two-leaf forms c is the top and both branches come from the instruction, so memory is
    // not touched.
    OP(IfKK) {
        tos = ops::If(tos, ip->a.k, ip->b.k);
        NEXT;
    }
    OP(IfKC) {
        tos = ops::If(tos, ip->a.k, load(ip->b));
        NEXT;
    }
    OP(IfCK) {
        tos = ops::If(tos, load(ip->a), ip->b.k);
        NEXT;
    }
    OP(IfCC) {
        tos = ops::If(tos, load(ip->a), load(ip->b));
        NEXT;
    }

    // min and max scan from the last argument toward the first: b, a, the top, then memory.
#define GAUGIX_X(name, step)                                                            \
    OP(name##S) {                                                                       \
        tos = Scan<step>(tos, sp, ip->count - 1);                                       \
        NEXT;                                                                           \
    }                                                                                   \
    OP(name##K) {                                                                       \
        tos = Scan<step>(step(ip->a.k, tos), sp, ip->count - 2);                        \
        NEXT;                                                                           \
    }                                                                                   \
    OP(name##C) {                                                                       \
        tos = Scan<step>(step(load(ip->a), tos), sp, ip->count - 2);                    \
        NEXT;                                                                           \
    }                                                                                   \
    OP(name##KK) {                                                                      \
        tos = Scan<step>(step(step(ip->b.k, ip->a.k), tos), sp, ip->count - 3);         \
        NEXT;                                                                           \
    }                                                                                   \
    OP(name##KC) {                                                                      \
        tos = Scan<step>(step(step(load(ip->b), ip->a.k), tos), sp, ip->count - 3);     \
        NEXT;                                                                           \
    }                                                                                   \
    OP(name##CK) {                                                                      \
        tos = Scan<step>(step(step(ip->b.k, load(ip->a)), tos), sp, ip->count - 3);     \
        NEXT;                                                                           \
    }                                                                                   \
    OP(name##CC) {                                                                      \
        tos = Scan<step>(step(step(load(ip->b), load(ip->a)), tos), sp, ip->count - 3); \
        NEXT;                                                                           \
    }
    // Worked count for min(a; b; c; d; e) as MinKK: d and e are the constants b.k and a.k, c is
    // `tos`, and count - 3 = 2 memory values (b, then a) finish the scan.
    GAUGIX_X(Min, ops::MinStep)
    GAUGIX_X(Max, ops::MaxStep)
#undef GAUGIX_X

    OP(Null) {
        // Drops the count - 1 arguments held in memory (the last one is the top) and yields 0;
        // with three arguments `sp` moves down two places.
        sp -= ip->count - 1;
        tos = 0.0;
        NEXT;
    }
    OP(Ans) {
        tos = ans_;
        NEXT;
    }
    // May ask the tab bar for another sheet; see Sheet below.
    OP(Sheet) {
        tos = Sheet(tos);
        NEXT;
    }
    OP(Clock) {
        tos = Clock(static_cast<BuiltinId>(ip->builtin));
        NEXT;
    }
    // Writes the top to `*sp` without advancing, so all arguments lie side by side in written
    // order. With count 3: args[0] and args[1] are the memory values and args[2] is the old top.
    // Setting `sp` to `args` afterwards drops all of them.
    OP(CallN) {
        assert(sp < stackEnd);
        *sp = tos;
        double* args = sp - (ip->count - 1);
        tos = CallBuiltin(static_cast<BuiltinId>(ip->builtin), args, ip->count);
        sp = args;
        NEXT;
    }
    OP(MemLast) {
        // `a.mem` is the instance owned by this one occurrence, so Step updates state that lasts
        // from one evaluation to the next.
        tos = static_cast<MemLast*>(ip->a.mem)->Step(tos);
        NEXT;
    }
    OP(MemSeqMin) {
        tos = static_cast<MemSeqMin*>(ip->a.mem)->Step(tos);
        NEXT;
    }
    OP(MemSeqMax) {
        tos = static_cast<MemSeqMax*>(ip->a.mem)->Step(tos);
        NEXT;
    }
    OP(MemCount) {
        // Step reads no argument value here; the old top is simply replaced by its result.
        tos = static_cast<MemCount*>(ip->a.mem)->Step();
        NEXT;
    }
    OP(MemFloatAvg) {
        // The window is the top (the last argument); the value to average lies below it in memory.
        const double window = tos;
        tos = static_cast<MemFloatAvg*>(ip->a.mem)->Step(*--sp, window);
        NEXT;
    }
    OP(Dyna) {
        // The dynamic function receives one value, the top.
        tos = ip->a.dyna->Call(tos);
        NEXT;
    }

#ifndef GAUGIX_FORMULA_THREADED
}
}
#endif
#undef OP
#undef NEXT
#undef PUSH_TOS
}

// Both instances are defined here because the inline Interpret in the header calls each of them.
template double Interpreter::Run<true>(const Instruction* code);
template double Interpreter::Run<false>(const Instruction* code);

#ifdef GAUGIX_FORMULA_THREADED
#pragma GCC diagnostic pop
#endif

// The token walk: the postfix list applied step by step, with the trace and the literal stack
// rules.
double Interpreter::RunTokens(const std::vector<const Token*>& items) {
    // Reset so values that an earlier walk left behind cannot leak into this evaluation.
    count_ = 0;
    trace_.Line("## Interpreting");
    for (const Token* token : items) {
        switch (token->kind) {
            case TokenKind::Integer:
                if (trace_.On()) trace_.Line("PUSH_Int(" + std::to_string(token->integer) + ")");
                Push(token->integer);
                break;
            case TokenKind::Real:
                if (trace_.On()) trace_.Line("PUSH_Real(" + Number(token->real) + ")");
                Push(token->real);
                break;
            case TokenKind::Channel: {
                const double value = ReadChannel(token->integer);
                if (trace_.On())
                    trace_.Line("Channel(CH" + std::to_string(token->integer) + ":" +
                                Number(value) + ")");
                Push(value);
                break;
            }
            case TokenKind::Operator: {
                if (trace_.On())
                    trace_.Line("Oprt(" + std::string(Operator(token->op).spelling) + ")");
                // Non-binary operator tokens are traced but change nothing on the stack.
                if (!Operator(token->op).binary) break;  // "(", "=", ...: no operation
                // The right operand is on top, so it is popped first.
                const double right = Pop();
                const double left = Pop();
                // Division or modulo by zero is only traced: ApplyOperator still supplies whatever
                // value it gives for that case.
                if ((token->op == OperatorId::Div && ops::DivIsByZero(right)) ||
                    (token->op == OperatorId::Mod && ops::ModIsByZero(right)))
                    trace_.Line(kDivideByZero);
                Push(ops::ApplyOperator(token->op, left, right));
                break;
            }
            case TokenKind::Function: {
                if (trace_.On()) trace_.Line("Fct(" + token->function->Name() + ")");
                // `args` points into stack_ or scratch_ and stays valid only until the next Push,
                // which runs after CallFunction has returned.
                const double* args = PopArgs(token->argCount);
                Push(CallFunction(*token->function, args, token->argCount));
                break;
            }
            // Strings carry no value and leave the stack unchanged.
            case TokenKind::String:
                break;
        }
        trace_.Line("/");
    }
    // The result is the top value; anything still below it is ignored. An empty stack yields 0
    // with the pop-empty trace line.
    const double result = Pop();
    if (trace_.On()) trace_.Line("Result = " + Number(result));
    trace_.Line("End Interpreting");
    return result;
}

// The push that fills the last place is stored and already traced as an overflow; every later push
// is dropped. Example: the 1000th push is kept and traced, the 1001st is only traced.
void Interpreter::Push(double value) {
    if (count_ < kStackSize) {
        stack_[static_cast<std::size_t>(count_++)] = value;
        if (count_ == kStackSize) trace_.Line(kOverflow);
    } else {
        trace_.Line(kOverflow);  // dropped: the stack is never written past its end
    }
}

// An empty pop yields 0 so the walk can go on and finish the formula.
double Interpreter::Pop() {
    if (count_ == 0) {
        trace_.Line(kPopEmpty);
        return 0.0;
    }
    return stack_[static_cast<std::size_t>(--count_)];
}

// Pops `count` arguments and returns them in written order. The values stay valid until the
// next push.
const double* Interpreter::PopArgs(int count) {
    // Enough values: the arguments are the top `count` entries, returned in place without copying.
    if (count <= count_) {
        count_ -= count;
        return stack_.data() + count_;
    }
    // Fewer values than arguments: the missing (first) ones are pops from the empty stack.
    const int missing = count - count_;
    for (int i = 0; i < missing; ++i)
        trace_.Line(kPopEmpty);
    // Example: count 3 with one value v on the stack gives missing 2 and scratch_ = [0, 0, v],
    // which keeps written order with the absent first arguments read as 0.
    scratch_.assign(static_cast<std::size_t>(missing), 0.0);
    scratch_.insert(scratch_.end(), stack_.begin(), stack_.begin() + count_);
    count_ = 0;
    return scratch_.data();
}

// Dispatches on the definition's class; the casts rely on each class being paired with its derived
// type.
double Interpreter::CallFunction(const FunctionDef& def, const double* args, int count) {
    switch (def.Class()) {
        case FunctionClass::Builtin:
            return CallBuiltin(static_cast<BuiltinId>(def.Code()), args, count);
        case FunctionClass::Memory: {
            // Tokens hold const definitions, but each memory token has its own instance, and Store
            // changes that instance's state. Store receives the arguments but not their count.
            auto& mem = const_cast<MemFunction&>(static_cast<const MemFunction&>(def));
            return mem.Store(args);
        }
        case FunctionClass::Dynamic:
            // Only the first argument is passed; a call with none passes 0.
            return static_cast<const DynaFunction&>(def).Call(count > 0 ? args[0] : 0.0);
    }
    return ops::kNaN;
}

// Sheet reads args[0] without checking `count`; the argument numbers are left to the parser's
// AcceptsCount check.
double Interpreter::CallBuiltin(BuiltinId id, const double* args, int count) {
    switch (id) {
        case BuiltinId::Sheet:
            return Sheet(args[0]);
        case BuiltinId::DateTime:
        case BuiltinId::Date:
        case BuiltinId::Time:
            return Clock(id);
        case BuiltinId::Ans:
            return ans_;
        default:
            return EvaluatePure(id, args, count);
    }
}

// Without a SheetSwitch every call yields 0. The number is truncated, so sheet(2.9) asks for sheet
// 2.
double Interpreter::Sheet(double number) {
    if (sheets_ == nullptr) return 0.0;  // no tab bar: no sheet is shown
    const std::int64_t n = ops::Trunc64(number);
    // A request is made only for an existing sheet other than the one shown, so repeating the same
    // value on every evaluation requests nothing more.
    if (n >= 1 && n <= sheets_->SheetCount() && n != sheets_->ShownSheet())
        sheets_->RequestSheet(static_cast<int>(n));
    return sheets_->ShownSheet();
}

// Packs the fields as decimal digits: 14:05:09 becomes 140509, and the date is year * 10000 +
// month * 100 + day. DateTime shifts the date six digits left and adds the time; the result stays
// far below 2^53, so the double holds it exactly.
double Interpreter::Clock(BuiltinId id) const {
    const LocalTime t = clock_();
    const double date = t.year * 10000.0 + t.month * 100.0 + t.day;
    const double time = t.hour * 10000.0 + t.minute * 100.0 + t.second;
    switch (id) {
        case BuiltinId::DateTime:
            return date * 1000000.0 + time;
        case BuiltinId::Date:
            return date;
        default:
            return time;
    }
}

}  // namespace gaugix
