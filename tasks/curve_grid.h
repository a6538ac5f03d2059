#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// The parameter grids of a plane curve x(t), y(t): each interval between two nodes is drawn with
// kPointsPerInterval points, the last of which is the interval's end node.
constexpr int kPointsPerInterval = 100;

// U = 0, then (i - 1) + j * 0.01 for i = 1 ... n-1, j = 1 ... 100.
void UniformGrid(std::size_t n, std::vector<double>& U);

// R[k] = the length of the polygon through the points (x[0], y[0]) ... (x[k], y[k]): the
// library's chord-length parameter (ChordParameter).
void ChordLengths(const std::vector<double>& x, const std::vector<double>& y,
                  std::vector<double>& R);

// S = R[0], then R[j-1] + ((R[j] - R[j-1]) * m) * 0.01 for j = 1 ... n-1, m = 1 ... 100.
void ChordGrid(const std::vector<double>& R, std::vector<double>& S);

}  // namespace velmora
