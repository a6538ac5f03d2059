#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "spline/library_error.h"
#include "spline/moment_sweep.h"
#include "spline/routine_report.h"
#include "spline/spline.h"
#include "spline/spline_nodes.h"

namespace velmora {

namespace {

using spline_detail::BackSubstitute;
using spline_detail::ForwardRows;
using spline_detail::GivenNodes;
using spline_detail::kTolerance;
using spline_detail::Reported;
using spline_detail::StoreInterval;
using spline_detail::Sweep;
using spline_detail::UnitNodes;

constexpr int kRoutine = 3;
constexpr int kTooFewNodes = 65;
constexpr int kUnorderedNodes = 66;

// The interior equations, formed step by step in the routine's fixed order, reporting the
// first step that is not >= 0. Only an error needs this: it leaves B = lambda, C = mu, D = r at
// the interior nodes before the failing step, and the caller sees that state.
template <class Nodes>
bool FormInteriorEquations(const Nodes& x, const double* Y, std::size_t n, double* B, double* C,
                           double* D) {
    if (Nodes::kChecked && !(x.Step(0) >= 0)) {
        return false;
    }
    for (std::size_t k = 1; k <= n - 2; ++k) {
        const double h = x.Step(k);
        if (Nodes::kChecked && !(h >= 0)) {
            return false;
        }
        const double hPrev = x.Step(k - 1);
        const double s = hPrev + h;
        if (std::fabs(s) > kTolerance) {
            B[k] = h / s;
            if (std::fabs(h) > kTolerance && std::fabs(hPrev) > kTolerance) {
                D[k] = ((Y[k + 1] - Y[k]) / h - (Y[k] - Y[k - 1]) / hPrev) * 6 / s;
            } else {
                D[k] = 0;
            }
        } else {
            B[k] = 0;
            D[k] = 0;
        }
        C[k] = 1 - B[k];
    }
    return true;
}

// Forms the interior equations and eliminates forward in one pass, then substitutes back. Returns
// false, having written nothing at the failing step and beyond nor at node 0, when a step is not
// >= 0; the caller then replays the stated order to leave the stated state.
template <class Nodes>
bool Solve(const Nodes& x, const double* Y, std::size_t n, const std::array<double, 4>& E,
           double* B, double* C, double* D) {
    double hPrev = x.Step(0);
    // With two nodes the order is not checked.
    if (Nodes::kChecked && n >= 3 && !(hPrev >= 0)) {
        return false;
    }
    // q_k = Delta_k / h_k is needed twice by the interior equations and once by the back
    // substitution: computed once, kept in D[k] between the two passes. Where |h_k| <= 1e-10 it
    // is never read.
    const double q0 = std::fabs(hPrev) > kTolerance ? (Y[1] - Y[0]) / hPrev : 0;
    double qPrev = q0;
    Sweep sweep{-0.5 * E[0], 0.5 * E[1]};
    const Sweep start = sweep;
    if (!ForwardRows(x, Y, 1, n - 1, hPrev, qPrev, sweep, B, C, D)) {
        return false;
    }
    const double mLast = (E[3] - E[2] * sweep.beta) / (E[2] * sweep.alpha + 2);
    const double m1 = BackSubstitute(x, n - 1, mLast, B, C, D).m1;
    StoreInterval(0, x.Step(0), q0, start.alpha * m1 + start.beta, m1, B, C, D);
    return true;
}

// Builds the spline of n >= 2 nodes into outputs of at least n - 1 elements; returns the code
// reported, 0 when none.
int Build(const double* X, const double* Y, std::size_t n, const std::array<double, 4>& E,
          double* B, double* C, double* D) {
    const auto build = [&](const auto& x) {
        if (Solve(x, Y, n, E, B, C, D)) {
            return 0;
        }
        FormInteriorEquations(x, Y, n, B, C, D);
        return Reported(kUnorderedNodes, kRoutine);
    };
    return X != nullptr ? build(GivenNodes{X}) : build(UnitNodes{});
}

// The checks of the span forms, which cannot resize: outputs too short for the intervals count as
// too few nodes, as coefficients too short do for iis4r.
int BuildSpans(const std::span<const double>* X, std::span<const double> Y,
               const std::array<double, 4>& E, std::span<double> B, std::span<double> C,
               std::span<double> D) {
    const std::size_t n = Y.size();
    if (n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        return Reported(kTooFewNodes, kRoutine);
    }
    if (X != nullptr && X->size() < n) {
        return Reported(kUnorderedNodes, kRoutine);
    }
    return Build(X != nullptr ? X->data() : nullptr, Y.data(), n, E, B.data(), C.data(), D.data());
}

}  // namespace

// Interpolating cubic spline by the three-moment system: for the interior nodes
//   mu_k M_(k-1) + 2 M_k + lambda_k M_(k+1) = r_k,  lambda_k = h_k / (h_(k-1) + h_k),
//   mu_k = 1 - lambda_k,  r_k = 6 (Delta_k / h_k - Delta_(k-1) / h_(k-1)) / (h_(k-1) + h_k),
// closed by 2 M_0 + E[0] M_1 = E[1] and E[2] M_(n-2) + 2 M_(n-1) = E[3], solved by the tridiagonal
// sweep M_k = alpha_k M_(k+1) + beta_k without pivoting. B, C, D are the working storage (alpha,
// beta and the quotients Delta_k / h_k between the passes) and receive
//   C_k = M_k / 2,  D_k = (M_(k+1) - M_k) / (6 h_k),  B_k = Delta_k / h_k - h_k (h_k D_k + C_k).
// A sum or step of at most 1e-10 zeroes the terms it would divide. Every operation keeps the
// library's order, so the results are the same to the last bit; only the passes are fused and
// independent operations of neighbouring nodes share one SSE2 instruction.
void iis3r(const std::vector<double>* X, const std::vector<double>& Y,
           const std::array<double, 4>& E, std::vector<double>& B, std::vector<double>& C,
           std::vector<double>& D) {
    const std::size_t n = Y.size();
    const std::size_t intervals = n < 2 ? 0 : n - 1;
    B.resize(intervals);
    C.resize(intervals);
    D.resize(intervals);
    if (n < 2) {
        ShowLibraryError(kTooFewNodes, kRoutine);
        return;
    }
    // Nodes missing from X would be read beyond its end: X is as unusable as an unordered one.
    if (X != nullptr && X->size() < n) {
        ShowLibraryError(kUnorderedNodes, kRoutine);
        return;
    }
    Build(X != nullptr ? X->data() : nullptr, Y.data(), n, E, B.data(), C.data(), D.data());
}

int iis3r(std::span<const double> X, std::span<const double> Y, const std::array<double, 4>& E,
          std::span<double> B, std::span<double> C, std::span<double> D) {
    return BuildSpans(&X, Y, E, B, C, D);
}

int iis3r(std::span<const double> Y, const std::array<double, 4>& E, std::span<double> B,
          std::span<double> C, std::span<double> D) {
    return BuildSpans(nullptr, Y, E, B, C, D);
}

}  // namespace velmora
