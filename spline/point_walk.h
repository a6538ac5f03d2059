#pragma once

#include <cstddef>

#include "spline/double_pair.h"
#include "spline/spline_nodes.h"

namespace velmora::spline_detail {

// How the evaluating routines after iis4r place a point p: on interval j, the last one whose left
// node x_j is <= p (j <= n-2; interval 0 for a point below x_0 or not a number), at the offset
// u = p - x_j. That depends on p alone, so the order of the points never changes a result. The
// interval is found by iis4r's walk, one interval at a time from the previous point's; points
// beyond x_(n-1) or below x_0 are extrapolated with the outer cubics and flagged.

// The coefficient vectors of a built spline.
struct Pieces {
    const double* Y;
    const double* B;
    const double* C;
    const double* D;
};

struct RangeFlags {
    bool below = false;
    bool above = false;
};

// Moves j to p's interval and returns p's offset in it. To the right the walk takes two nodes at a
// time while both lie at or below p and the last node is beyond them, then one at a time.
template <class Nodes>
double Locate(const Nodes& x, std::size_t n, double p, std::size_t& j, RangeFlags& flags) {
    constexpr unsigned kBothLanes = 3;
    double f = p - x.At(j);
    if (f >= 0) {
        const DoublePair p2 = {p, p};
        const DoublePair zero = {0.0, 0.0};
        while (j + 3 < n && LaneBits(NotLess(p2 - x.Pair(j + 1), zero)) == kBothLanes) {
            j += 2;
        }
        f = p - x.At(j);
        double g = 0;
        while (j + 1 < n) {
            g = p - x.At(j + 1);
            if (!(g >= 0)) {
                return f;
            }
            ++j;
            f = g;
        }
        flags.above = flags.above || g > 0;
        j = n - 2;
        return p - x.At(j);
    }
    while (j > 0) {
        --j;
        f = p - x.At(j);
        if (f >= 0) {
            return f;
        }
    }
    flags.below = true;
    return f;
}

// YL[i] = Piece(s, j_i)(u_i) for every point. Points strictly inside the current interval, the
// common case for a dense increasing grid, are those the walk leaves where it is (p > x_j makes
// the offset positive, p < x_(j+1) the next one negative); they go four at a time, as two pairs,
// each lane rounded as the scalar evaluation would be. A group with a point outside ends the run
// after its leading points inside, chosen lane by lane by branches, so that the next group's
// addresses never wait for this one's loads. Piece is built from the pieces and an interval and
// evaluates at one offset or at a pair.
template <class Piece, class Nodes>
RangeFlags EvaluatePieces(const Nodes& x, const Pieces& s, std::size_t n, const double* XL,
                          std::size_t m, double* YL) {
    constexpr unsigned kFirstLane = 1;
    constexpr unsigned kBothLanes = 3;
    RangeFlags flags;
    std::size_t j = 0;
    std::size_t i = 0;
    const DoublePair zero = {0.0, 0.0};
    while (i < m) {
        const double left = x.At(j);
        const double right = x.At(j + 1);
        const Piece piece(s, j);
        const DoublePair left2 = {left, left};
        const DoublePair right2 = {right, right};
        bool runEnded = false;
        while (!runEnded && i + 3 < m) {
            const DoublePair p0 = LoadPair(XL + i);
            const DoublePair p1 = LoadPair(XL + i + 2);
            const DoublePair u0 = p0 - left2;
            const DoublePair u1 = p1 - left2;
            const unsigned inside0 = LaneBits(Less(zero, u0) & Less(p0, right2));
            const unsigned inside1 = LaneBits(Less(zero, u1) & Less(p1, right2));
            if ((inside0 & inside1) == kBothLanes) {
                StorePair(YL + i, piece(u0));
                StorePair(YL + i + 2, piece(u1));
                i += 4;
                continue;
            }
            runEnded = true;
            DoublePair u = u0;
            unsigned inside = inside0;
            if (inside0 == kBothLanes) {
                StorePair(YL + i, piece(u0));
                i += 2;
                u = u1;
                inside = inside1;
            }
            if ((inside & kFirstLane) != 0) {
                YL[i] = piece(u)[0];
                ++i;
            }
        }
        for (; !runEnded && i < m; ++i) {
            const double p = XL[i];
            if (!(p > left && p < right)) {
                break;
            }
            YL[i] = piece(p - left);
        }
        if (i < m) {
            const double u = Locate(x, n, XL[i], j, flags);
            YL[i] = Piece(s, j)(u);
            ++i;
        }
    }
    return flags;
}

}  // namespace velmora::spline_detail
