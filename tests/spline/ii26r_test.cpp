// ii26r, the first derivative of a built spline: worked values inside and beyond the nodes, the
// slope of a reproduced cubic, point order, refusals, and identical bits to the plain reference.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "evaluation_checks.h"
#include "recording_library_errors.h"
#include "reference_spline.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::RecordingLibraryErrors;
using test::VectorsMatch;
using Vec = std::vector<double>;

// The natural spline of (0, 1, 0) at the unit nodes: 1.5 u - 0.5 u^3 on [0, 1] and
// 1 - 1.5 u^2 + 0.5 u^3 on [1, 2], so S' = 1.5 - 1.5 u^2, then -3 u + 1.5 u^2 (exact in binary).
// A node takes the interval on its right, the last node the last interval; points beyond
// extend the outer cubics, and the one above outranks the one below.
TEST(Ii26r, SlopesInsideAndBeyondTheNodes) {
    const Vec Y = {0, 1, 0}, B = {1.5, 0}, C = {0, -1.5}, D = {-0.5, 0.5};
    const Vec XL = {0, 0.5, 1, 1.5, 2, 3, -1};
    Vec YL;
    RecordingLibraryErrors errors;
    EXPECT_EQ(ii26r(nullptr, Y, B, C, D, XL, YL), 2);
    EXPECT_TRUE(VectorsMatch(YL, {1.5, 1.125, 0, -1.125, -1.5, 0, 0}, 0));
    EXPECT_EQ(errors.Reports().size(), 1u);
}

// Not-a-knot reproduces a cubic; its derivative is the cubic's to rounding.
TEST(Ii26r, SlopeOfAReproducedCubic) {
    const auto f = [](double t) { return ((0.5 * t - 1.25) * t + 2) * t - 0.75; };
    const auto df = [](double t) { return (1.5 * t - 2.5) * t + 2; };
    const Vec X = {-1, -0.4, 0.1, 0.9, 1.25, 2.5, 3};
    Vec Y, B, C, D, YL;
    for (double t : X) {
        Y.push_back(f(t));
    }
    ii25r(&X, Y, B, C, D);
    const Vec XL = {-1.5, -0.7, 0, 0.9, 1.1, 2, 3, 3.5};
    RecordingLibraryErrors errors;
    ii26r(&X, Y, B, C, D, XL, YL);
    for (std::size_t i = 0; i < XL.size(); ++i) {
        EXPECT_NEAR(YL[i], df(XL[i]), 1e-12) << "t = " << test::Full(XL[i]);
    }
}

TEST(Ii26r, DependsOnEachPointAlone) {
    test::ExpectOrderIndependent(ii26r, false, 0x260);
}

TEST(Ii26r, RefusesBadInputBeforeEvaluating) {
    test::ExpectRefusals(ii26r, 26, false);
}

TEST(Ii26r, MatchesThePlainReferenceBitForBit) {
    test::ExpectReferenceBitForBit(ii26r, reference::ii26r, 0xB126);
}

}  // namespace
}  // namespace velmora
