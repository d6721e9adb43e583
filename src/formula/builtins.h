#pragma once

#include <span>

#include "formula/functiondef.h"

namespace gaugix {

// The built-in functions in table order (the lexer matches names in this order).
enum class BuiltinId : int {
    Min,
    Max,
    Pi,
    Sheet,
    If,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Deg,
    Rad,
    Sqrt,
    NRoot,
    Eule,
    Log,
    Ln,
    Abs,
    DateTime,
    Date,
    Time,
    Null,
    Ans,
    Round,
    Not,
    BitNot,
    Int8,
    Int16,
    Int32,
    UInt8,
    UInt16,
    UInt32,
};

class BuiltinFunction final : public FunctionDef {
  public:
    BuiltinFunction(BuiltinId id, const char* name, bool variadic, int argNumber, int maxArgs)
        : FunctionDef(FunctionClass::Builtin, static_cast<int>(id), name, variadic, argNumber,
                      maxArgs) {}
    BuiltinId Id() const { return static_cast<BuiltinId>(Code()); }
};

// The 33 built-in definitions in table order. Built on first use, immutable, shared by all.
std::span<const BuiltinFunction> Builtins();

// True for the built-ins whose result depends on nothing but their arguments (everything except
// `sheet`, `datetime`, `date`, `time` and `ans`).
bool IsPureBuiltin(BuiltinId id);

// The value of a pure built-in function for `count` arguments (written order; the count is one
// the parser accepts). NaN for the functions that are not pure.
double EvaluatePure(BuiltinId id, const double* args, int count);

}  // namespace gaugix
