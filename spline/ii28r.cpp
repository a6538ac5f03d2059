#include <bit>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include <emmintrin.h>

#include "spline/double_pair.h"
#include "spline/evaluation_call.h"
#include "spline/point_walk.h"
#include "spline/spline.h"

namespace velmora {

namespace {

using spline_detail::DoublePair;
using spline_detail::EvaluateSpans;
using spline_detail::EvaluateVectors;
using spline_detail::LaneBits;
using spline_detail::LaneMask;
using spline_detail::LoadPair;
using spline_detail::Locate;
using spline_detail::Pieces;
using spline_detail::RangeFlags;
using spline_detail::StorePair;
using spline_detail::Straddle;

constexpr int kRoutine = 28;
// C_j / 3 as C_j times the double nearest 1/3: a multiplication where a division would cost as
// much as the rest of a whole interval's integral.
constexpr double kThird = 1.0 / 3;

// The integral of interval j's cubic from x_j to x_j + u, F_j(u) = (((d u + c) u + b) u + y) u
// with d = 0.25 D_j, c = C_j kThird, b = 0.5 B_j, y = Y_j; for one interval, or for the two
// intervals j and j + 1 lane by lane.
template <class Value>
struct Antiderivative {
    Value d, c, b, y;
    template <class Offset>
    Offset operator()(Offset u) const {
        return (((d * u + c) * u + b) * u + y) * u;
    }
};

// -F_j(-w) by the same operations on w = x_j - p = -u, with the signs moved so that each step
// rounds to F_j's step or its negative, rounding being symmetric: (-d) w + c is d u + c, a w - b
// is -(a u + b), a' w + y is (-a') u + y, and a w is -(a u). So G(w_a) - G(w_b) is
// F_j(u_b) - F_j(u_a) to the bit, with constants that each operation may overwrite in place.
// Turning a NaN's sign would change its bits, so the form is for finite coefficients and a
// previous F that is a number: then no step meets a NaN (a product overflows to an infinity that
// stays one, w = -0 gives c, b, y as they are), and the differences' inf - inf give the same NaN
// both ways.
struct NegatedAntiderivative {
    double minusD, c, b, y;
    explicit NegatedAntiderivative(const Antiderivative<double>& F)
        : minusD(-F.d), c(F.c), b(F.b), y(F.y) {}
    // Whether the coefficients are all finite: x - x is 0 for a finite x, a NaN for the others.
    bool Finite() const { return ((minusD - minusD) + (c - c)) + ((b - b) + (y - y)) == 0; }
    DoublePair operator()(DoublePair w) const { return (((minusD * w + c) * w - b) * w + y) * w; }
};

Antiderivative<double> On(const Pieces& s, std::size_t j) {
    return {0.25 * s.D[j], s.C[j] * kThird, 0.5 * s.B[j], s.Y[j]};
}

Antiderivative<DoublePair> OnPair(const Pieces& s, std::size_t j) {
    return {0.25 * LoadPair(s.D + j), LoadPair(s.C + j) * kThird, 0.5 * LoadPair(s.B + j),
            LoadPair(s.Y + j)};
}

// A point placed on its interval, with the integral from the interval's left node to it.
struct Placed {
    std::size_t j;
    double F;
};

template <class Nodes>
class Integrals {
public:
    Integrals(const Nodes& x, const Pieces& s) : x_(x), s_(s) {}

    // The integral from a to b: within one interval F_j(u_b) - F_j(u_a); else the rest of a's
    // interval, the whole intervals between and the part of b's, and for b below a the negative
    // of the integral from b to a.
    double Between(const Placed& a, const Placed& b) const {
        if (a.j == b.j) {
            return b.F - a.F;
        }
        return a.j < b.j ? Upwards(a, b) : -Upwards(b, a);
    }

private:
    double Whole(std::size_t k) const { return On(s_, k)(x_.Step(k)); }
    // The whole intervals between go two at a time into two sums, the first taking the 1st, 3rd,
    // ... of them, the second the 2nd, 4th, ...; their sum joins the two parts.
    double Upwards(const Placed& a, const Placed& b) const {
        DoublePair sums = {0.0, 0.0};
        std::size_t k = a.j + 1;
        for (; k + 1 < b.j; k += 2) {
            sums += OnPair(s_, k)(x_.Steps(k));
        }
        if (k < b.j) {
            sums[0] += Whole(k);
        }
        return ((Whole(a.j) - a.F) + (sums[0] + sums[1])) + b.F;
    }

    const Nodes& x_;
    const Pieces& s_;
};

// Lane bits of the points of a pair that surely lie in [x_j, x_(j+1)), from w = x_j - p and the
// pattern of -h_j: as integers, the high halves of w and -h_j compare as those of u = -w and h_j
// would with the sign bit flipped, so one signed comparison (pcmpgtd, read in the high half)
// holds just where u has no sign bit and its high half is below h_j's. Then 0 <= u < h_j, and so
// p < x_(j+1) (p >= x_(j+1) would round p - x_j to at least h_j); a point not a number, or at the
// left node (w = +0), or within about a millionth of h_j below the right node fails the test and
// is placed by the walk, as are the points outside.
LaneMask SurelyInside(DoublePair w, DoublePair minusStep) {
    return std::bit_cast<LaneMask>(
        _mm_cmpgt_epi32(std::bit_cast<__m128i>(minusStep), std::bit_cast<__m128i>(w)));
}

// Each point is placed once, and each integral formed from its two ends. Points surely inside the
// previous point's interval, the common case for a dense increasing grid, need neither the walk
// nor anything but F_j(u_(i+1)) - F_j(u_i): they go four at a time, as two pairs, each lane
// rounded as the scalar evaluation would be. A group with a point not surely inside ends the run
// after its leading points inside, chosen lane by lane by branches, so that the next group's
// addresses never wait for this one's loads; the points after it go one at a time while they lie
// in [x_j, x_(j+1)). A point on the interval's right node with the next node beyond it, as a grid
// through the nodes puts every node, lies on the next interval at u = 0 without the walk; and into
// the next interval the integral is the rest of this one plus the part of that one, the sum the
// general case forms with no whole interval between.
template <class Nodes>
RangeFlags Integrate(const Nodes& x, const Pieces& s, std::size_t n, const double* XL,
                     std::size_t m, double* YL) {
    constexpr unsigned kFirstLane = 1;
    constexpr unsigned kBothLanes = 3;
    const Integrals<Nodes> integrals(x, s);
    RangeFlags flags;
    std::size_t j = 0;
    const double u0 = Locate(x, n, XL[0], j, flags);
    Antiderivative<double> F = On(s, j);
    double fPrevious = F(u0);
    std::size_t i = 1;
    while (i < m) {
        const double left = x.At(j);
        const double right = x.At(j + 1);
        const DoublePair left2 = {left, left};
        // -|h_j|, so that a step of -0 (nodes +0 and -0) lets no point through, as +0 does.
        const double minusStep1 = -std::fabs(x.Step(j));
        const DoublePair minusStep = {minusStep1, minusStep1};
        const NegatedAntiderivative G(F);
        // The last point's -F in the second lane. With a NaN before the run, or coefficients not
        // all finite, the points go one at a time (see NegatedAntiderivative).
        DoublePair gLast = {-fPrevious, -fPrevious};
        const bool groups = m > 3 && !std::isnan(fPrevious) && G.Finite();
        const std::size_t groupsEnd = groups ? m - 3 : 0;
        for (; i < groupsEnd; i += 4) {
            const DoublePair w0 = left2 - LoadPair(XL + i);
            const DoublePair w1 = left2 - LoadPair(XL + i + 2);
            if (LaneBits(SurelyInside(w0, minusStep) & SurelyInside(w1, minusStep)) != kBothLanes) {
                break;
            }
            const DoublePair g0 = G(w0);
            const DoublePair g1 = G(w1);
            StorePair(YL + i - 1, Straddle(gLast, g0) - g0);
            StorePair(YL + i + 1, Straddle(g0, g1) - g1);
            gLast = g1;
        }
        if (i < groupsEnd) {
            const DoublePair w0 = left2 - LoadPair(XL + i);
            DoublePair w = w0;
            unsigned inside = LaneBits(SurelyInside(w0, minusStep));
            if (inside == kBothLanes) {
                const DoublePair g0 = G(w0);
                StorePair(YL + i - 1, Straddle(gLast, g0) - g0);
                gLast = g0;
                i += 2;
                w = left2 - LoadPair(XL + i);
                inside = LaneBits(SurelyInside(w, minusStep));
            }
            if ((inside & kFirstLane) != 0) {
                const double g = G(w)[0];
                YL[i - 1] = gLast[1] - g;
                gLast[1] = g;
                ++i;
            }
        }
        fPrevious = groups ? -gLast[1] : fPrevious;
        for (; i < m; ++i) {
            const double p = XL[i];
            const double u = p - left;
            if (std::signbit(u) || !(p < right)) {
                break;
            }
            const double f = F(u);
            YL[i - 1] = f - fPrevious;
            fPrevious = f;
        }
        if (i == m) {
            break;
        }
        const std::size_t jPrevious = j;
        const double p = XL[i];
        double u;
        if (p == right && j + 2 < n && p < x.At(j + 2)) {
            ++j;
            u = p - right;
        } else {
            u = Locate(x, n, p, j, flags);
        }
        double f;
        if (j == jPrevious) {
            f = F(u);
            YL[i - 1] = f - fPrevious;
        } else {
            const Antiderivative<double> G = On(s, j);
            f = G(u);
            YL[i - 1] = j == jPrevious + 1 ? ((F(x.Step(jPrevious)) - fPrevious) + 0.0) + f
                                           : integrals.Between({jPrevious, fPrevious}, {j, f});
            F = G;
        }
        fPrevious = f;
        ++i;
    }
    return flags;
}

const auto kIntegrate = [](const auto& x, const Pieces& s, std::size_t n, const double* XL,
                           std::size_t m, double* YL) { return Integrate(x, s, n, XL, m, YL); };

std::size_t Results(std::size_t points) {
    return points < 2 ? 0 : points - 1;
}

}  // namespace

// The integrals of a built spline between consecutive points of XL: YL[i] is the integral of S
// from XL[i] to XL[i+1] (negative where XL[i+1] < XL[i]). With each point p on its interval j
// (the last with x_j <= p, the outer ones extended beyond the nodes) at u = p - x_j, and
//   F_j(u) = ((((D_j / 4) u + C_j / 3) u + B_j / 2) u + Y_j) u,
// where C_j / 3 is C_j times the double nearest 1/3, the integral from a to b >= a is
// F_j(u_b) - F_j(u_a) when both lie on interval j, else
//   ((F_ja(h_ja) - F_ja(u_a)) + (S_odd + S_even)) + F_jb(u_b),
// S_odd the sum, from the left, of F_k(h_k) over the 1st, 3rd, ... interval between ja and jb,
// S_even over the 2nd, 4th, ... (both 0 when there is none); from b to a it is the same value
// negated. Each result depends on its two points alone. Points are placed and flagged as iis4r
// places them: a walk of one interval at a time from the previous point's, O(n + m) for points in
// increasing order.
// Rounding: every antiderivative starts at its own interval's left node, so a result's error is
// within a few units of rounding of the terms of F at its two ends (and of the whole intervals
// between), whatever comes before it; a running sum from the first node would carry the rounding
// of everything to the left. The price is the cancellation of F_j(u_b) - F_j(u_a) for two points
// close together far from x_j: the relative error grows as |F_j|(u) / |result|, about h_j / (b - a)
// times the rounding for a smooth spline (|F_j| is F_j with every term's magnitude).
int ii28r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL) {
    return EvaluateVectors(kRoutine, X, Y, B, C, D, XL, YL, Results(XL.size()), kIntegrate);
}

int ii28r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL) {
    return EvaluateSpans(kRoutine, &X, Y, B, C, D, XL, YL, Results(XL.size()), kIntegrate);
}

int ii28r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL) {
    return EvaluateSpans(kRoutine, nullptr, Y, B, C, D, XL, YL, Results(XL.size()), kIntegrate);
}

}  // namespace velmora
