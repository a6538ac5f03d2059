#pragma once

#include <cstddef>
#include <vector>

namespace velmora {

// Parameters T[k] of the nodes of a plane curve x(t), y(t) through the points P_k = (x[k], y[k]),
// k = 0 ... n-1, with n the smaller of the two sizes; T is resized to n and starts at T[0] = 0.
// Each is non-decreasing for finite points, so it can be given to iis3r as X.

// T[k] = k.
void UniformParameter(std::size_t n, std::vector<double>& T);

// Chord length: T[k] = T[k-1] + |P_k - P_(k-1)|, the length of the polygon P_0 ... P_k. The
// distance is sqrt(dx * dx + dy * dy) with dx = x[k] - x[k-1], dy = y[k] - y[k-1], added to a
// running sum in this order, so that the demonstration tasks get the same bits from it.
void ChordParameter(const std::vector<double>& x, const std::vector<double>& y,
                    std::vector<double>& T);

// Centripetal: T[k] = T[k-1] + sqrt(|P_k - P_(k-1)|), the square root of each chord length
// accumulated. It shortens long chords against short ones, which keeps a curve through unevenly
// spaced points from overshooting into loops.
void CentripetalParameter(const std::vector<double>& x, const std::vector<double>& y,
                          std::vector<double>& T);

}  // namespace velmora
