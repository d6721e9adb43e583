/*
 * Turns a formula's source into tokens, a postfix list and a compiled program, stopping at the
 * first failing step.
 */
#include "formula/formulaengine.h"

namespace gaugix {

ParseResult FormulaEngine::Parse(TokenList& tokens, Postfix& postfix) {
    postfix.Clear();
    ParseResult result = parser_.Parse(tokens, postfix.Items());
    if (result.ok) {
        // The program is built only after a successful parse. It takes the channel store, the
        // current memory-function generation and the interpreter's stack size.
        postfix.Compiled().Build(postfix.Items(), channels_, memFunctions_.Generation(),
                                 Interpreter::kStackSize);
    }
    return result;
}

CompileResult FormulaEngine::Compile(std::string_view source, Formula& formula) {
    formula.tokens.clear();
    formula.channels.clear();
    formula.postfix.Clear();
    CompileResult result;
    LexResult lexed = lexer_.Tokenise(source, formula.tokens, formula.channels);
    result.empty = lexed.empty;
    // A lexer error skips parsing; ok stays false, while empty still tells whether the source was
    // blank.
    if (!lexed.ok) {
        result.error = std::move(lexed.error);
        return result;
    }
    ParseResult parsed = Parse(formula.tokens, formula.postfix);
    result.ok = parsed.ok;
    result.error = std::move(parsed.error);
    return result;
}

}  // namespace gaugix
