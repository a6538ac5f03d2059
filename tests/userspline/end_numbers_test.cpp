// Each end-condition choice mapped onto the library's four numbers, checked against the spline's
// own derivatives at its ends: the spline is built from the numbers by the library and its
// polynomials are differentiated at the first and the last node.
#include "userspline/end_numbers.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/spline.h"
#include "spline_test_support.h"
#include "userspline/user_spline_plot.h"

namespace velmora {
namespace {

using test::Full;
using Vec = std::vector<double>;

// Derivatives of the spline on interval k at offset u from its left node.
struct Derivatives {
    double first, second;
};

Derivatives At(const Vec& B, const Vec& C, const Vec& D, std::size_t k, double u) {
    return {B[k] + (2 * C[k] + 3 * D[k] * u) * u, 2 * C[k] + 6 * D[k] * u};
}

struct Ends {
    Derivatives start, end;
};

Ends EndsOf(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D) {
    const std::size_t n = Y.size();
    const double h = X ? (*X)[n - 1] - (*X)[n - 2] : 1.0;
    return {At(B, C, D, 0, 0), At(B, C, D, n - 2, h)};
}

// A second derivative at node 1 and node n-2, for the raw end equations.
double SecondAt(const Vec& C, std::size_t k) {
    return 2 * C[k];
}

struct Choice {
    const char* name;
    EndCondition start;
    EndCondition end;
};

const Choice kChoices[] = {
    {"Natural", {EndKind::Natural}, {EndKind::Natural}},
    {"SecondDerivatives", {EndKind::SecondDerivative, 1.75}, {EndKind::SecondDerivative, -3.5}},
    {"FirstDerivatives", {EndKind::FirstDerivative, -6}, {EndKind::FirstDerivative, 34}},
    {"FirstAtStartSecondAtEnd", {EndKind::FirstDerivative, 0.25}, {EndKind::SecondDerivative, 2}},
    {"NaturalStartFirstEnd", {EndKind::Natural}, {EndKind::FirstDerivative, -1.5}},
    {"Raw", {EndKind::Raw, 1, 0}, {EndKind::Raw, 1, 0}},
    {"RawUnequal", {EndKind::Raw, 0.5, 3}, {EndKind::Raw, -0.25, -2}},
};

// Relative to the size of the numbers involved: the sweep's rounding, a few dozen ulps.
constexpr double kRelative = 1e-9;

void ExpectClose(double actual, double expected, double scale, const std::string& what) {
    EXPECT_NEAR(actual, expected, kRelative * (1 + std::fabs(scale)))
        << what << ": expected " << Full(expected) << ", actual " << Full(actual);
}

// The end a choice asks for holds on the spline built from its numbers.
void ExpectEnd(const EndCondition& c, const Derivatives& d, double E0, double E1, double M,
               double neighbourM, double scale, const std::string& what) {
    switch (c.kind) {
        case EndKind::Natural:
            ExpectClose(d.second, 0, scale, what + " second derivative");
            break;
        case EndKind::SecondDerivative:
            ExpectClose(d.second, c.value, scale, what + " second derivative");
            break;
        case EndKind::FirstDerivative:
            ExpectClose(d.first, c.value, scale, what + " first derivative");
            break;
        case EndKind::Raw:
            EXPECT_EQ(E0, c.value) << what;
            EXPECT_EQ(E1, c.second) << what;
            ExpectClose(2 * M + E0 * neighbourM, E1, scale, what + " end equation");
            break;
    }
}

// Random nodes (seeded), unevenly spaced, given and absent.
TEST(EndNumbers, EveryChoiceHoldsOnTheLibrarysSpline) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> step(0.2, 3.0);
    std::uniform_real_distribution<double> value(-10.0, 10.0);
    for (const Choice& choice : kChoices) {
        for (int trial = 0; trial < 20; ++trial) {
            const std::size_t n = 2 + static_cast<std::size_t>(trial % 7);
            Vec X(n), Y(n);
            double x = value(random);
            for (std::size_t k = 0; k < n; ++k) {
                X[k] = x;
                x += step(random);
                Y[k] = value(random);
            }
            const bool given = trial % 2 == 0;
            const Vec* pX = given ? &X : nullptr;
            const EndConditions ends{choice.start, choice.end};
            const std::array<double, 4> E = EndNumbers(ends, pX, Y);
            Vec B, C, D;
            RecordingMessageBox quiet;
            iis3r(pX, Y, E, B, C, D);
            ASSERT_TRUE(quiet.Texts().empty()) << quiet.Texts().front();
            const Ends at = EndsOf(pX, Y, B, C, D);
            const std::string what = std::string(choice.name) + " n=" + std::to_string(n) +
                                     (given ? " given X" : " unit X");
            const double scale = 100;
            // With two nodes the only interval is both ends: its second derivative at node 1 is
            // the end's own.
            ExpectEnd(choice.start, at.start, E[0], E[1], at.start.second,
                      n > 2 ? SecondAt(C, 1) : at.end.second, scale, what + " start");
            ExpectEnd(choice.end, at.end, E[2], E[3], at.end.second,
                      n > 2 ? SecondAt(C, n - 2) : at.start.second, scale, what + " end");
        }
    }
}

// The worked example of the demonstration's Task 0: slopes -6 and 34 on unit steps give
// E = (1, 12, 1, 84).
TEST(EndNumbers, FirstDerivativesOfTaskZero) {
    const Vec Y = {5, 1, -1, 5, 25};
    const EndConditions ends{{EndKind::FirstDerivative, -6}, {EndKind::FirstDerivative, 34}};
    const std::array<double, 4> E = EndNumbers(ends, nullptr, Y);
    EXPECT_EQ(E, (std::array<double, 4>{1, 12, 1, 84}));
    const EndConditions second{{EndKind::SecondDerivative, 1.5}, {EndKind::Natural}};
    EXPECT_EQ(EndNumbers(second, nullptr, Y), (std::array<double, 4>{0, 3, 0, 0}));
}

// The same through the user chart's model, for a curve: each coordinate's ends hold in t.
TEST(EndNumbers, CurveEndsHoldForEachCoordinateAndParameter) {
    UserSpline s;
    s.kind = SplineKind::Curve;
    s.x = {0, 1, 2.2, 3, 3.7, 6.4};
    s.y = {0, 1.2, 2.6, 3.4, 4.2, 3.9};
    s.parameters = {true, true, true};
    s.xEnds = {{EndKind::FirstDerivative, 0.5}, {EndKind::SecondDerivative, -1}};
    s.yEnds = {{EndKind::SecondDerivative, 2}, {EndKind::FirstDerivative, -0.75}};
    UserSplinePlot plot;
    ASSERT_FALSE(plot.Compute(s).has_value());
    for (const Parameter p : kParameters) {
        const PlotCurve& c = plot.CurveOf(p);
        const Vec* T = p == Parameter::Uniform ? nullptr : &c.t;
        const Ends x = EndsOf(T, s.x, c.fitX.B, c.fitX.C, c.fitX.D);
        const Ends y = EndsOf(T, s.y, c.fitY.B, c.fitY.C, c.fitY.D);
        const std::string what = "parameter " + std::to_string(IndexOf(p));
        ExpectClose(x.start.first, 0.5, 10, what + " x start");
        ExpectClose(x.end.second, -1, 10, what + " x end");
        ExpectClose(y.start.second, 2, 10, what + " y start");
        ExpectClose(y.end.first, -0.75, 10, what + " y end");
    }
}

TEST(EndNumbers, FirstDerivativeNeedsAnIntervalAtItsEnd) {
    const Vec X = {0, 0, 1, 1 + 1e-11};
    EXPECT_FALSE(FirstDerivativeFits(&X, 4, true));
    EXPECT_FALSE(FirstDerivativeFits(&X, 4, false));
    EXPECT_TRUE(FirstDerivativeFits(&X, 3, false));
    EXPECT_TRUE(FirstDerivativeFits(nullptr, 2, true));
    EXPECT_FALSE(FirstDerivativeFits(nullptr, 1, true));
}

}  // namespace
}  // namespace velmora
