/*
 * Holds the table of built-in formula functions and computes the built-ins that need only their
 * arguments. The ids that read outside state (sheet, datetime, date, time, ans) are not computed
 * here and come out as NaN.
 */
#include "formula/builtins.h"

#include <array>

#include "formula/operations.h"

namespace gaugix {

// The table is a function-local static, built once on the first call. For variadic rows the number
// is a minimum and the last column a maximum: if takes 2 or 3 arguments, round takes 1 or 2, and
// min, max and null (0) have no upper limit.
std::span<const BuiltinFunction> Builtins() {
    using B = BuiltinId;
    // name, variable count, argument number (minimum when variable), maximum (0: none)
    static const std::array<BuiltinFunction, 33> table{{
        {B::Min, "min", true, 1, 0},        {B::Max, "max", true, 1, 0},
        {B::Pi, "pi", false, 0, 0},         {B::Sheet, "sheet", false, 1, 0},
        {B::If, "if", true, 2, 3},          {B::Sin, "sin", false, 1, 0},
        {B::Cos, "cos", false, 1, 0},       {B::Tan, "tan", false, 1, 0},
        {B::ArcSin, "arcsin", false, 1, 0}, {B::ArcCos, "arccos", false, 1, 0},
        {B::ArcTan, "arctan", false, 1, 0}, {B::Deg, "deg", false, 1, 0},
        {B::Rad, "rad", false, 1, 0},       {B::Sqrt, "sqrt", false, 1, 0},
        {B::NRoot, "nroot", false, 2, 0},   {B::Eule, "eule", false, 0, 0},
        {B::Log, "log", false, 1, 0},       {B::Ln, "ln", false, 1, 0},
        {B::Abs, "abs", false, 1, 0},       {B::DateTime, "datetime", false, 0, 0},
        {B::Date, "date", false, 0, 0},     {B::Time, "time", false, 0, 0},
        {B::Null, "null", true, 1, 0},      {B::Ans, "ans", false, 0, 0},
        {B::Round, "round", true, 1, 2},    {B::Not, "not", false, 1, 0},
        {B::BitNot, "bitnot", false, 2, 0}, {B::Int8, "int8", false, 1, 0},
        {B::Int16, "int16", false, 1, 0},   {B::Int32, "int32", false, 1, 0},
        {B::UInt8, "uint8", false, 1, 0},   {B::UInt16, "uint16", false, 1, 0},
        {B::UInt32, "uint32", false, 1, 0},
    }};
    return table;
}

bool IsPureBuiltin(BuiltinId id) {
    // Only the ids listed here are impure; every other id, including any added later, counts as
    // pure through the default.
    switch (id) {
        case BuiltinId::Sheet:
        case BuiltinId::DateTime:
        case BuiltinId::Date:
        case BuiltinId::Time:
        case BuiltinId::Ans:
            return false;
        default:
            return true;
    }
}

double EvaluatePure(BuiltinId id, const double* args, int count) {
    using B = BuiltinId;
    // x is the first argument of the one-argument functions; for pi and eule, which take none, it
    // stays 0 and is unused.
    const double x = count > 0 ? args[0] : 0.0;
    switch (id) {
        case B::Min: {
            // Min and max fold from the last argument back to the first, which is safe because the
            // table requires at least one argument. For min(3, 1, 2) the candidate starts at 2,
            // then meets 1, then 3.
            double candidate = args[count - 1];
            for (int i = count - 2; i >= 0; --i)
                candidate = ops::MinStep(candidate, args[i]);
            return candidate;
        }
        case B::Max: {
            double candidate = args[count - 1];
            for (int i = count - 2; i >= 0; --i)
                candidate = ops::MaxStep(candidate, args[i]);
            return candidate;
        }
        case B::Pi:
            return ops::kPi;
        case B::If:
            // With only two arguments, if receives 0 as its third.
            return ops::If(args[0], args[1], count == 3 ? args[2] : 0.0);
        case B::Sin:
            return ops::Sin(x);
        case B::Cos:
            return ops::Cos(x);
        case B::Tan:
            return ops::Tan(x);
        case B::ArcSin:
            return ops::ArcSin(x);
        case B::ArcCos:
            return ops::ArcCos(x);
        case B::ArcTan:
            return ops::ArcTan(x);
        case B::Deg:
            return ops::Deg(x);
        case B::Rad:
            return ops::Rad(x);
        case B::Sqrt:
            return ops::Sqrt(x);
        case B::NRoot:
            return ops::NRoot(args[0], args[1]);
        case B::Eule:
            return ops::kEuler;
        case B::Log:
            return ops::Log(x);
        case B::Ln:
            return ops::Ln(x);
        case B::Abs:
            return ops::Abs(x);
        case B::Null:
            // Null yields 0 whatever its arguments.
            return 0.0;
        case B::Round:
            // Round with a second argument scales by RoundScale of that argument; with one
            // argument it uses RoundRule alone.
            return count == 2 ? ops::RoundScaled(x, ops::RoundScale(args[1])) : ops::RoundRule(x);
        case B::Not:
            return ops::Not(x);
        case B::BitNot:
            return ops::BitNot(args[0], args[1]);
        case B::Int8:
            return ops::Int8(x);
        case B::Int16:
            return ops::Int16(x);
        case B::Int32:
            return ops::Int32(x);
        case B::UInt8:
            return ops::UInt8(x);
        case B::UInt16:
            return ops::UInt16(x);
        case B::UInt32:
            return ops::UInt32(x);
        case B::Sheet:
        case B::DateTime:
        case B::Date:
        case B::Time:
        case B::Ans:
            break;
    }
    // Reached only by the impure ids, which break out of the switch.
    return ops::kNaN;
}

}  // namespace gaugix
