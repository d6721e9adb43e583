#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "formula/functiondef.h"

namespace gaugix {

class Terminal;
class Trace;

// Formula functions that remember something between evaluations. Every occurrence in a formula
// is its own instance with its own state (created by the lexer through the registry below).
enum class MemKind : int { Last, Z, SeqMin, SeqMax, Count, FloatAvg };

// One definition per memory-function name; the lexer matches them in this order.
class MemFunctionDef final : public FunctionDef {
  public:
    MemFunctionDef(MemKind kind, const char* name, int argNumber)
        : FunctionDef(FunctionClass::Memory, static_cast<int>(kind), name, false, argNumber, 0) {}
    MemKind Kind() const { return static_cast<MemKind>(Code()); }
};

// last, z, seqmin, seqmax, count, floatavg.
std::span<const MemFunctionDef> MemFunctionDefs();

// One occurrence of a memory function. Step and Reset run inside the hub's receive lock (or
// while the hub is disconnected); the instance is owned by MemFunctionRegistry.
class MemFunction : public FunctionDef {
  public:
    virtual ~MemFunction() = default;
    MemKind Kind() const { return static_cast<MemKind>(Code()); }
    // Back to the start value.
    virtual void Reset() = 0;
    // One evaluation: `args` holds the call's arguments in written order. Returns the result.
    double Store(const double* args);

  protected:
    explicit MemFunction(const MemFunctionDef& def) : FunctionDef(def) {}
};

// last and z: the argument's value at the previous evaluation (0 after a reset).
class MemLast final : public MemFunction {
  public:
    explicit MemLast(const MemFunctionDef& def) : MemFunction(def) {}
    void Reset() override { stored_ = 0.0; }
    double Step(double x) {
        const double previous = stored_;
        stored_ = x;
        return previous;
    }

  private:
    double stored_ = 0.0;
};

// seqmin: the running minimum; a NaN never replaces it.
class MemSeqMin final : public MemFunction {
  public:
    explicit MemSeqMin(const MemFunctionDef& def) : MemFunction(def) {}
    void Reset() override { min_ = std::numeric_limits<double>::infinity(); }
    double Step(double x) {
        if (min_ > x) min_ = x;
        return min_;
    }

  private:
    double min_ = 0.0;
};

// seqmax: the running maximum; a NaN never replaces it.
class MemSeqMax final : public MemFunction {
  public:
    explicit MemSeqMax(const MemFunctionDef& def) : MemFunction(def) {}
    void Reset() override { max_ = -std::numeric_limits<double>::infinity(); }
    double Step(double x) {
        if (max_ < x) max_ = x;
        return max_;
    }

  private:
    double max_ = 0.0;
};

// count: 1 at the first evaluation after a reset, then 2, 3, ...
class MemCount final : public MemFunction {
  public:
    explicit MemCount(const MemFunctionDef& def) : MemFunction(def) {}
    void Reset() override { count_ = 0.0; }
    double Step() { return count_ += 1.0; }

  private:
    double count_ = 0.0;
};

// floatavg(x; w): moving average of x over the last w evaluations, kept incrementally (one
// addition per evaluation). Slots not written yet count as 0, so the first results ramp up. A new
// window length restarts the average.
//
// The window stores only the slots written so far (it grows by at most one element per
// evaluation up to w), so a huge window argument costs no memory up front. Windows of up to
// kReserved elements never allocate during evaluation.
class MemFloatAvg final : public MemFunction {
  public:
    explicit MemFloatAvg(const MemFunctionDef& def);
    void Reset() override;
    double Step(double x, double window);

  private:
    static constexpr std::size_t kReserved = 64;
    std::vector<double> window_;  // slots 0..size()-1 written; the rest count as 0
    std::int64_t length_ = 0;     // the window length n; 0 until the first evaluation
    std::int64_t position_ = 0;   // the write position
    double average_ = 0.0;
};

inline double MemFunction::Store(const double* args) {
    switch (Kind()) {
        case MemKind::Last:
        case MemKind::Z:
            return static_cast<MemLast*>(this)->Step(args[0]);
        case MemKind::SeqMin:
            return static_cast<MemSeqMin*>(this)->Step(args[0]);
        case MemKind::SeqMax:
            return static_cast<MemSeqMax*>(this)->Step(args[0]);
        case MemKind::Count:
            return static_cast<MemCount*>(this)->Step();
        case MemKind::FloatAvg:
            return static_cast<MemFloatAvg*>(this)->Step(args[0], args[1]);
    }
    return 0.0;
}

// Every live memory-function instance of all formulas.
//
// Threads: Create and DestroyAll run in a compile pass (user-interface thread, hub disconnected).
// ResetAll(hub) may run while connected ("Werte löschen"): it takes the hub's receive lock so
// that no evaluation steps an instance meanwhile.
class MemFunctionRegistry {
  public:
    explicit MemFunctionRegistry(const Trace& trace) : trace_(trace) {}
    MemFunctionRegistry(const MemFunctionRegistry&) = delete;
    MemFunctionRegistry& operator=(const MemFunctionRegistry&) = delete;

    // A new instance of the definition's class, owned by the registry (state all zero).
    MemFunction& Create(const MemFunctionDef& def);
    // Destroys every instance. Formulas tokenised before are stale from now on: they must be
    // compiled again (the interpreter refuses to run them, see Generation).
    void DestroyAll();
    // Puts every instance back to its start value. The caller serialises with evaluations
    // (compile pass with the hub disconnected); use the overload below otherwise.
    void ResetAll();
    // The same under the hub's receive lock.
    void ResetAll(Terminal& hub);

    std::size_t Count() const { return instances_.size(); }
    // Increases with every DestroyAll; a compiled formula remembers the value it was built in.
    std::uint64_t Generation() const { return generation_; }

  private:
    const Trace& trace_;
    std::vector<std::unique_ptr<MemFunction>> instances_;
    std::uint64_t generation_ = 0;
};

}  // namespace gaugix
