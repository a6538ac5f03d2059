#include <cstddef>
#include <span>

#include "spline/double_pair.h"
#include "spline/library_error.h"
#include "spline/routine_report.h"
#include "spline/spline.h"
#include "spline/spline_nodes.h"

namespace velmora {

namespace {

using spline_detail::DoublePair;
using spline_detail::GivenNodes;
using spline_detail::LaneBits;
using spline_detail::Less;
using spline_detail::LoadPair;
using spline_detail::Ordered;
using spline_detail::Reported;
using spline_detail::StorePair;
using spline_detail::UnitNodes;

constexpr int kRoutine = 4;
constexpr int kBelowFirstNode = 1;
constexpr int kAboveLastNode = 2;
constexpr int kTooFewNodes = 65;
constexpr int kUnorderedNodes = 66;
// Lane bits of a pair of points.
constexpr unsigned kFirstLane = 1;
constexpr unsigned kBothLanes = 3;

struct Coefficients {
    const double* Y;
    const double* B;
    const double* C;
    const double* D;
    double At(std::size_t j, double u) const { return ((D[j] * u + C[j]) * u + B[j]) * u + Y[j]; }
};

struct RangeFlags {
    bool below = false;
    bool above = false;
};

// One point by the library's walk from interval j, one interval at a time; leaves j on the
// interval the point was given to.
template <class Nodes>
double WalkTo(const Nodes& x, const Coefficients& s, std::size_t n, double p, std::size_t& j,
              RangeFlags& flags) {
    double f = p - x.At(j);
    if (f == 0) {
        return s.Y[j];
    }
    if (f > 0) {
        double g = 0;
        while (j < n - 1) {
            g = p - x.At(j + 1);
            if (!(g >= 0)) {
                return f == 0 ? s.Y[j] : s.At(j, f);
            }
            ++j;
            f = g;
        }
        flags.above = flags.above || g > 0;
        j = n - 2;
        return s.At(j, p - x.At(j));
    }
    while (j > 0) {
        --j;
        f = p - x.At(j);
        if (f >= 0) {
            return f == 0 ? s.Y[j] : s.At(j, f);
        }
    }
    flags.below = true;
    return s.At(0, f);
}

// Points strictly inside the current interval, the common case for a dense increasing grid, are
// exactly those the walk would give to that interval without moving (p > x_j makes p - x_j > 0
// and p < x_(j+1) makes the next offset negative), so they skip it. They go four at a time, as two
// pairs, each lane rounded as the scalar Horner step would be. A group with a point outside ends
// the run: its leading points inside are stored lane by lane, chosen by branches rather than by a
// count, so that the next group's addresses never wait for this one's loads.
template <class Nodes>
RangeFlags Evaluate(const Nodes& x, const Coefficients& s, std::size_t n, const double* XL,
                    std::size_t m, double* YL) {
    RangeFlags flags;
    std::size_t j = 0;
    std::size_t i = 0;
    const DoublePair zero = {0.0, 0.0};
    while (i < m) {
        const double left = x.At(j);
        const double right = x.At(j + 1);
        const double b = s.B[j];
        const double c = s.C[j];
        const double d = s.D[j];
        const double y = s.Y[j];
        const DoublePair left2 = {left, left};
        const DoublePair right2 = {right, right};
        const auto horner = [&](DoublePair u) { return ((d * u + c) * u + b) * u + y; };
        bool runEnded = false;
        while (!runEnded && i + 3 < m) {
            const DoublePair p0 = LoadPair(XL + i);
            const DoublePair p1 = LoadPair(XL + i + 2);
            // p - x_j > 0 only when p > x_j (and, with gradual underflow, always then).
            const DoublePair u0 = p0 - left2;
            const DoublePair u1 = p1 - left2;
            const unsigned inside0 = LaneBits(Less(zero, u0) & Less(p0, right2));
            const unsigned inside1 = LaneBits(Less(zero, u1) & Less(p1, right2));
            if ((inside0 & inside1) == kBothLanes) {
                StorePair(YL + i, horner(u0));
                StorePair(YL + i + 2, horner(u1));
                i += 4;
                continue;
            }
            runEnded = true;
            DoublePair u = u0;
            unsigned inside = inside0;
            if (inside0 == kBothLanes) {
                StorePair(YL + i, horner(u0));
                i += 2;
                u = u1;
                inside = inside1;
            }
            if ((inside & kFirstLane) != 0) {
                YL[i] = horner(u)[0];
                ++i;
            }
        }
        for (; !runEnded && i < m; ++i) {
            const double p = XL[i];
            if (!(p > left && p < right)) {
                break;
            }
            const double u = p - left;
            YL[i] = ((d * u + c) * u + b) * u + y;
        }
        if (i < m) {
            const double p = XL[i];
            // On the right node of a proper interval with the next node beyond it, as a grid
            // through the nodes puts every node: the walk would move one interval and give the
            // node's own value.
            if (p == right && p > left && j + 2 < n && p < x.At(j + 2)) {
                YL[i] = s.Y[j + 1];
                ++j;
            } else {
                YL[i] = WalkTo(x, s, n, p, j, flags);
            }
            ++i;
        }
    }
    return flags;
}

// Evaluates m >= 1 points of n >= 2 nodes whose coefficients cover n - 1 intervals, X when given
// holding n nodes; returns the code reported, 0 when none.
int EvaluateChecked(const double* X, const Coefficients& s, std::size_t n, const double* XL,
                    std::size_t m, double* YL) {
    RangeFlags flags;
    if (X != nullptr) {
        const GivenNodes x{X};
        if (!Ordered(x, n)) {
            return Reported(kUnorderedNodes, kRoutine);
        }
        flags = Evaluate(x, s, n, XL, m, YL);
    } else {
        flags = Evaluate(UnitNodes{}, s, n, XL, m, YL);
    }
    if (flags.above) {
        return Reported(kAboveLastNode, kRoutine);
    }
    if (flags.below) {
        return Reported(kBelowFirstNode, kRoutine);
    }
    return 0;
}

// The checks of the vector and span forms, after the vector form has sized YL: coefficients for
// fewer intervals than the nodes have, or fewer values than points, would be read or written
// beyond their end; nodes missing from X likewise, which counts as unordered.
int EvaluateSpans(const std::span<const double>* X, std::span<const double> Y,
                  std::span<const double> B, std::span<const double> C, std::span<const double> D,
                  std::span<const double> XL, std::span<double> YL) {
    const std::size_t m = XL.size();
    if (m == 0) {
        return 0;
    }
    const std::size_t n = Y.size();
    if (YL.size() < m || n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        return Reported(kTooFewNodes, kRoutine);
    }
    if (X != nullptr && X->size() < n) {
        return Reported(kUnorderedNodes, kRoutine);
    }
    const Coefficients s{Y.data(), B.data(), C.data(), D.data()};
    return EvaluateChecked(X != nullptr ? X->data() : nullptr, s, n, XL.data(), m, YL.data());
}

}  // namespace

// Evaluates on interval j the cubic Y_j + B_j u + C_j u^2 + D_j u^3, u = t - x_j, by Horner's
// rule. Each point's interval is found by walking from the previous point's interval, so a grid
// in increasing order costs O(n + m). Points outside the nodes extend the outer cubics and are
// reported once, after all of YL is filled. A point on a node takes the node's value itself.
void iis4r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
           const std::vector<double>& C, const std::vector<double>& D,
           const std::vector<double>& XL, std::vector<double>& YL) {
    if (XL.empty()) {
        return;
    }
    YL.resize(XL.size());
    const std::span<const double> given =
        X != nullptr ? std::span<const double>(*X) : std::span<const double>();
    EvaluateSpans(X != nullptr ? &given : nullptr, Y, B, C, D, XL, YL);
}

int iis4r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL) {
    return EvaluateSpans(&X, Y, B, C, D, XL, YL);
}

int iis4r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL) {
    return EvaluateSpans(nullptr, Y, B, C, D, XL, YL);
}

}  // namespace velmora
