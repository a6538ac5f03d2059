// The spline checked against its definition rather than against stored numbers: on random data
// it must pass through the nodes, be twice continuously differentiable at the interior nodes and
// satisfy its end conditions.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::Full;
using Vec = std::vector<double>;

constexpr int kTrials = 200;
// Each check compares sums of a few rounded terms; the bound is relative to the largest term
// (the sweep is diagonally dominant, so errors stay within a few hundred ulps of that size).
constexpr double kRelativeBound = 1e-11;

// X and Y have one entry per node and equal length, which the checks rely on when they read Y[k +
// 1] beside X[k + 1].
struct Data {
    Vec X, Y;
};

// Gives 2 to 60 nodes whose X rises by at least about 0.05 each time. The tests depend on both
// limits: they divide by interval widths, and they take the node count minus 2 as the index of the
// last interval, which would wrap below two nodes.
Data RandomData(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> count(2, 60);
    std::uniform_real_distribution<double> step(0.05, 2.0);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    Data data;
    const int n = count(rng);
    double x = value(rng);
    for (int k = 0; k < n; ++k) {
        data.X.push_back(x);
        data.Y.push_back(value(rng));
        x += step(rng);
    }
    return data;
}

::testing::AssertionResult Close(double actual, double expected, double scale, const char* what,
                                 std::size_t k) {
    // The added 1 keeps the bound from shrinking to nothing when the terms are near zero. A scale
    // of 0 allows 1e-11, a scale of 9 allows 1e-10.
    const double bound = kRelativeBound * (1 + std::fabs(scale));
    // A not-a-number makes this comparison false and so counts as a failure.
    if (std::fabs(actual - expected) <= bound) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << what << " at node " << k << ": expected " << Full(expected) << ", actual "
           << Full(actual) << ", bound " << Full(bound);
}

// A view of the spline as cubics Y + B*u + C*u^2 + D*u^3 on each interval, with u measured from
// the interval's left node. It holds references only, so the five vectors must outlive it and keep
// their contents.
struct Pieces {
    const Vec &X, &Y, &B, &C, &D;
    double h(std::size_t k) const { return X[k + 1] - X[k]; }
    // The cubic at the right end of interval k, where u is the full width. The left end needs no
    // evaluation, since u = 0 leaves just Y[k].
    double Value(std::size_t k) const {
        const double u = h(k);
        return ((D[k] * u + C[k]) * u + B[k]) * u + Y[k];
    }
    double Slope(std::size_t k) const { return B[k] + (2 * C[k] + 3 * D[k] * h(k)) * h(k); }
    double Curvature(std::size_t k) const { return 2 * C[k] + 6 * D[k] * h(k); }
    // The size that rounding errors on interval k are measured against, one figure for value,
    // slope and curvature alike. C*u and D*u^2 are not listed because each lies between two listed
    // terms and cannot exceed the larger of them.
    double Scale(std::size_t k) const {
        const double u = h(k);
        return std::max({std::fabs(Y[k]), std::fabs(B[k] * u), std::fabs(C[k] * u * u),
                         std::fabs(D[k] * u * u * u), std::fabs(B[k]), std::fabs(C[k]),
                         std::fabs(D[k] * u)});
    }
};

void ExpectSmoothInterpolant(const Pieces& s) {
    const std::size_t intervals = s.B.size();
    for (std::size_t k = 0; k < intervals; ++k) {
        EXPECT_TRUE(Close(s.Value(k), s.Y[k + 1], s.Scale(k), "value", k + 1));
        // The last interval has no right-hand neighbour to join, so its outer end is left to the
        // end-condition checks in each test.
        if (k + 1 < intervals) {
            EXPECT_TRUE(Close(s.Slope(k), s.B[k + 1], s.Scale(k), "first derivative", k + 1));
            // At its own left node the next cubic has u = 0, so its second derivative there is
            // simply 2 * C.
            EXPECT_TRUE(
                Close(s.Curvature(k), 2 * s.C[k + 1], s.Scale(k), "second derivative", k + 1));
        }
    }
}

TEST(SplineProperties, PrescribedEndCurvatures) {
    // The fixed seed makes each run draw the same data, so a failing trial number can be
    // reproduced.
    std::mt19937_64 rng(20261222);
    std::uniform_real_distribution<double> curvature(-10.0, 10.0);
    RecordingMessageBox box;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        const Data data = RandomData(rng);
        const double a = curvature(rng);
        const double b = curvature(rng);
        Vec B, C, D;
        // A zero in the first and third place uncouples the end from its neighbour, and the
        // right-hand side is then twice the wanted curvature. For a = 3 the call passes 6, and the
        // check below expects C[0] to be 1.5.
        iis3r(&data.X, data.Y, {0, 2 * a, 0, 2 * b}, B, C, D);
        const Pieces s{data.X, data.Y, B, C, D};
        ExpectSmoothInterpolant(s);
        const std::size_t last = B.size() - 1;
        EXPECT_TRUE(Close(2 * C[0], a, a, "curvature", 0));
        EXPECT_TRUE(Close(s.Curvature(last), b, s.Scale(last), "curvature", last + 1));
    }
    EXPECT_TRUE(box.Texts().empty());
}

TEST(SplineProperties, PrescribedEndSlopes) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> slope(-10.0, 10.0);
    RecordingMessageBox box;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        const Data data = RandomData(rng);
        // With two nodes this is 0, so both end conditions fall on the same single interval and h0
        // equals h1.
        const std::size_t last = data.X.size() - 2;
        const double s0 = slope(rng);
        const double s1 = slope(rng);
        const double h0 = data.X[1] - data.X[0];
        const double h1 = data.X[last + 1] - data.X[last];
        const double q0 = (data.Y[1] - data.Y[0]) / h0;
        const double q1 = (data.Y[last + 1] - data.Y[last]) / h1;
        Vec B, C, D;
        // The slope at the first node is q0 - h0 * (2 * M0 + M1) / 6, with M the second
        // derivatives at the nodes. Solving for the bracket gives the right-hand side, with a 1 as
        // the neighbour's factor. For h0 = 2, q0 = 3 and s0 = 1 it is 6. The other end mirrors
        // this, hence the swapped sign.
        iis3r(&data.X, data.Y, {1, (6 / h0) * (q0 - s0), 1, (6 / h1) * (s1 - q1)}, B, C, D);
        const Pieces s{data.X, data.Y, B, C, D};
        ExpectSmoothInterpolant(s);
        EXPECT_TRUE(Close(B[0], s0, s.Scale(0), "slope", 0));
        EXPECT_TRUE(Close(s.Slope(last), s1, s.Scale(last), "slope", last + 1));
    }
    EXPECT_TRUE(box.Texts().empty());
}

// A cubic is its own spline when the end slopes are its own.
TEST(SplineProperties, ReproducesACubicExactlyUpToRounding) {
    RecordingMessageBox box;
    const auto f = [](double t) { return ((0.5 * t - 1.25) * t + 2) * t - 0.75; };
    const auto df = [](double t) { return (1.5 * t - 2.5) * t + 2; };
    // The spacing is uneven on purpose for the check: a formula that held only for equal intervals
    // would not reproduce the cubic.
    const Vec X = {-1, -0.4, 0.1, 0.9, 1.25, 2.5, 3};
    Vec Y;
    for (double t : X) {
        Y.push_back(f(t));
    }
    const double h0 = X[1] - X[0];
    const double h1 = X[6] - X[5];
    const std::array<double, 4> E = {1, (6 / h0) * ((Y[1] - Y[0]) / h0 - df(X[0])), 1,
                                     (6 / h1) * (df(X[6]) - (Y[6] - Y[5]) / h1)};
    Vec B, C, D, YL;
    iis3r(&X, Y, E, B, C, D);
    // One point strictly inside each of the six intervals, so every piece is evaluated and none of
    // the answers is just a stored node value.
    const Vec XL = {-0.7, 0, 0.5, 1.1, 2, 2.75};
    iis4r(&X, Y, B, C, D, XL, YL);
    for (std::size_t i = 0; i < XL.size(); ++i) {
        EXPECT_NEAR(YL[i], f(XL[i]), 1e-13) << "t = " << Full(XL[i]);
    }
    for (std::size_t k = 0; k < D.size(); ++k) {
        // The third derivative of f is 3 everywhere and that of a piece is 6 * D, so every
        // interval must give 0.5.
        EXPECT_NEAR(D[k], 0.5, 1e-12) << "interval " << k;
    }
}

}  // namespace
}  // namespace velmora
