// The curvature comb: on a circle traced either way every tooth stands outwards along the radius
// and all interior teeth are equally long; on a straight line every tooth has length 0; the
// polyline has the shape the chart draws (P0 Q0, then Q P Q per tooth) and the number of teeth
// its limits give; a spline it cannot use gives no comb.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "editing/curvature_comb.h"
#include "spline/spline.h"
#include "tasks/curve_grid.h"
#include "tasks/task_data.h"

namespace velmora {
namespace {

struct Curve {
    // Points (x[k], y[k]) under the chord-length parameter, natural ends.
    Curve(std::vector<double> xs, std::vector<double> ys) : x(std::move(xs)), y(std::move(ys)) {
        ChordLengths(x, y, T);
        const std::array<double, 4> natural{0, 0, 0, 0};
        iis3r(&T, x, natural, bx, cx, dx);
        iis3r(&T, y, natural, by, cy, dy);
    }
    CurveSpline Spline() const { return CurveSpline{&T, x, bx, cx, dx, y, by, cy, dy}; }
    std::vector<double> x, y, T, bx, cx, dx, by, cy, dy;
};

Curve Circle(int points, double direction) {
    std::vector<double> x, y;
    for (int k = 0; k < points; ++k) {
        const double a = direction * TwoPi * k / (points - 1);
        x.push_back(3 + 2 * std::cos(a));
        y.push_back(-1 + 2 * std::sin(a));
    }
    return Curve(x, y);
}

TEST(CurvatureComb, OnACircleTheTeethStandOutwardsAndEquallyLong) {
    for (double direction : {1.0, -1.0}) {
        SCOPED_TRACE(direction);
        const Curve c = Circle(41, direction);
        std::vector<double> qx, qy;
        CurvatureComb(c.Spline(), qx, qy);
        const std::size_t teeth = (qx.size() + 1) / 3;
        ASSERT_EQ(teeth, 401u);
        // The 90th percentile tooth is kCombShare of the bounding box's diagonal, 4 sqrt 2.
        const double expected = kCombShare * 4 * std::sqrt(2.0);
        // Away from the natural ends, which straighten the curve.
        for (std::size_t i = 60; i + 60 < teeth; ++i) {
            const std::size_t p = 3 * i;  // P_i
            const std::size_t q = p + 1;  // Q_i
            const double rx = qx[p] - 3, ry = qy[p] + 1;
            const double tx = qx[q] - qx[p], ty = qy[q] - qy[p];
            EXPECT_NEAR(std::hypot(rx, ry), 2, 1e-3) << i;
            // Along the outward radius: parallel to it and pointing the same way.
            EXPECT_NEAR(rx * ty - ry * tx, 0, 2e-3) << i;
            EXPECT_GT(rx * tx + ry * ty, 0) << i;
            EXPECT_NEAR(std::hypot(tx, ty), expected, 0.02 * expected) << i;
        }
    }
}

TEST(CurvatureComb, OnAStraightLineEveryToothIsAPoint) {
    const Curve c({0, 1, 2, 3.5, 5}, {1, 2, 3, 4.5, 6});
    std::vector<double> qx, qy;
    CurvatureComb(c.Spline(), qx, qy);
    ASSERT_EQ(qx.size(), 2 + 3 * 40u);
    for (std::size_t i = 0; i < qx.size(); ++i) {
        EXPECT_NEAR(qy[i] - qx[i], 1, 1e-12) << i;
    }
    EXPECT_EQ(qx[0], qx[1]);
    EXPECT_EQ(qy[0], qy[1]);
}

// P0 Q0, then Q_i P_i Q_i: the tooth and its way back share Q_i; the teeth start on the curve at
// its first and last node; at most kMostTeeth + 1 teeth however many intervals.
TEST(CurvatureComb, PolylineShapeAndToothCount) {
    std::vector<double> x, y;
    for (int k = 0; k < 300; ++k) {
        x.push_back(k);
        y.push_back((k % 3) * 0.5);
    }
    const Curve c(x, y);
    std::vector<double> qx, qy;
    CurvatureComb(c.Spline(), qx, qy);
    ASSERT_EQ(qx.size(), 2 + 3 * static_cast<std::size_t>(kMostTeeth));
    for (std::size_t i = 1; i <= static_cast<std::size_t>(kMostTeeth); ++i) {
        EXPECT_EQ(qx[3 * i - 1], qx[3 * i + 1]) << i;
        EXPECT_EQ(qy[3 * i - 1], qy[3 * i + 1]) << i;
    }
    EXPECT_EQ(qx[0], x.front());
    EXPECT_EQ(qy[0], y.front());
    // The last node's value comes from the last interval's polynomial.
    EXPECT_NEAR(qx[qx.size() - 2], x.back(), 1e-9);
    EXPECT_NEAR(qy[qy.size() - 2], y.back(), 1e-9);
}

TEST(CurvatureComb, NoCombWithoutAUsableSpline) {
    std::vector<double> qx{1}, qy{1};
    const Curve one({1}, {1});
    CurvatureComb(one.Spline(), qx, qy);
    EXPECT_TRUE(qx.empty() && qy.empty());
    const std::vector<double> x{0, 1, 2}, y{0, 1, 0}, none;
    CurvatureComb(CurveSpline{nullptr, x, none, none, none, y, none, none, none}, qx, qy);
    EXPECT_TRUE(qx.empty());
}

}  // namespace
}  // namespace velmora
