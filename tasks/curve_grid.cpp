/*
 * Builds the parameter values at which a plane curve is evaluated, spaced evenly per interval or
 * by accumulated chord length.
 */
#include "tasks/curve_grid.h"

#include "spline/curve_parameter.h"

namespace velmora {

namespace {

constexpr double kGridStep = 0.01;

}  // namespace

void UniformGrid(std::size_t n, std::vector<double>& U) {
    U.clear();
    U.push_back(0.0);
    // Five nodes give 4 * 100 + 1 = 401 values; n = 0 and n = 1 both leave the single 0.
    for (std::size_t i = 1; i < n; ++i) {
        for (int j = 1; j <= kPointsPerInterval; ++j) {
            U.push_back(static_cast<double>(i - 1) + j * kGridStep);
        }
    }
}

void ChordLengths(const std::vector<double>& x, const std::vector<double>& y,
                  std::vector<double>& R) {
    ChordParameter(x, y, R);
}

void ChordGrid(const std::vector<double>& R, std::vector<double>& S) {
    S.clear();
    if (R.empty()) {
        return;
    }
    S.push_back(R[0]);
    for (std::size_t j = 1; j < R.size(); ++j) {
        for (int m = 1; m <= kPointsPerInterval; ++m) {
            // Where two neighbouring nodes coincide, R[j] equals R[j - 1] and all 100 values
            // repeat it.
            S.push_back(R[j - 1] + ((R[j] - R[j - 1]) * m) * kGridStep);
        }
    }
}

}  // namespace velmora
