/*
 * Builds the fixed list of memory-function definitions and runs the stateful parts that are not
 * inline: the moving average, the registry that creates one instance per formula occurrence, and
 * resets. Create picks the concrete class from the definition's kind, and MemFunction::Store later
 * relies on that same kind to cast back, so the two must stay in step.
 */
#include "formula/memfunctions.h"

#include <algorithm>
#include <array>
#include <string>

#include "comm/terminal.h"
#include "formula/operations.h"
#include "formula/trace.h"

namespace gaugix {

std::span<const MemFunctionDef> MemFunctionDefs() {
    static const std::array<MemFunctionDef, 6> defs{{
        {MemKind::Last, "last", 1},
        {MemKind::Z, "z", 1},
        {MemKind::SeqMin, "seqmin", 1},
        {MemKind::SeqMax, "seqmax", 1},
        {MemKind::Count, "count", 0},
        {MemKind::FloatAvg, "floatavg", 2},
    }};
    return defs;
}

MemFloatAvg::MemFloatAvg(const MemFunctionDef& def) : MemFunction(def) {
    window_.reserve(kReserved);
}

void MemFloatAvg::Reset() {
    std::fill(window_.begin(), window_.end(), 0.0);
    average_ = 0.0;
}

// Example with w = 3: inputs 6, 3, 9 give 2, 3, 6 (unwritten slots count as 0); a fourth input 0
// overwrites slot 0 (old 6), so the average becomes 6 + (0 - 6) / 3 = 4, which is (3 + 9 + 0) / 3.
double MemFloatAvg::Step(double x, double window) {
    const std::int64_t w = ops::Trunc64(window);
    // A zero, negative, NaN or out-of-range window (Trunc64 gives INT64_MIN) yields 0 and leaves
    // the state untouched.
    if (w <= 0) return 0.0;
    if (w == length_) {
        const auto slot = static_cast<std::size_t>(position_);
        const double old = slot < window_.size() ? window_[slot] : 0.0;
        average_ += (x - old) / static_cast<double>(length_);
        if (slot < window_.size()) {
            window_[slot] = x;
        } else {
            window_.push_back(x);  // writes are sequential, so slot == size()
        }
        if (++position_ == length_) position_ = 0;
        return average_;
    }
    // A new length discards the old window; the first value fills slot 0, so with length 1 the
    // write position stays at 0.
    length_ = w;
    window_.clear();
    window_.push_back(x);
    average_ = x / static_cast<double>(length_);
    position_ = length_ == 1 ? 0 : 1;
    return average_;
}

MemFunction& MemFunctionRegistry::Create(const MemFunctionDef& def) {
    std::unique_ptr<MemFunction> instance;
    // MemLast serves both last and z.
    switch (def.Kind()) {
        case MemKind::Last:
        case MemKind::Z:
            instance = std::make_unique<MemLast>(def);
            break;
        case MemKind::SeqMin:
            instance = std::make_unique<MemSeqMin>(def);
            break;
        case MemKind::SeqMax:
            instance = std::make_unique<MemSeqMax>(def);
            break;
        case MemKind::Count:
            instance = std::make_unique<MemCount>(def);
            break;
        case MemKind::FloatAvg:
            instance = std::make_unique<MemFloatAvg>(def);
            break;
    }
    instances_.push_back(std::move(instance));
    return *instances_.back();
}

void MemFunctionRegistry::DestroyAll() {
    instances_.clear();
    // Bumping the generation marks every formula compiled before as stale, since its token
    // pointers into the destroyed instances are gone.
    ++generation_;
}

void MemFunctionRegistry::ResetAll() {
    if (trace_.On()) trace_.Line("MemFunction.ResetAll: " + std::to_string(instances_.size()));
    for (auto& instance : instances_)
        instance->Reset();
}

void MemFunctionRegistry::ResetAll(Terminal& hub) {
    // The receive lock is held until this function returns, so no evaluation can step an instance
    // during the reset.
    const auto lock = hub.LockReceive();
    ResetAll();
}

}  // namespace gaugix
