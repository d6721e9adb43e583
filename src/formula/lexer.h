#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/token.h"

namespace gaugix {

class DynaFunction;
class MemFunctionRegistry;
class Trace;

// The outcome of tokenising one formula. `error` holds the first error message ("" when ok).
struct LexResult {
    bool ok = false;     // the whole text was tokenised
    bool empty = false;  // nothing but blanks and control characters
    std::string error;
    std::size_t position = 0;  // where in the source the error was found
};

// Cuts a formula text into tokens and collects the channels it reads.
//
// Runs only in a compile pass (user-interface thread, hub disconnected). Reads the operator
// table, the built-in and memory-function names and the dynamic function list; creates a fresh
// memory-function instance in the registry for every memory-function name it meets.
class Lexer {
  public:
    Lexer(MemFunctionRegistry& memFunctions, const std::vector<const DynaFunction*>& dynamic,
          const Trace& trace)
        : memFunctions_(memFunctions), dynamic_(dynamic), trace_(trace) {}

    // `tokens` and `channels` are expected empty. On an error the tokens and channels found
    // before it stay in the lists.
    LexResult Tokenise(std::string_view source, TokenList& tokens,
                       std::vector<int>& channels) const;

    // The characters the lexer reads as one word (names, numbers): digits, ASCII letters, '_'.
    static bool IsWordChar(char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
               ch == '_';
    }

    // The exact error texts.
    static constexpr std::string_view kIncompleteChannel =
        "Lexer: Unclassifiable statement, Incomplete Source identifier, ";
    static constexpr std::string_view kChannelTooHigh =
        "Lexer: Highest allowed Channel number #999";
    static constexpr std::string_view kUnterminatedString =
        "Lexer: Character string started but not ended, ";
    static constexpr std::string_view kUnclassifiable = "Lexer: Unclassifiable statement, ";
    // A decimal integer beyond 32 bits, or a real with a second separator or out of range.
    static constexpr std::string_view kBadNumber = "Lexer: Number cannot be converted, ";

  private:
    friend class LexerRun;
    MemFunctionRegistry& memFunctions_;
    const std::vector<const DynaFunction*>& dynamic_;
    const Trace& trace_;
};

}  // namespace gaugix
