#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "spline/construction_call.h"
#include "spline/moment_sweep.h"
#include "spline/spline.h"
#include "spline/spline_nodes.h"

namespace velmora {

namespace {

using spline_detail::BackSubstitute;
using spline_detail::ConstructSpans;
using spline_detail::ConstructVectors;
using spline_detail::Equation;
using spline_detail::ForwardRows;
using spline_detail::kTolerance;
using spline_detail::Moments;
using spline_detail::StoreInterval;
using spline_detail::Sweep;

constexpr int kRoutine = 25;

// h_0 / h_1 and h_(n-2) / h_(n-3): the ratio of a step to its neighbour, 0 where the neighbour is
// at most 1e-10.
double Ratio(double h, double neighbour) {
    return std::fabs(neighbour) > kTolerance ? h / neighbour : 0;
}

template <class Nodes>
int NotAKnot(const Nodes& x, const double* Y, std::size_t n, double* B, double* C, double* D) {
    const double h0 = x.Step(0);
    const double q0 = std::fabs(h0) > kTolerance ? (Y[1] - Y[0]) / h0 : 0;
    if (n == 2) {
        StoreInterval(0, h0, q0, 0, 0, B, C, D);
        return 0;
    }
    const Equation first(x.Step(1), Y, 1, h0, q0);
    if (n == 3) {
        const double m = first.r / 3;
        StoreInterval(0, h0, q0, m, m, B, C, D);
        StoreInterval(1, first.h, first.q, m, m, B, C, D);
        return 0;
    }
    const double rho = Ratio(h0, first.h);
    Sweep sweep{-(1 - rho) / (2 + rho), first.r / (2 + rho)};
    B[1] = sweep.alpha;
    C[1] = sweep.beta;
    D[1] = first.q;
    double hPrev = first.h;
    double qPrev = first.q;
    ForwardRows(x, Y, 2, n - 2, hPrev, qPrev, sweep, B, C, D);
    const Equation last(x.Step(n - 2), Y, n - 2, hPrev, qPrev);
    const double sigma = Ratio(last.h, hPrev);
    const double mTop =
        (last.r - (1 - sigma) * sweep.beta) / ((1 - sigma) * sweep.alpha + (2 + sigma));
    const double mBelow = B[n - 3] * mTop + C[n - 3];
    StoreInterval(n - 2, last.h, last.q, mTop, (1 + sigma) * mTop - sigma * mBelow, B, C, D);
    const Moments m = BackSubstitute(x, n - 2, mTop, B, C, D);
    StoreInterval(0, h0, q0, (1 + rho) * m.m1 - rho * m.m2, m.m1, B, C, D);
    return 0;
}

const auto kSolve = [](const auto& x, const double* Y, std::size_t n, double* B, double* C,
                       double* D) { return NotAKnot(x, Y, n, B, C, D); };

}  // namespace

// Interpolating cubic spline with not-a-knot ends: the third derivative is continuous at x_1 and
// at x_(n-2), so the first two and the last two intervals each carry one cubic. In terms of the
// second derivatives M, D_0 = D_1 gives M_0 = (1 + rho) M_1 - rho M_2 with rho = h_0 / h_1, and
// D_(n-3) = D_(n-2) gives M_(n-1) = (1 + sigma) M_(n-2) - sigma M_(n-3), sigma = h_(n-2) / h_(n-3)
// (a ratio is 0 where the step below it is at most 1e-10). Put into the interior equations of
// the three-moment system (as iis3r forms them, with its guards) for nodes 1 and n-2, these
// become the first and last rows of a tridiagonal system for M_1 ... M_(n-2),
//   (2 + rho) M_1 + (1 - rho) M_2 = r_1,   (1 - sigma) M_(n-3) + (2 + sigma) M_(n-2) = r_(n-2),
// which stays diagonally dominant for any steps >= 0. It is solved by the sweep
// M_k = alpha_k M_(k+1) + beta_k:
//   alpha_1 = -(1 - rho) / (2 + rho),  beta_1 = r_1 / (2 + rho),
//   p = mu_k alpha_(k-1) + 2,  alpha_k = -lambda_k / p,  beta_k = (r_k - beta_(k-1) mu_k) / p
//   for k = 2 ... n-3,
//   M_(n-2) = (r_(n-2) - (1 - sigma) beta_(n-3)) / ((1 - sigma) alpha_(n-3) + (2 + sigma)),
// then back from M_(n-2) to M_1, and M_0, M_(n-1) from the two conditions; the coefficients of
// each interval follow as in iis3r (C = M_k / 2, D = (M_(k+1) - M_k) / (6 h), B = Delta / h -
// h (h D + C); B = D = 0 where |h| <= 1e-10). Three nodes carry one parabola, M = r_1 / 3 at
// every node; two nodes a straight line. B, C, D are the working storage (alpha, beta and the
// quotients Delta_k / h_k between the passes).
int ii25r(const std::vector<double>* X, const std::vector<double>& Y, std::vector<double>& B,
          std::vector<double>& C, std::vector<double>& D) {
    return ConstructVectors(kRoutine, X, Y, B, C, D, kSolve);
}

int ii25r(std::span<const double> X, std::span<const double> Y, std::span<double> B,
          std::span<double> C, std::span<double> D) {
    return ConstructSpans(kRoutine, &X, Y, B, C, D, kSolve);
}

int ii25r(std::span<const double> Y, std::span<double> B, std::span<double> C,
          std::span<double> D) {
    return ConstructSpans(kRoutine, nullptr, Y, B, C, D, kSolve);
}

}  // namespace velmora
