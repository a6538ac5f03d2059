// MapPoints, the batch mapping of a curve's points, against AxisMapping::Pixel point by point:
// the same pixels for ordinary values, values that saturate the int range before and after the
// edge is applied, infinities and NaN, at every position of a block (pairs and the odd tail).
#include "chart/axis_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace velmora {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// One mapping for each axis, since MapPoints takes both at once and they may differ in direction
// and edge.
struct MappingRow {
    const char* name;
    AxisMapping x;
    AxisMapping y;
};

TEST(AxisMapping, MapPointsGivesThePixelsOfPixel) {
    // The third row fills the fields directly, with the int limits as its edges, so that applying
    // the edge can itself leave the range.
    const MappingRow rows[] = {
        {"fitted 1920 x 1080",
         AxisMapping::Horizontal(Rect{10, 10, 1910, 1070}, -1.5, 190.0, 0.25, 1.0),
         AxisMapping::Vertical(Rect{10, 10, 1910, 1070}, -1.3, 400.0, -12.5, 1.0)},
        {"deep zoom", AxisMapping::Horizontal(Rect{10, 10, 650, 410}, 0.1, 3.0e12, -7.0e9, 1.0),
         AxisMapping::Vertical(Rect{10, 10, 650, 410}, 0.1, 3.0e12, 7.0e9, 1.0)},
        {"edges at the int range", AxisMapping{kIntMax, kIntMin, 1, 0.0, 1.0, 0.5, 1.0},
         AxisMapping{kIntMin, kIntMax, -1, 0.0, 1.0, -0.5, 1.0}},
    };
    // Several values sit just inside or outside the int limits. 4294967296 is 2^32, whose low 32
    // bits are all zero, and 0.49999999999999994 is the largest double below 0.5: adding 0.5 to it
    // rounds up to 1.
    const double edgeValues[] = {0.0,
                                 -0.0,
                                 kInf,
                                 -kInf,
                                 kNaN,
                                 1e300,
                                 -1e300,
                                 2147483647.0,
                                 2147483646.75,
                                 -2147483648.0,
                                 -2147483648.5,
                                 4294967296.0,
                                 std::numeric_limits<double>::denorm_min(),
                                 0.49999999999999994,
                                 -1.5};
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937_64 rng(12);
    std::uniform_real_distribution<double> near(-20.0, 20.0);
    std::uniform_real_distribution<double> far(-1e10, 1e10);
    for (const MappingRow& row : rows) {
        // No points, the odd tail alone, one pair, three pairs and a tail, and a long run of 150
        // pairs and a tail.
        for (std::size_t n :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{301}}) {
            std::vector<double> xs(n);
            std::vector<double> ys(n);
            for (std::size_t k = 0; k < n; ++k) {
                // The draw has 19 outcomes: 15 pick an edge value, the other four a random one,
                // near zero or far out.
                const std::size_t s = static_cast<std::size_t>(rng() % (std::size(edgeValues) + 4));
                xs[k] = s < std::size(edgeValues) ? edgeValues[s]
                        : rng() % 2 == 0          ? near(rng)
                                                  : far(rng);
                // The step of 7 moves y through the edge values on its own path, so the two axes
                // meet in changing combinations. Every third value stays exact and the rest are
                // scaled.
                ys[k] = edgeValues[(k * 7 + s) % std::size(edgeValues)] *
                        (k % 3 == 0 ? 1.0 : near(rng));
            }
            // Filled with a marker, so that a point MapPoints skipped would stand out.
            std::vector<Point> out(n, Point{12345, 12345});
            MapPoints(row.x, row.y, xs.data(), ys.data(), out.data(), n);
            for (std::size_t k = 0; k < n; ++k) {
                // Pixels are integers even for NaN, so exact comparison works for every input.
                EXPECT_EQ(out[k].x, row.x.Pixel(xs[k]))
                    << row.name << ", n " << n << ", x[" << k << "] = " << xs[k];
                EXPECT_EQ(out[k].y, row.y.Pixel(ys[k]))
                    << row.name << ", n " << n << ", y[" << k << "] = " << ys[k];
            }
        }
    }
}

}  // namespace
}  // namespace velmora
