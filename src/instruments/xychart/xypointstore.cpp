#include "instruments/xychart/xypointstore.h"

#include <algorithm>

namespace gaugix {

void XYPointStore::Append(double x, std::span<const double> ys) {
    x_.push_back(x);
    for (std::size_t c = 0; c < y_.size(); ++c)
        y_[c].push_back(c < ys.size() ? ys[c] : kNone);
}

void XYPointStore::CutOldest(std::size_t count) {
    first_ += std::min(count, Size());
    if (first_ < Size()) return;
    // The dropped rows outnumber the kept ones: give their room back in one move.
    const auto cut = static_cast<std::ptrdiff_t>(first_);
    x_.erase(x_.begin(), x_.begin() + cut);
    for (auto& y : y_)
        y.erase(y.begin(), y.begin() + cut);
    first_ = 0;
}

void XYPointStore::Clear() {
    x_.clear();
    for (auto& y : y_)
        y.clear();
    first_ = 0;
}

}  // namespace gaugix
