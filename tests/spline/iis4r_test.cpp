// iis4r: values of a worked spline inside and outside its nodes, points on the nodes, bad input
// reported before any point, coincident nodes, NaN points, and the optional unit nodes.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::Full;
using test::SameBits;
using test::VectorsMatch;
using Vec = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kNoReport = 0;

// The natural spline through (0, 0), (1, 1), (2, 0) as iis3r builds it.
const Vec kY = {0, 1, 0};
const Vec kB = {1.5, 0};
const Vec kC = {0, -1.5};
const Vec kD = {-0.5, 0.5};

struct EvalCase {
    const char* name;
    Vec XL;
    Vec YL;
    int code;  // reported under routine 4, or kNoReport
};

// Values of the worked example: 0.6875 = 1.5/2 - 0.5/8 on both halves, by symmetry; points
// outside [0, 2] extend the outer cubics (-1.5 + 0.5 = -1 at t = -1, mirrored at t = 3).
const std::vector<EvalCase> kEvalCases = {
    {"BelowInsideAndAbove", {-1, 0, 0.5, 1, 1.5, 2, 3}, {-1, 0, 0.6875, 1, 0.6875, 0, -1}, 2},
    {"BelowOnly", {-1}, {-1}, 1},
    {"LastNodeByLastPolynomial", {2}, {0}, kNoReport},
    {"Decreasing", {1.5, 0.5}, {0.6875, 0.6875}, kNoReport},
    {"AboveThenBelow", {3, -1}, {-1, -1}, 2},
};

TEST(Iis4r, WorkedExamples) {
    for (const EvalCase& row : kEvalCases) {
        RecordingMessageBox box;
        Vec YL;
        iis4r(nullptr, kY, kB, kC, kD, row.XL, YL);
        EXPECT_TRUE(VectorsMatch(YL, row.YL, 0)) << row.name;
        if (row.code == kNoReport) {
            EXPECT_TRUE(box.Texts().empty()) << row.name;
        } else {
            ASSERT_EQ(box.Texts().size(), 1u) << row.name;
            EXPECT_EQ(box.Texts()[0], LibraryErrorText(row.code, 4)) << row.name;
        }
    }
}

TEST(Iis4r, EmptyPointsLeaveTheOutputAndReportNothing) {
    RecordingMessageBox box;
    Vec YL = {7, 8};
    iis4r(nullptr, {1}, {}, {}, {}, {}, YL);
    EXPECT_TRUE(VectorsMatch(YL, {7, 8}, 0));
    EXPECT_TRUE(box.Texts().empty());
}

struct BadInputCase {
    const char* name;
    std::optional<Vec> X;
    Vec Y, B, C, D;
    int code;
};

// None of these may evaluate a point: YL is resized and keeps its old leading entries.
const std::vector<BadInputCase> kBadInputCases = {
    {"OneValue", std::nullopt, {1}, {}, {}, {}, 65},
    {"NoValues", std::nullopt, {}, {}, {}, {}, 65},
    {"XDecreasing", Vec{0, 2, 1}, kY, kB, kC, kD, 66},
    {"XNotANumber", Vec{0, kNaN, 2}, kY, kB, kC, kD, 66},
    // Reading past the end of X or of the coefficients would be out of bounds.
    {"XShorterThanY", Vec{0, 1}, kY, kB, kC, kD, 66},
    {"BShorterThanIntervals", std::nullopt, kY, {1.5}, kC, kD, 65},
    {"CShorterThanIntervals", std::nullopt, kY, kB, {0}, kD, 65},
    {"DShorterThanIntervals", std::nullopt, kY, kB, kC, {}, 65},
};

TEST(Iis4r, BadInputIsReportedBeforeAnyPoint) {
    for (const BadInputCase& row : kBadInputCases) {
        RecordingMessageBox box;
        Vec YL = {7};
        iis4r(row.X ? &*row.X : nullptr, row.Y, row.B, row.C, row.D, {0.5, 1, 1.5}, YL);
        EXPECT_TRUE(VectorsMatch(YL, {7, 0, 0}, 0)) << row.name;
        ASSERT_EQ(box.Texts().size(), 1u) << row.name;
        EXPECT_EQ(box.Texts()[0], LibraryErrorText(row.code, 4)) << row.name;
    }
}

TEST(Iis4r, ErrorTextsAreTheLibrarysOwn) {
    RecordingMessageBox box;
    Vec YL;
    iis4r(nullptr, kY, kB, kC, kD, {-1}, YL);
    iis4r(nullptr, kY, kB, kC, kD, {3}, YL);
    const std::vector<std::string> expected = {
        "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма iis4r\n"
        "Oдна или несколько заданных на оси X точек меньше первого элемента массива X.\n",
        "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма iis4r\n"
        "Oдна или несколько заданных на оси X точек больше последнего элемента массива X.\n"};
    EXPECT_EQ(box.Texts(), expected);
}

// An uneven spline whose polynomials miss their right-end node values in the last bits.
struct UnevenSpline {
    Vec X = {0, 0.3, 0.7, 1.1, 1.9, 2.3};
    Vec Y = {0.1, 0.7, 0.3, 0.9, 0.2, 0.45};
    Vec B, C, D;
    UnevenSpline() { iis3r(&X, Y, {1, 0.3, 1, -0.7}, B, C, D); }
    double RightEnd(std::size_t j) const {
        const double u = X[j + 1] - X[j];
        return ((D[j] * u + C[j]) * u + B[j]) * u + Y[j];
    }
};

TEST(Iis4r, PointOnANodeGivesTheNodeValueAndTheLastNodeItsPolynomial) {
    RecordingMessageBox box;
    const UnevenSpline s;
    bool polynomialDiffers = false;
    for (std::size_t k = 1; k + 1 < s.X.size(); ++k) {
        polynomialDiffers = polynomialDiffers || !SameBits(s.RightEnd(k - 1), s.Y[k]);
    }
    ASSERT_TRUE(polynomialDiffers) << "the data must tell a node value from a polynomial value";
    const Vec XL = {s.X[1], s.X[2], s.X[3], s.X[4], s.X[5], s.X[3], s.X[1]};
    Vec YL;
    iis4r(&s.X, s.Y, s.B, s.C, s.D, XL, YL);
    const Vec expected = {s.Y[1], s.Y[2], s.Y[3], s.Y[4], s.RightEnd(4), s.Y[3], s.Y[1]};
    EXPECT_TRUE(VectorsMatch(YL, expected, 0));
    EXPECT_TRUE(box.Texts().empty());
}

TEST(Iis4r, CoincidentNodesAreAccepted) {
    RecordingMessageBox box;
    const Vec X = {0, 1, 1, 2};
    const Vec Y = {0, 1, 5, 0};
    Vec B, C, D, YL;
    iis3r(&X, Y, {0, 0, 0, 0}, B, C, D);
    iis4r(&X, Y, B, C, D, {0.5, 1, 1.5, 1, 0.25}, YL);
    // Walking right from 0.5, the point 1 passes both nodes at 1 and stops on the second one.
    EXPECT_TRUE(SameBits(YL[1], 5)) << Full(YL[1]);
    EXPECT_TRUE(SameBits(YL[3], 5)) << Full(YL[3]);
    const double u = 0.5;
    EXPECT_TRUE(SameBits(YL[2], ((D[2] * u + C[2]) * u + B[2]) * u + Y[2])) << Full(YL[2]);
    EXPECT_TRUE(box.Texts().empty());
}

TEST(Iis4r, NotANumberCountsAsBelowAndRestartsTheWalk) {
    RecordingMessageBox box;
    Vec YL;
    iis4r(nullptr, kY, kB, kC, kD, {1.5, kNaN, 0.5, 1.5}, YL);
    ASSERT_EQ(YL.size(), 4u);
    EXPECT_TRUE(std::isnan(YL[1])) << Full(YL[1]);
    EXPECT_TRUE(SameBits(YL[0], 0.6875) && SameBits(YL[2], 0.6875) && SameBits(YL[3], 0.6875))
        << Full(YL);
    ASSERT_EQ(box.Texts().size(), 1u);
    EXPECT_EQ(box.Texts()[0], LibraryErrorText(1, 4));
}

TEST(Iis4r, GivenUnitNodesMatchAbsentNodes) {
    RecordingMessageBox box;
    const Vec X = {0, 1, 2};
    const Vec XL = {-0.25, 0.1, 0.7, 1, 1.3, 1.9, 2};
    Vec absent, given;
    iis4r(nullptr, kY, kB, kC, kD, XL, absent);
    iis4r(&X, kY, kB, kC, kD, XL, given);
    EXPECT_TRUE(VectorsMatch(given, absent, 0));
}

}  // namespace
}  // namespace velmora
