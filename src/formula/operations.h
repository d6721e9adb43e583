#pragma once

// The arithmetic of formula values: every operator and built-in function as a plain inline
// function of doubles. Both interpreters (the traced one that walks the postfix tokens and the
// fast one that runs the compiled program) call these, so they cannot drift apart.
// Nothing here traces, allocates or throws; arithmetic errors give NaN.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "formula/operatortable.h"

namespace gaugix::ops {

// A number counts as true when it is at least this (so negative numbers are false).
inline constexpr double kTruth = 0.000001;
// `mod` treats a divisor this close to zero as zero.
inline constexpr double kModZero = 1E-10;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kEuler = 2.718281828459045;
// The quiet NaN with the sign bit set, the value every arithmetic error yields.
inline constexpr double kNaN = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});

// Truncation toward zero to a signed 64-bit integer. NaN, the infinities and values beyond the
// 64-bit range give INT64_MIN, the "integer indefinite" that the x86 conversion instruction
// yields, so the result is fixed and the conversion never has undefined behaviour.
inline std::int64_t Trunc64(double v) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (v > -kLimit && v < kLimit) return static_cast<std::int64_t>(v);
    return std::numeric_limits<std::int64_t>::min();
}

inline double Bool(bool b) {
    return b ? 1.0 : 0.0;
}

// --- operators -------------------------------------------------------------------------------

inline double Add(double l, double r) {
    return l + r;
}
inline double Sub(double l, double r) {
    return l - r;
}
inline double Mul(double l, double r) {
    return l * r;
}
inline bool DivIsByZero(double r) {
    return r == 0.0;
}
inline double Div(double l, double r) {
    return DivIsByZero(r) ? kNaN : l / r;
}

// B to the integer power n by repeated squaring: at most 31 squarings for any 32-bit exponent.
inline double PowerInt(double b, std::int64_t n) {
    std::uint64_t k = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    double result = 1.0;
    while (k != 0) {
        if (k & 1u) result *= b;
        k >>= 1;
        if (k != 0) b *= b;
    }
    return n < 0 ? 1.0 / result : result;
}

// The non-integer branch: e^(E*ln B). std::pow is that value correctly rounded; the guards keep
// the results that the exp/ln form has where pow's own conventions differ (negative bases,
// base 1 with an infinite or NaN exponent, a zero base with a huge odd negative exponent).
inline double PowerReal(double b, double e) {
    if (b < 0.0 || std::isnan(b)) return kNaN;
    if (b == 0.0) return e < 0.0 ? std::numeric_limits<double>::infinity() : kNaN;
    if (b == 1.0 && !std::isfinite(e)) return kNaN;
    return std::pow(b, e);
}

inline bool IsIntExponent(double e) {
    return std::fabs(e) <= 2147483647.0 && e == static_cast<double>(static_cast<std::int32_t>(e));
}

inline double Power(double b, double e) {
    if (e == 0.0) return 1.0;
    if (b == 0.0 && e > 0.0) return 0.0;
    if (IsIntExponent(e)) return PowerInt(b, static_cast<std::int64_t>(e));
    return PowerReal(b, e);
}

inline double Pow(double b, double e) {
    return Power(b, e);
}
// b^n for a constant integer n other than 0 (the zero-base rule included).
inline double PowConstInt(double b, std::int32_t n) {
    return (b == 0.0 && n > 0) ? 0.0 : PowerInt(b, n);
}

inline bool ModIsByZero(double r) {
    return std::fabs(r) <= kModZero || Trunc64(r) == 0;
}
inline double Mod(double l, double r) {
    if (ModIsByZero(r)) return kNaN;
    const std::int64_t a = Trunc64(l);
    const std::int64_t b = Trunc64(r);
    if (b == -1) return 0.0;  // INT64_MIN % -1 would trap
    return static_cast<double>(a % b);
}

inline double Eq(double l, double r) {
    return Bool(l == r);
}
inline double Ne(double l, double r) {
    return Bool(!(l == r));
}
inline double Lt(double l, double r) {
    return Bool(l < r);
}
inline double Le(double l, double r) {
    return Bool(l <= r);
}
inline double Gt(double l, double r) {
    return Bool(l > r);
}
inline double Ge(double l, double r) {
    return Bool(l >= r);
}
// Truth by threshold: NaN is not below it, so it counts as true in `and` and `xor`, and it is
// not at least it, so it counts as false in `or` (exactly as the comparisons fall out).
inline double And(double l, double r) {
    return Bool(!(l < kTruth || r < kTruth));
}
inline double Or(double l, double r) {
    return Bool(l >= kTruth || r >= kTruth);
}
inline double Xor(double l, double r) {
    return Bool(!(l < kTruth) != !(r < kTruth));
}
inline double BitAnd(double l, double r) {
    return static_cast<double>(Trunc64(l) & Trunc64(r));
}
inline double BitOr(double l, double r) {
    return static_cast<double>(Trunc64(l) | Trunc64(r));
}
inline double BitXor(double l, double r) {
    return static_cast<double>(Trunc64(l) ^ Trunc64(r));
}

// --- built-in functions ----------------------------------------------------------------------

// min and max search from the last argument toward the first and replace the candidate only by
// a strictly smaller (larger) value, so a NaN wins only as the last argument.
inline double MinStep(double candidate, double v) {
    return v < candidate ? v : candidate;
}
inline double MaxStep(double candidate, double v) {
    return candidate < v ? v : candidate;
}
inline double If(double c, double a, double b) {
    return c > kTruth ? a : b;
}

inline double Sin(double x) {
    return std::sin(x);
}
inline double Cos(double x) {
    return std::cos(x);
}
inline double Tan(double x) {
    return std::tan(x);
}
inline double ArcSin(double x) {
    return (x >= -1.0 && x <= 1.0) ? std::asin(x) : kNaN;
}
inline double ArcCos(double x) {
    return (x >= -1.0 && x <= 1.0) ? std::acos(x) : kNaN;
}
inline double ArcTan(double x) {
    return std::atan(x);
}
inline double Deg(double x) {
    return x * 180.0 / kPi;
}
inline double Rad(double x) {
    return x * kPi / 180.0;
}
inline double Sqrt(double x) {
    return x >= 0.0 ? std::sqrt(x) : kNaN;
}
inline double NRoot(double n, double x) {
    return x >= 0.0 ? Power(x, 1.0 / n) : kNaN;
}
inline double Log(double x) {
    return x > 0.0 ? std::log10(x) : kNaN;
}
inline double Ln(double x) {
    return x > 0.0 ? std::log(x) : kNaN;
}
inline double Abs(double x) {
    return x < 0.0 ? -x : x;
}
inline double Not(double x) {
    return Bool(x < kTruth);
}

// The rounding rule: the integer part toward zero (a 64-bit integer, so -0.4 gives +0), plus 1
// when the fraction is at least 0.5. Negative values are therefore cut toward zero (-2.5 gives
// -2). From 2^52 on every double is an integer already and is returned as it is (so values
// beyond the 64-bit range do not wrap); NaN stays NaN.
inline double RoundRule(double v) {
    if (!(std::fabs(v) < 4503599627370496.0)) return v;  // 2^52
    const double whole = static_cast<double>(static_cast<std::int64_t>(v));
    return v - whole >= 0.5 ? whole + 1.0 : whole;
}
// 10 to the power of the decimals argument rounded to an integer (ties to even).
inline double RoundScale(double decimals) {
    return Power(10.0, std::nearbyint(decimals));
}
inline double RoundScaled(double x, double scale) {
    return RoundRule(x * scale) / scale;
}

inline double BitNot(double x, double bits) {
    std::int64_t n = Trunc64(bits);
    if (n < 1) n = 1;
    if (n > 32) n = 32;
    const std::uint64_t mask = (std::uint64_t{1} << n) - 1u;
    return static_cast<double>(~static_cast<std::uint64_t>(Trunc64(x)) & mask);
}
inline double Int8(double x) {
    return static_cast<std::int8_t>(Trunc64(x));
}
inline double Int16(double x) {
    return static_cast<std::int16_t>(Trunc64(x));
}
inline double Int32(double x) {
    return static_cast<std::int32_t>(Trunc64(x));
}
inline double UInt8(double x) {
    return static_cast<std::uint8_t>(Trunc64(x));
}
inline double UInt16(double x) {
    return static_cast<std::uint16_t>(Trunc64(x));
}
inline double UInt32(double x) {
    return static_cast<std::uint32_t>(Trunc64(x));
}

// The operation behind a binary operator (NaN for the entries that are not arithmetic).
inline double ApplyOperator(OperatorId op, double l, double r) {
    switch (op) {
        case OperatorId::Add:
            return Add(l, r);
        case OperatorId::Sub:
            return Sub(l, r);
        case OperatorId::Mul:
            return Mul(l, r);
        case OperatorId::Div:
            return Div(l, r);
        case OperatorId::Pow:
            return Power(l, r);
        case OperatorId::Mod:
            return Mod(l, r);
        case OperatorId::Eq:
            return Eq(l, r);
        case OperatorId::Ne:
            return Ne(l, r);
        case OperatorId::Lt:
            return Lt(l, r);
        case OperatorId::Le:
            return Le(l, r);
        case OperatorId::Gt:
            return Gt(l, r);
        case OperatorId::Ge:
            return Ge(l, r);
        case OperatorId::And:
            return And(l, r);
        case OperatorId::Or:
            return Or(l, r);
        case OperatorId::Xor:
            return Xor(l, r);
        case OperatorId::BitAnd:
            return BitAnd(l, r);
        case OperatorId::BitOr:
            return BitOr(l, r);
        case OperatorId::BitXor:
            return BitXor(l, r);
        default:
            return kNaN;
    }
}

}  // namespace gaugix::ops
