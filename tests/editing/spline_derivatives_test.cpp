// The derivatives of a spline: against the coefficients exactly (at every node and, with the
// interval found by a binary search of its own, anywhere, points in any order and beyond the
// ends), against the derivatives of a cubic the spline reproduces, and against finite
// differences of iis4r's values to 1e-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "editing/spline_derivatives.h"
#include "platform/message_box.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::Full;
using test::SameBits;

struct Spline {
    std::vector<double> X, Y, B, C, D;
};

// n nodes with random steps in 0.2 ... 2 and values in -3 ... 3; slope ends.
Spline RandomSpline(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> step(0.2, 2.0), value(-3.0, 3.0);
    Spline s;
    double x = value(rng);
    for (int k = 0; k < n; ++k) {
        s.X.push_back(x);
        s.Y.push_back(value(rng));
        x += step(rng);
    }
    const std::array<double, 4> E{0.0, 2 * value(rng), 0.0, 2 * value(rng)};
    iis3r(&s.X, s.Y, E, s.B, s.C, s.D);
    return s;
}

// The interval iis4r evaluates t on, found by bisection instead of the walk.
std::size_t IntervalOf(const std::vector<double>& X, double t) {
    const auto above = std::upper_bound(X.begin(), X.end(), t);
    const std::size_t j = above == X.begin() ? 0 : static_cast<std::size_t>(above - X.begin()) - 1;
    return std::min(j, X.size() - 2);
}

TEST(SplineDerivatives, AreTheCoefficientsExactly) {
    std::mt19937_64 rng(20261225);
    for (int trial = 0; trial < 20; ++trial) {
        const Spline s = RandomSpline(rng, 2 + trial);
        const std::size_t n = s.Y.size();
        // Every node, then points inside, beyond both ends, backwards and repeated.
        std::vector<double> t(s.X.begin(), s.X.end());
        std::uniform_real_distribution<double> anywhere(s.X.front() - 1, s.X.back() + 1);
        for (int i = 0; i < 40; ++i) {
            t.push_back(anywhere(rng));
        }
        t.push_back(t.back());
        std::vector<double> S1, S2;
        SplineDerivatives(&s.X, s.Y, s.B, s.C, s.D, t, S1, S2);
        ASSERT_EQ(S1.size(), t.size());
        for (std::size_t k = 0; k + 1 < n; ++k) {
            EXPECT_TRUE(SameBits(S1[k], s.B[k])) << k << " " << Full(S1[k]);
            EXPECT_TRUE(SameBits(S2[k], 2 * s.C[k])) << k << " " << Full(S2[k]);
        }
        for (std::size_t i = 0; i < t.size(); ++i) {
            const std::size_t j = IntervalOf(s.X, t[i]);
            const double u = t[i] - s.X[j];
            EXPECT_TRUE(SameBits(S1[i], s.B[j] + (2 * s.C[j] + 3 * s.D[j] * u) * u))
                << "t " << Full(t[i]);
            EXPECT_TRUE(SameBits(S2[i], 2 * s.C[j] + 6 * s.D[j] * u)) << "t " << Full(t[i]);
        }
    }
}

// The spline through t^3 - 2t^2 - 3t + 5 at t = 0 ... 4 with its end slopes -3 and 29 is that
// cubic (the library's worked example): S' = 3t^2 - 4t - 3, S'' = 6t - 4, up to rounding.
TEST(SplineDerivatives, OfAReproducedCubic) {
    const std::vector<double> Y{5, 1, -1, 5, 25};
    std::vector<double> B, C, D;
    iis3r(nullptr, Y, {1, -6, 1, 54}, B, C, D);
    std::vector<double> t;
    for (int i = 0; i <= 40; ++i) {
        t.push_back(i / 10.0);
    }
    std::vector<double> S1, S2;
    SplineDerivatives(nullptr, Y, B, C, D, t, S1, S2);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_NEAR(S1[i], 3 * t[i] * t[i] - 4 * t[i] - 3, 1e-12) << Full(t[i]);
        EXPECT_NEAR(S2[i], 6 * t[i] - 4, 1e-12) << Full(t[i]);
    }
}

// On one cubic piece the central difference (S(t+h) - S(t-h)) / 2h is S'(t) + h^2 D and the
// second difference is S''(t) exactly: with h = 1e-5 and 1e-3 both stay within 1e-8 of the
// derivatives, rounding included (a few ulps of S over h and h^2).
TEST(SplineDerivatives, MatchFiniteDifferencesOfIis4r) {
    std::mt19937_64 rng(7);
    constexpr double h1 = 1e-5;
    constexpr double h2 = 1e-3;
    for (int trial = 0; trial < 10; ++trial) {
        const Spline s = RandomSpline(rng, 5 + 3 * trial);
        std::vector<double> t;
        for (std::size_t k = 0; k + 1 < s.X.size(); ++k) {
            for (double f : {0.1, 0.37, 0.5, 0.83}) {
                t.push_back(s.X[k] + f * (s.X[k + 1] - s.X[k]));
            }
        }
        std::vector<double> S1, S2, around(5 * t.size()), values;
        SplineDerivatives(&s.X, s.Y, s.B, s.C, s.D, t, S1, S2);
        for (std::size_t i = 0; i < t.size(); ++i) {
            around[5 * i] = t[i] - h2;
            around[5 * i + 1] = t[i] - h1;
            around[5 * i + 2] = t[i];
            around[5 * i + 3] = t[i] + h1;
            around[5 * i + 4] = t[i] + h2;
        }
        iis4r(&s.X, s.Y, s.B, s.C, s.D, around, values);
        for (std::size_t i = 0; i < t.size(); ++i) {
            const double* v = &values[5 * i];
            EXPECT_NEAR(S1[i], (v[3] - v[1]) / (2 * h1), 1e-8) << Full(t[i]);
            EXPECT_NEAR(S2[i], (v[4] - 2 * v[2] + v[0]) / (h2 * h2), 1e-8) << Full(t[i]);
        }
    }
}

TEST(SplineDerivatives, WithoutASplineAreNotNumbers) {
    std::vector<double> S1{1, 2}, S2;
    const std::vector<double> t{0.5, 1, 2};
    SplineDerivatives(nullptr, std::vector<double>{3}, {}, {}, {}, t, S1, S2);
    ASSERT_EQ(S1.size(), 3u);
    EXPECT_TRUE(std::isnan(S1[0]) && std::isnan(S1[2]) && std::isnan(S2[1]));
    const std::vector<double> X{0, 2, 1};
    SplineDerivatives(&X, std::vector<double>{0, 1, 0}, {1, 1}, {0, 0}, {0, 0}, t, S1, S2);
    EXPECT_TRUE(std::isnan(S1[0]));
}

}  // namespace
}  // namespace velmora
