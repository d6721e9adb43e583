#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "comm/hubinterfaces.h"
#include "formula/formulaelement.h"

namespace gaugix {

class FormulaEngine;
class Terminal;

// Every element of the project in walk order: sheet by sheet, on each sheet in creation order.
class ElementSource {
  public:
    virtual ~ElementSource() = default;
    virtual void ForEachElement(const std::function<void(FormulaElement&)>& visit) = 0;
};

// Binds the formula engine to the elements and to the hub: compiles every element's source and
// registers it on the channels it reads or writes, registers the lookup tables as formula
// functions, and evaluates an element's formula when one of its channels receives a number.
// A formula that calls a lookup table whose file was refused gets the table's reason (its
// CompileError) as its own compile error.
//
// Threads: CompileAll on the user-interface thread while the hub is disconnected (it does
// nothing while connected). Calculate and StringArrived run wherever the hub delivers a value,
// always inside the hub's receive lock, which guards the engine's single value stack.
class DynaFunctionManager : public CalcSink {
  public:
    DynaFunctionManager(Terminal& hub, FormulaEngine& engine, ElementSource& elements)
        : hub_(hub), engine_(engine), elements_(elements) {}

    void CompileAll();
    // Compiles one element while the hub may be connected (an instrument added in run mode):
    // the translation runs inside the hub's receive lock, then the element is registered on
    // its channels and takes the value they hold now, as if it had just arrived. Lookup
    // tables and memory functions are left as the last CompileAll made them.
    void CompileLate(FormulaElement& element);
    void Calculate(ChannelUser& user) override;
    void StringArrived(ChannelUser& user) override;

    // Runs at the end of each compile pass, before the memory functions are reset (the
    // instruments rebuild their display list there).
    void SetAfterCompile(std::function<void()> afterCompile) {
        afterCompile_ = std::move(afterCompile);
    }

    // Error text for a text or output source that is not exactly one channel reference.
    static constexpr const char* kSingleChannelError = "Single channel reference expected";
    static constexpr std::size_t kMaxFunctionName = 20;

  private:
    // A lookup table whose file was refused in this pass: its name in lower case and why.
    struct RefusedTable {
        std::string name;
        std::string reason;
    };

    // A channel an element is to be registered on.
    struct Registration {
        int channel;
        bool output;
    };

    void RegisterLookupTables();
    // Translates the element's source; the channels to register it on are added to `pending`.
    void CompileElement(FormulaElement& element, std::vector<Registration>& pending);
    void Register(FormulaElement& element, const std::vector<Registration>& pending);
    // The reason of the refused table whose name is the word at `position` of `source`, or
    // null.
    const std::string* RefusedTableAt(std::string_view source, std::size_t position) const;

    Terminal& hub_;
    FormulaEngine& engine_;
    ElementSource& elements_;
    std::function<void()> afterCompile_;
    std::vector<RefusedTable> refused_;
};

}  // namespace gaugix
