// ii28r, the integrals of a built spline between neighbouring points: worked values within,
// across and beyond the intervals, reversed limits, additivity, the integral of a reproduced
// cubic, point order, refusals, identical bits to the plain reference (with coefficients not
// finite too), and the rounding of long point sets against the exact integrals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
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

// Coefficients that are infinite or so large that F_j overflows, and points not a number, on
// dense grids, with a node at -0 and points at +0: every NaN a result carries is the plain
// reference's, bit for bit, whichever end of the integral made it. (Two different NaNs never meet
// here: which one an operation passes on is the compiler's choice, not the order written.)
TEST(Ii28r, NonFiniteValuesGiveTheReferencesBits) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Vec Y, B, C, D;
        bool pointsNotANumber;
    };
    const std::vector<Case> kCases = {
        {{1, 2, 3}, {1e308, -1e308}, {1e308, 1e308}, {-inf, 1}, false},
        {{1, -inf, 3}, {inf, 2}, {-1e308, 1}, {1e308, inf}, false},
        {{inf, 2, -inf}, {-inf, inf}, {1e308, -inf}, {inf, -1e308}, false},
        {{1, 2, 3}, {4, 5}, {6, 7}, {8, 9}, true},
        {{1, 2, 3}, {1e308, 5}, {6, 1e308}, {8, 9}, true},
    };
    for (std::size_t trial = 0; trial < kCases.size(); ++trial) {
        const Case& c = kCases[trial];
        const Vec X = {-0.0, 1.5, 3};
        Vec XL;
        for (int i = 0; i <= 60; ++i) {
            XL.push_back(c.pointsNotANumber && (i == 17 || i == 41 || i == 42) ? nan : i * 0.05);
        }
        XL.insert(XL.begin() + 30, {0.0, -0.0, 1.5, 1.5});
        Vec ours, plain;
        RecordingLibraryErrors quiet;
        ii28r(&X, c.Y, c.B, c.C, c.D, XL, ours);
        reference::ii28r(&X, c.Y, c.B, c.C, c.D, XL, plain);
        EXPECT_TRUE(VectorsMatch(ours, plain, 0)) << "case " << trial;
    }
}

// Nodes +0 and -0 make steps of +0 and -0, intervals that hold no point: points beside them are
// placed and flagged as the plain reference places them, in dense runs as one at a time.
TEST(Ii28r, SignedZeroStepsHoldNoPoint) {
    const Vec Y = {1, 2, 3}, B = {1, 2}, C = {3, 4}, D = {5, 6};
    const std::vector<Vec> kNodes = {{-0.0, 0.0, -0.0}, {0.0, -0.0, 0.0}, {-1, -0.0, 0.0}};
    const std::vector<Vec> kPoints = {
        {0, 0, 0, 0, 1e-10, 1e-10, 1e-10, 1e-10, 0, 0, 0, 0, 0},
        {-0.0, -0.0, -0.0, -0.0, -1e-10, -1e-10, -1e-10, -1e-10, -0.0, 2e-10, 0, 0, 0},
    };
    for (const Vec& X : kNodes) {
        for (const Vec& XL : kPoints) {
            Vec ours, plain;
            RecordingLibraryErrors quiet;
            const int code = ii28r(&X, Y, B, C, D, XL, ours);
            EXPECT_EQ(code, reference::ii28r(&X, Y, B, C, D, XL, plain));
            EXPECT_TRUE(VectorsMatch(ours, plain, 0)) << test::Full(X) << ", " << test::Full(XL);
        }
    }
}

// The exact integral from a to b of interval j's cubic with the given coefficients, and the size
// its rounding is measured by, in long double: |F_j|(u) is F_j(u) with every term's magnitude.
struct ExactIntegral {
    long double value;
    long double scale;
};

ExactIntegral Exactly(const Vec& X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                      std::size_t j, double a, double b) {
    using L = long double;
    const L ua = static_cast<L>(a) - X[j];
    const L ub = static_cast<L>(b) - X[j];
    const L s = ua + ub;
    const L mean = Y[j] + B[j] * s / 2 + C[j] * (ua * ua + ua * ub + ub * ub) / 3 +
                   D[j] * s * (ua * ua + ub * ub) / 4;
    const auto size = [&](L u) {
        u = std::fabs(u);
        return (((std::fabs(D[j]) / 4 * u + std::fabs(C[j]) / 3) * u + std::fabs(B[j]) / 2) * u +
                std::fabs(Y[j])) *
               u;
    };
    return {(ub - ua) * mean, size(ua) + size(ub)};
}

// Long point sets: each result is a difference of antiderivatives local to its interval, so its
// error stays within a few units of rounding of those antiderivatives at its two ends, however
// many points and intervals come before it (a running sum from the first node would carry the
// rounding of everything before). Hard cases: 10^5 points over 1000 intervals, and 2 * 10^4
// points crowded at the far end of one long interval, where each integral is a small difference
// of two large antiderivatives. Neighbouring points on one interval, or on two with the node
// between them (then the scale adds the whole of the first interval's).
TEST(Ii28r, LongPointSetsStayWithinTheRoundingOfTheirEnds) {
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    struct Case {
        const char* name;
        Vec X;
        Vec XL;
    };
    std::mt19937_64 rng(0x28);
    std::uniform_real_distribution<double> step(0.5, 1.5);
    std::vector<Case> cases(3);
    cases[0].name = "10^5 points on 1000 intervals";
    for (double x = -300; cases[0].X.size() < 1001; x += step(rng)) {
        cases[0].X.push_back(x);
    }
    for (std::size_t k = 0; k + 1 < cases[0].X.size(); ++k) {
        for (int i = 0; i < 100; ++i) {
            cases[0].XL.push_back(cases[0].X[k] + (cases[0].X[k + 1] - cases[0].X[k]) * i / 100);
        }
    }
    cases[1].name = "2 * 10^4 points at the far end of a long interval";
    cases[1].X = {0, 1000, 1001.5, 1003};
    for (int i = 0; i < 20000; ++i) {
        cases[1].XL.push_back(999 + i * 5e-5);
    }
    cases[2].name = "the same far from zero";
    cases[2].X = {1e6, 1e6 + 1000, 1e6 + 1001.5, 1e6 + 1003};
    for (double p : cases[1].XL) {
        cases[2].XL.push_back(p + 1e6);
    }
    for (const Case& c : cases) {
        const std::size_t n = c.X.size();
        Vec Y(n), B, C, D, YL;
        std::uniform_real_distribution<double> value(2, 4);
        std::generate(Y.begin(), Y.end(), [&] { return value(rng); });
        iis3r(&c.X, Y, {0, 0, 0, 0}, B, C, D);
        ii28r(&c.X, Y, B, C, D, c.XL, YL);
        ASSERT_EQ(YL.size(), c.XL.size() - 1);
        long double worst = 0;
        std::size_t j = 0;
        for (std::size_t i = 0; i + 1 < c.XL.size(); ++i) {
            const double a = c.XL[i];
            const double b = c.XL[i + 1];
            while (j + 2 < n && c.X[j + 1] <= a) {
                ++j;
            }
            ExactIntegral exact = Exactly(c.X, Y, B, C, D, j, a, b);
            if (b >= c.X[j + 1]) {
                const ExactIntegral rest = Exactly(c.X, Y, B, C, D, j, a, c.X[j + 1]);
                const ExactIntegral part = Exactly(c.X, Y, B, C, D, j + 1, c.X[j + 1], b);
                const ExactIntegral whole = Exactly(c.X, Y, B, C, D, j, c.X[j], c.X[j + 1]);
                exact = {rest.value + part.value, exact.scale + whole.scale + part.scale};
            }
            const long double error = std::fabs(YL[i] - exact.value);
            ASSERT_LE(error, 8 * kEpsilon * exact.scale)
                << c.name << ": from " << test::Full(a) << " to " << test::Full(b);
            worst = std::max(worst, error / std::fabs(exact.value));
        }
        std::printf("%s: largest relative error %.2Lg\n", c.name, worst);
    }
}

}  // namespace
}  // namespace velmora
