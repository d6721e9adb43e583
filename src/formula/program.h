#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "formula/token.h"

namespace gaugix {

struct ChannelRecord;
class MemFunction;
class DynaFunction;

// The operators with a flat-program form: M(X, name) for each, so that M can expand the name
// into its variants. Operand positions of the variants:
//   S   left below the top of the stack, right on top
//   K C left on top, right a constant / a channel
//   RK RC   left a constant / a channel, right on top
//   KC CK CC   both operands leaves (a, b); the result is pushed (two constants are folded)
// clang-format off
#define GAUGIX_FORMULA_BINARY_OPS(M, X)                                                        \
    M(X, Add) M(X, Sub) M(X, Mul) M(X, Div) M(X, Pow) M(X, Mod)                                \
    M(X, Eq) M(X, Ne) M(X, Lt) M(X, Le) M(X, Gt) M(X, Ge)                                      \
    M(X, And) M(X, Or) M(X, Xor) M(X, BitAnd) M(X, BitOr) M(X, BitXor)
#define GAUGIX_FORMULA_BINARY_VARIANTS(X, name) \
    X(name##S) X(name##K) X(name##C) X(name##RK) X(name##RC) X(name##KC) X(name##CK) X(name##CC)
#define GAUGIX_FORMULA_APPLY(X, name) X(name)

// The built-in functions of one argument that work on the top of the stack in place.
#define GAUGIX_FORMULA_UNARY_OPS(X)                                                            \
    X(Sin) X(Cos) X(Tan) X(ArcSin) X(ArcCos) X(ArcTan) X(Deg) X(Rad) X(Sqrt) X(Log) X(Ln)      \
    X(Abs) X(Not) X(Int8) X(Int16) X(Int32) X(UInt8) X(UInt16) X(UInt32)
// clang-format on

// Every operation of the flat program, in Op order. The top of the stack lives in a register;
// "load" puts a value on the empty stack, "push" moves the top into memory first.
//   End          the result is the top of the stack
//   Spill        push the top into memory (before an operation without arguments)
//   Sqr, SqrC    x^2 of the top / of channel a (pushed)
//   PowI, PowIC  x^count for a constant integer count, of the top / of channel a (pushed)
//   Round        round(x);  RoundM: round(x; d) with the scale 10^d precomputed in a
//   If*          if(c; x; y) with c on top: S (x, y on the stack), K / C (y = a), XY (x = a,
//                y = b); if(c; x) is if(c; x; 0)
//   Min*, Max*   of `count` arguments: S (all on the stack), K / C (the last is a), XY (the last
//                two are a and b, count >= 3)
//   Null         null of `count` arguments
//   Clock, CallN datetime/date/time, and any built-in function (`builtin`) of `count` >= 1
//                arguments
// clang-format off
#define GAUGIX_FORMULA_OPS(X)                                                                  \
    X(End) X(LoadK) X(LoadC) X(PushK) X(PushC) X(Spill)                                        \
    GAUGIX_FORMULA_BINARY_OPS(GAUGIX_FORMULA_BINARY_VARIANTS, X)                               \
    GAUGIX_FORMULA_UNARY_OPS(X)                                                                \
    X(Sqr) X(SqrC) X(PowI) X(PowIC) X(Round) X(RoundM)                                         \
    X(IfS) X(IfK) X(IfC) X(IfKK) X(IfKC) X(IfCK) X(IfCC)                                       \
    X(MinS) X(MinK) X(MinC) X(MinKK) X(MinKC) X(MinCK) X(MinCC)                                \
    X(MaxS) X(MaxK) X(MaxC) X(MaxKK) X(MaxKC) X(MaxCK) X(MaxCC)                                \
    X(Null) X(Ans) X(Sheet) X(Clock) X(CallN)                                                  \
    X(MemLast) X(MemSeqMin) X(MemSeqMax) X(MemCount) X(MemFloatAvg) X(Dyna)
// clang-format on

enum class Op : std::uint8_t {
#define GAUGIX_X(name) name,
    GAUGIX_FORMULA_OPS(GAUGIX_X)
#undef GAUGIX_X
};

// Operations that call out of the interpreter: library maths (pow for a non-integer exponent,
// the trigonometric functions, the logarithms), the tab bar, the clock, memory functions,
// lookup tables and the generic call. A program without them runs in the interpreter's leaf
// instance, which saves no registers on entry.
constexpr bool CallsOut(Op op) {
    switch (op) {
#define GAUGIX_X(name) case Op::name:
        GAUGIX_FORMULA_BINARY_VARIANTS(GAUGIX_X, Pow)
#undef GAUGIX_X
        case Op::Sin:
        case Op::Cos:
        case Op::Tan:
        case Op::ArcSin:
        case Op::ArcCos:
        case Op::ArcTan:
        case Op::Log:
        case Op::Ln:
        case Op::Sheet:
        case Op::Clock:
        case Op::CallN:
        case Op::MemLast:
        case Op::MemSeqMin:
        case Op::MemSeqMax:
        case Op::MemCount:
        case Op::MemFloatAvg:
        case Op::Dyna:
            return true;
        default:
            return false;
    }
}

// An operand: a constant, a channel's value in the hub's store, or the function to call.
union Operand {
    double k;
    const std::atomic<double>* channel;
    MemFunction* mem;
    const DynaFunction* dyna;
};

struct Instruction {
    Op op = Op::End;
    std::uint8_t builtin = 0;  // BuiltinId for Clock and CallN
    std::int32_t count = 0;    // argument count, or the exponent of PowI
    Operand a{.k = 0.0};
    Operand b{.k = 0.0};
};

// A formula compiled once into a flat array of operations: channels are bound to their value
// in the hub's store, constant subexpressions are folded, and operands that are constants or
// channels are folded into the operation that uses them. Evaluation (Interpreter) allocates
// nothing and looks nothing up.
class Program {
  public:
    // Compiles a postfix list made by the parser. `channels` is the hub's store of 1000
    // channels; `memGeneration` the memory-function registry's generation the tokens were made
    // in. A list that is not well formed (not made by the parser) or needs more than
    // `stackSize` values leaves the program not Runnable; the interpreter then walks the tokens.
    void Build(const std::vector<const Token*>& postfix, const ChannelRecord* channels,
               std::uint64_t memGeneration, int stackSize);
    void Clear();

    bool Runnable() const { return runnable_; }
    // No operation of the program calls out (see CallsOut).
    bool Leaf() const { return leaf_; }
    const Instruction* Code() const { return code_.data(); }
    std::size_t Size() const { return code_.size(); }
    int MaxDepth() const { return maxDepth_; }
    bool UsesMemFunctions() const { return usesMem_; }
    std::uint64_t MemGeneration() const { return memGeneration_; }

  private:
    friend class ProgramBuilder;
    std::vector<Instruction> code_;
    int maxDepth_ = 0;
    bool runnable_ = false;
    bool leaf_ = false;
    bool usesMem_ = false;
    std::uint64_t memGeneration_ = 0;
};

// A formula in postfix order: the parser's list of tokens (which stay owned by the formula's
// token list) and the program compiled from it.
class Postfix {
  public:
    const std::vector<const Token*>& Items() const { return items_; }
    std::vector<const Token*>& Items() { return items_; }
    const Program& Compiled() const { return program_; }
    Program& Compiled() { return program_; }
    bool Empty() const { return items_.empty(); }
    void Clear() {
        items_.clear();
        program_.Clear();
    }

  private:
    std::vector<const Token*> items_;
    Program program_;
};

}  // namespace gaugix
