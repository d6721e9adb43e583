// The lookup table on its own: reading table text, the checks, and lookups with and without
// interpolation, checked against a plain binary search on tables of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "instruments/lut/luttable.h"

namespace gaugix {
namespace {

// Tests LutTable on its own. ReadText parses two-column text into LutColumns and returns a
// LutResult with status, fault and 1-based line; Build then turns the columns into the table that
// Lookup, IndexOf, Step and Grid work on. ReadAndBuild chains the two as a loaded file goes,
// stopping at the first result that is not Ok, and Made expects Ok and returns the table.
// Table-driven cases cover the parsing rules, the limits and the lookups, and a randomized test
// compares IndexOf with ReferenceIndex, a std::upper_bound search that uses the same tolerance.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const std::string kBom = "\xEF\xBB\xBF";

// Build is only reached after an Ok read, so a refused file leaves the table empty;
// ReadingAndCheckingRules relies on this when it expects empty X and Y.
LutResult ReadAndBuild(const std::string& text, LutTable& table) {
    std::istringstream in(text);
    LutColumns columns;
    const LutResult read = LutTable::ReadText(in, columns);
    if (read.status != LutStatus::Ok) return read;
    return table.Build(std::move(columns));
}

LutTable Made(const std::string& text) {
    LutTable table;
    // EXPECT rather than ASSERT: a refused text is reported together with its contents, and the
    // table is still returned.
    EXPECT_EQ(ReadAndBuild(text, table).status, LutStatus::Ok) << text;
    return table;
}

// The line at or below x as a plain binary search finds it.
std::int32_t ReferenceIndex(const std::vector<double>& xs, double x) {
    // upper_bound stops at the first line whose X exceeds x by more than kLookupTolerance, so a
    // line up to the tolerance above x still counts as at or below it.
    const auto above = std::upper_bound(xs.begin(), xs.end(), x, [](double value, double line) {
        return value < line - LutTable::kLookupTolerance;
    });
    // One step back gives the line at or below x. Below the first line the result is clamped to 0:
    // x = -3 on X 0, 10, 20 finds above at begin, so -1 becomes 0.
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(above - xs.begin()) - 1);
}

TEST(LutTable, LookupsWithAndWithoutInterpolation) {
    // plain is the Y of the line at or below x, clamped to the first and last lines; interpolated
    // follows a straight line to the next line. For example, x = 7 in the uneven table lies
    // between 0→1 and 8→2, giving 1 + 7/8 = 1.875, and 8.75 lies between 8.5→3 and 9→4, giving
    // 3.5.
    const struct {
        const char* what;
        const char* text;
        double x;
        double plain;
        double interpolated;
    } cases[] = {
        {"between lines", "0 0\n10 100\n20 400\n", 5, 0, 50},
        {"between later lines", "0 0\n10 100\n20 400\n", 15, 100, 250},
        {"below the table", "0 0\n10 100\n20 400\n", -3, 0, 0},
        {"above the table", "0 0\n10 100\n20 400\n", 25, 400, 400},
        {"on a line", "0 0\n10 100\n20 400\n", 10, 100, 100},
        {"on the last line", "0 0\n10 100\n20 400\n", 20, 400, 400},
        {"far below", "0 0\n10 100\n20 400\n", -kInf, 0, 0},
        {"far above", "0 0\n10 100\n20 400\n", kInf, 400, 400},
        {"X unlike line numbers", "1000 1\n2000 2\n", 1500, 1, 1.5},
        {"uneven X", "0 1\n8 2\n8,5 3\n9 4\n10 5\n", 7, 1, 1.875},
        {"uneven X, dense part", "0 1\n8 2\n8,5 3\n9 4\n10 5\n", 8.75, 3, 3.5},
        {"within the lookup tolerance", "0 0\n10 100\n20 400\n", 10 - 5E-9, 100, 100},
        {"just below a line the grid counts as on its point", "0 0\n1,0000005 10\n2 20\n",
         1.0000001, 0, 10 * 1.0000001 / 1.0000005},
        {"falling Y", "-5 10\n5 -10\n", 0, 10, 0},
        {"one line", "5 42\n", -1E300, 42, 42},
        {"one line, on it", "5 42\n", 5, 42, 42},
        {"one line, above", "5 42\n", 1E300, 42, 42},
        {"comma and TAB", "1,5\t2,5\n3,5\t4,5\n", 2.5, 2.5, 3.5},
        {"CR LF lines", "0 0\r\n10 100\r\n20 400\r\n", 15, 100, 250},
        {"CR lines", "0 0\r10 100\r20 400", 15, 100, 250},
        {"blanks around Y", "0    0  \n10\t\t100\n", 5, 0, 50},
        {"huge values", "-1E308 -1E308\n1E308 1E308\n", 0, -1E308, 0},
        {"huge values off the middle", "-1E308 -1E308\n1E308 1E308\n", 5E307, -1E308, 5E307},
        // X - X0 is finite where X1 - X0 overflows: the fraction must not come out as 0.
        {"huge X, small Y", "-1E308 0\n1E308 1\n", 0, 0, 0.5},
        {"huge X, small Y off the middle", "-1E308 0\n1E308 1\n", -5E307, 0, 0.25},
        {"huge X and Y", "-1,7E308 -1,7E308\n1,7E308 1,7E308\n", 1E308, -1.7E308, 1E308},
        {"Y from one end of the range to the other", "0 -1,7E308\n10 1,7E308\n", 7.5, -1.7E308,
         0.85E308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LutTable table = Made(c.text);
        // EXPECT_DOUBLE_EQ allows four units in the last place, so the huge-value cases are not
        // held to exact rounding.
        EXPECT_DOUBLE_EQ(table.Lookup(c.x, false), c.plain);
        EXPECT_DOUBLE_EQ(table.Lookup(c.x, true), c.interpolated);
    }
}

// Both a NaN argument and a table that was never built yield NaN, with and without interpolation.
TEST(LutTable, NoNumberGivesNoNumber) {
    const LutTable table = Made("0 0\n10 100\n");
    EXPECT_TRUE(std::isnan(table.Lookup(kNaN, false)));
    EXPECT_TRUE(std::isnan(table.Lookup(kNaN, true)));
    const LutTable none;
    EXPECT_TRUE(std::isnan(none.Lookup(1, false)));
    EXPECT_TRUE(std::isnan(none.Lookup(1, true)));
}

// What is read, and for a refused file the line at fault and what is wrong with it.
TEST(LutTable, ReadingAndCheckingRules) {
    // A default LutResult is the expected result for an accepted file.
    constexpr LutResult kOk{};
    constexpr auto load = [](LutFault fault, std::int32_t line) {
        return LutResult{LutStatus::LoadError, fault, line};
    };
    constexpr auto unordered = [](std::int32_t line) {
        return LutResult{LutStatus::NotAscending, LutFault::NotAscending, line};
    };
    const struct {
        const char* what;
        std::string text;
        LutResult result;
        std::vector<double> x;
        std::vector<double> y;
    } cases[] = {
        {"TAB and comma read like blank and point", "1,5\t2,5\n", kOk, {1.5}, {2.5}},
        {"semicolon is no separator", "1,5;2,5\n", load(LutFault::NoSeparator, 1), {}, {}},
        {"a line without separator", "0 0\n5\n", load(LutFault::NoSeparator, 2), {}, {}},
        {"an empty third line ends the table",
         "1 10\n2 20\n\n3 30\nrubbish\n",
         kOk,
         {1, 2},
         {10, 20}},
        {"an empty CR LF line ends it too", "1 10\r\n2 20\r\n\r\n3 30\r\n", kOk, {1, 2}, {10, 20}},
        {"the last line needs no line end", "1 10\n2 20", kOk, {1, 2}, {10, 20}},
        {"ascending check", "1 1\n1 2\n2 3\n", unordered(2), {}, {}},
        {"falling X late in the file",
         "0 0\n1 1\n2 2\n3 3\n4 4\n5 5\n4,5 6\n",
         unordered(7),
         {},
         {}},
        {"an empty file", "", {LutStatus::Empty}, {}, {}},
        {"an empty first line", "\n1 2\n", {LutStatus::Empty}, {}, {}},
        {"a third column", "1 2\n2 2 3\n", load(LutFault::BadY, 2), {}, {}},
        {"a leading blank leaves X empty", " 1 2\n", load(LutFault::BadX, 1), {}, {}},
        {"NaN text", "0 0\r\nnan 1\r\n", load(LutFault::BadX, 2), {}, {}},
        {"infinity text", "1 inf\n", load(LutFault::BadY, 1), {}, {}},
        {"out of range", "1 1E400\n", load(LutFault::BadY, 1), {}, {}},
        {"German thousands", "1.000,5 1\n", load(LutFault::BadX, 1), {}, {}},
        {"binary garbage",
         std::string("\x7F"
                     "ELF\x02\x01\x00\x00 \xFF\xFE",
                     12),
         load(LutFault::BadX, 1),
         {},
         {}},
        {"a NUL inside a number", std::string("1\0 2\n", 5), load(LutFault::BadX, 1), {}, {}},
        {"a very long line",
         "0 0\n" + std::string(5000000, '1') + " 2\n",
         load(LutFault::LineTooLong, 2),
         {},
         {}},
        {"a line of the longest length", "1" + std::string(1022, ' ') + "2\n", kOk, {1}, {2}},
        {"one character longer",
         "1" + std::string(1023, ' ') + "2\n",
         load(LutFault::LineTooLong, 1),
         {},
         {}},
        {"exponents and signs", "-1E3 +2,5e-1\n+0 -0\n", kOk, {-1000, 0}, {0.25, 0}},
        // Editors that save UTF-8 with a byte-order mark put it before the first line.
        {"a UTF-8 byte-order mark", kBom + "0 0\r\n10 100\r\n", kOk, {0, 10}, {0, 100}},
        {"a byte-order mark alone", kBom, {LutStatus::Empty}, {}, {}},
        {"a byte-order mark only counts at the start",
         "0 0\n" + kBom + "1 1\n",
         load(LutFault::BadX, 2),
         {},
         {}},
        {"half a byte-order mark", kBom.substr(0, 2) + "0 0\n", load(LutFault::BadX, 1), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LutTable table;
        const LutResult result = ReadAndBuild(c.text, table);
        EXPECT_EQ(result.status, c.result.status);
        EXPECT_EQ(result.fault, c.result.fault);
        EXPECT_EQ(result.line, c.result.line);
        // A refused file must leave both columns empty.
        EXPECT_EQ(table.X(), c.x);
        EXPECT_EQ(table.Y(), c.y);
    }
}

// At most a million lines: one more is refused, not read into memory without end.
TEST(LutTable, AMillionLinesAreTheLimit) {
    std::string text;
    // Only avoids regrowth while appending; it is an upper estimate of the text size, not a limit.
    text.reserve(11 * 1000001);
    for (int i = 0; i < LutTable::kMaxLines; ++i) {
        text += std::to_string(i);
        text += " 1\n";
    }
    {
        LutTable table;
        EXPECT_EQ(ReadAndBuild(text, table).status, LutStatus::Ok);
        EXPECT_EQ(table.Size(), LutTable::kMaxLines);
        // 999999.5 lies past the last line, X = 999999, so the plain lookup clamps to that line's
        // Y, 1.
        EXPECT_EQ(table.Lookup(999999.5, false), 1);
    }
    // One more line makes line kMaxLines + 1. ReadText refuses the file at that line and leaves
    // the columns empty rather than holding the lines it had already read.
    text += "1000000 2\n";
    std::istringstream in(text);
    LutColumns columns;
    EXPECT_EQ(LutTable::ReadText(in, columns),
              (LutResult{LutStatus::LoadError, LutFault::TooManyLines, LutTable::kMaxLines + 1}));
    EXPECT_TRUE(columns.x.empty());
    EXPECT_TRUE(columns.y.empty());
}

TEST(LutTable, GridTableHoldsTheLineAtOrBelowEachGridPoint) {
    const struct {
        const char* text;
        double step;
        std::vector<std::int32_t> grid;
    } cases[] = {
        {"0 0\n10 1\n20 2\n", 10, {0, 1, 2}},
        {"0 1\n8 2\n8,5 3\n9 4\n10 5\n", 2.5, {0, 0, 0, 0, 4}},
        {"0 0\n1 0\n2 0\n100 0\n", 100.0 / 3, {0, 2, 2, 3}},
        // 1.0000005 is within 1E-6 of the grid point 1 and counts as on it.
        {"0 0\n1,0000005 0\n2 0\n", 1, {0, 1, 2}},
        {"5 42\n", 0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LutTable table = Made(c.text);
        EXPECT_DOUBLE_EQ(table.Step(), c.step);
        EXPECT_EQ(table.Grid(), c.grid);
    }
}

// Every shape of table, at every line, halfway between lines, at the tolerance edges and at
// random places: the grid lookup finds the same line as a binary search.
TEST(LutTable, FindsTheSameLineAsABinarySearchOnEveryShape) {
    // A fixed seed makes the random gaps and probes the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20261217);
    const auto build = [&](const char* shape, int n) {
        std::vector<double> xs;
        double x = -50;
        std::uniform_real_distribution<double> gap(0.1, 1.9);
        for (int i = 0; i < n; ++i) {
            const std::string s(shape);
            if (s == "even") x = i * 0.5;
            if (s == "uneven") x += gap(random);
            if (s == "squares") x = static_cast<double>(i) * i;
            if (s == "exponential") x = std::exp(i * 0.05);
            if (s == "one cluster") x = i < n - 2 ? i * 1E-6 : 1000.0 * i;
            if (s == "tiny steps") x = 1 + i * 2E-8;
            xs.push_back(x);
        }
        return xs;
    };
    for (const char* shape :
         {"even", "uneven", "squares", "exponential", "one cluster", "tiny steps"}) {
        for (int n : {2, 3, 7, 100, 1000}) {
            SCOPED_TRACE(std::string(shape) + " " + std::to_string(n));
            const std::vector<double> xs = build(shape, n);
            // Y simply repeats X; only X matters to IndexOf.
            LutColumns columns{xs, xs};
            LutTable table;
            ASSERT_EQ(table.Build(columns).status, LutStatus::Ok);
            std::vector<double> probes;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                probes.push_back(xs[i]);
                // Offsets on both sides of each line, some within the lookup tolerance and some
                // beyond it.
                for (double d : {-2E-8, -1E-8, -5E-9, 5E-9, 1E-8, 2E-8, 1E-6})
                    probes.push_back(xs[i] + d);
                if (i + 1 < xs.size()) probes.push_back((xs[i] + xs[i + 1]) / 2);
            }
            // Random probes reach 10 beyond each end, so the clamping below the first line and
            // above the last is compared too.
            std::uniform_real_distribution<double> anywhere(xs.front() - 10, xs.back() + 10);
            for (int i = 0; i < 2000; ++i)
                probes.push_back(anywhere(random));
            int wrong = 0;
            for (double x : probes) {
                const std::int32_t expected = ReferenceIndex(xs, x);
                const std::int32_t found = table.IndexOf(x);
                // On a line the table may take that line though a neighbour within the
                // tolerance lies at or below x too.
                const bool onLine =
                    std::abs(x - xs[static_cast<std::size_t>(found)]) <= LutTable::kLookupTolerance;
                // Only the first five mismatches are printed, but wrong keeps counting past them,
                // so the EXPECT below reports the total.
                if (found != expected && !onLine && wrong++ < 5) {
                    ADD_FAILURE() << "x=" << x << " found " << found << " expected " << expected;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
}  // namespace gaugix
