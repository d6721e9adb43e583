/*
 * Turns a token list into postfix order by recursive descent: Expression reads one operand (or a
 * signed one) and hands each binary operator to BinaryOperator, which climbs by priority; Operand
 * dispatches to Bracket and FunctionCall, which call Expression again. All routines share the
 * run's token index and ok flag, and after the first failure every routine stops and emits nothing
 * more. PostfixText renders the result for traces and tests.
 */
#include "formula/parser.h"

#include <charconv>

#include "formula/trace.h"

namespace gaugix {

namespace {

// One Parse call: recursive descent over the token list with precedence climbing.
class ParserRun {
  public:
    ParserRun(const Trace& trace, TokenList& tokens, std::vector<const Token*>& postfix)
        : trace_(trace), tokens_(tokens), postfix_(postfix) {}

    ParseResult Run() {
        trace_.Line("");
        trace_.Line("## Parsing");
        Expression();
        // The postfix list is traced one token per line, and only after a successful parse.
        if (ok_) {
            if (trace_.On()) {
                for (const Token* token : postfix_)
                    trace_.Line(PostfixText({token}));
            }
            trace_.Line("## End Parsing");
        }
        ParseResult result;
        result.ok = ok_;
        result.error = std::move(error_);
        return result;
    }

  private:
    bool AtEnd() const { return index_ >= tokens_.size(); }
    Token& Next() const { return *tokens_[index_]; }
    bool NextIs(OperatorId id) const { return !AtEnd() && Next().IsOperator(id); }
    void Emit(const Token& token) { postfix_.push_back(&token); }

    // Only the first error is kept; later calls return at once, so the reported message and
    // position are those of the first fault.
    void Fail(std::string_view message) {
        if (!ok_) return;
        ok_ = false;
        error_ = message;
        // For an incomplete statement the index of the token reached is traced too.
        if (message == Parser::kIncomplete && trace_.On())
            trace_.Line("Token:" + std::to_string(index_));
        trace_.Error(message, "-", 0);
    }

    // Optional leading "-", an operand, then pairs of binary operator and operand. Stops at the
    // end, or before a ")" or ";" that belongs to the caller.
    void Expression() {
        trace_.Line("Expression ");
        if (AtEnd()) return Fail(Parser::kIncomplete);
        if (Next().IsOperator(OperatorId::Sub)) {
            Sign();
        } else {
            Operand();
        }
        while (ok_ && !AtEnd()) {
            // Two operands in a row, such as "1 2", fail here.
            if (Next().kind != TokenKind::Operator) return Fail(Parser::kExpectedOperator);
            // A ")" or ";" is left for Bracket or FunctionCall to consume.
            if (NextIs(OperatorId::RParen) || NextIs(OperatorId::Semicolon)) return;
            BinaryOperator();
        }
    }

    // The leading sign: "-" becomes "*", a new -1 token goes in front of it, and the sign
    // applies to the first operand only.
    void Sign() {
        // Example "-2^2": tokens become [-1, *, 2, ^, 2]; -1 is emitted, then 2, then "*", and the
        // loop in Expression adds "2 ^", giving "-1 2 * 2 ^", which is 4. The inserted token lives
        // on the heap, so pointers already in the postfix list stay valid.
        const std::size_t minus = index_;
        tokens_[minus]->op = OperatorId::Mul;
        tokens_.insert(tokens_.begin() + static_cast<std::ptrdiff_t>(minus),
                       std::make_unique<Token>(Token::Integer(-1)));
        Emit(*tokens_[minus]);
        index_ = minus + 2;
        Operand();
        if (ok_) Emit(*tokens_[minus + 1]);
    }

    void Operand() {
        trace_.Line("Operand ");
        if (AtEnd()) return Fail(Parser::kIncomplete);
        Token& token = Next();
        switch (token.kind) {
            case TokenKind::Integer:
            case TokenKind::Real:
            case TokenKind::Channel:
                Emit(token);
                ++index_;
                return;
            case TokenKind::Function:
                return FunctionCall();
            case TokenKind::Operator:
                if (token.op == OperatorId::LParen) return Bracket();
                break;
            case TokenKind::String:
                break;
        }
        Fail(Parser::kExpectedOperand);
    }

    void Bracket() {
        trace_.Line("BracketL ");
        ++index_;
        Expression();
        if (!ok_) return;
        if (!NextIs(OperatorId::RParen)) return Fail(Parser::kClosingBracket);
        trace_.Line("BraR ");
        ++index_;
    }

    // Precedence climbing: the operator at the current position takes the operand after it,
    // and every following operator of strictly higher priority takes that operand first.
    void BinaryOperator() {
        trace_.Line("Operator ");
        const Token& op = Next();
        const OperatorEntry& entry = Operator(op.op);
        // Operators that may not stand between operands, such as "=", "," or "(", fail here.
        if (!entry.binary) return Fail(Parser::kWrongOperator);
        ++index_;
        Operand();
        while (ok_) {
            if (AtEnd()) break;
            const Token& next = Next();
            if (next.kind != TokenKind::Operator) return Fail(Parser::kExpectedOperator);
            // Using "<=" makes equal priorities group to the left. Example "1 + 2 * 3 - 4": "*"
            // (9) binds before "+" (8), but "-" (8) does not, giving "1 2 3 * + 4 -"; likewise
            // "2^3^2" is (2^3)^2.
            if (Operator(next.op).priority <= entry.priority) break;
            BinaryOperator();
        }
        // The operator is emitted after both operands and any tighter operators, which is what
        // makes the order postfix.
        if (ok_) Emit(op);
    }

    void FunctionCall() {
        trace_.Line("Function ");
        Token& function = Next();
        ++index_;
        if (!NextIs(OperatorId::LParen)) return Fail(Parser::kExpectedParen);
        ++index_;
        int count = 0;
        // An empty argument list, as in "count()", gives a count of 0.
        if (NextIs(OperatorId::RParen)) {
            ++index_;
        } else {
            count = 1;
            for (;;) {
                Expression();
                if (!ok_) return;
                if (AtEnd()) return Fail(Parser::kIncomplete);
                // When Expression returns without error before the end, the next token is ")" or
                // ";", so stepping over it and checking which one decides whether more arguments
                // follow.
                ++index_;  // Expression stops only before ")" or ";"
                if (tokens_[index_ - 1]->op == OperatorId::RParen) break;
                ++count;
            }
        }
        // The count is checked only after all arguments are parsed, so syntax errors inside them
        // are reported first.
        if (!function.function->AcceptsCount(count)) return Fail(Parser::kArgumentCount);
        // The interpreter needs the argument count on the function token to know how many values
        // the call takes.
        function.argCount = count;
        Emit(function);
    }

    const Trace& trace_;
    TokenList& tokens_;
    std::vector<const Token*>& postfix_;
    std::size_t index_ = 0;
    bool ok_ = true;
    std::string error_;
};

void AppendNumber(std::string& out, double value) {
    char buffer[32];
    // std::to_chars without a format gives the shortest text that reads back as the same double;
    // 32 characters hold any such form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

ParseResult Parser::Parse(TokenList& tokens, std::vector<const Token*>& postfix) const {
    return ParserRun(trace_, tokens, postfix).Run();
}

std::string PostfixText(const std::vector<const Token*>& postfix) {
    std::string text;
    for (const Token* token : postfix) {
        if (!text.empty()) text += ' ';
        switch (token->kind) {
            case TokenKind::Integer:
                text += std::to_string(token->integer);
                break;
            case TokenKind::Real:
                AppendNumber(text, token->real);
                break;
            case TokenKind::Channel:
                text += '#';
                text += std::to_string(token->integer);
                break;
            case TokenKind::String:
                text += '\'';
                text += token->text;
                text += '\'';
                break;
            case TokenKind::Operator:
                text += Operator(token->op).spelling;
                break;
            case TokenKind::Function:
                text += token->function->Name();
                break;
        }
    }
    return text;
}

}  // namespace gaugix
