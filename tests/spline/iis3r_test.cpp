// iis3r: worked examples of the three-moment construction, its errors with their messages and the
// state they leave, the outputs' sizes, and a vanishing pivot that is not reported.
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::VectorsMatch;
using Vec = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BuildCase {
    const char* name;
    std::optional<Vec> X;
    Vec Y;
    std::array<double, 4> E;
    Vec B, C, D;
    double bound;  // absolute; 0 = identical bits
};

// Worked examples of the construction, each checked by hand against the three-moment system.
const std::vector<BuildCase> kBuildCases = {
    // Natural ends: M = (0, -3, 0); exact in binary.
    {"ThreeUnitNodesNatural",
     std::nullopt,
     {0, 1, 0},
     {0, 0, 0, 0},
     {1.5, 0},
     {0, -1.5},
     {-0.5, 0.5},
     0},
    {"TwoNodesStraightLine", Vec{0, 2}, {1, 5}, {0, 0, 0, 0}, {2}, {0}, {0}, 0},
    // The order of X is not checked for two nodes; D is 0/(6 h) with h = -2, a negative zero.
    {"TwoNodesDecreasing", Vec{2, 0}, {1, 5}, {0, 0, 0, 0}, {-2}, {0}, {-0.0}, 0},
    // t^3 - 2t^2 - 3t + 5 with its end slopes -3 and 29 is reproduced; rounding of a few ulps.
    {"CubicWithItsEndSlopes",
     std::nullopt,
     {5, 1, -1, 5, 25},
     {1, -6, 1, 54},
     {-3, -4, 1, 12},
     {-2, 1, 4, 7},
     {1, 1, 1, 1},
     1e-12},
    // Zero step: the middle interval is flat and both outer intervals are straight.
    {"CoincidentNodes",
     Vec{0, 1, 1, 2},
     {0, 1, 1, 0},
     {0, 0, 0, 0},
     {1, 0, -1},
     {0, 0, 0},
     {0, 0, 0},
     0},
    // Task 0: slopes -6 and 34 at the ends; coefficients in sevenths solved by hand.
    {"TaskZeroSlopes",
     std::nullopt,
     {5, 1, -1, 5, 25},
     {1, 12, 1, 84},
     {-6, -23.0 / 7, 8.0 / 7, 75.0 / 7},
     {23.0 / 7, -4.0 / 7, 5, 32.0 / 7},
     {-9.0 / 7, 13.0 / 7, -1.0 / 7, 33.0 / 7},
     1e-12},
};

TEST(Iis3r, WorkedExamples) {
    for (const BuildCase& row : kBuildCases) {
        RecordingMessageBox box;
        Vec B, C, D;
        iis3r(row.X ? &*row.X : nullptr, row.Y, row.E, B, C, D);
        EXPECT_TRUE(VectorsMatch(B, row.B, row.bound)) << row.name << ": B";
        EXPECT_TRUE(VectorsMatch(C, row.C, row.bound)) << row.name << ": C";
        EXPECT_TRUE(VectorsMatch(D, row.D, row.bound)) << row.name << ": D";
        EXPECT_TRUE(box.Texts().empty()) << row.name << ": " << box.Texts().front();
    }
}

constexpr double kOld = 9.0;  // what the outputs held before the call

struct ErrorCase {
    const char* name;
    std::optional<Vec> X;
    Vec Y;
    std::size_t sizeBefore;
    int code;
    Vec B, C, D;  // the state the error leaves
};

// Interior entries before the failing step hold lambda_k = h_k/(h_(k-1)+h_k), mu_k = 1 - lambda_k
// and r_k = 6 (D_k/h_k - D_(k-1)/h_(k-1))/(h_(k-1)+h_k), worked out by hand; all other entries keep
// what they held, or 0.0 where the resize added them.
const std::vector<ErrorCase> kErrorCases = {
    {"OneValue", std::nullopt, {3}, 7, 65, {}, {}, {}},
    {"NoValues", Vec{}, {}, 2, 65, {}, {}, {}},
    // h_1 < 0: no interior entry is reached.
    {"SecondStepNegative",
     Vec{0, 1, 0.5, 2},
     {1, 2, 3, 4},
     7,
     66,
     {kOld, kOld, kOld},
     {kOld, kOld, kOld},
     {kOld, kOld, kOld}},
    {"FirstStepNegative", Vec{1, 0, 2}, {1, 2, 3}, 1, 66, {kOld, 0}, {kOld, 0}, {kOld, 0}},
    {"FirstStepNotANumber", Vec{0, kNaN, 2}, {1, 2, 3}, 0, 66, {0, 0}, {0, 0}, {0, 0}},
    // h = (1, 2, 3, 4, -1), differences (1, 0, 3, -4, 0): fails at h_4, after k = 1, 2, 3.
    {"FifthStepNegative",
     Vec{0, 1, 3, 6, 10, 9},
     {0, 1, 1, 4, 0, 0},
     3,
     66,
     {kOld, 2.0 / 3, 3.0 / 5, 4.0 / 7, 0},
     {kOld, 1 - 2.0 / 3, 1 - 3.0 / 5, 1 - 4.0 / 7, 0},
     {kOld, -2, 6.0 / 5, -12.0 / 7, 0}},
    {"StepNotANumberLater",
     Vec{0, 1, 3, kNaN},
     {0, 1, 1, 4},
     3,
     66,
     {kOld, 2.0 / 3, kOld},
     {kOld, 1 - 2.0 / 3, kOld},
     {kOld, -2, kOld}},
    // Reading X past its end would be out of bounds: reported as a fault of X, nothing computed.
    {"XShorterThanY", Vec{0, 1}, {1, 2, 3, 4}, 1, 66, {kOld, 0, 0}, {kOld, 0, 0}, {kOld, 0, 0}},
    {"XShorterThanTwoValues", Vec{0}, {1, 2}, 0, 66, {0}, {0}, {0}},
};

TEST(Iis3r, ErrorsShowTheirMessageAndLeaveTheStatedState) {
    for (const ErrorCase& row : kErrorCases) {
        RecordingMessageBox box;
        Vec B(row.sizeBefore, kOld), C(row.sizeBefore, kOld), D(row.sizeBefore, kOld);
        iis3r(row.X ? &*row.X : nullptr, row.Y, {0, 0, 0, 0}, B, C, D);
        ASSERT_EQ(box.Texts().size(), 1u) << row.name;
        EXPECT_EQ(box.Texts()[0], LibraryErrorText(row.code, 3)) << row.name;
        EXPECT_TRUE(VectorsMatch(B, row.B, 0)) << row.name << ": B";
        EXPECT_TRUE(VectorsMatch(C, row.C, 0)) << row.name << ": C";
        EXPECT_TRUE(VectorsMatch(D, row.D, 0)) << row.name << ": D";
    }
}

TEST(Iis3r, ErrorTextsAreTheLibrarysOwn) {
    RecordingMessageBox box;
    Vec B, C, D;
    iis3r(nullptr, {1}, {0, 0, 0, 0}, B, C, D);
    const Vec X = {0, 2, 1};
    iis3r(&X, {1, 2, 3}, {0, 0, 0, 0}, B, C, D);
    const std::vector<std::string> expected = {
        "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма iis3r\n"
        " N  1 - Заданное число узлов сетки меньше 2.\n",
        "\nБиблиотека ЗЕЛТАР\n OШИБKA. Подпрограмма iis3r\n"
        " N  2 - Элементы вектора X не упорядочены по возрастанию.\n"};
    EXPECT_EQ(box.Texts(), expected);
}

TEST(Iis3r, OutputsShrinkToOnePerInterval) {
    RecordingMessageBox box;
    Vec B(7, kOld), C(1, kOld), D;
    iis3r(nullptr, {0, 1, 4, 9}, {0, 0, 0, 0}, B, C, D);
    EXPECT_EQ(B.size(), 3u);
    EXPECT_EQ(C.size(), 3u);
    EXPECT_EQ(D.size(), 3u);
    EXPECT_TRUE(box.Texts().empty());
}

// E[0] = 8 makes alpha_0 = -4 and the pivot 0.5 * -4 + 2 of the middle node zero: the sweep
// divides by it without a test and without a message.
TEST(Iis3r, VanishingPivotGivesNonFiniteCoefficientsSilently) {
    RecordingMessageBox box;
    Vec B, C, D;
    iis3r(nullptr, {0, 1, 0}, {8, 0, 0, 0}, B, C, D);
    ASSERT_EQ(B.size(), 2u);
    bool nonFinite = false;
    for (const Vec* v : {&B, &C, &D}) {
        for (double e : *v) {
            nonFinite = nonFinite || !std::isfinite(e);
        }
    }
    EXPECT_TRUE(nonFinite) << test::Full(B) << " " << test::Full(C) << " " << test::Full(D);
    EXPECT_TRUE(box.Texts().empty());
}

}  // namespace
}  // namespace velmora
