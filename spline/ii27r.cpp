#include <cstddef>
#include <span>
#include <vector>

#include "spline/double_pair.h"
#include "spline/evaluation_call.h"
#include "spline/point_walk.h"
#include "spline/spline.h"

namespace velmora {

namespace {

using spline_detail::DoublePair;
using spline_detail::EvaluatePieces;
using spline_detail::EvaluateSpans;
using spline_detail::EvaluateVectors;
using spline_detail::Pieces;

constexpr int kRoutine = 27;

// The second derivative on interval j: 2 C_j + 6 D_j u = (6 D_j) u + 2 C_j.
struct Curvature {
    double c2, d6;
    Curvature(const Pieces& s, std::size_t j) : c2(2 * s.C[j]), d6(6 * s.D[j]) {}
    double operator()(double u) const { return d6 * u + c2; }
    DoublePair operator()(DoublePair u) const { return d6 * u + c2; }
};

const auto kEvaluate = [](const auto& x, const Pieces& s, std::size_t n, const double* XL,
                          std::size_t m,
                          double* YL) { return EvaluatePieces<Curvature>(x, s, n, XL, m, YL); };

}  // namespace

// The second derivative of a built spline at every point of XL: on the interval j of point p (the
// last with x_j <= p, the outer ones extended beyond the nodes) at u = p - x_j,
//   S''(p) = (6 D_j) u + 2 C_j,
// in this order; at a node the interval to its right gives it (at the last node, the last
// interval). Points are placed and flagged as iis4r places them: a walk of one interval
// at a time from the previous point's, O(n + m) for points in increasing order.
int ii27r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL) {
    return EvaluateVectors(kRoutine, X, Y, B, C, D, XL, YL, XL.size(), kEvaluate);
}

int ii27r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL) {
    return EvaluateSpans(kRoutine, &X, Y, B, C, D, XL, YL, XL.size(), kEvaluate);
}

int ii27r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL) {
    return EvaluateSpans(kRoutine, nullptr, Y, B, C, D, XL, YL, XL.size(), kEvaluate);
}

}  // namespace velmora
