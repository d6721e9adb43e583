#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/token.h"

namespace gaugix {

class Trace;

// The outcome of parsing one formula. `error` holds the first error message ("" when ok).
struct ParseResult {
    bool ok = false;
    std::string error;
};

// Checks a formula's tokens against the grammar and writes them out in postfix order
// (precedence climbing, all operators grouping to the left; a leading "-" becomes "-1 *" and
// binds tighter than every binary operator, so "-2^2" is 4).
//
// Runs only in a compile pass (user-interface thread); keeps no state between calls.
class Parser {
  public:
    explicit Parser(const Trace& trace) : trace_(trace) {}

    // `postfix` receives pointers to tokens of `tokens` (expected empty on entry). The only
    // change to `tokens` is the sign rule: a -1 integer token is inserted before a leading "-",
    // which becomes "*". Stops at the first error; the postfix list is then incomplete.
    ParseResult Parse(TokenList& tokens, std::vector<const Token*>& postfix) const;

    // The exact error texts.
    static constexpr std::string_view kIncomplete = "Parser: Statement incomplete";
    static constexpr std::string_view kExpectedOperator =
        "Unclassifiable statement, expected operator";
    static constexpr std::string_view kWrongOperator =
        "Unclassifiable statement, missing or wrong operator";
    static constexpr std::string_view kExpectedOperand =
        "Unclassifiable statement, expected operand";
    static constexpr std::string_view kClosingBracket = "Closing bracket expected";
    static constexpr std::string_view kExpectedParen = "Parser: Expected '(' ";
    static constexpr std::string_view kArgumentCount = "Parser: Wrong number of arguments!";

  private:
    const Trace& trace_;
};

// A postfix list as text, items separated by blanks: numbers as numbers, channels as "#5",
// operators and functions by name ("#5 1 +"). For traces and tests.
std::string PostfixText(const std::vector<const Token*>& postfix);

}  // namespace gaugix
