// ii27r, the second derivative of a built spline: worked values inside and beyond the nodes, the
// curvature of a reproduced cubic, point order, refusals, and identical bits to the plain
// reference.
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

// The natural spline of (0, 1, 0) at the unit nodes: S'' = -3 u on [0, 1], -3 + 3 u on [1, 2]
// (exact in binary); zero at both ends, as natural ends are.
TEST(Ii27r, CurvaturesInsideAndBeyondTheNodes) {
    const Vec Y = {0, 1, 0}, B = {1.5, 0}, C = {0, -1.5}, D = {-0.5, 0.5};
    const Vec XL = {0, 0.5, 1, 1.5, 2, -1};
    Vec YL;
    RecordingLibraryErrors errors;
    EXPECT_EQ(ii27r(nullptr, Y, B, C, D, XL, YL), 1);
    EXPECT_TRUE(VectorsMatch(YL, {0, -1.5, -3, -1.5, 0, 3}, 0));
    EXPECT_EQ(errors.Reports().size(), 1u);
}

TEST(Ii27r, CurvatureOfAReproducedCubic) {
    const auto f = [](double t) { return ((0.5 * t - 1.25) * t + 2) * t - 0.75; };
    const auto ddf = [](double t) { return 3 * t - 2.5; };
    const Vec X = {-1, -0.4, 0.1, 0.9, 1.25, 2.5, 3};
    Vec Y, B, C, D, YL;
    for (double t : X) {
        Y.push_back(f(t));
    }
    ii25r(&X, Y, B, C, D);
    const Vec XL = {-1.5, -0.7, 0, 0.9, 1.1, 2, 3, 3.5};
    RecordingLibraryErrors errors;
    ii27r(&X, Y, B, C, D, XL, YL);
    for (std::size_t i = 0; i < XL.size(); ++i) {
        EXPECT_NEAR(YL[i], ddf(XL[i]), 1e-11) << "t = " << test::Full(XL[i]);
    }
}

TEST(Ii27r, DependsOnEachPointAlone) {
    test::ExpectOrderIndependent(ii27r, false, 0x270);
}

TEST(Ii27r, RefusesBadInputBeforeEvaluating) {
    test::ExpectRefusals(ii27r, 27, false);
}

TEST(Ii27r, MatchesThePlainReferenceBitForBit) {
    test::ExpectReferenceBitForBit(ii27r, reference::ii27r, 0xB127);
}

}  // namespace
}  // namespace velmora
