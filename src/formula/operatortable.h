#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gaugix {

// Operator ids: the position of the entry in the operator table, counted from 1. The lexer
// matches the spellings in this order (first match wins), so every two-character spelling comes
// before its one-character prefix.
enum class OperatorId : std::uint8_t {
    Eq = 1,     // ==
    Assign,     // =   recognised, never valid between operands
    LParen,     // (
    RParen,     // )
    Comma,      // ,   recognised, never valid between operands (a decimal comma inside numbers)
    Semicolon,  // ;   argument separator
    Ne,         // /=
    Le,         // <=
    Lt,         // <
    Ge,         // >=
    Gt,         // >
    Add,        // +
    Sub,        // -
    Mul,        // *
    Div,        // /
    Pow,        // ^
    Mod,        // mod
    And,        // and
    Or,         // or
    Xor,        // xor
    BitAnd,     // bitand
    BitOr,      // bitor
    BitXor,     // bitxor
};

struct OperatorEntry {
    OperatorId id;
    std::string_view spelling;
    int priority;  // larger binds tighter
    bool binary;   // may stand between two operands
};

inline constexpr std::array<OperatorEntry, 23> kOperatorTable{{
    {OperatorId::Eq, "==", 6, true},         {OperatorId::Assign, "=", 4, false},
    {OperatorId::LParen, "(", 3, false},     {OperatorId::RParen, ")", 3, false},
    {OperatorId::Comma, ",", 3, false},      {OperatorId::Semicolon, ";", 3, false},
    {OperatorId::Ne, "/=", 6, true},         {OperatorId::Le, "<=", 6, true},
    {OperatorId::Lt, "<", 6, true},          {OperatorId::Ge, ">=", 6, true},
    {OperatorId::Gt, ">", 6, true},          {OperatorId::Add, "+", 8, true},
    {OperatorId::Sub, "-", 8, true},         {OperatorId::Mul, "*", 9, true},
    {OperatorId::Div, "/", 9, true},         {OperatorId::Pow, "^", 10, true},
    {OperatorId::Mod, "mod", 9, true},       {OperatorId::And, "and", 5, true},
    {OperatorId::Or, "or", 5, true},         {OperatorId::Xor, "xor", 5, true},
    {OperatorId::BitAnd, "bitand", 7, true}, {OperatorId::BitOr, "bitor", 7, true},
    {OperatorId::BitXor, "bitxor", 7, true},
}};

inline constexpr const OperatorEntry& Operator(OperatorId id) {
    return kOperatorTable[static_cast<std::size_t>(id) - 1];
}

}  // namespace gaugix
