/*
 * Answers where a node may go when it is moved or inserted, and whether it may be deleted; the
 * list is only read, so storing the answer is left to the caller. Where x must increase, a move is
 * clamped between the neighbours and an insertion uses a binary search, which relies on the x
 * already being in order. Otherwise moves are free and an insertion looks for the nearest segment
 * of the polygon.
 */
#include "editing/node_placement.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Where along segment a-b the point nearest to p lies, 0 at a and 1 at b, and its squared
// distance.
struct Projection {
    double along;
    double distance;
};

// Coinciding ends leave along at 0 instead of dividing by zero. For a = (0, 0), b = (4, 0), p =
// (5, 3) the quotient 20 / 16 is held to 1 and the squared distance is 1 + 9 = 10.
Projection Project(Node a, Node b, Node p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    double along = 0.0;
    if (length > 0) {
        along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
        along = std::fmax(0.0, std::fmin(1.0, along));
    }
    const double ex = a.x + along * dx - p.x;
    const double ey = a.y + along * dy - p.y;
    return Projection{along, ex * ex + ey * ey};
}

std::optional<std::size_t> CurveIndex(const NodeList& nodes, Node node, bool closed) {
    const std::size_t n = nodes.Count();
    if (n < 2) {
        return n;
    }
    std::size_t best = 0;
    Projection nearest{0.0, kInfinity};
    // A closed polygon's last segment runs from the last node back to the first.
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const Projection p = Project(nodes.At(s), nodes.At(s + 1 < n ? s + 1 : 0), node);
        // Strict, so the earlier segment wins a tie and a NaN distance never wins.
        if (p.distance < nearest.distance) {
            best = s;
            nearest = p;
        }
    }
    // Still infinite when no segment had a finite distance, for instance after overflow.
    if (!std::isfinite(nearest.distance)) {
        return std::nullopt;
    }
    if (closed) {
        return best + 1;
    }
    // The exact comparison works because Project clamps to exactly 0 or 1.
    if (best == 0 && nearest.along == 0.0) {
        return 0;
    }
    if (best == n - 2 && nearest.along == 1.0) {
        return n;
    }
    return best + 1;
}

std::optional<std::size_t> FunctionIndex(const NodeList& nodes, double x) {
    std::size_t lo = 0;
    std::size_t hi = nodes.Count();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (nodes.At(mid).x < x) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (lo < nodes.Count() && nodes.At(lo).x == x) {
        return std::nullopt;
    }
    return lo;
}

}  // namespace

Node PlaceNode(const NodeList& nodes, NodeOrder order, std::size_t k, Node wanted) {
    if (order != NodeOrder::IncreasingX) {
        return wanted;
    }
    const Node old = nodes.At(k);
    const double lo = k > 0 ? nodes.At(k - 1).x : -kInfinity;
    const double hi = k + 1 < nodes.Count() ? nodes.At(k + 1).x : kInfinity;
    double x = wanted.x;
    if (!(x > lo)) {
        x = std::nextafter(lo, kInfinity);
    }
    if (!(x < hi)) {
        x = std::nextafter(hi, -kInfinity);
    }
    // Neighbours on adjacent doubles can push x up to hi and then back to lo, and this test
    // restores the old x. NaN is tested on wanted.x, since the steps above have already turned x
    // into a number.
    if (std::isnan(wanted.x) || !(x > lo && x < hi)) {
        x = old.x;
    }
    return Node{x, wanted.y};
}

std::optional<std::size_t> InsertionIndex(const NodeList& nodes, NodeOrder order, Node node) {
    // Comparisons with NaN are false, so the binary search would otherwise answer 0 for it.
    if (std::isnan(node.x) || std::isnan(node.y)) {
        return std::nullopt;
    }
    if (order == NodeOrder::IncreasingX) {
        return FunctionIndex(nodes, node.x);
    }
    return CurveIndex(nodes, node, order == NodeOrder::Closed);
}

bool CanDelete(const NodeList& nodes, std::size_t k) {
    return k < nodes.Count() && nodes.Count() > kLeastNodes;
}

}  // namespace velmora
