#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formula/functiondef.h"
#include "formula/operatortable.h"

namespace gaugix {

// The kind codes of the formula tokens (6 is not assigned).
enum class TokenKind : std::int32_t {
    Integer = 1,
    Real = 2,
    String = 3,
    Operator = 4,
    Function = 5,
    Channel = 7,
};

// One token of a formula. Only the fields of its kind carry meaning.
struct Token {
    TokenKind kind = TokenKind::Integer;
    std::int32_t integer = 0;               // Integer: the value; Channel: the channel number
    double real = 0.0;                      // Real
    std::string text;                       // String
    OperatorId op = OperatorId::Eq;         // Operator
    const FunctionDef* function = nullptr;  // Function: built-in, memory instance or dynamic
    int argCount = 0;                       // Function: filled in by the parser

    static Token Integer(std::int32_t value) {
        Token token;
        token.integer = value;
        return token;
    }
    static Token Real(double value) {
        Token token;
        token.kind = TokenKind::Real;
        token.real = value;
        return token;
    }
    static Token Channel(int number) {
        Token token;
        token.kind = TokenKind::Channel;
        token.integer = number;
        return token;
    }
    static Token String(std::string value) {
        Token token;
        token.kind = TokenKind::String;
        token.text = std::move(value);
        return token;
    }
    static Token Operator(OperatorId id) {
        Token token;
        token.kind = TokenKind::Operator;
        token.op = id;
        return token;
    }
    static Token Function(const FunctionDef& def) {
        Token token;
        token.kind = TokenKind::Function;
        token.function = &def;
        return token;
    }

    bool IsOperator(OperatorId id) const { return kind == TokenKind::Operator && op == id; }
};

// A formula's tokens. Each token lives on the heap so that the postfix list can refer to it
// while the parser inserts the sign token; clearing the list destroys the tokens.
using TokenList = std::vector<std::unique_ptr<Token>>;

}  // namespace gaugix
