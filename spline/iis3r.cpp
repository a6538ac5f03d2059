#include <array>
#include <cmath>
#include <cstddef>

#include "spline/library_error.h"
#include "spline/spline.h"
#include "spline/spline_nodes.h"

namespace velmora {

namespace {

using spline_detail::GivenNodes;
using spline_detail::kTolerance;
using spline_detail::UnitNodes;

constexpr int kRoutine = 3;
constexpr int kTooFewNodes = 65;
constexpr int kUnorderedNodes = 66;

// The interior equations as the library has always formed them, step by step, reporting the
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
    // substitution: computed once, kept in D[k] between the two passes.
    const double q0 = std::fabs(hPrev) > kTolerance ? (Y[1] - Y[0]) / hPrev : 0;
    double qPrev = q0;
    double alpha = -0.5 * E[0];
    double beta = 0.5 * E[1];
    const double alpha0 = alpha;
    const double beta0 = beta;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double h = x.Step(k);
        if (Nodes::kChecked && !(h >= 0)) {
            return false;
        }
        const double s = hPrev + h;
        const bool hUsable = std::fabs(h) > kTolerance;
        const double q = hUsable ? (Y[k + 1] - Y[k]) / h : 0;
        double lambda = 0;
        double r = 0;
        if (std::fabs(s) > kTolerance) {
            lambda = h / s;
            if (hUsable && std::fabs(hPrev) > kTolerance) {
                r = (q - qPrev) * 6 / s;
            }
        }
        const double mu = 1 - lambda;
        const double p = mu * alpha + 2;
        alpha = -lambda / p;
        beta = (r - beta * mu) / p;
        B[k] = alpha;
        C[k] = beta;
        D[k] = q;
        hPrev = h;
        qPrev = q;
    }
    double mNext = (E[3] - E[2] * beta) / (E[2] * alpha + 2);
    for (std::size_t k = n - 1; k-- > 1;) {
        const double m = B[k] * mNext + C[k];
        const double h = x.Step(k);
        const double q = D[k];
        C[k] = 0.5 * m;
        if (std::fabs(h) > kTolerance) {
            D[k] = (mNext - m) / (6 * h);
            B[k] = q - h * (h * D[k] + C[k]);
        } else {
            B[k] = 0;
            D[k] = 0;
        }
        mNext = m;
    }
    const double m0 = alpha0 * mNext + beta0;
    const double h0 = x.Step(0);
    C[0] = 0.5 * m0;
    if (std::fabs(h0) > kTolerance) {
        D[0] = (mNext - m0) / (6 * h0);
        B[0] = q0 - h0 * (h0 * D[0] + C[0]);
    } else {
        B[0] = 0;
        D[0] = 0;
    }
    return true;
}

template <class Nodes>
void Build(const Nodes& x, const std::vector<double>& Y, const std::array<double, 4>& E,
           std::vector<double>& B, std::vector<double>& C, std::vector<double>& D) {
    const std::size_t n = Y.size();
    if (!Solve(x, Y.data(), n, E, B.data(), C.data(), D.data())) {
        FormInteriorEquations(x, Y.data(), n, B.data(), C.data(), D.data());
        ShowLibraryError(kUnorderedNodes, kRoutine);
    }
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
// library's order, so the results are the same to the last bit; only the passes are fused.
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
    if (X != nullptr) {
        Build(GivenNodes{X->data()}, Y, E, B, C, D);
    } else {
        Build(UnitNodes{}, Y, E, B, C, D);
    }
}

}  // namespace velmora
