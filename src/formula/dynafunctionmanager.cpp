/*
 * Compiles the project's elements against the formula engine and wires them into the hub. A full
 * pass clears the hub's registrations and warnings, publishes the lookup tables as dynamic
 * functions, and only then compiles each element. This order lets the lexer know the table names.
 * A late compile handles one element under the receive lock and then feeds it its channels'
 * current values. Calculate and StringArrived are the hub's callbacks: they evaluate a compiled
 * formula, or copy a channel's text into the element.
 */
#include "formula/dynafunctionmanager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "comm/terminal.h"
#include "formula/dynafunction.h"
#include "formula/lexer.h"

namespace gaugix {

namespace {

// Each byte is passed to tolower as unsigned char, so bytes above 127 never reach it as negative
// values.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// True for an empty list; every channel must lie in [0, kChannelCount).
bool ChannelsInRange(const std::vector<int>& channels) {
    return std::all_of(channels.begin(), channels.end(),
                       [](int ch) { return ch >= 0 && ch < kChannelCount; });
}

}  // namespace

void DynaFunctionManager::CompileAll() {
    // A pass clears the hub's registrations and the engine's tables, which receive threads use, so
    // nothing happens while connected.
    if (hub_.Connected.load()) return;
    hub_.ResetWarnings();
    hub_.ClearInputs();
    hub_.ClearOutputs();
    engine_.MemFunctions().DestroyAll();
    RegisterLookupTables();
    // One buffer is reused for all elements; it is cleared before each element, so each element
    // registers only its own channels.
    std::vector<Registration> pending;
    elements_.ForEachElement([this, &pending](FormulaElement& element) {
        pending.clear();
        CompileElement(element, pending);
        Register(element, pending);
    });
    if (afterCompile_) afterCompile_();
    engine_.MemFunctions().ResetAll();
}

// A name used by two or more lookup tables is callable from none of them.
void DynaFunctionManager::RegisterLookupTables() {
    auto& dynamic = engine_.DynamicFunctions();
    // Both lists are rebuilt from scratch each pass, so a deleted, renamed or repaired table
    // leaves no stale entry.
    dynamic.clear();
    refused_.clear();
    std::vector<FormulaElement*> unique;
    std::vector<FormulaElement*> clashes;
    elements_.ForEachElement([&](FormulaElement& element) {
        // A lookup table is an element with a lookup function. Only the tables that end up
        // callable count as compiled in this pass.
        if (element.LookupFunction() == nullptr) return;
        element.Compiled = false;
        if (element.Disabled) return;
        if (!element.LoadTable()) {
            // The table left its reason in CompileError.
            if (!element.Denom.empty() && !element.CompileError.empty()) {
                refused_.push_back({Lower(element.Denom), element.CompileError});
            }
            return;
        }
        const std::string name = Lower(element.Denom);
        auto sameName = [&name](const FormulaElement* other) {
            return Lower(other->Denom) == name;
        };
        // With tables "Temp", "temp" and "TEMP", the first goes into unique. The second removes it
        // and goes into clashes. The third matches a clash and is skipped, so none of the three is
        // callable.
        if (std::any_of(clashes.begin(), clashes.end(), sameName)) return;
        const auto earlier = std::find_if(unique.begin(), unique.end(), sameName);
        if (earlier != unique.end()) {
            unique.erase(earlier);
            clashes.push_back(&element);
        } else {
            unique.push_back(&element);
        }
    });
    for (FormulaElement* table : unique) {
        DynaFunction* function = table->LookupFunction();
        // The name is cut to kMaxFunctionName here, and SetName cuts and lowers it again.
        function->SetName(Lower(table->Denom).substr(0, kMaxFunctionName));
        dynamic.push_back(function);
        table->Compiled = true;
    }
    // The first table of a clash was erased from unique and keeps the false it got when it was
    // visited.
    for (FormulaElement* table : clashes)
        table->Compiled = false;
}

void DynaFunctionManager::CompileLate(FormulaElement& element) {
    std::vector<Registration> pending;
    {
        // The engine's tables are shared with the evaluations of the receive threads.
        auto lock = hub_.LockReceive();
        CompileElement(element, pending);
    }
    Register(element, pending);
    // An element that failed to compile takes no value.
    if (!element.Compiled) return;
    auto lock = hub_.LockReceive();
    // Formula and Any elements evaluate at once; Text and Any elements take their channel's text.
    // For Any, StringArrived then acts only when the source is a single channel.
    if (element.Mode == InputMode::Formula || element.Mode == InputMode::Any) {
        Calculate(element);
    }
    if (element.Mode == InputMode::Text || element.Mode == InputMode::Any) StringArrived(element);
}

void DynaFunctionManager::Register(FormulaElement& element,
                                   const std::vector<Registration>& pending) {
    for (const Registration& r : pending) {
        // An output registration names the channel the element writes; all others name channels it
        // reads.
        if (r.output) {
            hub_.RegisterOutput(r.channel, &element);
        } else {
            hub_.RegisterInput(r.channel, &element);
        }
    }
}

void DynaFunctionManager::CompileElement(FormulaElement& element,
                                         std::vector<Registration>& pending) {
    element.BeforeCompile();
    // Lookup tables have mode None. Returning before Compiled is touched keeps the state that
    // table registration gave them earlier in the pass.
    if (element.Mode == InputMode::None || element.Disabled) return;
    element.OutChannel = 0;
    Formula& code = element.Code;
    // The postfix list points into the tokens, so it goes with them.
    code.postfix.Clear();
    code.tokens.clear();
    code.channels.clear();
    LexResult lexed = engine_.Tokenise(element.Source, code.tokens, code.channels);
    element.Compiled = lexed.ok;
    element.SourceEmpty = lexed.empty;
    element.CompileError = std::move(lexed.error);
    // If the word the lexer could not classify names a refused table, the table's reason replaces
    // the lexer's message. For example, in "flow(#3)" with table "flow" refused, the user sees why
    // flow was refused.
    if (!lexed.ok && element.CompileError == Lexer::kUnclassifiable) {
        if (const std::string* reason = RefusedTableAt(element.Source, lexed.position)) {
            element.CompileError = *reason;
        }
    }
    // The lexer can accept a channel number that the hub has no slot for, so the range is checked
    // separately.
    if (element.Compiled && !ChannelsInRange(code.channels)) {
        element.Compiled = false;
        element.CompileError = "Channel number out of range";
    }
    // Single means the source is exactly one channel reference, such as "#5".
    const bool single = code.tokens.size() == 1 && code.channels.size() == 1;
    switch (element.Mode) {
        case InputMode::Formula:
        case InputMode::Any:
            if (element.Compiled) {
                ParseResult parsed = engine_.Parse(code.tokens, code.postfix);
                element.Compiled = parsed.ok;
                element.CompileError = std::move(parsed.error);
            }
            if (element.Compiled && element.RegisterChannels) {
                // A channel read twice pushes two registrations, because the channel list keeps
                // repeats.
                for (int ch : code.channels)
                    pending.push_back({ch, false});
            }
            // For Any, "#5" gives IsFormula false (value or text passed through), while "#5*2"
            // gives true.
            if (element.Compiled && element.Mode == InputMode::Any) element.IsFormula = !single;
            break;
        case InputMode::Text:
        case InputMode::Output:
            if (element.Compiled && !single) {
                element.Compiled = false;
                element.CompileError = kSingleChannelError;
            }
            if (!element.Compiled) break;
            if (element.Mode == InputMode::Text) {
                if (element.RegisterChannels) pending.push_back({code.channels.front(), false});
            } else {
                element.OutChannel = code.channels.front();
                pending.push_back({element.OutChannel, true});
                code.channels.clear();  // an output is not a dependant
            }
            break;
        case InputMode::None:
            break;
    }
    // An empty source that did not compile shows no error text.
    if (element.SourceEmpty && !element.Compiled) element.CompileError.clear();
}

const std::string* DynaFunctionManager::RefusedTableAt(std::string_view source,
                                                       std::size_t position) const {
    // A position at or past the end, or an empty refused list, can name no table.
    if (refused_.empty() || position >= source.size()) return nullptr;
    std::size_t end = position;
    // The word is the run of word characters starting at the position the lexer reported.
    while (end < source.size() && Lexer::IsWordChar(source[end]))
        ++end;
    const std::string word = Lower(source.substr(position, end - position));
    for (const RefusedTable& table : refused_) {
        // The returned pointer lives in refused_, which the next pass clears, so the caller copies
        // the text at once.
        if (table.name == word) return &table.reason;
    }
    return nullptr;
}

void DynaFunctionManager::Calculate(ChannelUser& user) {
    // Register hands the hub FormulaElement pointers, so the cast holds for users registered by
    // this manager.
    auto& element = static_cast<FormulaElement&>(user);
    if (!element.Compiled ||
        (element.Mode != InputMode::Formula && element.Mode != InputMode::Any)) {
        return;
    }
    // The element's previous value is passed as ans, so a formula like "ans + #1" accumulates on
    // each arrival.
    element.SetValue(engine_.Interpret(element.Code.postfix, element.GetValue()));
}

void DynaFunctionManager::StringArrived(ChannelUser& user) {
    auto& element = static_cast<FormulaElement&>(user);
    if (!element.Compiled) return;
    const bool takesText =
        element.Mode == InputMode::Text || (element.Mode == InputMode::Any && !element.IsFormula);
    // An Any element compiled as a formula ignores text; only its first channel, the single one,
    // is read.
    if (takesText && !element.Code.channels.empty()) {
        element.SetText(hub_.Channel(element.Code.channels.front()).Text);
    }
}

}  // namespace gaugix
