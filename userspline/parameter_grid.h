#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// The points a spline is drawn at: T[0], then for each interval j = 1 ... n-1 of the node
// parameters T the values T[j-1] + ((T[j] - T[j-1]) * m) * (1 / M) for m = 1 ... M-1 and the
// interval's end node T[j] itself, so that the last point of every interval is its node exactly
// and no point falls outside the nodes. For M = 100 and the nodes 0, 1, ... (or the chord
// lengths) the inner points are those of the demonstration tasks' grids. Where d * m would
// overflow, the inner points are t0 + d * (m * (1 / M)) instead.
void ParameterGrid(const std::vector<double>& T, int M, std::vector<double>& S);

// Points per interval for n nodes: as the tasks draw them (100) while the whole curve stays within
// kPointBudget points, fewer beyond that, and at least the nodes themselves.
int PointsPerInterval(std::size_t n);

constexpr int kMaxPointsPerInterval = 100;
constexpr std::size_t kPointBudget = 1000000;

}  // namespace velmora
