/*
 * Evaluates a cubic spline's first two derivatives at a list of points, after checking that nodes
 * and coefficients fit together. The interval index carries over from one point to the next, so
 * points in ascending order cost one walk along the nodes, while unordered ones still work by
 * walking back.
 */
#include "editing/spline_derivatives.h"

#include <cstddef>
#include <limits>

namespace velmora {

namespace {

bool Usable(const std::vector<double>* X, std::size_t n, const std::vector<double>& B,
            const std::vector<double>& C, const std::vector<double>& D) {
    if (n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        return false;
    }
    if (X == nullptr) {
        return true;
    }
    if (X->size() < n) {
        return false;
    }
    for (std::size_t k = 1; k < n; ++k) {
        // Equal neighbours pass, but a NaN node fails because the comparison is negated.
        if (!((*X)[k] - (*X)[k - 1] >= 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void SplineDerivatives(const std::vector<double>* X, const std::vector<double>& Y,
                       const std::vector<double>& B, const std::vector<double>& C,
                       const std::vector<double>& D, const std::vector<double>& XL,
                       std::vector<double>& S1, std::vector<double>& S2) {
    const std::size_t n = Y.size();
    const std::size_t m = XL.size();
    S1.resize(m);
    S2.resize(m);
    if (!Usable(X, n, B, C, D)) {
        S1.assign(m, std::numeric_limits<double>::quiet_NaN());
        S2.assign(m, std::numeric_limits<double>::quiet_NaN());
        return;
    }
    const auto node = [X](std::size_t k) {
        return X != nullptr ? (*X)[k] : static_cast<double>(k);
    };
    std::size_t j = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double p = XL[i];
        // Right while the next node is not beyond p, then left while this one is; a NaN stops at
        // the first interval, as iis4r's search does.
        while (j + 1 < n && p - node(j + 1) >= 0) {
            ++j;
        }
        while (j > 0 && !(p - node(j) >= 0)) {
            --j;
        }
        // The last node starts no interval and has no coefficients of its own. With nodes 0, 1, 2
        // and p = 2 the walk reaches j = 2, steps back to 1, and u is 1, the far end of that
        // interval.
        if (j == n - 1) {
            j = n - 2;
        }
        const double u = p - node(j);
        S1[i] = B[j] + (2 * C[j] + 3 * D[j] * u) * u;
        S2[i] = 2 * C[j] + 6 * D[j] * u;
    }
}

}  // namespace velmora
