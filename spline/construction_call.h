#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "spline/routine_report.h"
#include "spline/spline_nodes.h"

namespace velmora::spline_detail {

// The forms of the constructions after iis3r, around one solver: the checks come first, so that an
// error leaves every output as it was. `solve(nodes, Y, n, B, C, D)` is called with GivenNodes
// or UnitNodes, n >= 2 and outputs of n - 1 elements; it may refuse the data with a code of its
// own before writing anything, and returns that code or 0.
constexpr int kTooFewNodes = 65;
constexpr int kUnorderedNodes = 66;

template <class Solve>
int ConstructChecked(int routine, const std::span<const double>* X, std::span<const double> Y,
                     double* B, double* C, double* D, Solve solve) {
    const std::size_t n = Y.size();
    if (X == nullptr) {
        return solve(UnitNodes{}, Y.data(), n, B, C, D);
    }
    // Nodes missing from X would be read beyond its end: X is as unusable as an unordered one.
    const GivenNodes x{X->data()};
    if (X->size() < n || !Ordered(x, n)) {
        return Reported(kUnorderedNodes, routine);
    }
    return solve(x, Y.data(), n, B, C, D);
}

// The span forms: outputs shorter than the intervals count as too few nodes.
template <class Solve>
int ConstructSpans(int routine, const std::span<const double>* X, std::span<const double> Y,
                   std::span<double> B, std::span<double> C, std::span<double> D, Solve solve) {
    const std::size_t n = Y.size();
    if (n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        return Reported(kTooFewNodes, routine);
    }
    return ConstructChecked(routine, X, Y, B.data(), C.data(), D.data(), solve);
}

// The vector form: B, C and D are resized to n - 1 first (empty for fewer than two values).
template <class Solve>
int ConstructVectors(int routine, const std::vector<double>* X, const std::vector<double>& Y,
                     std::vector<double>& B, std::vector<double>& C, std::vector<double>& D,
                     Solve solve) {
    const std::size_t n = Y.size();
    const std::size_t intervals = n < 2 ? 0 : n - 1;
    B.resize(intervals);
    C.resize(intervals);
    D.resize(intervals);
    if (n < 2) {
        return Reported(kTooFewNodes, routine);
    }
    const std::span<const double> given =
        X != nullptr ? std::span<const double>(*X) : std::span<const double>();
    return ConstructChecked(routine, X != nullptr ? &given : nullptr, Y, B.data(), C.data(),
                            D.data(), solve);
}

}  // namespace velmora::spline_detail
