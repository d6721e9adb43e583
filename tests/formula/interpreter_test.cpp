// The interpreter: every operator and built-in function (NaN cases included), precedence and
// sign, channel values, "ans", `sheet`, the clock functions and the stack rules. Every value
// row runs both as compiled program and as traced token walk (see FormulaTest::Eval).
#include <algorithm>
#include <limits>

#include "formula/operations.h"
#include "formula/sheetswitch.h"
#include "formulatest.h"

namespace gaugix::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class InterpreterTest : public FormulaTest {
  protected:
    void CheckTable(std::initializer_list<ValueCase> cases) {
        for (const ValueCase& c : cases) {
            const double value = Eval(c.source);
            EXPECT_TRUE(Same(value, c.expected))
                << c.source << " = " << Show(value) << ", expected " << Show(c.expected);
        }
    }
};

// "7/(-0)" and "7/0" both give NaN, so division by zero of either sign does not produce infinity.
// "1,5" shows that a comma is read as a decimal point.
TEST_F(InterpreterTest, ArithmeticOperators) {
    CheckTable({
        {"1+2", 3},
        {"5-7", -2},
        {"6*7", 42},
        {"7/2", 3.5},
        {"7/0", kNaN},
        {"0/0", kNaN},
        {"7/(-0)", kNaN},
        {"7/(0/0)", kNaN},
        {"1,5+2.25", 3.75},
    });
}

TEST_F(InterpreterTest, Power) {
    // "2^3^2" = 64 means the power groups from the left, (2^3)^2, and "-2^2" = 4 means the sign
    // binds before the power. A zero base with a negative exponent gives +inf.
    CheckTable({
        {"2^10", 1024},
        {"2^0.5", 1.4142135623730951},
        {"4^0.5", 2},
        {"(-8)^(1/3)", kNaN},
        {"(-2)^0.5", kNaN},
        {"0^0", 1},
        {"(0/0)^0", 1},
        {"2^(-1)", 0.5},
        {"10^(-2)", 0.01},
        {"(-2)^3", -8},
        {"(-2)^2", 4},
        {"0^3", 0},
        {"(-0)^3", 0},  // the zero-base rule gives +0
        {"(-0)^2", 0},
        {"0^(-1)", kInf},
        {"0^(-0.5)", kInf},
        {"2^31", 2147483648.0},
        {"2^(-1074)", 0},  // the reciprocal of 2^1074, which overflows
        {"1^(1/0)", kNaN},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"1^2000000000", 1},
        {"(-1)^2000000001", -1},
    });
}

// Exponents up to 2^31−1 must finish quickly. With a base of 0.5, the exponent −2147483647
// overflows to +inf, and +2147483647 underflows to 0.
TEST_F(InterpreterTest, IntegerPowerIsFastForHugeExponents) {
    SetChannel(1, 1.0000001);
    const double value = Eval("#1^2000000000");
    // Repeated squaring rounds a little differently from a plain product.
    EXPECT_NEAR(value / std::pow(1.0000001, 2000000000.0), 1.0, 1e-6);
    SetChannel(1, 0.5);
    EXPECT_EQ(Eval("#1^(-2147483647)"), kInf);
    EXPECT_EQ(Eval("#1^2147483647"), 0.0);
}

TEST_F(InterpreterTest, Mod) {
    // The result takes the sign of the left operand: −7 mod 2 = −1. The rows also match both
    // operands being truncated to integers: 7.9 mod 2.9 behaves like 7 mod 2 = 1, and 7 mod 0.5
    // becomes mod 0, which gives NaN.
    CheckTable({
        {"7 mod 2", 1},
        {"7 mod (-2)", 1},
        {"-7 mod 2", -1},
        {"-7 mod (-2)", -1},
        {"7.9 mod 2.9", 1},
        {"7 mod 0.5", kNaN},
        {"7 mod 0", kNaN},
        {"7 mod 0.00000000001", kNaN},
        {"7 mod (-1)", 0},
        {"2*3 mod 4", 2},
    });
}

TEST_F(InterpreterTest, Comparisons) {
    // "/=" is the not-equal operator. Every comparison with NaN gives 0 except "/=", which gives
    // 1.
    CheckTable({
        {"1==1", 1},    {"1==2", 0},     {"1/=2", 1},    {"1/=1", 0},         {"1<2", 1},
        {"2<1", 0},     {"1<1", 0},      {"1<=1", 1},    {"2<=1", 0},         {"2>1", 1},
        {"1>1", 0},     {"1>=1", 1},     {"1>=2", 0},    {"(0/0)==(0/0)", 0}, {"(0/0)/=(0/0)", 1},
        {"(0/0)<1", 0}, {"(0/0)<=1", 0}, {"(0/0)>1", 0}, {"(0/0)>=1", 0},     {"1 < 2 == 1", 1},
    });
}

TEST_F(InterpreterTest, LogicOperatorsUseTheTruthThreshold) {
    // A value counts as true from 0.000001 upward, so 0.0000009 and −1 are false. "1 or 0 and 0" =
    // 0 shows that "and" and "or" group from the left: (1 or 0) and 0, where grouping "and" first
    // would give 1.
    CheckTable({
        {"-1 and 1", 0},
        {"0.5 and 2", 1},
        {"0.000001 and 1", 1},
        {"0.0000009 and 1", 0},
        {"-1 or 0", 0},
        {"0.000001 or 0", 1},
        {"0.0000009 or 0", 0},
        {"1 xor 1", 0},
        {"1 xor 0", 1},
        {"0 xor 0", 0},
        {"(0/0) and 1", 1},  // NaN is not below the threshold
        {"(0/0) or 0", 0},   // nor at least it
        {"(0/0) xor 0", 1},
        {"1 or 0 and 0", 0},
    });
}

TEST_F(InterpreterTest, BitOperators) {
    // "5 bitand 3+1" = 4 shows that addition binds first: 5 bitand 4. Fractions are truncated
    // toward zero before the bit operation, so −5.9 acts as −5.
    CheckTable({
        {"5 bitand 3", 1},
        {"5 bitor 3", 7},
        {"5 bitxor 3", 6},
        {"-1 bitand 255", 255},
        {"5.9 bitand 7", 5},
        {"-5.9 bitor 0", -5},
        {"5 bitand 3+1", 4},
        {"0xFF bitand 0b1010", 10},
    });
}

// The compiled program has a form of each operation for every place its operands can come from
// (stack, constant, channel, in every combination). Each form must give the plain arithmetic.
TEST_F(InterpreterTest, EveryOperatorInEveryOperandPosition) {
    // The values cover both zero signs, a value below the truth threshold, NaN and infinity, so
    // every operator form meets its edge cases.
    const double values[] = {0.0, -0.0, 1.0, -2.5, 7.0, 3e-7, kNaN, kInf};
    const char* const shapes[] = {
        "#1 @ #2",      "#1 @ 3",      "3 @ #2",      "(#1*1) @ 3",
        "3 @ (#2*1)",   "(#1*1) @ #2", "#1 @ (#2*1)", "(#1*1) @ (#2*1)",
        "#9+(#1 @ #2)", "#9+(#1 @ 3)", "#9+(3 @ #2)", "#9+((#1*1) @ (#2*1))",
    };
    // Only binary operators have a left and a right operand to vary, so unary entries are skipped.
    for (const OperatorEntry& entry : kOperatorTable) {
        if (!entry.binary) continue;
        for (const char* shape : shapes) {
            std::string source = shape;
            source.replace(source.find('@'), 1, entry.spelling);
            Formula& fast = MustCompile(source);
            Formula& traced = MustCompile(source);
            // A constant operand is found by position: a leading "3 " or "+(3 " puts the 3 on the
            // left, and " 3" puts it on the right.
            const bool leftConst =
                source.find("3 ") == 0 || source.find("+(3 ") != std::string::npos;
            const bool rightConst = source.find(" 3") != std::string::npos;
            for (double x : values) {
                for (double y : values) {
                    SetChannel(1, x);
                    SetChannel(2, y);
                    const double l = leftConst ? 3.0 : x;
                    const double r = rightConst ? 3.0 : y;
                    // The reference result comes from the plain operator function, applied to the
                    // same operands the shape feeds in.
                    double expected = ops::ApplyOperator(entry.id, l, r);
                    // The outer "#9+" adds a zero, which turns a −0 result into +0. The
                    // expectation adds 0.0 so that it matches to the bit.
                    if (source.starts_with("#9")) expected = 0.0 + expected;
                    const double a = Run(fast);
                    const double b = RunTraced(traced);
                    // `ASSERT` stops at the first mismatch, because one broken form would
                    // otherwise flood the output across all 64 value pairs.
                    ASSERT_TRUE(Same(a, expected) && Same(b, expected))
                        << source << " with " << Show(x) << ", " << Show(y) << ": program "
                        << Show(a) << ", tokens " << Show(b) << ", expected " << Show(expected);
                }
            }
        }
    }
}

TEST_F(InterpreterTest, IfMinMaxInEveryOperandPosition) {
    const double values[] = {0.0, 1.0, -2.5, 3e-7, kNaN};
    const char* const sources[] = {
        "if(#1;#2;#3)",       "if(#1;#2;5)",    "if(#1;5;#3)",     "if(#1;5;6)",
        "if(#1;#2+0;#3)",     "if(#1;#2+0;5)",  "if(#1;#2;#3+0)",  "if(#1;#2)",
        "if(#1;#2+0)",        "if(#1;5)",       "min(#1;#2)",      "min(#1;5)",
        "min(5;#1)",          "min(#1+0;#2+0)", "min(#1;#2;#3)",   "min(#1;#2;5)",
        "min(#1;5;#3)",       "min(#1;5;6)",    "min(#1+0;#2;#3)", "min(#1;#2;#3;#1)",
        "min(#1;#2+0;#3+0)",  "max(#1;#2)",     "max(#1;#2;#3)",   "max(5;#2;6)",
        "max(#1;#2;#3;5;#2)", "max(#1+0;#2+0)", "1+min(#1;#2;#3)", "1+if(#1;#2;#3)",
        "1+if(#1;5)",         "1+max(#1;#2;5)",
    };
    // 30 sources × 125 value triples. Each `Eval` compiles two fresh formulas and checks the
    // program against the token walk, with no fixed expected value.
    for (const char* source : sources) {
        for (double x : values) {
            for (double y : values) {
                for (double z : values) {
                    SetChannel(1, x);
                    SetChannel(2, y);
                    SetChannel(3, z);
                    // Eval checks the program against the token walk.
                    Eval(source);
                }
            }
        }
    }
}

TEST_F(InterpreterTest, PrecedenceAndSign) {
    SetChannel(1, 3);
    // With #1 = 3: "-#1+1" = −2, so the sign covers only #1, while "-(#1+2)*3" = −15. "0xFFFFFFFF"
    // = −1 shows hex read as signed 32-bit. "#1;5" and "#1)" still give 3, so text after the first
    // complete expression does not change the result.
    CheckTable({
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"1-2-3", -4},
        {"8/2/2", 2},
        {"1+2*3^2", 19},
        {"-#1+1", -2},
        {"-(#1+2)*3", -15},
        {"2*(-3)", -6},
        {"1+2>2 and 1<2", 1},
        {"0b101+0x1F", 36},
        {"0xFFFFFFFF", -1},
        {"12,5+1", 13.5},
        {"#1;5", 3},
        {"#1)", 3},
    });
}

TEST_F(InterpreterTest, Channels) {
    SetChannel(1, 2.5);
    SetChannel(2, -4);
    SetChannel(3, 10);
    SetChannel(999, 7);
    // Channel 0 is never set here, so "#999-#0" is 7 − 0 and "#3/#0" divides by zero, giving NaN.
    CheckTable({
        {"#1", 2.5},
        {"#1+1", 3.5},
        {"1+#1", 3.5},
        {"1-#1", -1.5},
        {"#1*#2", -10},
        {"(#1+#2)/2*3-#3", -12.25},
        {"sqrt(#2^2+#3^2)", std::sqrt(116.0)},
        {"#999-#0", 7},
        {"#3/#0", kNaN},
        {"min(#1;#2;#3)", -4},
        {"max(#1;#2;#3)", 10},
        {"if(#3>=2;#1;0)", 2.5},
        {"if(#2>=2;#1;0)", 0},
        {"round(#1*100;2)", 250},
    });
}

TEST_F(InterpreterTest, MinMaxAndIf) {
    SetChannel(1, 1);
    // "if" with two arguments gives 0 when the condition is false. The threshold decides here too:
    // 0.0000005 picks the else branch.
    CheckTable({
        {"min(3;1;2)", 1},
        {"max(3;1;2)", 3},
        {"min(5)", 5},
        {"max(5)", 5},
        {"min(0/0;1)", 1},
        {"min(1;0/0)", kNaN},  // NaN wins only as the last argument
        {"max(0/0;1)", 1},
        {"max(1;0/0)", kNaN},
        {"min(2;#1)", 1},
        {"min(2;3;#1+1)", 2},
        {"max(0;-1;-2;-3;-4)", 0},
        {"if(0.0000005;1;2)", 2},
        {"if(0.000002;1;2)", 1},
        {"if(-3;1;2)", 2},
        {"if(0/0;1;2)", 2},
        {"if(1;5)", 5},
        {"if(0;5)", 0},
        {"if(#1;2;#1)", 2},
        {"if(#1-1;2;#1+5)", 6},
    });
}

TEST_F(InterpreterTest, MathFunctions) {
    using ops::kEuler;
    using ops::kPi;
    // "null" gives 0 whatever its arguments, NaN included. Out-of-domain inputs such as
    // arcsin(1.5), log(0) and sqrt(−1) give NaN rather than a special value.
    CheckTable({
        {"pi()", 3.141592653589793},
        {"eule()", 2.718281828459045},
        {"sin(1)", std::sin(1.0)},
        {"cos(1)", std::cos(1.0)},
        {"tan(1)", std::tan(1.0)},
        {"arcsin(1)", std::asin(1.0)},
        {"arcsin(-1)", std::asin(-1.0)},
        {"arcsin(1.5)", kNaN},
        {"arcsin(0/0)", kNaN},
        {"arccos(0,5)", std::acos(0.5)},
        {"arccos(2)", kNaN},
        {"arctan(1)", std::atan(1.0)},
        {"deg(pi())", kPi * 180.0 / kPi},
        {"deg(1)", 180.0 / kPi},
        {"rad(180)", 180.0 * kPi / 180.0},
        {"sqrt(16)", 4},
        {"sqrt(2)", std::sqrt(2.0)},
        {"sqrt(-1)", kNaN},
        {"sqrt(0/0)", kNaN},
        {"nroot(3;27)", 3},
        {"nroot(2;16)", 4},
        {"nroot(2;-4)", kNaN},
        {"nroot(2;0/0)", kNaN},
        {"log(100)", 2},
        {"log(0)", kNaN},
        {"log(-1)", kNaN},
        {"ln(eule())", std::log(kEuler)},
        {"ln(0)", kNaN},
        {"abs(-2,5)", 2.5},
        {"abs(3)", 3},
        {"abs(0/0)", kNaN},
        {"null(1;2)", 0},
        {"null(0/0)", 0},
    });
}

TEST_F(InterpreterTest, Round) {
    // The whole-number rows match adding 0.5 and truncating toward zero: −2.7 becomes −2.2 and
    // then −2, and −2.5 becomes −2. A negative decimal count rounds to the left of the point:
    // 1234.5678 with −2 gives 1200.
    CheckTable({
        {"round(2.5)", 3},
        {"round(2.4)", 2},
        {"round(-2.5)", -2},
        {"round(-2.7)", -2},
        {"round(-0.4)", 0},  // the integer part is +0, not -0
        {"round(-0,4;0)", 0},
        {"round(3.14159;2)", 3.14},
        {"round(1234.5678;-2)", 1200},
        {"round(0.125;2)", 0.13},
        {"round(0.125;2.5)", 0.13},   // decimals round half to even: 2
        {"round(0.125;3.5)", 0.125},  // 4
        {"round(2.5;0.5)", 3},        // 0
        {"round(0/0)", kNaN},
        {"round(10000000000000000000000.0)", 1e22},
    });
    SetChannel(1, 2);
    // Taking the decimal count from a channel moves it from compile time to run time, and it must
    // round the same way.
    EXPECT_EQ(Eval("round(3.14159;#1)"), 3.14);  // decimals computed at run time
}

TEST_F(InterpreterTest, TruthAndBitFunctions) {
    // bitnot inverts within the given bit width: 5 in 8 bits gives 255 − 5 = 250. The rows show
    // the width truncated (8,9 acts as 8), raised to at least 1 (0 acts as 1) and capped at 32 (40
    // acts as 32).
    CheckTable({
        {"not(0)", 1},
        {"not(1)", 0},
        {"not(0.0000005)", 1},
        {"not(-1)", 1},
        {"not(0/0)", 0},
        {"bitnot(5;8)", 250},
        {"bitnot(0;1)", 1},
        {"bitnot(0;40)", 4294967295.0},
        {"bitnot(0;0)", 1},
        {"bitnot(0;32)", 4294967295.0},
        {"bitnot(255;8)", 0},
        {"bitnot(0;8,9)", 255},
    });
}

TEST_F(InterpreterTest, IntegerCastsWrap) {
    // The value is truncated and then wrapped into the type's range: 200 − 256 = −56, 40000 −
    // 65536 = −25536, and −129.9 truncates to −129, which wraps to 127.
    CheckTable({
        {"int8(200)", -56},
        {"int8(-129.9)", 127},
        {"int8(127)", 127},
        {"int16(40000)", -25536},
        {"int32(2147483648.0)", -2147483648.0},
        {"uint8(-1)", 255},
        {"uint8(256)", 0},
        {"uint16(-1)", 65535},
        {"uint32(-1)", 4294967295.0},
        {"int32(0/0)", 0},  // truncating NaN gives a fixed value
    });
}

TEST_F(InterpreterTest, Ans) {
    // "ans()" reads the value passed to the interpreter call, here tried at several positions in
    // the expression.
    for (double ans : {0.0, 42.0, -1.5}) {
        EXPECT_EQ(Eval("ans()", ans), ans);
        EXPECT_EQ(Eval("ans()+1", ans), ans + 1);
        EXPECT_EQ(Eval("1+ans()", ans), 1 + ans);
        EXPECT_EQ(Eval("2*(1+ans())", ans), 2 * (1 + ans));
    }
}

LocalTime FixedTime() {
    return LocalTime{2017, 9, 24, 9, 5, 7};
}

TEST_F(InterpreterTest, Clock) {
    // The fixed clock makes the results exact. time() packs hour, minute and second as hhmmss, so
    // 9, 5, 7 gives 90507. date() is year·10000 + month·100 + day, and datetime() is date·1000000
    // + time.
    engine_.SetClock(&FixedTime);
    CheckTable({
        {"time()", 90507},
        {"date()", 20170924},
        {"datetime()", 20170924090507.0},
        {"1+time()", 90508},
        {"time()-date()", 90507.0 - 20170924.0},
    });
}

TEST(SystemClock, GivesAPlausibleLocalTime) {
    const LocalTime t = SystemLocalTime();
    EXPECT_GE(t.year, 2020);
    EXPECT_TRUE(t.month >= 1 && t.month <= 12);
    EXPECT_TRUE(t.day >= 1 && t.day <= 31);
    EXPECT_TRUE(t.hour >= 0 && t.hour <= 23);
}

// The tab bar stand-in: three sheets, the first shown.
class FakeSheets : public SheetSwitch {
  public:
    int SheetCount() const override { return 3; }
    int ShownSheet() const override { return shown; }
    void RequestSheet(int number) override {
        requests.push_back(number);
        shown = number;
    }
    // Sheets are counted from 1, with the first one shown at the start.
    int shown = 1;
    std::vector<int> requests;
};

TEST_F(InterpreterTest, SheetAsksTheTabBar) {
    FakeSheets sheets;
    engine_.SetSheetSwitch(&sheets);
    Formula& formula = MustCompile("sheet(#1)");
    const auto sheet = [&](double n) {
        SetChannel(1, n);
        return Run(formula);
    };
    // Only the changes to 2, 3 and 1 reach `requests`. Numbers already shown, out of range, zero,
    // negative or NaN leave the tab bar alone, while 3.9 is truncated to 3.
    EXPECT_EQ(sheet(2), 2);
    EXPECT_EQ(sheet(2), 2);  // already shown: no request
    EXPECT_EQ(sheet(5), 2);  // out of range: nothing changes
    EXPECT_EQ(sheet(0), 2);
    EXPECT_EQ(sheet(-1), 2);
    EXPECT_EQ(sheet(0.0 / 0.0), 2);
    EXPECT_EQ(sheet(3.9), 3);  // truncated
    EXPECT_EQ(sheet(1), 1);
    EXPECT_EQ(sheets.requests, (std::vector<int>{2, 3, 1}));

    // "null" still evaluates its arguments: it returns 0, yet the sheet switch inside it still
    // takes effect.
    EXPECT_EQ(Run(MustCompile("null(#1; sheet(2))")), 0);
    EXPECT_EQ(sheets.shown, 2);
    // The token walk switches sheets as the compiled program does.
    EXPECT_EQ(RunTraced(MustCompile("sheet(3)")), 3);
    EXPECT_EQ(sheets.shown, 3);
}

TEST_F(InterpreterTest, SheetWithoutTabBarGivesZero) {
    // With no tab bar set, "sheet" gives 0 and requests nothing.
    EXPECT_EQ(Eval("sheet(2)"), 0);
}

TEST_F(InterpreterTest, TraceShowsEverySteps) {
    SetChannel(5, 2);
    Formula& formula = MustCompile("#5+1");
    trace_.Clear();
    EXPECT_EQ(RunTraced(formula), 3);
    // The trace shows one line per token, with "/" between steps, framed by a start line and an
    // end line, and ends with the result.
    EXPECT_EQ(trace_.Lines(),
              (std::vector<std::string>{"## Interpreting", "Channel(CH5:2)", "/", "PUSH_Int(1)",
                                        "/", "Oprt(+)", "/", "Result = 3", "End Interpreting"}));
    trace_.Clear();
    // Each of the division and the mod by zero logs one divide-by-zero line, hence the count of 2.
    RunTraced(MustCompile("1/0+(1 mod 0)"));
    EXPECT_EQ(std::count(trace_.Lines().begin(), trace_.Lines().end(),
                         std::string(Interpreter::kDivideByZero)),
              2);
}

TEST_F(InterpreterTest, DeepestFormulaFitsTheStack) {
    // min of n arguments needs n stack places.
    const auto minOf = [](int n) {
        std::string source = "min(2";
        for (int i = 1; i < n; ++i)
            source += ";2";
        return source + ")";
    };
    // A min of 1000 arguments is the largest this test shows still building a runnable program.
    Formula& fits = MustCompile(minOf(1000));
    EXPECT_TRUE(fits.postfix.Compiled().Runnable());
    EXPECT_EQ(Run(fits), 2);

    // One more: the program is not built, the token walk drops the push onto the full stack and
    // pops a 0 from the empty stack instead; nothing is written past the end.
    Formula& over = MustCompile(minOf(1001));
    EXPECT_FALSE(over.postfix.Compiled().Runnable());
    EXPECT_EQ(Run(over), 0);
    trace_.Clear();
    EXPECT_EQ(RunTraced(over), 0);
    EXPECT_TRUE(trace_.Contains(Interpreter::kOverflow));
    EXPECT_TRUE(trace_.Contains(Interpreter::kPopEmpty));
}

TEST_F(InterpreterTest, PopFromEmptyStackYieldsZero) {
    // A postfix list the parser would never make: "+" and "sqrt" without operands.
    TokenList tokens;
    // A hand-built list: an addition with nothing on the stack to add.
    tokens.push_back(std::make_unique<Token>(Token::Operator(OperatorId::Add)));
    Postfix postfix;
    postfix.Items().push_back(tokens.back().get());
    // Even with operands missing, the call returns 0 instead of failing.
    EXPECT_EQ(engine_.Interpret(postfix, 0), 0);

    // The builtin at index 13 gets one argument, which the stack has to supply.
    tokens.push_back(std::make_unique<Token>(Token::Function(Builtins()[13])));  // sqrt
    tokens.back()->argCount = 1;
    postfix.Items().push_back(tokens.back().get());
    engine_.SetTraceSink(&trace_);
    EXPECT_EQ(engine_.Interpret(postfix, 0), 0);
    engine_.SetTraceSink(nullptr);
    // Running the two tokens traced logs exactly two empty-stack pops.
    EXPECT_EQ(std::count(trace_.Lines().begin(), trace_.Lines().end(),
                         std::string(Interpreter::kPopEmpty)),
              2);

    Postfix empty;
    // An empty postfix list also evaluates to 0.
    EXPECT_EQ(engine_.Interpret(empty, 0), 0);
}

}  // namespace
}  // namespace gaugix::test
