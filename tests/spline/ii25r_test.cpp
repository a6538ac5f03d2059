// ii25r, the not-a-knot construction: worked examples, its properties on random data, its errors,
// and identical bits to the plain reference.
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random_spline_data.h"
#include "recording_library_errors.h"
#include "reference_spline.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::RandomSplineData;
using test::RecordingLibraryErrors;
using test::VectorsMatch;
using Vec = std::vector<double>;

constexpr double kOld = 9.0;

struct BuildCase {
    const char* name;
    std::optional<Vec> X;
    Vec Y;
    Vec B, C, D;
    double bound;  // absolute; 0 = identical bits
};

// p(t) = 2/3 t^3 - 3 t^2 + 10/3 t is the one cubic through (0, 0), (1, 1), (2, 0), (3, 1); with
// four nodes not-a-knot is that cubic, its Taylor coefficients at t = 0, 1, 2 solved by hand.
// Three nodes give the parabola through them, two the straight line; t^3 - 2t^2 - 3t + 5 on
// uneven nodes is reproduced (its Taylor coefficients at each node).
const std::vector<BuildCase> kBuildCases = {
    {"FourNodesOneCubic",
     std::nullopt,
     {0, 1, 0, 1},
     {10.0 / 3, -2.0 / 3, -2.0 / 3},
     {-3, -1, 1},
     {2.0 / 3, 2.0 / 3, 2.0 / 3},
     1e-14},
    // y = (t - 1)^2 at 0, 1, 3: B = 2 (t_k - 1), C = 1, D = 0.
    {"ThreeNodesParabola", Vec{0, 1, 3}, {1, 0, 4}, {-2, 0}, {1, 1}, {0, 0}, 1e-15},
    {"TwoNodesLine", Vec{0, 2}, {1, 5}, {2}, {0}, {0}, 0},
    {"CubicOnUnevenNodes",
     Vec{-1, -0.5, 0.25, 1, 2.5, 3},
     {-1 - 2 + 3 + 5, -0.125 - 0.5 + 1.5 + 5, 0.015625 - 0.125 - 0.75 + 5, 1 - 2 - 3 + 5,
      15.625 - 12.5 - 7.5 + 5, 27 - 18 - 9 + 5},
     {4, -0.25, -3.8125, -4, 5.75},
     {-5, -3.5, -1.25, 1, 5.5},
     {1, 1, 1, 1, 1},
     1e-12},
};

TEST(Ii25r, WorkedExamples) {
    for (const BuildCase& row : kBuildCases) {
        RecordingLibraryErrors errors;
        Vec B, C, D;
        EXPECT_EQ(ii25r(row.X ? &*row.X : nullptr, row.Y, B, C, D), 0) << row.name;
        EXPECT_TRUE(VectorsMatch(B, row.B, row.bound)) << row.name << ": B";
        EXPECT_TRUE(VectorsMatch(C, row.C, row.bound)) << row.name << ": C";
        EXPECT_TRUE(VectorsMatch(D, row.D, row.bound)) << row.name << ": D";
        EXPECT_TRUE(errors.Reports().empty()) << row.name;
    }
}

// Continuous value, slope and curvature at every interior node, and the third derivative too at
// the second and the last but one: the checks compare sums of a few rounded terms, so the bound
// is relative to the largest term.
TEST(Ii25r, IsASmoothInterpolantWithOneCubicOnEachEndPair) {
    RandomSplineData gen(0x25A);
    RecordingLibraryErrors errors;
    for (int trial = 0; trial < 200; ++trial) {
        const std::size_t n = static_cast<std::size_t>(gen.Int(4, 50));
        const Vec X = gen.Nodes(RandomSplineData::NodeKind::Increasing, n);
        const Vec Y = gen.Values(n);
        Vec B, C, D;
        ii25r(&X, Y, B, C, D);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n);
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const double h = X[k + 1] - X[k];
            const double scale = std::fabs(Y[k]) + std::fabs(B[k] * h) + std::fabs(C[k] * h * h) +
                                 std::fabs(D[k] * h * h * h) + std::fabs(B[k]) + std::fabs(C[k]) +
                                 std::fabs(D[k] * h) + 1;
            const double bound = 1e-11 * scale / std::min(h, 1.0);
            EXPECT_NEAR(((D[k] * h + C[k]) * h + B[k]) * h + Y[k], Y[k + 1], bound) << k;
            if (k + 2 < n) {
                EXPECT_NEAR(B[k] + (2 * C[k] + 3 * D[k] * h) * h, B[k + 1], bound) << k;
                EXPECT_NEAR(2 * C[k] + 6 * D[k] * h, 2 * C[k + 1], bound) << k;
            }
        }
        EXPECT_NEAR(D[0], D[1], 1e-9 * (std::fabs(D[0]) + 1));
        EXPECT_NEAR(D[n - 3], D[n - 2], 1e-9 * (std::fabs(D[n - 2]) + 1));
    }
    EXPECT_TRUE(errors.Reports().empty());
}

// Each error is reported before anything is written: the outputs are sized n - 1 and keep what
// they held.
TEST(Ii25r, ErrorsAreReportedBeforeAnyOutputIsWritten) {
    struct ErrorCase {
        const char* name;
        std::optional<Vec> X;
        Vec Y;
        int code;
    };
    const double nan = std::nan("");
    const ErrorCase rows[] = {
        {"NoValues", std::nullopt, {}, 65},
        {"OneValue", Vec{0}, {3}, 65},
        {"TwoNodesDecreasing", Vec{1, 0}, {1, 2}, 66},
        {"LastStepNegative", Vec{0, 1, 2, 3, 2.5}, {1, 2, 3, 4, 5}, 66},
        {"StepNotANumber", Vec{0, 1, nan, 3}, {1, 2, 3, 4}, 66},
        {"XShorterThanY", Vec{0, 1, 2}, {1, 2, 3, 4}, 66},
    };
    // What a vector of `size` elements holds after the resize to `intervals`.
    const auto prior = [](std::size_t size, std::size_t intervals) {
        Vec v(size, kOld);
        v.resize(intervals);
        return v;
    };
    for (const ErrorCase& row : rows) {
        const std::size_t intervals = row.Y.size() < 2 ? 0 : row.Y.size() - 1;
        Vec B(intervals, kOld), C(2, kOld), D(7, kOld);
        RecordingLibraryErrors errors;
        EXPECT_EQ(ii25r(row.X ? &*row.X : nullptr, row.Y, B, C, D), row.code) << row.name;
        const std::vector<RecordingLibraryErrors::Report> expected = {
            {25, row.code, LibraryErrorText(row.code, 25)}};
        EXPECT_EQ(errors.Reports(), expected) << row.name;
        EXPECT_TRUE(VectorsMatch(B, prior(intervals, intervals), 0)) << row.name;
        EXPECT_TRUE(VectorsMatch(C, prior(2, intervals), 0)) << row.name;
        EXPECT_TRUE(VectorsMatch(D, prior(7, intervals), 0)) << row.name;
    }
}

// Against the plain reference on every small count (the sweep runs in pairs, a lone row left
// for odd counts) and on random data with coincident and tiny steps, absent nodes included: the
// same bits in B, C and D, the same reports.
TEST(Ii25r, MatchesThePlainReferenceBitForBit) {
    RandomSplineData gen(0xB125);
    using Kind = RandomSplineData::NodeKind;
    int trial = 0;
    const auto check = [&](const Vec* X, const Vec& Y) {
        Vec B(gen.Index(9) + 1, kOld), C, D(3, kOld);
        Vec rB = B, rC = C, rD = D;
        RecordingLibraryErrors ours;
        const int code = ii25r(X, Y, B, C, D);
        const auto reports = ours.Reports();
        ours.Clear();
        const int referenceCode = reference::ii25r(X, Y, rB, rC, rD);
        SCOPED_TRACE(testing::Message() << "trial " << trial++ << ", n " << Y.size());
        EXPECT_EQ(code, referenceCode);
        EXPECT_EQ(reports, ours.Reports());
        return VectorsMatch(B, rB, 0) && VectorsMatch(C, rC, 0) && VectorsMatch(D, rD, 0);
    };
    for (std::size_t n = 0; n <= 13; ++n) {
        for (const Kind kind : {Kind::Increasing, Kind::Coincident, Kind::Tiny}) {
            const Vec X = gen.Nodes(kind, n);
            const Vec Y = gen.Values(n);
            ASSERT_TRUE(check(&X, Y));
            ASSERT_TRUE(check(nullptr, Y));
        }
    }
    for (int i = 0; i < 1000; ++i) {
        const std::size_t n = gen.Count(0);
        const auto kind = static_cast<Kind>(gen.Int(0, 5));
        const Vec X = gen.Nodes(kind, n);
        const Vec Y = gen.Values(n);
        ASSERT_TRUE(check(gen.Int(0, 4) == 0 ? nullptr : &X, Y));
    }
}

}  // namespace
}  // namespace velmora
