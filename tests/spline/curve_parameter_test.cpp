#include "spline/curve_parameter.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "spline_test_support.h"

namespace velmora {
namespace {

using test::VectorsMatch;
using Vec = std::vector<double>;

// Chords of lengths 16, 9, 0, 1 and 5 (a 3-4-5 triangle): every chord length, its square root
// and their sums up to the last are exact in binary, so the expected values are exact.
const Vec kX = {0, 16, 16, 16, 16, 19};
const Vec kY = {0, 0, 9, 9, 10, 14};

TEST(CurveParameter, UniformCountsTheNodes) {
    Vec T = {7, 7, 7, 7, 7, 7, 7, 7};
    UniformParameter(4, T);
    EXPECT_TRUE(VectorsMatch(T, {0, 1, 2, 3}, 0));
    UniformParameter(0, T);
    EXPECT_TRUE(T.empty());
}

TEST(CurveParameter, ChordLengthAccumulatesTheDistances) {
    Vec T;
    ChordParameter(kX, kY, T);
    EXPECT_TRUE(VectorsMatch(T, {0, 16, 25, 25, 26, 31}, 0));
}

TEST(CurveParameter, CentripetalAccumulatesTheRootsOfTheDistances) {
    Vec T;
    CentripetalParameter(kX, kY, T);
    // sqrt(16) = 4, sqrt(9) = 3, sqrt(0) = 0, sqrt(1) = 1, then sqrt(5) added to 8.
    EXPECT_TRUE(VectorsMatch(T, {0, 4, 7, 7, 8, 8 + std::sqrt(5.0)}, 0));
}

// A unit diagonal step: the chord is sqrt(2) = 1.4142135623730951 and the centripetal step its
// square root, the fourth root of 2 = 1.1892071150027210667 (both correctly rounded here).
TEST(CurveParameter, DiagonalStepAgainstItsHandValues) {
    const Vec x = {0, 1};
    const Vec y = {0, 1};
    Vec chord, centripetal;
    ChordParameter(x, y, chord);
    CentripetalParameter(x, y, centripetal);
    ASSERT_EQ(chord.size(), 2u);
    ASSERT_EQ(centripetal.size(), 2u);
    EXPECT_EQ(chord[1], 1.4142135623730951);
    EXPECT_NEAR(centripetal[1], 1.1892071150027210667, 2.3e-16);  // one ulp at 1.19
}

// The shorter of the two vectors decides the number of nodes; a single point is t = 0 and no
// point at all an empty parameter, whatever T held before.
TEST(CurveParameter, SizesFollowTheShorterVector) {
    Vec T = {5, 5, 5};
    ChordParameter({0, 3, 6}, {0, 4}, T);
    EXPECT_TRUE(VectorsMatch(T, {0, 5}, 0));
    CentripetalParameter({2}, {3}, T);
    EXPECT_TRUE(VectorsMatch(T, {0}, 0));
    ChordParameter({}, {}, T);
    EXPECT_TRUE(T.empty());
}

}  // namespace
}  // namespace velmora
