/*
 * Checks ParseNumber and FormatNumber. Parsing accepts either '.' or ',' as the decimal mark and
 * leaves the target untouched on bad input. Formatting writes up to 15 significant digits with a
 * chosen mark and an upper-case exponent. A random test holds the quick path for short numbers to
 * the exact result of std::from_chars, and a round trip ties the two functions together. The
 * system mark is global state set by SetSystemDecimalSeparator.
 */
#include "comm/numberformat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace gaugix {
namespace {

struct ParseCase {
    const char* payload;
    bool valid;
    double value;
};

TEST(ParseNumber, AcceptsPlainNumbersWithEitherSeparator) {
    // Spaces, tabs, CR and LF around the number are allowed, and a mark may start or end it. A
    // thousands grouping, a second mark, hex, inf, nan, a bare exponent or an overflowing value is
    // refused.
    const ParseCase cases[] = {
        {"12", true, 12.0},      {"12,5", true, 12.5},   {"12.5", true, 12.5},
        {"-3,25", true, -3.25},  {"+4", true, 4.0},      {"1E3", true, 1000.0},
        {"2,5e-1", true, 0.25},  {" 7 \r\n", true, 7.0}, {"\n-0.5\t", true, -0.5},
        {"5.", true, 5.0},       {",5", true, 0.5},      {"007", true, 7.0},
        {"1.234,5", false, 0.0}, {"", false, 0.0},       {"abc", false, 0.0},
        {"   ", false, 0.0},     {"1 2", false, 0.0},    {"12a", false, 0.0},
        {"inf", false, 0.0},     {"nan", false, 0.0},    {"0x10", false, 0.0},
        {"1e", false, 0.0},      {"1e+", false, 0.0},    {"--1", false, 0.0},
        {".", false, 0.0},       {"-", false, 0.0},      {"1e999", false, 0.0},
        {"1,2,3", false, 0.0},
    };
    for (const auto& c : cases) {
        // -99 is a marker: a refused input must leave it as it was.
        double out = -99.0;
        EXPECT_EQ(ParseNumber(c.payload, out), c.valid) << '"' << c.payload << '"';
        if (c.valid) {
            EXPECT_DOUBLE_EQ(out, c.value) << '"' << c.payload << '"';
        } else {
            EXPECT_EQ(out, -99.0) << "invalid input must leave the old value: " << c.payload;
        }
    }
}

// Short numbers take a quicker way: every one of them must come out bit for bit as the full
// conversion gives it, signs and zeros included.
TEST(ParseNumber, ShortNumbersComeOutExactlyAsTheFullConversionGivesThem) {
    std::uint32_t seed = 4242;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 200000; ++round) {
        std::string text = next() % 4 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(next() % 17);
        // point runs from 0 to digits+1; a value of digits or more places no mark, so whole
        // numbers occur too, and 0 gives a leading '.'.
        const int point = static_cast<int>(next() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + next() % 10);
        }
        double fast = 0.0;
        ASSERT_TRUE(ParseNumber(text, fast)) << text;
        double full = 0.0;
        // The sign is skipped for from_chars and applied afterwards, so "-0" must give a negative
        // zero, which only signbit can tell apart.
        std::from_chars(text.data() + (text[0] == '-'), text.data() + text.size(), full);
        if (text[0] == '-') full = -full;
        ASSERT_EQ(std::signbit(fast), std::signbit(full)) << text;
        ASSERT_EQ(fast, full) << text;
    }
}

TEST(FormatNumber, GeneralFormatWithChosenSeparator) {
    struct Case {
        double value;
        char separator;
        const char* expected;
    };
    // 1/3 shows the 15 significant digits; a 15-digit whole number stays plain, while 1e15
    // switches to the exponent form, written without '+' or leading zeros.
    const Case cases[] = {
        {12.5, '.', "12.5"},
        {12.5, ',', "12,5"},
        {100.0, ',', "100"},
        {-3.25, ',', "-3,25"},
        {0.0, '.', "0"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {123456789012345.0, ',', "123456789012345"},
        {1e20, '.', "1E20"},
        {2.5e-7, ',', "2,5E-7"},
        {-1e-100, '.', "-1E-100"},
        {1e15, '.', "1E15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.separator), c.expected) << c.value;
    }
}

TEST(FormatNumber, SettingPicksSeparator) {
    SetSystemDecimalSeparator(',');
    EXPECT_EQ(FormatNumber(12.5, DecimalSeparatorFor(DecimalSetting::System)), "12,5");
    EXPECT_EQ(FormatNumber(12.5, DecimalSeparatorFor(DecimalSetting::Point)), "12.5");
    EXPECT_EQ(FormatNumber(12.5, DecimalSeparatorFor(DecimalSetting::Comma)), "12,5");
    // The last call leaves the system mark at '.'.
    SetSystemDecimalSeparator('.');
    EXPECT_EQ(FormatNumber(12.5, DecimalSeparatorFor(DecimalSetting::System)), "12.5");
    EXPECT_EQ(FormatNumber(12.5, DecimalSeparatorFor(DecimalSetting::Comma)), "12,5");
}

TEST(FormatNumber, RoundTripsThroughParse) {
    for (double v : {0.1, -7.0, 3.14159265358979, 1e-300, 6.02e23}) {
        for (char sep : {'.', ','}) {
            double back = 0.0;
            ASSERT_TRUE(ParseNumber(FormatNumber(v, sep), back));
            // 15 digits do not always give back the exact double, so a relative tolerance of 1e-14
            // is used.
            EXPECT_NEAR(back, v, std::abs(v) * 1e-14);
        }
    }
}

}  // namespace
}  // namespace gaugix
