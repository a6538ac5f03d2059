#include "userspline/parameter_grid.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "spline_test_support.h"
#include "tasks/curve_grid.h"

namespace velmora {
namespace {

using test::VectorsMatch;

// Every interval ends on its node exactly, also where (d * M) * (1 / M) would miss it by an ulp,
// and a zero-length interval stays on its node.
TEST(ParameterGrid, IntervalsEndOnTheirNodes) {
    const std::vector<double> T = {0, 0.1, 0.30000000000000004, 0.30000000000000004, 1.7};
    std::vector<double> S;
    ParameterGrid(T, 100, S);
    ASSERT_EQ(S.size(), 401u);
    for (std::size_t j = 0; j < T.size(); ++j) {
        EXPECT_EQ(S[j * 100], T[j]) << j;
    }
    for (std::size_t i = 201; i < 300; ++i) {
        EXPECT_EQ(S[i], T[2]) << i;
    }
    for (std::size_t i = 1; i < S.size(); ++i) {
        EXPECT_GE(S[i], S[i - 1]) << i;
    }
}

// An interval as long as the doubles reach: d * m would overflow to infinity, a point beyond the
// last node that the library would report.
TEST(ParameterGrid, LongestIntervalStaysFinite) {
    const std::vector<double> T = {5e-324, 1.7976931348623157e308};
    std::vector<double> S;
    ParameterGrid(T, 100, S);
    ASSERT_EQ(S.size(), 101u);
    for (std::size_t i = 1; i < S.size(); ++i) {
        EXPECT_TRUE(std::isfinite(S[i])) << i;
        EXPECT_GE(S[i], S[i - 1]) << i;
        EXPECT_LE(S[i], T[1]) << i;
    }
}

// With 100 points per interval the inner points are the tasks' own.
TEST(ParameterGrid, InnerPointsAreTheTasksGrid) {
    std::vector<double> T = {0, 1.5620499351813308, 3.4059590229082593, 4.537329937260064};
    std::vector<double> ours, tasks;
    ParameterGrid(T, 100, ours);
    ChordGrid(T, tasks);
    ASSERT_EQ(ours.size(), tasks.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (i % 100 != 0) {
            EXPECT_EQ(ours[i], tasks[i]) << i;
        }
    }
    UniformGrid(5, tasks);
    ParameterGrid({0, 1, 2, 3, 4}, 100, ours);
    EXPECT_TRUE(VectorsMatch(ours, tasks, 0));
}

TEST(ParameterGrid, PointBudget) {
    EXPECT_EQ(PointsPerInterval(0), 0);
    EXPECT_EQ(PointsPerInterval(1), 0);
    EXPECT_EQ(PointsPerInterval(2), 100);
    EXPECT_EQ(PointsPerInterval(10001), 100);
    EXPECT_EQ(PointsPerInterval(20001), 50);
    EXPECT_EQ(PointsPerInterval(1000001), 1);
    EXPECT_EQ(PointsPerInterval(2000000), 1);
    std::vector<double> S;
    ParameterGrid({3}, 100, S);
    EXPECT_TRUE(VectorsMatch(S, {3}, 0));
    ParameterGrid({}, 100, S);
    EXPECT_TRUE(S.empty());
    ParameterGrid({0, 2}, 1, S);
    EXPECT_TRUE(VectorsMatch(S, {0, 2}, 0));
}

}  // namespace
}  // namespace velmora
