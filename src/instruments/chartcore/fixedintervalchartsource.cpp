#include "instruments/chartcore/fixedintervalchartsource.h"

#include <cmath>

#include "comm/numberformat.h"
#include "instruments/framework/formatdecimals.h"

namespace gaugix {

namespace {

constexpr int kMaxRefinements = 1000;

// Steps of 1-2-5: each turn applies the factor chosen in the turn before.
double RefineDecimal(double ratio, double step) {
    double factor = 1.0;
    int turns = 0;
    if (ratio >= 1.0) {
        while (ratio >= 1.3 && turns++ < kMaxRefinements) {
            ratio /= factor;
            step *= factor;
            factor = ratio / 10 >= 1.3 ? 10.0 : ratio / 5 >= 1.3 ? 5.0 : 2.0;
        }
    } else {
        while (ratio <= 0.7 && turns++ < kMaxRefinements) {
            ratio *= factor;
            step /= factor;
            factor = ratio * 10 <= 0.7 ? 10.0 : ratio * 5 <= 0.7 ? 5.0 : 2.0;
        }
    }
    return step;
}

double RefineBinary(double ratio, double step) {
    int turns = 0;
    while (ratio >= 1.3 && turns++ < kMaxRefinements) {
        ratio /= 2;
        step *= 2;
    }
    while (ratio <= 0.7 && turns++ < kMaxRefinements) {
        ratio *= 2;
        step /= 2;
    }
    return step;
}

double RoundTo12Decimals(double value) {
    // Beyond 1e290 the product would overflow; such values have no decimals to round anyway.
    if (std::fabs(value) >= 1e290) return value;
    return std::round(value * 1e12) / 1e12;
}

}  // namespace

double FixedIntervalChartSource::RawStep() const {
    return (Max - Origin) / (Count < 1 ? 1 : Count);
}

double FixedIntervalChartSource::Marks(double lo, double hi, std::vector<double>& marks) const {
    marks.clear();
    const double configured = Max - Origin;
    const double visible = hi - lo;
    if (!(lo < hi) || !(configured > 0) || !(visible > 0) || !std::isfinite(configured) ||
        !std::isfinite(visible)) {
        return 0.0;
    }
    const double ratio = visible / configured;
    const double raw = RawStep();
    const double step = PowerOfTwoSteps ? RefineBinary(ratio, raw) : RefineDecimal(ratio, raw);
    if (!(step > 0) || !std::isfinite(step)) return 0.0;
    // A quotient a rounding error away from a whole number counts as that number, so that the
    // mark at the view's start is not lost to a step below it.
    double steps = (lo - Origin) / step;
    if (std::fabs(steps - std::round(steps)) < 1e-9) steps = std::round(steps);
    double first = Origin + step * std::trunc(steps);
    if (std::fabs(first) < step * 1e-9) first = 0.0;
    const double count = std::floor((hi - first) / step + 1e-9) + 1;
    if (!(count >= 1)) return 0.0;
    if (count > kMaxMarks) {
        marks.push_back(RoundTo12Decimals(first));
        return step;
    }
    const int n = static_cast<int>(count);
    for (int i = 0; i < n; ++i)
        marks.push_back(RoundTo12Decimals(first + step * i));
    return step;
}

int FixedIntervalChartSource::ExtraDecimals(double step) const {
    if (!(step > 0)) return 0;
    const double zoom = RawStep() / step;
    int k = 0;
    // Slightly above the power of ten still counts as reaching it (10 / 0.2 is 50.000000001).
    while (zoom > std::pow(10.0, k) * (1 + 1e-9) && k < 20)
        ++k;
    return k;
}

std::string MarkLabel(double value, int decimals, bool fixed, char separator) {
    return FormatDecimals(FormatNumber(value, separator), decimals, fixed, separator);
}

}  // namespace gaugix
