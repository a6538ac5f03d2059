/*
 * Computes what a chart of a user's spline draws: the coefficients of each fit and, where a grid
 * is needed, the points on it. Compute checks the nodes, takes over the spline, and then fits
 * either y(x) or, for each parameter shown, x(t) and y(t). Whatever the library would refuse is
 * caught beforehand and returned as a message, and results are checked for overflow afterwards.
 * All of it gathers in a separate plot that replaces this one only on success, so a failed call
 * leaves the former plot in place.
 */
#include "userspline/user_spline_plot.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "spline/library_error.h"
#include "spline/spline.h"
#include "userspline/end_numbers.h"
#include "userspline/parameter_grid.h"
#include "userspline/spline_fit.h"

namespace velmora {

namespace {

// The library's routines and the codes of what they refuse.
constexpr int kBuildRoutine = 3;
constexpr int kEvalRoutine = 4;
constexpr int kTooFewNodes = 65;
constexpr int kUnorderedNodes = 66;
constexpr int kEndsApart = 67;

// `which` is the coordinate as the user reads it, such as "y(x)", and fills %1.
Message NotFinite(const char* which) {
    return Message::Ours(
        QT_TRANSLATE_NOOP("UserSpline",
                          "The spline %1 does not stay within the range of numbers: the "
                          "nodes or the end conditions are too large."),
        {which});
}

// The order matters: equal lengths come first because the scan indexes x by the count of y, and
// the limit comes before the scan so that an oversized spline is refused without it.
std::optional<Message> CheckNodes(const UserSpline& s) {
    const std::size_t n = s.y.size();
    if (s.x.size() != n) {
        return Message::Ours(
            QT_TRANSLATE_NOOP("UserSpline", "The nodes have %1 x values and %2 y values."),
            {std::to_string(s.x.size()), std::to_string(n)});
    }
    if (n > kMaxUserNodes) {
        return Message::Ours(
            QT_TRANSLATE_NOOP("UserSpline", "More than %1 nodes: too many to draw."),
            {std::to_string(kMaxUserNodes)});
    }
    for (std::size_t k = 0; k < n; ++k) {
        // Nodes are counted from 0 in the message. Later checks rely on this one, as they subtract
        // neighbouring values.
        if (!std::isfinite(s.x[k]) || !std::isfinite(s.y[k])) {
            return Message::Ours(
                QT_TRANSLATE_NOOP("UserSpline", "Node %1 is not a pair of finite numbers."),
                {std::to_string(k)});
        }
    }
    if (n < 2) {
        // Covers a spline without nodes too, and names routine 3 whatever the end rule.
        return Message::Library(LibraryErrorText(kTooFewNodes, kBuildRoutine));
    }
    if (s.kind == SplineKind::Curve &&
        (s.xEnds.rule == EndRule::Periodic || s.yEnds.rule == EndRule::Periodic)) {
        return Message::Ours(QT_TRANSLATE_NOOP(
            "UserSpline",
            "A curve is closed as a whole: choose a closed curve rather than periodic ends "
            "of x(t) or y(t)."));
    }
    return std::nullopt;
}

// A function's abscissas in the order the library requires, with the message the library would
// give: iis3r checks the steps of three or more nodes, and iis4r, which draws the curve, also
// those of two; the routines of the other rules check them all.
std::optional<Message> CheckOrder(const std::vector<double>& X, const EndConditions& ends) {
    for (std::size_t k = 0; k + 1 < X.size(); ++k) {
        // Equal neighbours pass: 0, 1, 1 is in order, while 0, 2, 1 fails at k = 1 with a step of
        // -1. The negated test also refuses a NaN step.
        if (!(X[k + 1] - X[k] >= 0)) {
            int routine = BuildRoutine(ends);
            if (ends.rule == EndRule::EachEnd && X.size() < 3) {
                routine = kEvalRoutine;
            }
            return Message::Library(LibraryErrorText(kUnorderedNodes, routine));
        }
    }
    return std::nullopt;
}

// Periodic ends need the first and last values equal, as the library checks them.
std::optional<Message> CheckEndsMeet(const EndConditions& ends, const std::vector<double>& Y) {
    if (PeriodicEndsApart(ends, Y)) {
        return Message::Library(LibraryErrorText(kEndsApart, BuildRoutine(ends)));
    }
    return std::nullopt;
}

// Asks EndFits about the start (true), then the end (false), so a spline wrong at both is reported
// for its start. A null `X` stands for the abscissas 0, 1, ...
std::optional<Message> CheckFirstDerivatives(const EndConditions& ends,
                                             const std::vector<double>* X, std::size_t n,
                                             const char* which) {
    if (!EndFits(ends, X, n, true)) {
        return Message::Ours(
            QT_TRANSLATE_NOOP("UserSpline",
                              "The first derivative of %1 cannot be given at the start: "
                              "the first two nodes lie at the same place."),
            {which});
    }
    if (!EndFits(ends, X, n, false)) {
        return Message::Ours(
            QT_TRANSLATE_NOOP("UserSpline",
                              "The first derivative of %1 cannot be given at the end: "
                              "the last two nodes lie at the same place."),
            {which});
    }
    return std::nullopt;
}

}  // namespace

// Works on a copy, so the caller keeps its spline whatever the outcome.
std::optional<Message> UserSplinePlot::Compute(const UserSpline& spline, Points points) {
    return Compute(UserSpline(spline), points);
}

// A spline refused by CheckNodes has not been moved from yet; one refused by a later check has.
std::optional<Message> UserSplinePlot::Compute(UserSpline&& spline, Points points) {
    if (std::optional<Message> bad = CheckNodes(spline)) {
        return bad;
    }
    UserSplinePlot next;
    next.spline_ = std::move(spline);
    // From here on `s` is the spline to read, as `spline` has been moved from.
    const UserSpline& s = next.spline_;
    next.closes_ = Closes(s);
    // `nodes` refers to vectors inside `next`, so `next` must not be moved until the last use of
    // `nodes`.
    const NodeArrays nodes = FittedNodes(s, next.nodesX_, next.nodesY_);
    const std::size_t n = nodes.y.size();
    // `n` counts the fitted nodes, the repeated first one included. M falls to 1 from 502 thousand
    // nodes or so: 1000000 / 501999 is 1. Without drawn points M is 0 and nothing is evaluated.
    const int M = points == Points::Drawn ? velmora::PointsPerInterval(n) : 0;
    next.pointsPerInterval_ = M;
    // The drawn points are the nodes themselves at one point an interval, unless the plot made
    // the nodes: those of a closed curve are evaluated like any grid, to be drawn from its curve.
    const bool evaluate = M > 1 || (M == 1 && next.closes_);

    if (s.kind == SplineKind::Function) {
        // These three checks come before FitSpline, which leaves them to its caller. Order goes
        // first, then the meeting of periodic ends, then the derivatives.
        if (std::optional<Message> bad = CheckOrder(s.x, s.yEnds)) {
            return bad;
        }
        if (std::optional<Message> bad = CheckEndsMeet(s.yEnds, s.y)) {
            return bad;
        }
        if (std::optional<Message> bad = CheckFirstDerivatives(s.yEnds, &s.x, n, "y(x)")) {
            return bad;
        }
        PlotCurve& c = next.function_;
        if (!FitSpline(&s.x, s.y, s.yEnds, c.fitY)) {
            return NotFinite("y(x)");
        }
        if (evaluate) {
            ParameterGrid(s.x, M, c.x);
            iis4r(&s.x, s.y, c.fitY.B, c.fitY.C, c.fitY.D, c.x, c.y);
        }
        // Finite coefficients do not settle it: a value between two nodes can still overflow.
        if (!AllFinite(c.y)) {
            return NotFinite("y(x)");
        }
    } else {
        // For a closed curve both are periodic. No CheckEndsMeet is needed, since FittedNodes
        // either repeats the first node exactly or found the ends already meeting, and CheckNodes
        // refuses periodic ends chosen for a single coordinate.
        const EndConditions xEnds = FittedEnds(s, s.xEnds);
        const EndConditions yEnds = FittedEnds(s, s.yEnds);
        bool any = false;
        // Reused by each parameter in turn; ParameterGrid resizes and refills it.
        std::vector<double> grid;
        for (const Parameter p : kParameters) {
            if (!s.Shows(p)) {
                continue;
            }
            any = true;
            PlotCurve& c = next.curves_[IndexOf(p)];
            NodeParameter(p, nodes.x, nodes.y, c.t);
            // Finite nodes can lie an infinite distance apart: from -1e308 to 1e308 the difference
            // overflows.
            if (!AllFinite(c.t)) {
                return Message::Ours(
                    QT_TRANSLATE_NOOP("UserSpline",
                                      "The nodes lie too far apart to measure the chords "
                                      "between them."));
            }
            // The uniform parameter is the library's own partition of absent nodes, as the tasks
            // give it.
            const std::vector<double>* X = p == Parameter::Uniform ? nullptr : &c.t;
            if (std::optional<Message> bad = CheckFirstDerivatives(xEnds, X, n, "x(t)")) {
                return bad;
            }
            if (std::optional<Message> bad = CheckFirstDerivatives(yEnds, X, n, "y(t)")) {
                return bad;
            }
            if (!FitSpline(X, nodes.x, xEnds, c.fitX)) {
                return NotFinite("x(t)");
            }
            if (!FitSpline(X, nodes.y, yEnds, c.fitY)) {
                return NotFinite("y(t)");
            }
            if (evaluate) {
                // Built from c.t for the uniform parameter as well, where X is null, because the
                // grid needs actual values.
                ParameterGrid(c.t, M, grid);
                iis4r(X, nodes.x, c.fitX.B, c.fitX.C, c.fitX.D, grid, c.x);
                iis4r(X, nodes.y, c.fitY.B, c.fitY.C, c.fitY.D, grid, c.y);
            }
            if (!AllFinite(c.x) || !AllFinite(c.y)) {
                // When both coordinates fail, x(t) is the one named.
                return NotFinite(AllFinite(c.x) ? "y(t)" : "x(t)");
            }
        }
        // With no parameter shown the loop has fitted nothing, and an empty plot would otherwise
        // count as computed.
        if (!any) {
            return Message::Ours(
                QT_TRANSLATE_NOOP("UserSpline", "Choose at least one parameter for the curve."));
        }
    }
    next.computed_ = true;
    // Member by member, so that every vector of this plot stays where a chart found it.
    *this = std::move(next);
    return std::nullopt;
}

}  // namespace velmora
