// ii28r, the integrals of a built spline between neighbouring points: worked values within,
// across and beyond the intervals, reversed limits, additivity, the integral of a reproduced
// cubic, point order, refusals, and identical bits to the plain reference.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "evaluation_checks.h"
#include "random_spline_data.h"
#include "recording_library_errors.h"
#include "reference_spline.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::RandomSplineData;
using test::RecordingLibraryErrors;
using test::VectorsMatch;
using Vec = std::vector<double>;

// The natural spline of (0, 1, 0) at the unit nodes: F_0(u) = 0.75 u^2 - 0.125 u^4 and
// F_1(u) = u - 0.5 u^3 + 0.125 u^4, so each interval holds 0.625 and, from 0 to 0.5, 0.1796875;
// from -1 to 0 the extended cubic gives -0.625, from 2 to 3 F_1(2) - F_1(1) = -0.625, and from
// 3 back to the node 1, F_1(0) - F_1(2) = 0 (all exact in binary).
TEST(Ii28r, IntegralsWithinAcrossAndBeyondTheIntervals) {
    const Vec Y = {0, 1, 0}, B = {1.5, 0}, C = {0, -1.5}, D = {-0.5, 0.5};
    const Vec XL = {-1, 0, 0.5, 2, 3, 1};
    Vec YL;
    RecordingLibraryErrors errors;
    EXPECT_EQ(ii28r(nullptr, Y, B, C, D, XL, YL), 2);
    EXPECT_TRUE(VectorsMatch(YL, {-0.625, 0.1796875, 1.0703125, -0.625, 0}, 1e-15));
    EXPECT_EQ(errors.Reports().size(), 1u);
}

// The integral of a reproduced cubic, over one interval, several and beyond the nodes.
TEST(Ii28r, IntegralOfAReproducedCubic) {
    const auto f = [](double t) { return ((0.5 * t - 1.25) * t + 2) * t - 0.75; };
    const auto F = [](double t) { return (((0.125 * t - 1.25 / 3) * t + 1) * t - 0.75) * t; };
    const Vec X = {-1, -0.4, 0.1, 0.9, 1.25, 2.5, 3};
    Vec Y, B, C, D, YL;
    for (double t : X) {
        Y.push_back(f(t));
    }
    ii25r(&X, Y, B, C, D);
    const Vec XL = {-1.5, -0.7, 0, 0.9, 1.1, 2, 3, 3.5, -1};
    RecordingLibraryErrors errors;
    ii28r(&X, Y, B, C, D, XL, YL);
    for (std::size_t i = 0; i + 1 < XL.size(); ++i) {
        EXPECT_NEAR(YL[i], F(XL[i + 1]) - F(XL[i]), 1e-12) << "from " << test::Full(XL[i]);
    }
}

// Reversed limits give the value negated exactly; integrals over neighbouring ranges add up to the
// integral over both, to rounding.
TEST(Ii28r, ReversedLimitsNegateAndRangesAdd) {
    RandomSplineData gen(0x28A);
    RecordingLibraryErrors quiet;
    for (int trial = 0; trial < 200; ++trial) {
        const std::size_t n = static_cast<std::size_t>(gen.Int(2, 40));
        const Vec X = gen.Nodes(RandomSplineData::NodeKind::Coincident, n);
        Vec Y = gen.Values(n);
        Vec B, C, D;
        test::Build(gen, &X, Y, B, C, D);
        const Vec abc = {gen.Real(X.front() - 1, X.back() + 1),
                         gen.Real(X.front() - 1, X.back() + 1),
                         gen.Real(X.front() - 1, X.back() + 1)};
        Vec forth, back, whole;
        ii28r(&X, Y, B, C, D, abc, forth);
        ii28r(&X, Y, B, C, D, {abc[1], abc[0]}, back);
        ii28r(&X, Y, B, C, D, {abc[0], abc[2]}, whole);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ": " << test::Full(abc));
        EXPECT_EQ(back[0], -forth[0]);
        const double scale = std::fabs(forth[0]) + std::fabs(forth[1]) + 1;
        EXPECT_NEAR(forth[0] + forth[1], whole[0], 1e-12 * scale);
    }
}

TEST(Ii28r, DependsOnEachPairOfPointsAlone) {
    test::ExpectOrderIndependent(ii28r, true, 0x280);
}

TEST(Ii28r, RefusesBadInputBeforeEvaluating) {
    test::ExpectRefusals(ii28r, 28, true);
}

TEST(Ii28r, MatchesThePlainReferenceBitForBit) {
    test::ExpectReferenceBitForBit(ii28r, reference::ii28r, 0xB128);
}

}  // namespace
}  // namespace velmora
