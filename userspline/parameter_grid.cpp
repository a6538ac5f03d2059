/*
 * Lays out the points a spline is drawn at and chooses how densely, trading points per interval
 * against the total.
 */
#include "userspline/parameter_grid.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void ParameterGrid(const std::vector<double>& T, int M, std::vector<double>& S) {
    const std::size_t n = T.size();
    if (n == 0 || M < 1) {
        S.clear();
        return;
    }
    // S must not be T itself, which is still read after this resize. With 5 nodes and M = 4 there
    // are 1 + 4 * 4 = 17 points.
    S.resize(1 + (n - 1) * static_cast<std::size_t>(M));
    const double step = 1.0 / M;
    std::size_t i = 0;
    S[i++] = T[0];
    for (std::size_t j = 1; j < n; ++j) {
        const double t0 = T[j - 1];
        const double d = T[j] - t0;
        for (int m = 1; m < M; ++m) {
            // Near the end of the doubles d * m overflows, where d * (m * step) does not.
            const double dm = d * m;
            S[i++] = std::isfinite(dm) ? t0 + dm * step : t0 + d * (m * step);
        }
        S[i++] = T[j];
    }
}

int PointsPerInterval(std::size_t n) {
    if (n < 2) {
        return 0;
    }
    // 20001 nodes get 1000000 / 20000 = 50 points; 2000000 nodes get 0, which the clamp raises to
    // 1.
    const std::size_t perInterval = kPointBudget / (n - 1);
    return static_cast<int>(
        std::clamp<std::size_t>(perInterval, 1, static_cast<std::size_t>(kMaxPointsPerInterval)));
}

}  // namespace velmora
