#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace gaugix {

// The points of the XY chart: one X column and a Y column per curve, a row per X value that
// arrived; a curve not in use when its row came has NaN there. Cutting the oldest rows moves
// the start instead of copying (the space is given back once it exceeds the rows in use), so
// adding and cutting cost nothing per stored point. User-interface thread.
class XYPointStore {
  public:
    static constexpr int kColumns = 10;
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

    std::size_t Size() const { return x_.size() - first_; }
    bool Empty() const { return Size() == 0; }
    // Appends a row: X and the Y values of the first ys.size() curves (NaN for the rest).
    void Append(double x, std::span<const double> ys);
    // Drops the oldest `count` rows (all when there are fewer).
    void CutOldest(std::size_t count);
    void Clear();

    // Column views in row order.
    std::span<const double> X() const { return {x_.data() + first_, Size()}; }
    std::span<const double> Y(int column) const {
        const auto& y = y_[static_cast<std::size_t>(column)];
        return {y.data() + first_, Size()};
    }

  private:
    std::vector<double> x_;
    std::array<std::vector<double>, kColumns> y_;
    std::size_t first_ = 0;
};

}  // namespace gaugix
