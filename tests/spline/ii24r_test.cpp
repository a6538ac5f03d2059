// ii24r, the periodic construction: worked examples, a closed curve that closes smoothly, its
// properties on random closed data, its refusals, and identical bits to the plain reference.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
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

// Solved by hand from the cyclic system. Unit steps, Y = (0, 1, 0, -1, 0): r = (0, -6, 0, 6) and
// by symmetry M = (0, -3, 0, 3). Three nodes at 0, 1, 3 with Y = (1, 2, 1): 2 M_0 + M_1 = 3 and
// M_0 + 2 M_1 = -3, so M = (3, -3); every node has the slope 0.5.
const std::vector<BuildCase> kBuildCases = {
    {"SineLikeOnUnitSteps",
     std::nullopt,
     {0, 1, 0, -1, 0},
     {1.5, 0, -1.5, 0},
     {0, -1.5, 0, 1.5},
     {-0.5, 0.5, 0.5, -0.5},
     1e-15},
    {"ThreeNodes", Vec{0, 1, 3}, {1, 2, 1}, {0.5, 0.5}, {1.5, -1.5}, {-1, 0.5}, 1e-15},
    {"TwoNodesLine", Vec{0, 2}, {1, 1}, {0}, {0}, {0}, 0},
};

TEST(Ii24r, WorkedExamples) {
    for (const BuildCase& row : kBuildCases) {
        RecordingLibraryErrors errors;
        Vec B, C, D;
        EXPECT_EQ(ii24r(row.X ? &*row.X : nullptr, row.Y, B, C, D), 0) << row.name;
        EXPECT_TRUE(VectorsMatch(B, row.B, row.bound)) << row.name << ": B";
        EXPECT_TRUE(VectorsMatch(C, row.C, row.bound)) << row.name << ": C";
        EXPECT_TRUE(VectorsMatch(D, row.D, row.bound)) << row.name << ": D";
        EXPECT_TRUE(errors.Reports().empty()) << row.name;
    }
}

struct Smoothness {
    double value, slope, curvature;  // the largest mismatch, relative to the terms compared
};

// Value, slope and curvature at the right end of each interval against the next interval's
// (the first one's after the last: the closure).
Smoothness Mismatch(const Vec& X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D) {
    Smoothness worst{0, 0, 0};
    const std::size_t N = B.size();
    for (std::size_t k = 0; k < N; ++k) {
        const std::size_t next = (k + 1) % N;
        const double h = X[k + 1] - X[k];
        const double scale = std::fabs(Y[k]) + std::fabs(B[k] * h) + std::fabs(C[k] * h * h) +
                             std::fabs(D[k] * h * h * h) + 1;
        const auto relative = [&](double a, double b, double unit) {
            return std::fabs(a - b) / (scale * unit);
        };
        worst.value =
            std::max(worst.value, relative(((D[k] * h + C[k]) * h + B[k]) * h + Y[k], Y[k + 1], 1));
        worst.slope =
            std::max(worst.slope, relative(B[k] + (2 * C[k] + 3 * D[k] * h) * h, B[next], 1 / h));
        worst.curvature =
            std::max(worst.curvature, relative(2 * C[k] + 6 * D[k] * h, 2 * C[next], 1 / (h * h)));
    }
    return worst;
}

// A closed polygon's points (the circle through 0, 40, ..., 360 degrees with a point inserted at
// 128), each coordinate over the accumulated chord length: the curve closes with a continuous
// tangent and curvature, though the last y differs from the first by a rounding of 2.4e-16.
TEST(Ii24r, AClosedCurveClosesSmoothly) {
    const double twoPi = 3.141592653589793 + 3.141592653589793;
    Vec x, y;
    for (int g = 0; g <= 9; ++g) {
        const double phi = (g * twoPi) * 0.1111111111111111;
        x.push_back(std::cos(phi));
        y.push_back(std::sin(phi));
        if (g == 3) {
            const double extra = phi + (twoPi * 0.1111111111111111) * 0.2;
            x.push_back(std::cos(extra));
            y.push_back(std::sin(extra));
        }
    }
    ASSERT_NE(y.back(), y.front());
    Vec R = {0};
    for (std::size_t i = 1; i < x.size(); ++i) {
        R.push_back(R.back() + std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]));
    }
    RecordingLibraryErrors errors;
    for (const Vec* coordinate : {&x, &y}) {
        Vec B, C, D;
        ASSERT_EQ(ii24r(&R, *coordinate, B, C, D), 0);
        const Smoothness s = Mismatch(R, *coordinate, B, C, D);
        EXPECT_LT(s.value, 1e-14);
        EXPECT_LT(s.slope, 1e-13);
        EXPECT_LT(s.curvature, 1e-12);
    }
    EXPECT_TRUE(errors.Reports().empty());
}

TEST(Ii24r, IsSmoothEverywhereOnRandomClosedData) {
    RandomSplineData gen(0x24A);
    RecordingLibraryErrors errors;
    for (int trial = 0; trial < 200; ++trial) {
        const std::size_t n = static_cast<std::size_t>(gen.Int(3, 50));
        const Vec X = gen.Nodes(RandomSplineData::NodeKind::Increasing, n);
        Vec Y = gen.Values(n);
        Y.back() = Y.front();
        Vec B, C, D;
        ASSERT_EQ(ii24r(&X, Y, B, C, D), 0);
        const Smoothness s = Mismatch(X, Y, B, C, D);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n);
        EXPECT_LT(s.value, 1e-13);
        EXPECT_LT(s.slope, 1e-11);
        EXPECT_LT(s.curvature, 1e-10);
    }
    EXPECT_TRUE(errors.Reports().empty());
}

// Each refusal is reported before anything is written; the ends may differ by 1e-10, not more.
TEST(Ii24r, RefusalsAreReportedBeforeAnyOutputIsWritten) {
    struct ErrorCase {
        const char* name;
        std::optional<Vec> X;
        Vec Y;
        int code;  // 0: accepted
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ErrorCase rows[] = {
        {"NoValues", std::nullopt, {}, 65},
        {"OneValue", Vec{0}, {3}, 65},
        {"TwoNodesDecreasing", Vec{1, 0}, {1, 1}, 66},
        {"StepNotANumber", Vec{0, nan, 2}, {1, 2, 1}, 66},
        {"XShorterThanY", Vec{0, 1}, {1, 2, 1}, 66},
        {"EndsDifferBeyondTheTolerance", std::nullopt, {0, 1, 1.0000000001e-10}, 67},
        {"EndsDifferByTheTolerance", std::nullopt, {0, 1, 1e-10}, 0},
        {"LastValueNotANumber", std::nullopt, {0, 1, nan}, 67},
        {"UnorderedBeforeNotClosed", Vec{0, 2, 1}, {0, 1, 2}, 66},
    };
    for (const ErrorCase& row : rows) {
        const std::size_t intervals = row.Y.size() < 2 ? 0 : row.Y.size() - 1;
        Vec B(intervals, kOld), C(intervals, kOld), D(intervals, kOld);
        RecordingLibraryErrors errors;
        EXPECT_EQ(ii24r(row.X ? &*row.X : nullptr, row.Y, B, C, D), row.code) << row.name;
        if (row.code == 0) {
            EXPECT_TRUE(errors.Reports().empty()) << row.name;
            continue;
        }
        const std::vector<RecordingLibraryErrors::Report> expected = {
            {24, row.code, LibraryErrorText(row.code, 24)}};
        EXPECT_EQ(errors.Reports(), expected) << row.name;
        for (const Vec* v : {&B, &C, &D}) {
            EXPECT_TRUE(VectorsMatch(*v, Vec(intervals, kOld), 0)) << row.name;
        }
    }
}

// Against the plain reference on every small count and on random closed data with coincident and
// tiny steps, absent nodes included: the same bits in B, C and D, the same reports.
TEST(Ii24r, MatchesThePlainReferenceBitForBit) {
    RandomSplineData gen(0xB124);
    using Kind = RandomSplineData::NodeKind;
    int trial = 0;
    const auto check = [&](const Vec* X, Vec Y) {
        if (!Y.empty() && gen.Int(0, 9) != 0) {
            Y.back() = Y.front() + (gen.Int(0, 1) == 0 ? 0.0 : gen.Real(-1e-10, 1e-10));
        }
        Vec B(gen.Index(9) + 1, kOld), C, D(3, kOld);
        Vec rB = B, rC = C, rD = D;
        RecordingLibraryErrors ours;
        const int code = ii24r(X, Y, B, C, D);
        const auto reports = ours.Reports();
        ours.Clear();
        const int referenceCode = reference::ii24r(X, Y, rB, rC, rD);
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
        ASSERT_TRUE(check(gen.Int(0, 4) == 0 ? nullptr : &X, gen.Values(n)));
    }
}

}  // namespace
}  // namespace velmora
