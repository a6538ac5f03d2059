/*
 * Builds piecewise cubics through given values and evaluates them, their derivatives and their
 * integrals. On interval j, with u the offset from its left node, the polynomial is Y[j] + u(B[j]
 * + u(C[j] + uD[j])). The constructions differ in their end conditions: they solve for the second
 * derivatives M at the nodes by elimination and back substitution, then turn M into B, C and D.
 * The evaluating routines take those arrays with the same X and Y, and find the interval of a
 * point first. The order of the floating-point operations is part of the result, so an
 * algebraically equal rewrite can change the last bits.
 */
#include "reference_spline.h"

#include <cmath>
#include <cstddef>

#include "spline/library_error.h"

namespace velmora::reference {

namespace {

// An absolute bound, not scaled to the data: a width at or below it counts as zero and is not
// divided by. ii24r also uses it to compare the first and last value.
constexpr double kTolerance = 1e-10;
constexpr int kRoutine3 = 3;
constexpr int kRoutine4 = 4;

// Without X the nodes are 0, 1, 2, ..., so the offset of 2.5 from node 2 is 0.5.
double Node(const std::vector<double>* X, std::size_t k) {
    return X != nullptr ? (*X)[k] : static_cast<double>(k);
}

double Step(const std::vector<double>* X, std::size_t k) {
    return X != nullptr ? (*X)[k + 1] - (*X)[k] : 1.0;
}

using Vec = std::vector<double>;

// The checks of the constructions after iis3r, all before anything is written; B, C, D have been
// resized. Returns the code reported, 0 when none.
int CheckNodes(const Vec* X, std::size_t n, int routine) {
    if (n < 2) {
        ShowLibraryError(65, routine);
        return 65;
    }
    if (X != nullptr) {
        // A short X makes the flag false at once, so the loop does not read past its end. Equal
        // neighbours pass, while a NaN difference fails the comparison.
        bool ordered = X->size() >= n;
        for (std::size_t k = 1; ordered && k < n; ++k) {
            ordered = (*X)[k] - (*X)[k - 1] >= 0;
        }
        if (!ordered) {
            ShowLibraryError(66, routine);
            return 66;
        }
    }
    return 0;
}

// The interior equations of the three-moment system at nodes first ... last, with their guards.
struct Equations {
    // Interval widths h and slopes q have n-1 entries, the rest n. Row k reads mu[k]*M[k-1] +
    // 2*M[k] + lambda[k]*M[k+1] = r[k]; the end rows stay zero here, and the caller supplies what
    // its end conditions need.
    Vec h, q, lambda, mu, r;
};

Equations FormEquations(const Vec* X, const Vec& Y, std::size_t n) {
    Equations e;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        e.h.push_back(Step(X, k));
        e.q.push_back(std::fabs(e.h[k]) > kTolerance ? (Y[k + 1] - Y[k]) / e.h[k] : 0);
    }
    e.lambda.assign(n, 0);
    e.mu.assign(n, 0);
    e.r.assign(n, 0);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        // Widths 1 and 3 with slopes 2 and 4 give s = 4, lambda = 0.75, mu = 0.25 and r = (4 - 2)
        // * 6 / 4 = 3.
        const double s = e.h[k - 1] + e.h[k];
        if (std::fabs(s) > kTolerance) {
            e.lambda[k] = e.h[k] / s;
            // If just one of the two widths vanishes, its slope is a placeholder 0, so r stays 0
            // instead of using a false jump in slope.
            if (std::fabs(e.h[k]) > kTolerance && std::fabs(e.h[k - 1]) > kTolerance) {
                e.r[k] = (e.q[k] - e.q[k - 1]) * 6 / s;
            }
        }
        e.mu[k] = 1 - e.lambda[k];
    }
    return e;
}

// The coefficients of every interval from the second derivatives M at the nodes.
void Coefficients(const Equations& e, const Vec& M, Vec& B, Vec& C, Vec& D) {
    for (std::size_t k = 0; k < e.h.size(); ++k) {
        const double h = e.h[k];
        C[k] = 0.5 * M[k];
        if (std::fabs(h) > kTolerance) {
            D[k] = (M[k + 1] - M[k]) / (6 * h);
            // Chosen so that the cubic reaches Y[k+1] at u = h. With h = 2, q = 3, C = 1 and D =
            // 0.5, B is 3 - 2 * (1 + 1) = -1, and the rise 2 * (-1 + 2 * (1 + 1)) = 6 equals h *
            // q.
            B[k] = e.q[k] - h * (h * D[k] + C[k]);
        } else {
            B[k] = 0;
            D[k] = 0;
        }
    }
}

// A vanishing neighbour gives 0, which makes ii25r set the end second derivative equal to the one
// beside it.
double Ratio(double h, double neighbour) {
    return std::fabs(neighbour) > kTolerance ? h / neighbour : 0;
}

}  // namespace

void iis3r(const std::vector<double>* X, const std::vector<double>& Y,
           const std::array<double, 4>& E, std::vector<double>& B, std::vector<double>& C,
           std::vector<double>& D) {
    // E closes the system with 2*M[0] + E[0]*M[1] = E[1] and E[2]*M[n-2] + 2*M[n-1] = E[3]. B, C
    // and D double as workspace: first lambda, mu and r, then the elimination factors in B and C,
    // at last the coefficients.
    const std::size_t n = Y.size();
    const std::size_t intervals = n < 2 ? 0 : n - 1;
    B.resize(intervals);
    C.resize(intervals);
    D.resize(intervals);
    if (n < 2) {
        ShowLibraryError(65, kRoutine3);
        return;
    }
    if (X != nullptr && X->size() < n) {
        ShowLibraryError(66, kRoutine3);
        return;
    }
    if (n >= 3) {
        if (!(Step(X, 0) >= 0)) {
            ShowLibraryError(66, kRoutine3);
            return;
        }
        // Checking and writing share this pass, so an error at step k leaves entries 1 ... k-1
        // already overwritten. Splitting them would change what a failed call leaves behind.
        for (std::size_t k = 1; k <= n - 2; ++k) {
            const double h = Step(X, k);
            if (!(h >= 0)) {
                ShowLibraryError(66, kRoutine3);
                return;
            }
            const double hPrev = Step(X, k - 1);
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
    }
    B[0] = -0.5 * E[0];
    C[0] = 0.5 * E[1];
    if (n >= 3) {
        for (std::size_t k = 1; k <= n - 2; ++k) {
            // From here on M[k] = B[k]*M[k+1] + C[k]. C[k] still holds mu while C[k-1] already
            // holds the eliminated constant, so p must be taken before C[k] is replaced.
            const double p = C[k] * B[k - 1] + 2;
            B[k] = -B[k] / p;
            C[k] = (D[k] - C[k - 1] * C[k]) / p;
        }
    }
    // The last row with M[n-2] substituted. For two nodes and E = {1, 6, 1, 6}, B[0] = -0.5 and
    // C[0] = 3 give (6 - 3) / (-0.5 + 2) = 2, and then M[0] = -0.5 * 2 + 3 = 2.
    double mNext = (E[3] - E[2] * C[n - 2]) / (E[2] * B[n - 2] + 2);
    for (std::size_t k = n - 1; k-- > 0;) {
        // Both factors are read here before the lines below overwrite them with coefficients;
        // mNext carries the second derivative at the right node.
        const double m = B[k] * mNext + C[k];
        const double h = Step(X, k);
        C[k] = 0.5 * m;
        if (std::fabs(h) > kTolerance) {
            D[k] = (mNext - m) / (6 * h);
            B[k] = (Y[k + 1] - Y[k]) / h - h * (h * D[k] + C[k]);
        } else {
            B[k] = 0;
            D[k] = 0;
        }
        mNext = m;
    }
}

void iis4r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
           const std::vector<double>& C, const std::vector<double>& D,
           const std::vector<double>& XL, std::vector<double>& YL) {
    const std::size_t m = XL.size();
    // No points means no checks and no report, and YL keeps its old size.
    if (m == 0) {
        return;
    }
    YL.resize(m);
    const std::size_t n = Y.size();
    // Coefficient arrays shorter than the n-1 intervals get the same code as too few nodes. YL
    // already has its new size by then.
    if (n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        ShowLibraryError(65, kRoutine4);
        return;
    }
    if (X != nullptr) {
        if (X->size() < n) {
            ShowLibraryError(66, kRoutine4);
            return;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if (!((*X)[k] - (*X)[k - 1] >= 0)) {
                ShowLibraryError(66, kRoutine4);
                return;
            }
        }
    }
    const auto evaluate = [&](std::size_t j, double u) {
        return ((D[j] * u + C[j]) * u + B[j]) * u + Y[j];
    };
    bool below = false;
    bool above = false;
    // The walk for a point starts at the interval where the last one ended, so neighbouring points
    // cost few steps and the points may come in any order. Between points j stays at most n-2.
    std::size_t j = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double p = XL[i];
        double f = p - Node(X, j);
        if (f == 0) {
            YL[i] = Y[j];
        } else if (f > 0) {
            double g = 0;
            while (j < n - 1) {
                g = p - Node(X, j + 1);
                if (!(g >= 0)) {
                    break;
                }
                ++j;
                f = g;
            }
            if (j < n - 1) {
                YL[i] = f == 0 ? Y[j] : evaluate(j, f);
            } else {
                // The walk has reached the last node, where no interval starts, so the last cubic
                // is used. For nodes 0, 1, 2 and p = 2.5, j goes back to 1 and u is 1.5. A point
                // exactly on the last node takes this path too, but without the flag.
                if (g > 0) {
                    above = true;
                }
                j = n - 2;
                YL[i] = evaluate(j, p - Node(X, j));
            }
        } else {
            while (j > 0) {
                --j;
                f = p - Node(X, j);
                if (f >= 0) {
                    break;
                }
            }
            if (f >= 0) {
                YL[i] = f == 0 ? Y[j] : evaluate(j, f);
            } else {
                // The first cubic is continued to the left with a negative offset. A NaN point
                // also ends here, because it fails the comparisons above.
                below = true;
                YL[i] = evaluate(j, f);
            }
        }
    }
    // At most one of the two warnings is reported, after the values are written; above takes
    // precedence over below.
    if (above) {
        ShowLibraryError(2, kRoutine4);
    } else if (below) {
        ShowLibraryError(1, kRoutine4);
    }
}

}  // namespace velmora::reference

namespace velmora::reference {

int ii24r(const Vec* X, const Vec& Y, Vec& B, Vec& C, Vec& D) {
    const std::size_t n = Y.size();
    B.resize(n < 2 ? 0 : n - 1);
    C.resize(B.size());
    D.resize(B.size());
    if (const int code = CheckNodes(X, n, 24); code != 0) {
        return code;
    }
    // Written as a negated comparison so that NaN values are refused too.
    if (!(std::fabs(Y[n - 1] - Y[0]) <= kTolerance)) {
        ShowLibraryError(67, 24);
        return 67;
    }
    const std::size_t N = n - 1;
    // The equations of rows 1 ... N-1 as the other constructions form them, and row 0 with the
    // last interval before it.
    Equations e = FormEquations(X, Y, n);
    Vec M(n, 0.0);
    if (N >= 2) {
        // Node 0 and node N are the same point of the period, so the interval before node 0 is the
        // last one.
        const double s = e.h[N - 1] + e.h[0];
        e.lambda[0] = 0;
        e.r[0] = 0;
        if (std::fabs(s) > kTolerance) {
            e.lambda[0] = e.h[0] / s;
            if (std::fabs(e.h[0]) > kTolerance && std::fabs(e.h[N - 1]) > kTolerance) {
                e.r[0] = (e.q[0] - e.q[N - 1]) * 6 / s;
            }
        }
        e.mu[0] = 1 - e.lambda[0];
        Vec a(N), b(N), g(N);
        // M[N-1] is kept as an extra unknown: M[k] = a[k]*M[k+1] + b[k] + g[k]*M[N-1]. The start
        // values say that the node before 0 is N-1 itself.
        double aPrev = 0, bPrev = 0, gPrev = 1;
        for (std::size_t k = 0; k + 1 < N; ++k) {
            const double p = e.mu[k] * aPrev + 2;
            a[k] = -e.lambda[k] / p;
            b[k] = (e.r[k] - bPrev * e.mu[k]) / p;
            g[k] = -(gPrev * e.mu[k]) / p;
            aPrev = a[k];
            bPrev = b[k];
            gPrev = g[k];
        }
        Vec u(N), v(N);
        u[N - 1] = 1;
        v[N - 1] = 0;
        for (std::size_t k = N - 1; k-- > 0;) {
            u[k] = a[k] * u[k + 1] + g[k];
            v[k] = a[k] * v[k + 1] + b[k];
        }
        // Row N-1 with M[N-2] and M[0] written as u*Z + v. Unit nodes with values 0, 1, 0 give r =
        // 6, -6, then u[0] = -0.5, v[0] = 3, Z = -9 / 1.5 = -6 and M[0] = 6.
        const double Z = ((e.r[N - 1] - e.mu[N - 1] * v[N - 2]) - e.lambda[N - 1] * v[0]) /
                         ((e.mu[N - 1] * u[N - 2] + 2) + e.lambda[N - 1] * u[0]);
        for (std::size_t k = 0; k + 1 < N; ++k) {
            M[k] = u[k] * Z + v[k];
        }
        M[N - 1] = Z;
        M[N] = M[0];
    }
    Coefficients(e, M, B, C, D);
    return 0;
}

int ii25r(const Vec* X, const Vec& Y, Vec& B, Vec& C, Vec& D) {
    const std::size_t n = Y.size();
    B.resize(n < 2 ? 0 : n - 1);
    C.resize(B.size());
    D.resize(B.size());
    if (const int code = CheckNodes(X, n, 25); code != 0) {
        return code;
    }
    const Equations e = FormEquations(X, Y, n);
    Vec M(n, 0.0);
    if (n == 3) {
        // With three equal second derivatives the single equation becomes 3M = r, one parabola
        // through the points. Values 0, 1, 4 on unit nodes give r = 6 and M = 2, which is x
        // squared.
        M.assign(3, e.r[1] / 3);
    } else if (n >= 4) {
        // Equal third derivatives on both sides of node 1 give M[0] = (1 + rho)*M[1] - rho*M[2],
        // and likewise at node n-2 with sigma. Putting these into rows 1 and n-2 removes the end
        // unknowns and yields the factors 2 + rho and 1 - rho.
        const double rho = Ratio(e.h[0], e.h[1]);
        const double sigma = Ratio(e.h[n - 2], e.h[n - 3]);
        Vec alpha(n), beta(n);
        alpha[1] = -(1 - rho) / (2 + rho);
        beta[1] = e.r[1] / (2 + rho);
        for (std::size_t k = 2; k <= n - 3; ++k) {
            const double p = e.mu[k] * alpha[k - 1] + 2;
            alpha[k] = -e.lambda[k] / p;
            beta[k] = (e.r[k] - beta[k - 1] * e.mu[k]) / p;
        }
        M[n - 2] =
            (e.r[n - 2] - (1 - sigma) * beta[n - 3]) / ((1 - sigma) * alpha[n - 3] + (2 + sigma));
        for (std::size_t k = n - 3; k >= 1; --k) {
            M[k] = alpha[k] * M[k + 1] + beta[k];
        }
        // The ends come last because they need the two inner values beside them.
        M[n - 1] = (1 + sigma) * M[n - 2] - sigma * M[n - 3];
        M[0] = (1 + rho) * M[1] - rho * M[2];
    }
    Coefficients(e, M, B, C, D);
    return 0;
}

}  // namespace velmora::reference

namespace velmora::reference {

namespace {

// A point's interval: the last j <= n-2 whose offset p - x_j is >= 0 (0 when none), with the
// flags for points beyond the nodes.
struct Place {
    std::size_t j;
    double u;
};

struct Flags {
    bool below = false;
    bool above = false;
};

Place PlaceOf(const Vec* X, std::size_t n, double p, Flags& flags) {
    std::size_t j = 0;
    // The scan does not stop early: nodes do not decrease, so the last hit is the wanted interval.
    // For nodes 0, 1, 1, 2 and p = 1 that is j = 2, past the empty interval. The last node belongs
    // to interval n-2.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (p - Node(X, k) >= 0) {
            j = k;
        }
    }
    if (!(p - Node(X, 0) >= 0)) {
        flags.below = true;
    }
    if (p - Node(X, n - 1) > 0) {
        flags.above = true;
    }
    return {j, p - Node(X, j)};
}

// The checks and reports of the evaluating routines around `each`, which fills YL from the
// placed points.
template <class Each>
int Evaluate(int routine, const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
             std::size_t results, Vec& YL, Each each) {
    if (results == 0) {
        return 0;
    }
    YL.resize(results);
    const std::size_t n = Y.size();
    if (n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        ShowLibraryError(65, routine);
        return 65;
    }
    if (X != nullptr) {
        bool ordered = X->size() >= n;
        for (std::size_t k = 1; ordered && k < n; ++k) {
            ordered = (*X)[k] - (*X)[k - 1] >= 0;
        }
        if (!ordered) {
            ShowLibraryError(66, routine);
            return 66;
        }
    }
    Flags flags;
    // The callback runs after the checks, so it may index the arrays freely. It collects the flags
    // over its points, which leads to a single warning at the end.
    each(n, flags);
    const int code = flags.above ? 2 : flags.below ? 1 : 0;
    if (code != 0) {
        ShowLibraryError(code, routine);
    }
    return code;
}

// Multiplying by this rounded constant can differ in the last bit from dividing by 3.
constexpr double kThird = 1.0 / 3;

double Antiderivative(const Vec& Y, const Vec& B, const Vec& C, const Vec& D, std::size_t j,
                      double u) {
    // The integral from the left node of interval j to offset u; it is 0 at u = 0 and negative to
    // the left of the node.
    return (((0.25 * D[j] * u + C[j] * kThird) * u + 0.5 * B[j]) * u + Y[j]) * u;
}

}  // namespace

int ii26r(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D, const Vec& XL,
          Vec& YL) {
    return Evaluate(26, X, Y, B, C, D, XL.size(), YL, [&](std::size_t n, Flags& flags) {
        for (std::size_t i = 0; i < XL.size(); ++i) {
            const Place at = PlaceOf(X, n, XL[i], flags);
            YL[i] = (3 * D[at.j] * at.u + 2 * C[at.j]) * at.u + B[at.j];
        }
    });
}

int ii27r(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D, const Vec& XL,
          Vec& YL) {
    return Evaluate(27, X, Y, B, C, D, XL.size(), YL, [&](std::size_t n, Flags& flags) {
        for (std::size_t i = 0; i < XL.size(); ++i) {
            const Place at = PlaceOf(X, n, XL[i], flags);
            YL[i] = 6 * D[at.j] * at.u + 2 * C[at.j];
        }
    });
}

int ii28r(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D, const Vec& XL,
          Vec& YL) {
    // Neighbouring points form pairs, so 4 points give 3 integrals. Fewer than two points give
    // none, and Evaluate then returns 0 before its checks.
    const std::size_t results = XL.size() < 2 ? 0 : XL.size() - 1;
    return Evaluate(28, X, Y, B, C, D, results, YL, [&](std::size_t n, Flags& flags) {
        const auto whole = [&](std::size_t k) { return Antiderivative(Y, B, C, D, k, Step(X, k)); };
        // From a to b on intervals ja < jb: the rest of a's, the whole ones between in two sums
        // (the 1st, 3rd, ... and the 2nd, 4th, ...), the part of b's.
        const auto upwards = [&](const Place& a, double Fa, const Place& b, double Fb) {
            // The two sums are kept apart because the grouping affects rounding. From interval 1
            // to interval 5, intervals 2 and 4 go into odd and 3 into even.
            double odd = 0;
            double even = 0;
            for (std::size_t k = a.j + 1; k < b.j; ++k) {
                ((k - a.j) % 2 == 1 ? odd : even) += whole(k);
            }
            return ((whole(a.j) - Fa) + (odd + even)) + Fb;
        };
        for (std::size_t i = 0; i < results; ++i) {
            const Place a = PlaceOf(X, n, XL[i], flags);
            const Place b = PlaceOf(X, n, XL[i + 1], flags);
            const double Fa = Antiderivative(Y, B, C, D, a.j, a.u);
            const double Fb = Antiderivative(Y, B, C, D, b.j, b.u);
            // A descending pair is computed upwards and negated, so it gives exactly the opposite
            // of the ascending one.
            YL[i] = a.j == b.j  ? Fb - Fa
                    : a.j < b.j ? upwards(a, Fa, b, Fb)
                                : -upwards(b, Fb, a, Fa);
        }
    });
}

}  // namespace velmora::reference
