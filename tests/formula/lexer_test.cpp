// The lexer: number forms, channel references and their dependency list, string literals,
// name matching across the four registries, and the error texts.
#include <charconv>

#include "formula/dynafunction.h"
#include "formulatest.h"

namespace gaugix::test {
namespace {

// Tokens as text: I5 (integer), R1.5 (real), #5 (channel), 'abc' (string), + (operator by
// spelling), sin() (function by name), separated by blanks.
std::string Describe(const TokenList& tokens) {
    // One blank goes before every token but the first, so an empty list gives an empty string. The
    // leading blank of error-only rows such as " !Lexer: ..." comes from Lex, not from here.
    std::string text;
    for (const auto& token : tokens) {
        if (!text.empty()) text += ' ';
        switch (token->kind) {
            case TokenKind::Integer:
                text.append("I").append(std::to_string(token->integer));
                break;
            case TokenKind::Real: {
                char buffer[32];
                // to_chars without a format writes the shortest text that reads back to the same
                // double, so 12.5 gives "12.5" and 1.0 gives "1" (the "R1" of "1."). It writes no
                // terminating zero, so the append runs up to the returned end pointer.
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, token->real).ptr;
                text.append("R").append(buffer, end);
                break;
            }
            case TokenKind::Channel:
                text.append("#").append(std::to_string(token->integer));
                break;
            case TokenKind::String:
                text.append("'").append(token->text).append("'");
                break;
            case TokenKind::Operator:
                // Operators print by their spelling, so word operators such as mod and bitand read
                // as in the source.
                text.append(Operator(token->op).spelling);
                break;
            case TokenKind::Function:
                // Functions print by the name the function object reports, not by the source text,
                // so "SIN(1)" and "Round(1;2)" print as "sin()" and "round()".
                text.append(token->function->Name()).append("()");
                break;
        }
    }
    return text;
}

class LexerTest : public FormulaTest {
  protected:
    // Tokenises `source`; returns the tokens as text, the error after " !" if there is one.
    std::string Lex(std::string_view source) {
        TokenList tokens;
        // Cleared first so channels_ holds only the channels of this source, whatever Tokenise
        // does with a list that already has entries.
        channels_.clear();
        result_ = engine_.Tokenise(source, tokens, channels_);
        std::string text = Describe(tokens);
        // An empty or blank source gives ok false with empty true, and the error is added only
        // when empty is false, so such a source describes as "". Tokens read before a failure stay
        // in the text: "1+#" gives "I1 + !Lexer: ...".
        if (!result_.ok && !result_.empty) text.append(" !").append(result_.error);
        return text;
    }
    LexResult result_;
    std::vector<int> channels_;
};

// One row of TokenTable: a source and the exact text Lex must return for it, error included.
struct LexCase {
    const char* source;
    const char* tokens;
};

// Strings: either quote starts or ends one, so "'abc\"" reads abc. A slash before a quote makes
// the quote part of the text, so "'abc/'" never closes, and a slash before anything else stays.
// Operators are case-sensitive ("MOD" fails), while function names are not. A built-in name
// matches as soon as its letters are read, so "sinx" gives sin() and then fails on x. CR or LF is
// accepted only at the end of the source.
TEST_F(LexerTest, TokenTable) {
    // Binary and hex literals keep the low 32 bits as a signed integer. So 0xFFFFFFFF reads -1,
    // 0x123456789 reads 0x23456789 = 591751049, and the 33-digit binary case loses its leading 1,
    // leaving 0x80000001 = -2147483647. Only a lowercase 0b or 0x with a valid digit after it
    // starts such a literal; otherwise just 0 is read, so "0xor1" is 0 xor 1 and "0X1F" fails on
    // X. Decimal 2147483648 fails instead of wrapping. A number must start with a digit (".5"
    // fails), and a second separator fails the conversion.
    const LexCase cases[] = {
        {"#5+1", "#5 + I1"},
        {"#999", "#999"},
        {"#007", "#7"},
        {"#0", "#0"},
        // number forms
        {"0b101", "I5"},
        {"0b11111111111111111111111111111111", "I-1"},
        {"0b10000000000000000000000000000000", "I-2147483648"},
        {"0b110000000000000000000000000000001", "I-2147483647"},  // 33rd digit adds nothing
        {"0x1F", "I31"},
        {"0x1f", "I31"},
        {"0xFFFFFFFF", "I-1"},
        {"0x7fffffff", "I2147483647"},
        {"0x123456789", "I591751049"},  // low 32 bits: 0x23456789
        {"0X1F", "I0 !Lexer: Unclassifiable statement, "},
        {"0xor1", "I0 xor I1"},
        {"0b2", "I0 !Lexer: Unclassifiable statement, "},
        {"0bitand1", "I0 bitand I1"},
        {"12", "I12"},
        {"2147483647", "I2147483647"},
        {"000000000000000000042", "I42"},
        {"12,5", "R12.5"},
        {"12.5", "R12.5"},
        {"1.", "R1"},
        {"0,001", "R0.001"},
        {"1,5+2.5", "R1.5 + R2.5"},
        // strings
        {"'abc'", "'abc'"},
        {"\"abc\"", "'abc'"},
        {"'abc\"", "'abc'"},  // ends at either quote
        {"'it/'s'", "'it's'"},
        {"'a/b'", "'a/b'"},
        {"''", "''"},
        // operators: longest spellings first, case-sensitive
        {"1<=2", "I1 <= I2"},
        {"1/=2", "I1 /= I2"},
        {"1==2", "I1 == I2"},
        {"1=2", "I1 = I2"},
        {"(1 ,2;3)", "( I1 , I2 ; I3 )"},
        {"#1 mod 2 and 3 or 4 xor 5", "#1 mod I2 and I3 or I4 xor I5"},
        {"1 bitand 2 bitor 3 bitxor 4", "I1 bitand I2 bitor I3 bitxor I4"},
        {"AND", " !Lexer: Unclassifiable statement, "},
        {"1 MOD 2", "I1 !Lexer: Unclassifiable statement, "},
        // functions: case-insensitive, the whole name is enough
        {"sin(1)", "sin() ( I1 )"},
        {"SIN(1)", "sin() ( I1 )"},
        {"Round(1;2)", "round() ( I1 ; I2 )"},
        {"sinx", "sin() !Lexer: Unclassifiable statement, "},
        {"datetime() date() time()", "datetime() ( ) date() ( ) time() ( )"},
        {"int8 int16 uint32", "int8() int16() uint32()"},
        {"pitch", "pi() !Lexer: Unclassifiable statement, "},
        {"last(#2)+Z(#3)+count()", "last() ( #2 ) + z() ( #3 ) + count() ( )"},
        {"seqmin seqmax floatavg", "seqmin() seqmax() floatavg()"},
        // blanks, tabs and control characters
        {" \t#1 \t+ 2\t", "#1 + I2"},
        {"#1+2\r\n", "#1 + I2"},
        {"#1\r+2", "#1 !Lexer: Unclassifiable statement, "},
        {"#1\n+2", "#1 !Lexer: Unclassifiable statement, "},
        {"$", " !Lexer: Unclassifiable statement, "},
        {"\xC3\xA4", " !Lexer: Unclassifiable statement, "},
        {".5", " !Lexer: Unclassifiable statement, "},
        // the four error texts, and the conversion failures
        {"#", " !Lexer: Unclassifiable statement, Incomplete Source identifier, "},
        {"#x", " !Lexer: Unclassifiable statement, Incomplete Source identifier, "},
        {"1+#", "I1 + !Lexer: Unclassifiable statement, Incomplete Source identifier, "},
        {"#1000", " !Lexer: Highest allowed Channel number #999"},
        {"#5+#99999999999", "#5 + !Lexer: Highest allowed Channel number #999"},
        {"'abc", " !Lexer: Character string started but not ended, "},
        {"'abc/'", " !Lexer: Character string started but not ended, "},
        {"2147483648", " !Lexer: Number cannot be converted, "},
        {"1+99999999999", "I1 + !Lexer: Number cannot be converted, "},
        {"1,2,3", " !Lexer: Number cannot be converted, "},
        {"1..2", " !Lexer: Number cannot be converted, "},
    };
    // EXPECT rather than ASSERT lets every row run, and the streamed source names each failing
    // row.
    for (const LexCase& c : cases)
        EXPECT_EQ(Lex(c.source), c.tokens) << c.source;
}

// Channels enter the list in order of appearance, once per appearance, so "#3*#3" lists 3 twice.
// #0 and #999 are both accepted, while #1000 is not.
TEST_F(LexerTest, DependencyListInOrderOfAppearance) {
    Lex("#3*#3");
    EXPECT_EQ(channels_, (std::vector<int>{3, 3}));
    Lex("#5+1");
    EXPECT_EQ(channels_, (std::vector<int>{5}));
    Lex("min(#7;#2;#999)+#0");
    EXPECT_EQ(channels_, (std::vector<int>{7, 2, 999, 0}));
    Lex("#4+#1000");  // channels read before the error stay
    EXPECT_EQ(channels_, (std::vector<int>{4}));
    EXPECT_FALSE(result_.ok);
}

// Blanks, tabs, CR, LF and the control characters 0x01 and 0x1f all count as blank. A source of
// nothing else is reported with empty true and ok false, and Lex prints no error for it.
TEST_F(LexerTest, EmptyAndBlankFormulas) {
    for (const char* source : {"", "   ", "\t \r\n", " \x01\x1f"}) {
        EXPECT_EQ(Lex(source), "") << source;
        EXPECT_TRUE(result_.empty) << source;
        EXPECT_FALSE(result_.ok) << source;
    }
    Lex("1");
    EXPECT_TRUE(result_.ok);
    EXPECT_FALSE(result_.empty);
}

TEST_F(LexerTest, EveryBuiltinNameIsFound) {
    // The list follows the order of Builtins(), so a new built-in must be added here at its index.
    const char* names[] = {"min",   "max",    "pi",     "sheet",  "if",    "sin",      "cos",
                           "tan",   "arcsin", "arccos", "arctan", "deg",   "rad",      "sqrt",
                           "nroot", "eule",   "log",    "ln",     "abs",   "datetime", "date",
                           "time",  "null",   "ans",    "round",  "not",   "bitnot",   "int8",
                           "int16", "int32",  "uint8",  "uint16", "uint32"};
    // ASSERT ends the test when the sizes differ, so the loop never indexes Builtins() past its
    // end.
    ASSERT_EQ(std::size(names), Builtins().size());
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(Builtins()[i].Name(), names[i]);
        // Each name on its own must lex to that one function token with no error.
        EXPECT_EQ(Lex(names[i]), std::string(names[i]) + "()");
    }
}

// Tokenising alone creates the instances: each occurrence of a memory-function name adds one to
// the registry. The repeated "last" adds a second one, so seven names add seven.
TEST_F(LexerTest, EveryMemoryFunctionNameMakesAFreshInstance) {
    const std::size_t before = engine_.MemFunctions().Count();
    EXPECT_EQ(Lex("last z seqmin seqmax count floatavg last"),
              "last() z() seqmin() seqmax() count() floatavg() last()");
    EXPECT_EQ(engine_.MemFunctions().Count(), before + 7);
}

// SetName stores the name in lowercase, cut to 20 characters, as the curve case shows. A dynamic
// name matches without regard to case, and a blank may come between it and "(". A letter, digit or
// underscore right after the name fails the match. Operators are tried before built-ins and
// built-ins before dynamic names, so "order" reads as or and "pitch" as pi. The uncut long name
// fails because the stored 20 characters are followed by "me".
TEST_F(LexerTest, DynamicFunctionsNeedAWordEnd) {
    DynaFunction tab([](double x) { return x; });
    tab.SetName("Tab");
    DynaFunction pitch([](double x) { return x; });
    pitch.SetName("pitch");
    DynaFunction order([](double x) { return x; });
    order.SetName("order");
    DynaFunction curve([](double x) { return x; });
    curve.SetName("CurveWithAVeryLongNameIndeed");
    // The engine keeps the addresses of these local objects, which stay alive for every Lex call
    // below.
    engine_.DynamicFunctions() = {&tab, &pitch, &order, &curve};

    EXPECT_EQ(curve.Name(), "curvewithaverylongna");
    EXPECT_EQ(Lex("tab(2)"), "tab() ( I2 )");
    EXPECT_EQ(Lex("TAB(2)"), "tab() ( I2 )");
    EXPECT_EQ(Lex("tab (2)"), "tab() ( I2 )");
    EXPECT_EQ(Lex("table(2)"), " !Lexer: Unclassifiable statement, ");
    EXPECT_EQ(Lex("tab_1"), " !Lexer: Unclassifiable statement, ");
    EXPECT_EQ(Lex("tab2"), " !Lexer: Unclassifiable statement, ");
    EXPECT_EQ(Lex("pitch(1)"), "pi() !Lexer: Unclassifiable statement, ");  // built-in first
    EXPECT_EQ(Lex("order(1)"), "or !Lexer: Unclassifiable statement, ");    // operator first
    EXPECT_EQ(Lex("curvewithaverylongna(1)"), "curvewithaverylongna() ( I1 )");
    EXPECT_EQ(Lex("curvewithaverylongname(1)"), " !Lexer: Unclassifiable statement, ");
}

// Trace with #1 = 5 and #2 = 7, after ResetAll: before gives count 1 + 5 = 6. after has its own
// count instance, so it gives 14 + 1 = 15, then 14 + 2 = 16. The failed compiles in between leave
// both formulas untouched.
TEST_F(LexerTest, ConversionFailureSpoilsOnlyItsOwnFormula) {
    // Several formulas compiled in one pass; the ones that cannot be converted fail alone.
    SetChannel(1, 5);
    SetChannel(2, 7);
    Formula& before = MustCompile("count()+#1");
    Formula channel;
    // A channel number too large to convert reports the channel limit, not the number error.
    EXPECT_EQ(engine_.Compile("#1+#99999999999", channel).error, Lexer::kChannelTooHigh);
    Formula integer;
    EXPECT_EQ(engine_.Compile("1+2147483648", integer).error, Lexer::kBadNumber);
    Formula real;
    // Too many decimal separators give the same error as an integer above 2147483647.
    EXPECT_EQ(engine_.Compile("1,2,3", real).error, Lexer::kBadNumber);
    Formula& after = MustCompile("#2*2+count()");
    engine_.MemFunctions().ResetAll();
    EXPECT_EQ(Run(before), 6);
    EXPECT_EQ(Run(after), 15);
    EXPECT_EQ(Run(after), 16);
}

// With a sink attached, tokenising first writes a header line with the source. A failure then ends
// the trace with the word "Fehler", the error text, the source up to the failing character, the
// source from that character on, and an empty line.
TEST_F(LexerTest, ErrorsAreTracedInFourLines) {
    engine_.SetTraceSink(&trace_);
    Lex("1+$x");
    engine_.SetTraceSink(nullptr);
    const auto& lines = trace_.Lines();
    // Checked first so that lines.end() - 5 stays inside the vector.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "## Tokenise 1+$x");
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 5, lines.end()),
        (std::vector<std::string>{"Fehler", "Lexer: Unclassifiable statement, ", "1+", "$x", ""}));
}

// Each test gets a fresh fixture, so trace_ starts empty and only SetTraceSink can route lines
// into it.
TEST_F(LexerTest, SilentWithoutSink) {
    Lex("1+$x");  // nothing attached: nothing captured
    EXPECT_TRUE(trace_.Lines().empty());
}

}  // namespace
}  // namespace gaugix::test
