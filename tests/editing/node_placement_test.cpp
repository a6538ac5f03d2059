// Where a dragged node may go and where an inserted one goes, for both kinds of spline, and the
// least number of nodes. Each row names its case; the expected values are hand-worked from the
// nodes of the row.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "editing/node_placement.h"
#include "editing/vector_node_list.h"

namespace velmora {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Nodes {
    Nodes(std::vector<double> xs, std::vector<double> ys) : x(std::move(xs)), y(std::move(ys)) {}
    std::vector<double> x, y;
    VectorNodeList list{x, y, nullptr};
};

// Nodes at x = 0, 1, 3, 6: node 1 lies between 0 and 3, node 2 between 1 and 6.
TEST(PlaceNode, FunctionNodesStayStrictlyBetweenTheirNeighbours) {
    struct Row {
        const char* name;
        std::size_t k;
        Node wanted;
        Node expected;
    };
    const double justAbove1 = std::nextafter(1.0, kInf);
    const double justBelow3 = std::nextafter(3.0, -kInf);
    const Row rows[] = {
        {"inside_goes_where_asked", 1, {1.5, 7}, {1.5, 7}},
        {"onto_the_right_neighbour_stops_a_double_short", 1, {3, 7}, {justBelow3, 7}},
        {"beyond_the_right_neighbour", 1, {10, -2}, {justBelow3, -2}},
        {"onto_the_left_neighbour", 2, {1, 0}, {justAbove1, 0}},
        {"beyond_the_left_neighbour", 2, {-4, 0}, {justAbove1, 0}},
        {"first_node_left_without_bound", 0, {-100, 3}, {-100, 3}},
        {"first_node_onto_the_second", 0, {1, 3}, {std::nextafter(1.0, -kInf), 3}},
        {"last_node_right_without_bound", 3, {1e9, 3}, {1e9, 3}},
        {"not_a_number_keeps_x", 2, {kNaN, 4}, {3, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Nodes n({0, 1, 3, 6}, {0, 0, 0, 0});
        EXPECT_EQ(PlaceNode(n.list, NodeOrder::IncreasingX, r.k, r.wanted), r.expected);
    }
    // Neighbours one double apart leave no room: x stays.
    const double a = 2.0;
    const double b = std::nextafter(std::nextafter(a, kInf), kInf);
    Nodes tight({a, std::nextafter(a, kInf), b}, {0, 0, 0});
    EXPECT_EQ(PlaceNode(tight.list, NodeOrder::IncreasingX, 1, Node{5, 1}),
              (Node{std::nextafter(a, kInf), 1}));
    // A curve's point goes anywhere.
    Nodes curve({0, 1, 3}, {0, 0, 0});
    EXPECT_EQ(PlaceNode(curve.list, NodeOrder::Any, 1, Node{-7, 9}), (Node{-7, 9}));
}

TEST(InsertionIndex, FunctionNodesInXOrder) {
    struct Row {
        const char* name;
        double x;
        std::optional<std::size_t> expected;
    };
    const Row rows[] = {
        {"before_the_first", -1, 0},
        {"between_first_and_second", 0.5, 1},
        {"middle", 4, 3},
        {"after_the_last", 7, 4},
        {"on_an_existing_x_refused", 3, std::nullopt},
        {"on_the_first_x_refused", 0, std::nullopt},
        {"not_a_number_refused", kNaN, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Nodes n({0, 1, 3, 6}, {5, 1, -1, 5});
        EXPECT_EQ(InsertionIndex(n.list, NodeOrder::IncreasingX, Node{r.x, 2}), r.expected);
    }
}

// The polygon (0,0) - (4,0) - (4,4) - (0,4), a square open at its left side.
TEST(InsertionIndex, CurveNodesIntoTheNearestSegment) {
    struct Row {
        const char* name;
        Node at;
        std::optional<std::size_t> expected;
    };
    const Row rows[] = {
        {"near_the_first_segment", {2, 0.5}, 1},
        {"near_the_second_segment", {3.5, 2}, 2},
        {"near_the_last_segment", {2, 3.2}, 3},
        {"behind_the_first_node_becomes_first", {-1, 0.2}, 0},
        {"behind_the_last_node_becomes_last", {-0.5, 4.1}, 4},
        {"outside_a_corner_into_the_earlier_segment", {5, -1}, 1},
        {"inside_the_open_side_into_the_nearest", {1, 2.5}, 3},
        {"not_a_number_refused", {kNaN, 1}, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Nodes n({0, 4, 4, 0}, {0, 0, 4, 4});
        EXPECT_EQ(InsertionIndex(n.list, NodeOrder::Any, r.at), r.expected);
    }
}

// A closed curve's polygon has a side from the last node back to the first: a node nearest to it
// goes last, and none goes beyond an end.
TEST(InsertionIndex, ClosedCurveNodesIntoTheClosingSideToo) {
    struct Row {
        const char* name;
        Node at;
        std::optional<std::size_t> expected;
    };
    const Row rows[] = {
        {"near_the_first_segment", {2, 0.5}, 1},
        {"near_the_last_open_segment", {2, 3.2}, 3},
        {"beside_the_closing_side", {-1, 0.2}, 4},
        {"inside_near_the_closing_side", {1, 2.5}, 4},
        {"not_a_number_refused", {1, kNaN}, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Nodes n({0, 4, 4, 0}, {0, 0, 4, 4});
        EXPECT_EQ(InsertionIndex(n.list, NodeOrder::Closed, r.at), r.expected);
    }
}

TEST(CanDelete, NeverBelowTheLibrarysLeast) {
    Nodes two({0, 1}, {0, 0});
    EXPECT_FALSE(CanDelete(two.list, 0));
    EXPECT_FALSE(CanDelete(two.list, 1));
    Nodes three({0, 1, 2}, {0, 0, 0});
    EXPECT_TRUE(CanDelete(three.list, 0));
    EXPECT_TRUE(CanDelete(three.list, 2));
    EXPECT_FALSE(CanDelete(three.list, 3));
}

}  // namespace
}  // namespace velmora
