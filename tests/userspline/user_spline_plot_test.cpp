// From the user's nodes to the arrays a chart draws: what the library refuses comes back as the
// library's own message with nothing changed, and a copied task draws as the task does.
#include "userspline/user_spline_plot.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"
#include "tasks/task_data.h"

namespace velmora {
namespace {

using test::VectorsMatch;
using Vec = std::vector<double>;

UserSpline Function(Vec x, Vec y) {
    UserSpline s;
    s.x = std::move(x);
    s.y = std::move(y);
    return s;
}

UserSpline Curve(Vec x, Vec y, std::array<bool, 3> parameters) {
    UserSpline s = Function(std::move(x), std::move(y));
    s.kind = SplineKind::Curve;
    s.parameters = parameters;
    return s;
}

struct Refused {
    const char* name;
    UserSpline spline;
    std::string message;
};

std::vector<Refused> RefusedCases() {
    const double big = 1e300;
    UserSpline firstAtCoincidentStart = Function({0, 0, 1}, {1, 2, 3});
    firstAtCoincidentStart.yEnds.start = {EndKind::FirstDerivative, 1};
    UserSpline curveFirstAtRepeatedEnd = Curve({0, 1, 1}, {0, 1, 1}, {false, true, false});
    curveFirstAtRepeatedEnd.xEnds.end = {EndKind::FirstDerivative, 1};
    UserSpline periodicApart = Function({0, 1, 2}, {0, 1, 1e-9});
    periodicApart.yEnds.rule = EndRule::Periodic;
    UserSpline notAKnotOutOfOrder = Function({1, 0}, {0, 1});
    notAKnotOutOfOrder.yEnds.rule = EndRule::NotAKnot;
    UserSpline periodicCurve = Curve({0, 1, 0}, {0, 1, 0}, {true, false, false});
    periodicCurve.xEnds.rule = EndRule::Periodic;
    UserSpline overflow = Function({0, 1e-300, 1}, {big, -big, big});
    overflow.yEnds = {{EndKind::SecondDerivative, 1e308}, {EndKind::SecondDerivative, -1e308}};
    return {
        {"NoNodes", Function({}, {}), LibraryErrorText(65, 3)},
        {"OneNode", Function({1}, {2}), LibraryErrorText(65, 3)},
        {"OneNodeCurve", Curve({1}, {2}, {true, true, true}), LibraryErrorText(65, 3)},
        {"XOutOfOrder", Function({0, 1, 0.5, 2}, {0, 1, 2, 3}), LibraryErrorText(66, 3)},
        // iis3r does not check two nodes, but iis4r, which draws them, does.
        {"TwoNodesDecreasing", Function({2, 0}, {1, 5}), LibraryErrorText(66, 4)},
        {"PeriodicEndsApart", periodicApart, LibraryErrorText(67, 24)},
        {"NotAKnotTwoNodesDecreasing", notAKnotOutOfOrder, LibraryErrorText(66, 25)},
        {"PeriodicCurveCoordinate", periodicCurve,
         "A curve is closed as a whole: choose a closed curve rather than periodic ends of x(t) "
         "or y(t)."},
        {"NotFinite", Function({0, 1, NAN}, {0, 1, 2}), "Node 2 is not a pair of finite numbers."},
        {"SizesDiffer", Function({0, 1, 2}, {0, 1}), "The nodes have 3 x values and 2 y values."},
        {"FirstDerivativeAtCoincidentStart", firstAtCoincidentStart,
         "The first derivative of y(x) cannot be given at the start: the first two nodes lie at "
         "the same place."},
        {"CurveFirstDerivativeAtRepeatedEnd", curveFirstAtRepeatedEnd,
         "The first derivative of x(t) cannot be given at the end: the last two nodes lie at the "
         "same place."},
        {"NoParameter", Curve({0, 1}, {0, 1}, {false, false, false}),
         "Choose at least one parameter for the curve."},
        {"ChordsOverflow", Curve({-1e300, 1e300}, {0, 0}, {false, true, false}),
         "The nodes lie too far apart to measure the chords between them."},
        {"ValuesOverflow", overflow,
         "The spline y(x) does not stay within the range of numbers: the nodes or the end "
         "conditions are too large."},
    };
}

TEST(UserSplinePlot, RefusedSplinesChangeNothingAndShowNoBox) {
    UserSplinePlot plot;
    const UserSpline good = Function({0, 1, 2}, {0, 1, 0});
    ASSERT_FALSE(plot.Compute(good).has_value());
    const Vec curveX = plot.FunctionCurve().x;
    const Vec curveY = plot.FunctionCurve().y;
    for (const Refused& r : RefusedCases()) {
        RecordingMessageBox boxes;
        const std::optional<Message> message = plot.Compute(r.spline);
        ASSERT_TRUE(message.has_value()) << r.name;
        EXPECT_EQ(message->English(), r.message) << r.name;
        EXPECT_EQ(message->FromLibrary(), r.message.rfind("\n", 0) == 0) << r.name;
        EXPECT_TRUE(boxes.Texts().empty()) << r.name << ": " << boxes.Texts().front();
        EXPECT_EQ(plot.Spline(), good) << r.name;
        EXPECT_TRUE(VectorsMatch(plot.FunctionCurve().x, curveX, 0)) << r.name;
        EXPECT_TRUE(VectorsMatch(plot.FunctionCurve().y, curveY, 0)) << r.name;
    }
}

// Task 0 typed in by hand: the same coefficients as the task's, and the curve through the nodes.
TEST(UserSplinePlot, TaskZeroByHand) {
    TaskData task;
    RecordingMessageBox quiet;
    task.Compute();
    UserSpline s = Function({0, 1, 2, 3, 4}, task.y0);
    s.yEnds = {{EndKind::FirstDerivative, -6}, {EndKind::FirstDerivative, 34}};
    UserSplinePlot plot;
    ASSERT_FALSE(plot.Compute(s).has_value());
    const PlotCurve& c = plot.FunctionCurve();
    EXPECT_TRUE(VectorsMatch(c.fitY.B, task.b0, 1e-13));
    EXPECT_TRUE(VectorsMatch(c.fitY.C, task.c0, 1e-13));
    EXPECT_TRUE(VectorsMatch(c.fitY.D, task.d0, 1e-13));
    ASSERT_EQ(c.x.size(), 401u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(c.x[k * 100], s.x[k]);
        EXPECT_EQ(c.y[k * 100], s.y[k]);
    }
    EXPECT_NEAR(c.y[50], 2.66071, 1e-5);  // x = 0.5, the task's worked value
    EXPECT_TRUE(quiet.Texts().empty());
}

// A task copied as a user spline, as the Spline menu copies it: the task's nodes, its end numbers
// (1, 0, 1, 0) for both coordinates and its two parameters draw the task's curves; the uniform
// one bit for bit, the chord one up to the grid's interval ends, which ours puts on the nodes.
TEST(UserSplinePlot, CopiedTaskDrawsTheTasksCurves) {
    TaskData task;
    RecordingMessageBox quiet;
    task.Compute();
    UserSpline s = Curve(task.x1, task.y1, {true, true, false});
    s.xEnds = s.yEnds = {{EndKind::Raw, 1, 0}, {EndKind::Raw, 1, 0}};
    UserSplinePlot plot;
    ASSERT_FALSE(plot.Compute(s).has_value());
    const PlotCurve& uniform = plot.CurveOf(Parameter::Uniform);
    const PlotCurve& chord = plot.CurveOf(Parameter::Chord);
    EXPECT_TRUE(VectorsMatch(uniform.x, task.x1Uniform, 0));
    EXPECT_TRUE(VectorsMatch(uniform.y, task.y1Uniform, 0));
    EXPECT_TRUE(VectorsMatch(chord.x, task.x1Chord, 1e-12));
    EXPECT_TRUE(VectorsMatch(chord.y, task.y1Chord, 1e-12));
    EXPECT_TRUE(plot.CurveOf(Parameter::Centripetal).x.empty());
    EXPECT_TRUE(quiet.Texts().empty());
}

TEST(UserSplinePlot, CentripetalCurvePassesThroughTheNodes) {
    UserSpline s = Curve({0, 10, 10.5, 11, 20}, {0, 0, 1, 0, 0}, {false, false, true});
    UserSplinePlot plot;
    ASSERT_FALSE(plot.Compute(s).has_value());
    const PlotCurve& c = plot.CurveOf(Parameter::Centripetal);
    ASSERT_EQ(c.t.size(), 5u);
    EXPECT_EQ(c.t[1], std::sqrt(10.0));
    ASSERT_EQ(c.x.size(), 401u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(c.x[k * 100], s.x[k]) << k;
        EXPECT_EQ(c.y[k * 100], s.y[k]) << k;
    }
}

// Not-a-knot and periodic ends are the library's own routines, bit for bit; a periodic function's
// first and last values may differ within the library's tolerance.
TEST(UserSplinePlot, EndRulesFitWithTheirRoutines) {
    const Vec X = {0, 0.7, 1.5, 2.1, 3.3};
    const Vec Y = {0.25, 1, -0.5, 2, 0.25 + 5e-11};
    for (const EndRule rule : {EndRule::NotAKnot, EndRule::Periodic}) {
        UserSpline s = Function(X, Y);
        s.yEnds.rule = rule;
        UserSplinePlot plot;
        RecordingMessageBox quiet;
        ASSERT_FALSE(plot.Compute(s).has_value());
        Vec B, C, D;
        if (rule == EndRule::Periodic) {
            ii24r(&X, Y, B, C, D);
        } else {
            ii25r(&X, Y, B, C, D);
        }
        EXPECT_TRUE(VectorsMatch(plot.FunctionCurve().fitY.B, B, 0));
        EXPECT_TRUE(VectorsMatch(plot.FunctionCurve().fitY.C, C, 0));
        EXPECT_TRUE(VectorsMatch(plot.FunctionCurve().fitY.D, D, 0));
        EXPECT_EQ(plot.FunctionCurve().y[100], Y[1]);
        EXPECT_TRUE(quiet.Texts().empty());
    }
}

// A closed curve runs through its nodes and its first node again, smoothly: x(t) and y(t) are
// periodic over the closed polygon's parameter. A last node that is already the first is not
// repeated.
TEST(UserSplinePlot, ClosedCurveReturnsToItsFirstNode) {
    UserSpline s = Curve({0, 2, 3, 1.5, -0.5}, {0, 0.3, 2, 3.5, 2}, {true, true, true});
    s.closed = true;
    s.xEnds.start = {EndKind::FirstDerivative, 100};  // not used by a closed curve
    UserSplinePlot plot;
    RecordingMessageBox quiet;
    ASSERT_FALSE(plot.Compute(s).has_value());
    const Vec closedX = {0, 2, 3, 1.5, -0.5, 0};
    const Vec closedY = {0, 0.3, 2, 3.5, 2, 0};
    EXPECT_EQ(plot.NodesX(), closedX);
    EXPECT_EQ(plot.NodesY(), closedY);
    EXPECT_EQ(plot.Spline(), s);
    for (const Parameter p : kParameters) {
        const PlotCurve& c = plot.CurveOf(p);
        ASSERT_EQ(c.t.size(), 6u);
        Vec B, C, D;
        const Vec* T = p == Parameter::Uniform ? nullptr : &c.t;
        ii24r(T, closedX, B, C, D);
        EXPECT_TRUE(VectorsMatch(c.fitX.B, B, 0));
        EXPECT_TRUE(VectorsMatch(c.fitX.D, D, 0));
        ASSERT_EQ(c.x.size(), 501u);
        EXPECT_NEAR(c.x.back(), 0, 1e-12);
        EXPECT_NEAR(c.y.back(), 0, 1e-12);
        // The slope at the end continues the slope at the start.
        const double h = (T != nullptr ? c.t[5] - c.t[4] : 1.0);
        EXPECT_NEAR(c.fitY.B[4] + 2 * c.fitY.C[4] * h + 3 * c.fitY.D[4] * h * h, c.fitY.B[0],
                    1e-12);
    }
    EXPECT_TRUE(quiet.Texts().empty());

    s.x.push_back(0);
    s.y.push_back(0);
    ASSERT_FALSE(plot.Compute(s).has_value());
    EXPECT_EQ(plot.NodesX(), closedX);
    EXPECT_EQ(&plot.NodesX(), &plot.Spline().x);
}

// A recomputation puts the new values into the same vectors, so that a chart's pointers to them
// stay good; many nodes are drawn with fewer points per interval, down to the nodes themselves.
TEST(UserSplinePlot, RecomputesInPlaceWithinThePointBudget) {
    UserSplinePlot plot;
    ASSERT_FALSE(plot.Compute(Function({0, 1, 2}, {0, 1, 0})).has_value());
    const Vec* x = &plot.FunctionCurve().x;
    const Vec* nodes = &plot.Spline().y;
    const std::size_t n = 1000001;
    Vec X(n), Y(n);
    for (std::size_t k = 0; k < n; ++k) {
        X[k] = static_cast<double>(k) * 0.5;
        Y[k] = std::sin(X[k]);
    }
    ASSERT_FALSE(plot.Compute(Function(X, Y)).has_value());
    EXPECT_EQ(&plot.FunctionCurve().x, x);
    EXPECT_EQ(&plot.Spline().y, nodes);
    // One point an interval: the curve is drawn through the nodes, which is what the library
    // gives at them (a node's own value at an inner node, the last polynomial's end at the last).
    EXPECT_EQ(plot.PointsPerInterval(), 1);
    EXPECT_EQ(&plot.DrawnX(plot.FunctionCurve()), &plot.Spline().x);
    EXPECT_EQ(&plot.DrawnY(plot.FunctionCurve()), &plot.Spline().y);
    const std::vector<double> at = {X[0], X[1], X[n / 2], X[n - 1]};
    std::vector<double> values;
    const SplineFit& fit = plot.FunctionCurve().fitY;
    iis4r(&X, Y, fit.B, fit.C, fit.D, at, values);
    EXPECT_EQ(values[0], Y[0]);
    EXPECT_EQ(values[1], Y[1]);
    EXPECT_EQ(values[2], Y[n / 2]);
    EXPECT_NEAR(values[3], Y[n - 1], 1e-12);

    // A closed curve's drawn points are always its own: they hold the closing node too.
    UserSpline ring = Curve(X, Y, {true, false, false});
    ring.closed = true;
    ASSERT_FALSE(plot.Compute(ring).has_value());
    const PlotCurve& c = plot.CurveOf(Parameter::Uniform);
    EXPECT_EQ(plot.PointsPerInterval(), 1);
    EXPECT_EQ(&plot.DrawnX(c), &c.x);
    ASSERT_EQ(c.x.size(), n + 1);
    EXPECT_NEAR(c.x.back(), X[0], 1e-9);
}

}  // namespace
}  // namespace velmora
