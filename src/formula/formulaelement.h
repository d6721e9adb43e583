#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "comm/channeluser.h"
#include "formula/formulaengine.h"

namespace gaugix {

class DynaFunction;

// How an element's source text is compiled.
enum class InputMode : int {
    None = 0,     // nothing is compiled (lookup table)
    Formula = 1,  // numeric formula; every channel in it is a dependency
    Text = 2,     // text from exactly one channel ("#5")
    Output = 3,   // output channel: exactly one channel reference
    Any = 4,      // formula or single channel, number or text
};

// The part of an instrument that the formula engine and the hub work with: its source and
// compiled formula, its compile state and its thread-safe current value. Instruments derive
// from it next to their widget base.
//
// Threads: the compile state (Compiled, SourceEmpty, OutChannel, IsFormula, formula,
// CompileError) changes only in a compile pass on the user-interface thread while the hub is
// disconnected. SetValue and SetText run in port threads inside the hub's receive lock and in
// the user-interface thread; the value and text are guarded by a small lock held only for the
// copy, and Changed is an atomic, so readers on the user-interface thread never wait long.
class FormulaElement : public ChannelUser {
  public:
    FormulaElement() = default;
    FormulaElement(const FormulaElement&) = delete;
    FormulaElement& operator=(const FormulaElement&) = delete;
    ~FormulaElement() override = default;

    // Stores the number and marks the element changed.
    virtual void SetValue(double value);
    // Stores the text and marks the element changed.
    virtual void SetText(std::string_view text);
    // Called for every element at the start of each compile pass.
    virtual void BeforeCompile() {}
    // Lookup tables: their formula function (an element with one is a lookup table), and
    // loading and checking their table file.
    virtual DynaFunction* LookupFunction() { return nullptr; }
    virtual bool LoadTable() { return false; }

    double GetValue() const;
    std::string GetText() const;
    bool ValueIsNumber() const;
    // Write the value or text without touching the flags.
    void StoreValue(double value);
    void StoreText(std::string_view text);

    // True when a new value arrived since the display last took it; TakeChanged clears it
    // before the display reads the value, so a value arriving meanwhile sets it again.
    bool IsChanged() const { return changed_.load(std::memory_order_acquire); }
    bool TakeChanged() { return changed_.exchange(false, std::memory_order_acq_rel); }
    void MarkChanged() { changed_.store(true, std::memory_order_release); }

    int Kind = 0;
    std::string Denom;
    std::string Source;
    InputMode Mode = InputMode::None;
    bool Disabled = false;
    bool InDisplayList = false;
    bool IsSubElement = false;
    bool RegisterChannels = true;
    bool HideInRun = false;
    bool HasStream = false;
    double StartValue = 0.0;

    // Compile state.
    bool Compiled = false;
    bool SourceEmpty = false;
    int OutChannel = 0;
    bool IsFormula = false;
    Formula Code;  // Tokens, Channels (read by the formula) and Postfix
    // The first error of the last compile ("" when it compiled); shown to the user as a hint.
    std::string CompileError;

  private:
    mutable std::mutex valueLock_;
    double value_ = 0.0;
    std::string text_;
    bool valueIsNumber_ = true;
    std::atomic<bool> changed_{false};
};

}  // namespace gaugix
