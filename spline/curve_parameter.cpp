/*
 * Builds the parameter values of a curve's nodes, either as plain indices or as a running sum over
 * chord lengths, where the two chord variants share one loop and differ only in the function
 * applied to each length.
 */
#include "spline/curve_parameter.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// T[k] = T[k-1] + Increment(chord length of P_(k-1) P_k), T[0] = 0.
template <class Increment>
void AccumulateChords(const std::vector<double>& x, const std::vector<double>& y,
                      std::vector<double>& T, Increment increment) {
    const std::size_t n = std::min(x.size(), y.size());
    T.resize(n);
    // Without points there is no T[0] to set.
    if (n == 0) {
        return;
    }
    T[0] = 0;
    double t = 0;
    for (std::size_t k = 1; k < n; ++k) {
        const double dx = x[k] - x[k - 1];
        const double dy = y[k] - y[k - 1];
        // Coinciding neighbours add 0, so their parameter repeats.
        t += increment(std::sqrt(dx * dx + dy * dy));
        T[k] = t;
    }
}

}  // namespace

void UniformParameter(std::size_t n, std::vector<double>& T) {
    T.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        T[k] = static_cast<double>(k);
    }
}

void ChordParameter(const std::vector<double>& x, const std::vector<double>& y,
                    std::vector<double>& T) {
    AccumulateChords(x, y, T, [](double chord) { return chord; });
}

void CentripetalParameter(const std::vector<double>& x, const std::vector<double>& y,
                          std::vector<double>& T) {
    // The root is taken per chord, not of the total: lengths 4 and 9 give T = 0, 2, 5.
    AccumulateChords(x, y, T, [](double chord) { return std::sqrt(chord); });
}

}  // namespace velmora
