#include "instruments/lut/luttable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include "comm/numberformat.h"

namespace gaugix {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Lines scanned upward from the grid entry before the search halves the rest: an evenly spaced
// table needs none, a moderately uneven one one or two.
constexpr std::int32_t kScanSteps = 4;

// Some editors put this before UTF-8 text; it is no part of the first number.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file line that is read next: every line before it is a table line.
std::int32_t NextLine(const LutColumns& columns) {
    return static_cast<std::int32_t>(columns.x.size()) + 1;
}

// One line "X<blank or TAB>Y" into the columns; an empty one ends the table (`ended`). A fault
// names the line.
LutResult TakeLine(std::string_view line, LutColumns& columns, bool& ended) {
    ended = line.empty();
    if (ended) return {};
    const auto fault = [&columns](LutFault what) {
        return LutResult{LutStatus::LoadError, what, NextLine(columns)};
    };
    if (columns.x.size() >= static_cast<std::size_t>(LutTable::kMaxLines)) {
        return fault(LutFault::TooManyLines);
    }
    const std::size_t separator = line.find_first_of(" \t");
    if (separator == std::string_view::npos) return fault(LutFault::NoSeparator);
    double x = 0.0;
    double y = 0.0;
    if (!ParseNumber(line.substr(0, separator), x)) return fault(LutFault::BadX);
    if (!ParseNumber(line.substr(separator + 1), y)) return fault(LutFault::BadY);
    columns.x.push_back(x);
    columns.y.push_back(y);
    return {};
}

}  // namespace

LutResult LutTable::ReadText(std::istream& in, LutColumns& columns) {
    columns = {};
    const auto fail = [&columns](LutResult result) {
        columns = {};
        return result;
    };
    std::array<char, kMaxLineLength> line{};
    std::size_t length = 0;
    bool afterCR = false;
    bool first = true;
    bool ended = false;
    std::vector<char> chunk(std::size_t{1} << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto count = static_cast<std::size_t>(in.gcount());
        std::size_t start = 0;
        // The first chunk holds the whole mark unless the file is shorter.
        if (first && std::string_view(chunk.data(), count).starts_with(kByteOrderMark)) {
            start = kByteOrderMark.size();
        }
        first = false;
        for (std::size_t i = start; i < count; ++i) {
            const char ch = chunk[i];
            // CR LF is one line end, also when a chunk ends between the two.
            if (afterCR) {
                afterCR = false;
                if (ch == '\n') continue;
            }
            if (ch == '\n' || ch == '\r') {
                afterCR = ch == '\r';
                const LutResult taken =
                    TakeLine(std::string_view(line.data(), length), columns, ended);
                if (taken.status != LutStatus::Ok) return fail(taken);
                if (ended) return {};
                length = 0;
                continue;
            }
            if (length == line.size()) {
                return fail({LutStatus::LoadError, LutFault::LineTooLong, NextLine(columns)});
            }
            line[length++] = ch;
        }
    }
    if (in.bad()) return fail({LutStatus::LoadError});
    // The last line needs no line end.
    const LutResult taken = TakeLine(std::string_view(line.data(), length), columns, ended);
    return taken.status == LutStatus::Ok ? LutResult{} : fail(taken);
}

LutResult LutTable::ReadFile(const std::string& path, LutColumns& columns) {
    columns = {};
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {LutStatus::OpenError};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {LutStatus::OpenError};
    return ReadText(in, columns);
}

LutResult LutTable::Build(LutColumns columns) {
    *this = LutTable();
    if (columns.x.empty() || columns.x.size() != columns.y.size()) return {LutStatus::Empty};
    for (std::size_t i = 1; i < columns.x.size(); ++i) {
        // Written so that a NaN fails too.
        if (!(columns.x[i] > columns.x[i - 1])) {
            return {LutStatus::NotAscending, LutFault::NotAscending,
                    static_cast<std::int32_t>(i) + 1};
        }
    }
    x_ = std::move(columns.x);
    y_ = std::move(columns.y);
    BuildGrid();
    return {};
}

// grid_[m] is the last line at or below the grid point first X + m * step; the search for
// each point goes on from the line found for the one before.
void LutTable::BuildGrid() {
    const auto n = static_cast<std::int32_t>(x_.size());
    firstX_ = x_.front();
    lastX_ = x_.back();
    // Halved first, so that a table from -1E308 to 1E308 does not overflow.
    step_ = n >= 2 ? (lastX_ * 0.5 - firstX_ * 0.5) / (n - 1) * 2.0 : 0.0;
    grid_.assign(static_cast<std::size_t>(n), 0);
    std::int32_t line = 0;
    for (std::int32_t m = 0; m < n; ++m) {
        const double point = m == 0 ? firstX_ : (m == n - 1 ? lastX_ : firstX_ + m * step_);
        while (line + 1 < n && x_[static_cast<std::size_t>(line) + 1] <= point + kGridTolerance)
            ++line;
        grid_[static_cast<std::size_t>(m)] = line;
    }
}

std::int32_t LutTable::LastAtOrBelow(double x, std::int32_t lo, std::int32_t hi) const noexcept {
    // The first line above x, found by halving [lo, hi).
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (x_[static_cast<std::size_t>(mid)] - kLookupTolerance <= x) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo - 1;
}

std::int32_t LutTable::IndexOf(double x) const noexcept {
    const auto n = static_cast<std::int32_t>(x_.size());
    if (n == 0) return 0;
    if (x >= lastX_ - kLookupTolerance) return n - 1;
    if (x <= firstX_ + kLookupTolerance) return 0;
    // Here n >= 2: a table of one line ends in one of the two cases above. A position that is
    // no number (an overflowing difference) starts the search at the first line.
    const double position = (x - firstX_) / step_ + kGridTolerance;
    const std::int32_t k =
        position >= 0.0 ? (position < n - 1 ? static_cast<std::int32_t>(position) : n - 1) : 0;
    const auto at = [this](std::int32_t i) { return x_[static_cast<std::size_t>(i)]; };
    if (std::abs(x - at(k)) <= kLookupTolerance) return k;
    std::int32_t i = grid_[static_cast<std::size_t>(k)];
    // The grid entry may lie just above x (its point was counted up to 1E-6 above).
    if (at(i) - kLookupTolerance > x) return LastAtOrBelow(x, 1, i);
    for (std::int32_t step = 0; step < kScanSteps; ++step) {
        if (i + 1 == n || at(i + 1) - kLookupTolerance > x) return i;
        ++i;
    }
    // The answer lies before the next grid entry's line, unless rounding says otherwise.
    const std::int32_t bound = grid_[static_cast<std::size_t>(std::min(k + 1, n - 1))] + 1;
    if (bound > i + 1) {
        const std::int32_t found = LastAtOrBelow(x, i + 1, bound);
        if (found + 1 < bound || bound == n || at(bound) - kLookupTolerance > x) return found;
        i = found;
    }
    return LastAtOrBelow(x, i + 1, n);
}

double LutTable::Lookup(double x, bool interpolate) const noexcept {
    if (x_.empty() || std::isnan(x)) return kNaN;
    const std::int32_t i = IndexOf(x);
    const auto at = static_cast<std::size_t>(i);
    if (!interpolate || i + 1 == Size() || x <= x_[at] + kLookupTolerance) return y_[at];
    const double x0 = x_[at];
    const double x1 = x_[at + 1];
    const double y0 = y_[at];
    const double y1 = y_[at + 1];
    // The way from x0 to x1 as a fraction in [0, 1]; from halved values where x1 - x0
    // overflows (X near 1E308), which would make it a wrong 0.
    const double span = x1 - x0;
    const double t =
        std::isfinite(span) ? (x - x0) / span : (x * 0.5 - x0 * 0.5) / (x1 * 0.5 - x0 * 0.5);
    // Where y1 - y0 overflows, the weighted sum of the two values stays in their range. A
    // result that is still not finite goes on as the formula's value, as any overflow in a
    // formula does; it is never turned into a finite one.
    const double result = y0 + t * (y1 - y0);
    return std::isfinite(result) ? result : y0 * (1.0 - t) + y1 * t;
}

}  // namespace gaugix
