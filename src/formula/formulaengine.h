#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comm/terminal.h"
#include "formula/interpreter.h"
#include "formula/lexer.h"
#include "formula/memfunctions.h"
#include "formula/parser.h"
#include "formula/program.h"
#include "formula/trace.h"

namespace gaugix {

class DynaFunction;

// What one formula is made of once compiled: its tokens, the channels it reads (in order of
// appearance, repeats included) and its postfix program.
struct Formula {
    TokenList tokens;
    std::vector<int> channels;
    Postfix postfix;
};

// The outcome of compiling one formula. `error` holds the first error message ("" when ok).
struct CompileResult {
    bool ok = false;
    bool empty = false;
    std::string error;
};

// The program's formula engine: the function registries (memory-function instances, the
// dynamic functions of the lookup tables), the lexer, the parser and the interpreter with its
// value stack, all reading channel values from one channel store. Built once at start-up and
// handed by reference to the function manager.
//
// Threads: compiling (Tokenise, Parse, Compile, the registries) happens on the user-interface
// thread while the hub is disconnected; Interpret runs inside the hub's receive lock.
class FormulaEngine {
  public:
    // `channels`: the hub's store of kChannelCount channels.
    explicit FormulaEngine(const ChannelRecord* channels)
        : memFunctions_(trace_),
          lexer_(memFunctions_, dynamic_, trace_),
          parser_(trace_),
          interpreter_(channels, trace_, memFunctions_),
          channels_(channels) {}
    explicit FormulaEngine(Terminal& hub) : FormulaEngine(&hub.Channel(0)) {}
    FormulaEngine(const FormulaEngine&) = delete;
    FormulaEngine& operator=(const FormulaEngine&) = delete;

    // The diagnostic trace; nothing is attached by default (the trace is discarded).
    void SetTraceSink(TraceSink* sink) { trace_.SetSink(sink); }
    void SetSheetSwitch(SheetSwitch* sheets) { interpreter_.SetSheetSwitch(sheets); }
    void SetClock(ClockFunction clock) { interpreter_.SetClock(clock); }

    MemFunctionRegistry& MemFunctions() { return memFunctions_; }
    // The lookup-table functions the lexer knows, in matching order. The function manager
    // empties and refills it at the start of every compile pass.
    std::vector<const DynaFunction*>& DynamicFunctions() { return dynamic_; }

    LexResult Tokenise(std::string_view source, TokenList& tokens, std::vector<int>& channels) {
        return lexer_.Tokenise(source, tokens, channels);
    }
    // Parses the tokens into `postfix` (emptied first) and compiles the program.
    ParseResult Parse(TokenList& tokens, Postfix& postfix);
    // Both steps for one formula, from a fresh start (`formula` is emptied first).
    CompileResult Compile(std::string_view source, Formula& formula);

    // The formula's value with `ans` as the "ans" value. Caller holds the hub's receive lock.
    double Interpret(const Postfix& postfix, double ans) {
        interpreter_.SetAns(ans);
        return interpreter_.Interpret(postfix);
    }

  private:
    Trace trace_;
    MemFunctionRegistry memFunctions_;
    std::vector<const DynaFunction*> dynamic_;
    Lexer lexer_;
    Parser parser_;
    Interpreter interpreter_;
    const ChannelRecord* channels_;
};

}  // namespace gaugix
