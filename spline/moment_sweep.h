#pragma once

#include <cmath>
#include <cstddef>

#include "spline/double_pair.h"
#include "spline/spline_nodes.h"

namespace velmora::spline_detail {

// The pieces that the constructions share: the interior equations of the three-moment system
//   mu_k M_(k-1) + 2 M_k + lambda_k M_(k+1) = r_k,  lambda_k = h_k / s_k,  mu_k = 1 - lambda_k,
//   r_k = (Delta_k / h_k - Delta_(k-1) / h_(k-1)) 6 / s_k,  s_k = h_(k-1) + h_k,
// with lambda = r = 0 where |s_k| <= 1e-10 and r = 0 where either step is, eliminated forward by
// the sweep M_k = alpha_k M_(k+1) + beta_k; and the coefficients of an interval from the second
// derivatives at its ends. Every operation is the one the routines state, in their order;
// independent operations of two neighbouring nodes share one SSE2 instruction.

// One step of the elimination for interior node k, from its equation (lambda, mu, r).
struct Sweep {
    double alpha;
    double beta;

    void Eliminate(double lambda, double mu, double r) {
        const double p = mu * alpha + 2;
        alpha = -lambda / p;
        beta = (r - beta * mu) / p;
    }
};

// Forms the interior equations of nodes k and k+1 together: their steps, quotients Delta / h,
// lambda and r are independent of the sweep, so their divisions go two at a time. hPrev and qPrev
// belong to node k-1 on entry.
template <class Nodes>
struct EquationPair {
    DoublePair h, q, lambda, mu, r;

    EquationPair(const Nodes& x, const double* Y, std::size_t k, double hPrev, double qPrev)
        : h(x.Steps(k)), q((LoadPair(Y + k + 1) - LoadPair(Y + k)) / h) {
        const DoublePair tolerance = {kTolerance, kTolerance};
        const DoublePair hBefore = {hPrev, h[0]};
        const DoublePair qBefore = {qPrev, q[0]};
        const DoublePair s = hBefore + h;
        const LaneMask sUsable = Less(tolerance, Abs(s));
        lambda = Keep(sUsable, h / s);
        mu = 1 - lambda;
        r = Keep(sUsable & Less(tolerance, Abs(h)) & Less(tolerance, Abs(hBefore)),
                 (q - qBefore) * 6 / s);
    }
    bool Ordered() const { return h[0] >= 0 && h[1] >= 0; }
};

// The equation of one interior node k, alone: q = Delta_k / h_k (0 where |h_k| <= 1e-10).
struct Equation {
    double h, q, lambda, r;

    Equation(double step, const double* Y, std::size_t k, double hPrev, double qPrev) : h(step) {
        const double s = hPrev + h;
        const bool hUsable = std::fabs(h) > kTolerance;
        q = hUsable ? (Y[k + 1] - Y[k]) / h : 0;
        lambda = 0;
        r = 0;
        if (std::fabs(s) > kTolerance) {
            lambda = h / s;
            if (hUsable && std::fabs(hPrev) > kTolerance) {
                r = (q - qPrev) * 6 / s;
            }
        }
    }
};

// Forms and eliminates the interior equations of nodes k ... end - 1, storing alpha_k in B[k],
// beta_k in C[k] and Delta_k / h_k in D[k]; hPrev and qPrev belong to node k - 1 on entry and to
// node end - 1 on return. The sweep's own divisions form the chain that bounds this pass; the
// equations' divisions fill the divider's free slots beside it. Returns false, at the first step
// that is not >= 0 and before storing anything of its pair or node, when the nodes are checked.
// Inlined, so that the sweep and the carried step stay in registers.
template <class Nodes>
[[gnu::always_inline]] inline bool ForwardRows(const Nodes& x, const double* Y, std::size_t k,
                                               std::size_t end, double& hPrev, double& qPrev,
                                               Sweep& sweep, double* B, double* C, double* D) {
    for (; k + 1 < end; k += 2) {
        const EquationPair<Nodes> eq(x, Y, k, hPrev, qPrev);
        if (Nodes::kChecked && !eq.Ordered()) {
            return false;
        }
        sweep.Eliminate(eq.lambda[0], eq.mu[0], eq.r[0]);
        B[k] = sweep.alpha;
        C[k] = sweep.beta;
        sweep.Eliminate(eq.lambda[1], eq.mu[1], eq.r[1]);
        B[k + 1] = sweep.alpha;
        C[k + 1] = sweep.beta;
        StorePair(D + k, eq.q);
        hPrev = eq.h[1];
        qPrev = eq.q[1];
    }
    if (k < end) {
        const double h = x.Step(k);
        if (Nodes::kChecked && !(h >= 0)) {
            return false;
        }
        const Equation eq(h, Y, k, hPrev, qPrev);
        sweep.Eliminate(eq.lambda, 1 - eq.lambda, eq.r);
        B[k] = sweep.alpha;
        C[k] = sweep.beta;
        D[k] = eq.q;
        hPrev = eq.h;
        qPrev = eq.q;
    }
    return true;
}

// The coefficients of interval k from M_k = m, M_(k+1) = mNext and q = Delta_k / h_k:
// C = M_k / 2, D = (M_(k+1) - M_k) / (6 h), B = q - h (h D + C); B = D = 0 where |h| <= 1e-10.
inline void StoreInterval(std::size_t k, double h, double q, double m, double mNext, double* B,
                          double* C, double* D) {
    C[k] = 0.5 * m;
    if (std::fabs(h) > kTolerance) {
        D[k] = (mNext - m) / (6 * h);
        B[k] = q - h * (h * D[k] + C[k]);
    } else {
        B[k] = 0;
        D[k] = 0;
    }
}

// Second derivatives at the two nodes below the back substitution's end.
struct Moments {
    double m1;  // M_1
    double m2;  // M_2 (the top's M when top is 2)
};

// Back substitution M_k = alpha_k M_(k+1) + beta_k (alpha in B, beta in C) from M_top = mTop down
// to M_1, storing the coefficients of intervals top - 1 ... 1 from the quotients in D. Nodes k-2
// and k-1 go together: the chain stays scalar, the coefficients of both intervals, with their
// divisions, are formed as a pair.
template <class Nodes>
[[gnu::always_inline]] inline Moments BackSubstitute(const Nodes& x, std::size_t top, double mTop,
                                                     double* B, double* C, double* D) {
    double mNext = mTop;
    double mAfter = mTop;
    const DoublePair tolerance = {kTolerance, kTolerance};
    std::size_t k = top;
    for (; k >= 3; k -= 2) {
        const double m1 = B[k - 1] * mNext + C[k - 1];
        const double m0 = B[k - 2] * m1 + C[k - 2];
        const DoublePair m = {m0, m1};
        const DoublePair next = {m1, mNext};
        const DoublePair h = x.Steps(k - 2);
        const DoublePair q = LoadPair(D + k - 2);
        const LaneMask hUsable = Less(tolerance, Abs(h));
        const DoublePair c = 0.5 * m;
        const DoublePair d = Keep(hUsable, (next - m) / (6 * h));
        StorePair(C + k - 2, c);
        StorePair(D + k - 2, d);
        StorePair(B + k - 2, Keep(hUsable, q - h * (h * d + c)));
        mAfter = m1;
        mNext = m0;
    }
    if (k == 2) {
        const double m = B[1] * mNext + C[1];
        StoreInterval(1, x.Step(1), D[1], m, mNext, B, C, D);
        mAfter = mNext;
        mNext = m;
    }
    return {mNext, mAfter};
}

}  // namespace velmora::spline_detail
