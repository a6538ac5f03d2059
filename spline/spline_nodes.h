#pragma once

#include <cstddef>

#include "spline/double_pair.h"

namespace velmora::spline_detail {

// Steps and differences below this size count as zero. Absolute, not scaled by the data.
constexpr double kTolerance = 1e-10;

// The two ways the nodes are given, so that each routine is compiled once for each and the unit
// steps of absent nodes fold into constants: h / 1.0 is h and x / 2.0 is exact.
struct GivenNodes {
    const double* X;
    double At(std::size_t k) const { return X[k]; }
    DoublePair Pair(std::size_t k) const { return LoadPair(X + k); }
    double Step(std::size_t k) const { return X[k + 1] - X[k]; }
    // The steps h_k and h_(k+1), each the same difference Step gives.
    DoublePair Steps(std::size_t k) const { return LoadPair(X + k + 1) - LoadPair(X + k); }
    static constexpr bool kChecked = true;
};

struct UnitNodes {
    static double At(std::size_t k) { return static_cast<double>(k); }
    static DoublePair Pair(std::size_t k) { return DoublePair{At(k), At(k + 1)}; }
    static double Step(std::size_t) { return 1.0; }
    static DoublePair Steps(std::size_t) { return DoublePair{1.0, 1.0}; }
    static constexpr bool kChecked = false;
};

// Whether every step of the first n nodes is >= 0 (not negative, not a number); absent nodes are.
template <class Nodes>
bool Ordered(const Nodes& x, std::size_t n) {
    if constexpr (Nodes::kChecked) {
        for (std::size_t k = 1; k < n; ++k) {
            if (!(x.Step(k - 1) >= 0)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace velmora::spline_detail
