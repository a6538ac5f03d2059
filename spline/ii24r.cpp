#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "spline/construction_call.h"
#include "spline/double_pair.h"
#include "spline/moment_sweep.h"
#include "spline/routine_report.h"
#include "spline/spline.h"
#include "spline/spline_nodes.h"

namespace velmora {

namespace {

using spline_detail::Abs;
using spline_detail::ConstructSpans;
using spline_detail::ConstructVectors;
using spline_detail::DoublePair;
using spline_detail::Equation;
using spline_detail::EquationPair;
using spline_detail::Keep;
using spline_detail::kTolerance;
using spline_detail::LaneMask;
using spline_detail::Less;
using spline_detail::LoadPair;
using spline_detail::Reported;
using spline_detail::StoreInterval;
using spline_detail::StorePair;

constexpr int kRoutine = 24;
constexpr int kNotClosed = 67;

// One step of the cyclic elimination: M_k = a_k M_(k+1) + b_k + g_k Z with Z = M_(N-1).
struct CyclicSweep {
    double a = 0;
    double b = 0;
    double g = 1;

    void Eliminate(double lambda, double mu, double r) {
        const double p = mu * a + 2;
        a = -lambda / p;
        const DoublePair numerators = {r - b * mu, -(g * mu)};
        const DoublePair quotients = numerators / DoublePair{p, p};
        b = quotients[0];
        g = quotients[1];
    }
    void Store(std::size_t k, double* B, double* C, double* D) const {
        B[k] = a;
        C[k] = b;
        D[k] = g;
    }
};

// The forward pass over rows 0 ... N-2, two rows' equations at a time; row 0 wraps round to the
// last interval. Returns the last row's equation.
template <class Nodes>
Equation Forward(const Nodes& x, const double* Y, std::size_t N, double* B, double* C, double* D) {
    double hPrev = x.Step(N - 1);
    double qPrev = (Y[N] - Y[N - 1]) / hPrev;
    CyclicSweep sweep;
    std::size_t k = 0;
    for (; k + 2 < N; k += 2) {
        const EquationPair<Nodes> eq(x, Y, k, hPrev, qPrev);
        sweep.Eliminate(eq.lambda[0], eq.mu[0], eq.r[0]);
        sweep.Store(k, B, C, D);
        sweep.Eliminate(eq.lambda[1], eq.mu[1], eq.r[1]);
        sweep.Store(k + 1, B, C, D);
        hPrev = eq.h[1];
        qPrev = eq.q[1];
    }
    if (k + 1 < N) {
        const Equation eq(x.Step(k), Y, k, hPrev, qPrev);
        sweep.Eliminate(eq.lambda, 1 - eq.lambda, eq.r);
        sweep.Store(k, B, C, D);
        hPrev = eq.h;
        qPrev = eq.q;
    }
    return Equation(x.Step(N - 1), Y, N - 1, hPrev, qPrev);
}

// Back from (u, v)_(N-1) = (1, 0): u_k = a_k u_(k+1) + g_k, v_k = a_k v_(k+1) + b_k, so that
// M_k = u_k Z + v_k; u_k goes to D[k], v_k to C[k]. Both recurrences share one instruction.
void Backward(std::size_t N, const double* B, double* C, double* D) {
    DoublePair uv = {1, 0};
    for (std::size_t k = N - 1; k-- > 0;) {
        uv = DoublePair{B[k], B[k]} * uv + DoublePair{D[k], C[k]};
        D[k] = uv[0];
        C[k] = uv[1];
    }
}

// The coefficients of intervals 0 ... N-1 from M_k = u_k Z + v_k (M_(N-1) = Z, M_N = M_0), two
// intervals at a time; the quotients Delta_k / h_k are formed again here, beside the divisions
// for D.
template <class Nodes>
void Coefficients(const Nodes& x, const double* Y, std::size_t N, double Z, double* B, double* C,
                  double* D) {
    const auto moment = [&](std::size_t k) { return k + 1 < N ? D[k] * Z + C[k] : Z; };
    const double m0 = moment(0);
    const DoublePair tolerance = {kTolerance, kTolerance};
    double m = m0;
    std::size_t k = 0;
    for (; k + 1 < N; k += 2) {
        const double m1 = moment(k + 1);
        const double m2 = k + 2 < N ? moment(k + 2) : m0;
        const DoublePair here = {m, m1};
        const DoublePair next = {m1, m2};
        const DoublePair h = x.Steps(k);
        const LaneMask hUsable = Less(tolerance, Abs(h));
        const DoublePair q = (LoadPair(Y + k + 1) - LoadPair(Y + k)) / h;
        const DoublePair c = 0.5 * here;
        const DoublePair d = Keep(hUsable, (next - here) / (6 * h));
        StorePair(C + k, c);
        StorePair(D + k, d);
        StorePair(B + k, Keep(hUsable, q - h * (h * d + c)));
        m = m2;
    }
    if (k < N) {
        const double h = x.Step(k);
        const double q = std::fabs(h) > kTolerance ? (Y[k + 1] - Y[k]) / h : 0;
        StoreInterval(k, h, q, m, m0, B, C, D);
    }
}

template <class Nodes>
int Periodic(const Nodes& x, const double* Y, std::size_t n, double* B, double* C, double* D) {
    if (!(std::fabs(Y[n - 1] - Y[0]) <= kTolerance)) {
        return Reported(kNotClosed, kRoutine);
    }
    const std::size_t N = n - 1;
    if (N == 1) {
        const double h = x.Step(0);
        StoreInterval(0, h, std::fabs(h) > kTolerance ? (Y[1] - Y[0]) / h : 0, 0, 0, B, C, D);
        return 0;
    }
    const Equation last = Forward(x, Y, N, B, C, D);
    Backward(N, B, C, D);
    const double mu = 1 - last.lambda;
    const double Z = ((last.r - mu * C[N - 2]) - last.lambda * C[0]) /
                     ((mu * D[N - 2] + 2) + last.lambda * D[0]);
    Coefficients(x, Y, N, Z, B, C, D);
    return 0;
}

const auto kSolve = [](const auto& x, const double* Y, std::size_t n, double* B, double* C,
                       double* D) { return Periodic(x, Y, n, B, C, D); };

}  // namespace

// Interpolating cubic spline with periodic ends, for closed curves: the value, slope and curvature
// at x_(n-1) continue those at x_0, which requires Y[n-1] = Y[0] within 1e-10. The second
// derivatives M_0 ... M_(N-1), N = n - 1 (M_N = M_0), solve the cyclic three-moment system
//   mu_k M_(k-1) + 2 M_k + lambda_k M_(k+1) = r_k,  k = 0 ... N-1, indices modulo N,
// whose equations are iis3r's interior ones, with its guards, row 0 taking h_(N-1) and
// Delta_(N-1) for the step and difference before it. Elimination with the last unknown Z = M_(N-1)
// kept aside (the cyclic sweep): from (a, b, g) = (0, 0, 1) before row 0, for k = 0 ... N-2
//   p = mu_k a_(k-1) + 2,  a_k = -lambda_k / p,  b_k = (r_k - b_(k-1) mu_k) / p,
//   g_k = -(g_(k-1) mu_k) / p,
// so M_k = a_k M_(k+1) + b_k + g_k Z; back from (u, v)_(N-1) = (1, 0), u_k = a_k u_(k+1) + g_k
// and v_k = a_k v_(k+1) + b_k give M_k = u_k Z + v_k; the last equation then yields
//   Z = ((r_(N-1) - mu_(N-1) v_(N-2)) - lambda_(N-1) v_0) /
//       ((mu_(N-1) u_(N-2) + 2) + lambda_(N-1) u_0).
// The system is diagonally dominant, so no pivot vanishes. The coefficients follow as in iis3r
// from M_k and M_(k+1) (C = M_k / 2, D = (M_(k+1) - M_k) / (6 h), B = Delta / h - h (h D + C);
// B = D = 0 where |h| <= 1e-10). Two nodes give the straight line. B, C, D hold (a, b, g), then
// (a, v, u) between the passes.
int ii24r(const std::vector<double>* X, const std::vector<double>& Y, std::vector<double>& B,
          std::vector<double>& C, std::vector<double>& D) {
    return ConstructVectors(kRoutine, X, Y, B, C, D, kSolve);
}

int ii24r(std::span<const double> X, std::span<const double> Y, std::span<double> B,
          std::span<double> C, std::span<double> D) {
    return ConstructSpans(kRoutine, &X, Y, B, C, D, kSolve);
}

int ii24r(std::span<const double> Y, std::span<double> B, std::span<double> C,
          std::span<double> D) {
    return ConstructSpans(kRoutine, nullptr, Y, B, C, D, kSolve);
}

}  // namespace velmora
