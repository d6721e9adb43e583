// The value texts of every entry kind: what is written and what a file may hold.

#include "project/valuetext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace gaugix {
namespace {

// FormatInteger writes plain decimal. ParseInteger takes only an optional minus followed by
// digits, and leading zeros are allowed, so "007" gives 7. Values beyond 32 bits are clamped to
// the int32 bounds instead of being refused, so "2147483648" gives 2147483647.
TEST(IntegerText, WritesDecimalAndReadsOnlyPlainIntegers) {
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(-42), "-42");
    // The most negative int32 is written in full, a value whose negation would not fit in 32 bits.
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int32_t>::min()), "-2147483648");

    // Each case pairs an input text with the expected result; nullopt means the text must be
    // refused.
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"12", 12},
        {"-5", -5},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"$10", std::nullopt},
        {"1.5", std::nullopt},
        {"--1", std::nullopt},
        // Beyond 32 bits: clamped, also for endless digit runs.
        {"2147483648", 2147483647},
        {"99999999999999999999999999999", 2147483647},
        {"-2147483649", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        // The input is streamed in quotes so that empty and space-padded cases can be told apart
        // in a failure message.
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

// FormatReal writes a comma as the decimal separator and drops a zero fraction, so 100.0 gives
// "100". It keeps at most fifteen significant digits, so 1/3 gives fifteen 3s. Very large or small
// magnitudes get an upper-case E exponent: 1e20 gives "1E20". A fifteen-digit integer still stays
// plain.
TEST(RealText, WritesDecimalCommaWithFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2,5"},
        {100.0, "100"},
        {-0.125, "-0,125"},
        {1e20, "1E20"},
        {1.5e-7, "1,5E-7"},
        {0.1, "0,1"},
        {1.0 / 3.0, "0,333333333333333"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
}

// ParseReal takes a point or a comma, a leading plus and an exponent. It refuses a second
// separator ("1.234,5"), surrounding spaces, hex, an exponent without digits, and "1e999", which
// overflows a double.
TEST(RealText, ReadsFirstPointOrCommaAsSeparator) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"2.5", 2.5},
        {"2,5", 2.5},
        {"-0,125", -0.125},
        {"1E20", 1e20},
        {"1,5E-7", 1.5e-7},
        {"+3", 3.0},
        {"7", 7.0},
        {"", std::nullopt},
        {"1.234,5", std::nullopt},
        {"2,5 ", std::nullopt},
        {" 2,5", std::nullopt},
        {"abc", std::nullopt},
        {"1e999", std::nullopt},
        {"1E", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(RealText, EveryWrittenValueReadsBackExactlyEnoughAndSpecialsSurvive) {
    for (const double v : {3.14159265358979, -1e-300, 6.02214076e23, 0.0, -2.5e15}) {
        const auto back = ParseReal(FormatReal(v));
        ASSERT_TRUE(back.has_value()) << FormatReal(v);
        EXPECT_NEAR(*back, v, std::abs(v) * 1e-14) << FormatReal(v);
    }
    // NaN never compares equal to itself, so isnan is used instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*ParseReal(FormatReal(std::nan("")))));
    EXPECT_EQ(*ParseReal(FormatReal(-std::numeric_limits<double>::infinity())),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*ParseReal(FormatReal(std::numeric_limits<double>::infinity())),
              std::numeric_limits<double>::infinity());
}

// ParseBool compares only the beginning of the text, case-sensitively. "true1" gives true and
// "falsetrue" gives false, while capitalised words, a leading space and digits are refused.
TEST(BoolText, LooksAtTheBeginningCaseSensitively) {
    EXPECT_EQ(FormatBool(true), "true");
    EXPECT_EQ(FormatBool(false), "false");
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"true", true},          {"false", false},       {"true1", true},
        {"falsetrue", false},    {"TRUE", std::nullopt}, {"True", std::nullopt},
        {" true", std::nullopt}, {"", std::nullopt},     {"1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseBool(c.text), c.value) << '"' << c.text << '"';
}

// ParseColor takes "$" with hex digits in either case and of any length whose value fits 32 bits,
// so "$0000000000FF" gives 0xFF. It also takes decimal. A negative decimal down to the int32
// minimum wraps to its two's complement, so "-1" gives 0xFFFFFFFF. "4294967296", "-2147483649", a
// bare "$" and a "#" prefix are refused.
TEST(ColorText, WritesEightUpperCaseDigitsAndReadsHexOrDecimal) {
    EXPECT_EQ(FormatColor(0x00E9DCD1), "$00E9DCD1");
    EXPECT_EQ(FormatColor(0), "$00000000");
    EXPECT_EQ(FormatColor(0xFFFFFFFF), "$FFFFFFFF");
    const struct {
        const char* text;
        std::optional<Color> value;
    } cases[] = {
        {"$00E9DCD1", 0x00E9DCD1},
        {"$ff", 0xFF},
        {"255", 255},
        {"-1", 0xFFFFFFFF},
        {"$FFFFFFFF", 0xFFFFFFFF},
        {"4294967295", 0xFFFFFFFF},
        {"$0000000000FF", 0xFF},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"$1FFFFFFFF", std::nullopt},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$12G4", std::nullopt},
        {"#FF", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseColor(c.text), c.value) << '"' << c.text << '"';
}

// Parsing checks where the two numbers stand, not the punctuation around them. Text after the
// second number is ignored. It refuses a missing number, numbers with no gap between them, and the
// order y then x. Out-of-range numbers are clamped as ParseInteger clamps them.
TEST(IntXYText, ReadsEveryWrittenPairAndRefusesBrokenOnes) {
    EXPECT_EQ(FormatIntXY({12, 34}), "x=12 y=34");
    const struct {
        const char* text;
        std::optional<IntXY> value;
    } cases[] = {
        {"x=12 y=34", IntXY{12, 34}},
        {"x=-5 y=10", IntXY{-5, 10}},
        {"x=-5 y=-10", IntXY{-5, -10}},
        {"x=0 y=0 trailing", IntXY{0, 0}},
        {"x:7,y:8", IntXY{7, 8}},  // only positions are checked, not the punctuation
        {"x=12", std::nullopt},
        {"x=12 ", std::nullopt},
        {"x=12y=34", std::nullopt},
        {"x=12 y=", std::nullopt},
        {"x= y=3", std::nullopt},
        {"y=1 x=2", std::nullopt},
        {"", std::nullopt},
        {"x=99999999999 y=-99999999999", IntXY{2147483647, -2147483647 - 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseIntXY(c.text), c.value) << '"' << c.text << '"';
}

// FormatString wraps the text in double quotes without escaping quotes inside it. Trailing
// whitespace is trimmed, leading whitespace is kept. Each CR and LF becomes a space, so "\r\n"
// gives two spaces, and a final break leaves nothing behind. UTF-8 bytes pass through unchanged.
TEST(StringText, QuotesTheTextAsItIs) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"Temperatur", "\"Temperatur\""},
        {"", "\"\""},
        {"trailing  \t", "\"trailing\""},
        {"  leading", "\"  leading\""},
        {"say \"hi\"", "\"say \"hi\"\""},                         // kept, not emptied
        {"two\r\nlines\nGXCOMPORT", "\"two  lines GXCOMPORT\""},  // never a line break
        {"ends in break\n", "\"ends in break\""},
        {"Grad \xC2\xB0"
         "C",
         "\"Grad \xC2\xB0"
         "C\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatString(c.text), c.written) << c.text;
}

// The text must start and end with a quote, and everything between them is taken, inner quotes
// included. A single quote alone, a missing closing quote or a trailing space makes the text
// refused.
TEST(StringText, ReadsBetweenFirstAndLastQuote) {
    const struct {
        const char* text;
        std::optional<std::string> value;
    } cases[] = {
        {"\"abc\"", "abc"},       {"\"\"", ""},          {"\"say \"hi\"\"", "say \"hi\""},
        {"\"a\" ", std::nullopt}, {"abc", std::nullopt}, {"\"", std::nullopt},
        {"\"open", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseString(c.text);
        // The parsed value is copied into a std::string so that the optional compares with the
        // expected optional<std::string>.
        EXPECT_EQ(parsed ? std::optional<std::string>(std::string(*parsed)) : std::nullopt, c.value)
            << c.text;
    }
}

// The style part appears only when a style flag is set, and it lists bold before underline.
// Setting all four flags checks that every style survives a write and a read.
TEST(FontText, WritesNameSizeColorAndStylesInFixedOrder) {
    FontSpec font{"Lucida Console", 13, 0x00ECFFFF};
    EXPECT_EQ(FormatFont(font), "name=\"Lucida Console\" size=13 color=$00ECFFFF");
    font.bold = font.underline = true;
    EXPECT_EQ(FormatFont(font),
              "name=\"Lucida Console\" size=13 color=$00ECFFFF style=bold,underline");
    font.italic = font.strikeout = true;
    EXPECT_EQ(ParseFont(FormatFont(font)), font);
}

// ParseFont starts from a default FontSpec and overwrites only what it recognises. An empty name
// gives "default", and a size that is not a number leaves the default 0. A size at the very end of
// the line is not taken. Unknown style words are skipped, but upper-case style words are not
// recognised at all.
TEST(FontText, FillsWhatTheTextHoldsIntoDefaults) {
    const FontSpec defaults;
    const struct {
        const char* text;
        FontSpec font;
    } cases[] = {
        {"", defaults},
        {"garbage", defaults},
        {"name=\"\" size=9 color=$FF", FontSpec{"default", 9, 0xFF}},
        {"name=\"Arial\"", FontSpec{"Arial", 0, kDefaultColor}},
        {"name=\"Arial", defaults},  // no closing quote: name left alone
        {"size=12", defaults},       // size at the end of the line is not taken
        {"size=abc color=1", FontSpec{"default", 0, 1}},
        {"color=$1FFFFFFFF", defaults},  // a colour beyond 32 bits is refused
        {"style=italic,underline,unknown",
         FontSpec{"default", 0, kDefaultColor, false, true, false, true}},
        {"style=BOLD", defaults},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFont(c.text), c.font) << c.text;
}

// FormatEnum returns the word at the index, or an empty text for an index outside the list on
// either side. ParseEnum ignores case but needs the whole word, with no prefix match and no
// trailing space.
TEST(EnumText, WritesTheWordAndLooksItUpIgnoringCase) {
    const std::vector<std::string> words{"system", "point", "komma"};
    EXPECT_EQ(FormatEnum(1, words), "point");
    EXPECT_EQ(FormatEnum(3, words), "");
    EXPECT_EQ(FormatEnum(-1, words), "");
    EXPECT_EQ(ParseEnum("komma", words), 2);
    EXPECT_EQ(ParseEnum("KOMMA", words), 2);
    EXPECT_EQ(ParseEnum("komma ", words), std::nullopt);
    EXPECT_EQ(ParseEnum("kom", words), std::nullopt);
    EXPECT_EQ(ParseEnum("", words), std::nullopt);
}

}  // namespace
}  // namespace gaugix
