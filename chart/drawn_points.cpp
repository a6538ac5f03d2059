#include "chart/drawn_points.h"

namespace velmora {

bool DrawnPointBlock::Place(const ChartArray& a, const AxisMapping& x, const AxisMapping& y,
                            int from, int to) {
    const auto n = static_cast<std::size_t>(to - from + 1);
    const double* ys = a.pY->data() + from;
    const double* xs = nullptr;
    if (a.pX != nullptr) {
        xs = a.pX->data() + from;
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            indices_[k] = static_cast<double>(from) + static_cast<double>(k);
        }
        xs = indices_.data();
    }
    MapPoints(x, y, xs, ys, points_.data() + 1, n);
    // x - x is 0 exactly for finite x, NaN for infinities and NaN, and a NaN stays in a sum: the
    // block is all finite when the sum over it is 0. Four sums, so that the additions overlap.
    constexpr std::size_t kLanes = 4;
    std::array<double, kLanes> sums{};
    std::size_t k = 0;
    for (; k + kLanes <= n; k += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            sums[l] += (xs[k + l] - xs[k + l]) + (ys[k + l] - ys[k + l]);
        }
    }
    for (; k < n; ++k) {
        sums[0] += (xs[k] - xs[k]) + (ys[k] - ys[k]);
    }
    const bool all = (sums[0] + sums[1]) + (sums[2] + sums[3]) == 0.0;
    if (all) {
        std::fill(drawable_.begin(), drawable_.begin() + static_cast<std::ptrdiff_t>(n), true);
        return true;
    }
    for (k = 0; k < n; ++k) {
        drawable_[k] = xs[k] - xs[k] == 0.0 && ys[k] - ys[k] == 0.0;
    }
    return false;
}

}  // namespace velmora
