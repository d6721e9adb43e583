#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace gaugix {

// The outcome of reading and checking a table, one status text each (GXLUT words them).
enum class LutStatus {
    Ok,            // "Anforderungen erfüllt."
    NoFileName,    // "Keine Datei angegeben!"
    OpenError,     // "Fehler beim Öffnen der Datei."
    LoadError,     // "Fehler beim Laden der Datei"
    Empty,         // no line before the first empty line
    NotAscending,  // "Fehler: Indexwerte müssen aufsteigend sein."
};

// What is wrong with the one line of a table file that made it fail (LoadError, NotAscending).
enum class LutFault {
    None,
    NoSeparator,   // no blank or TAB between X and Y
    BadX,          // X is no number
    BadY,          // Y is no number
    LineTooLong,   // over kMaxLineLength characters
    TooManyLines,  // the line after kMaxLines
    NotAscending,  // X not above the X of the line before
};

// The outcome of reading or checking a table: its status and, when one line is at fault, that
// line (counted from 1 in the file) and what is wrong with it.
struct LutResult {
    LutStatus status = LutStatus::Ok;
    LutFault fault = LutFault::None;
    std::int32_t line = 0;

    bool operator==(const LutResult&) const = default;
};

// The two columns of a table file as read, before any check. Line i of the table is line
// i + 1 of the file: the table ends at the first empty line.
struct LutColumns {
    std::vector<double> x;
    std::vector<double> y;
};

// A lookup table: strictly ascending X values with their Y values, and a grid table that puts
// a lookup next to its line in one step. Immutable once built, so one table can be read by the
// formula engine in a port thread and shown on the user-interface thread at the same time.
//
// The lookup finds the line at or below x (its index i; below the table the first line, above
// it the last) and gives Y[i], or with interpolation the straight line between Y[i] and
// Y[i+1]. It starts at the line the uniform grid estimate points to and scans upward a few
// lines; on very uneven tables it ends with a binary search between two grid entries. It never
// allocates and never throws.
class LutTable {
  public:
    // A file holds at most this many lines: a larger one is refused instead of filling memory.
    static constexpr std::int32_t kMaxLines = 1000000;
    // A longer line is no pair of numbers (a number has at most 64 characters).
    static constexpr std::size_t kMaxLineLength = 1024;
    // X values this close count as equal in a lookup, and to a grid point when it is built.
    static constexpr double kLookupTolerance = 1E-8;
    static constexpr double kGridTolerance = 0.000001;

    // Reads the table text: one line per table line, X and Y separated by the first blank or
    // TAB, each number read by the hub's number rule (the first "," or "." is the decimal
    // point). An empty line ends the table. LF, CR and CR LF end lines; a UTF-8 byte-order
    // mark before the first line is skipped. Gives LoadError with the line and its fault,
    // emptying `columns`, for a line without separator, a number that does not read (NaN and
    // infinity included), a line over kMaxLineLength or more than kMaxLines lines, and
    // LoadError without a line when the stream fails; Ok else, also for an empty table.
    static LutResult ReadText(std::istream& in, LutColumns& columns);
    // Opens and reads the file `path` (UTF-8). Only a regular file is opened: a directory, a
    // device or a pipe gives OpenError, never a hang.
    static LutResult ReadFile(const std::string& path, LutColumns& columns);

    LutTable() = default;
    // Checks the columns and builds the grid table: Empty for no line, NotAscending with the
    // line when an X is not strictly above the one before (the table then stays empty), Ok
    // else.
    LutResult Build(LutColumns columns);

    // The value at x (NaN for an empty table or an x that is no number).
    double Lookup(double x, bool interpolate) const noexcept;
    // The index of the line at or below x: 0 below the table, the last above it.
    std::int32_t IndexOf(double x) const noexcept;

    std::int32_t Size() const { return static_cast<std::int32_t>(x_.size()); }
    bool Empty() const { return x_.empty(); }
    const std::vector<double>& X() const { return x_; }
    const std::vector<double>& Y() const { return y_; }
    const std::vector<std::int32_t>& Grid() const { return grid_; }
    double Step() const { return step_; }

  private:
    void BuildGrid();
    // The largest index i in [lo - 1, hi) with X[i] - tolerance <= x, where X[lo - 1] is known
    // to be at or below x.
    std::int32_t LastAtOrBelow(double x, std::int32_t lo, std::int32_t hi) const noexcept;

    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<std::int32_t> grid_;
    double firstX_ = 0.0;
    double lastX_ = 0.0;
    double step_ = 0.0;
};

}  // namespace gaugix
