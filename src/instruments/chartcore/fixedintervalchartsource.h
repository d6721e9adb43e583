#pragma once

#include <string>
#include <vector>

namespace gaugix {

// The marks of one chart axis: `Count` intervals between `Origin` and `Max` at the configured
// range, refined in steps of 1-2-5 (or powers of two) when the visible range is zoomed, so that
// about the same number of marks stays on show. Plain arithmetic; any thread.
class FixedIntervalChartSource {
  public:
    static constexpr int kMaxMarks = 1000;

    bool PowerOfTwoSteps = false;
    int Count = 5;
    double Origin = 0.0;
    double Max = 5.0;

    // The marks for the visible range [lo, hi] into `marks` (cleared first), each rounded to 12
    // decimals; returns the step between them (0 when there are none). The first mark may lie
    // up to one step below `lo`. More than kMaxMarks marks give a single one.
    double Marks(double lo, double hi, std::vector<double>& marks) const;

    // The step at the configured range.
    double RawStep() const;
    // How many decimals the labels need beyond the axis' own at `step`: the smallest k with
    // RawStep() / step at most 10^k (0 when not zoomed in).
    int ExtraDecimals(double step) const;
};

// The label of one mark: `value` in general form (up to 15 digits) with `separator`, cut after
// `decimals` digits behind the separator; with `fixed` padded with zeros to that many.
std::string MarkLabel(double value, int decimals, bool fixed, char separator);

}  // namespace gaugix
