#pragma once

#include <vector>

namespace velmora {

// The first and second derivatives of the cubic spline that iis3r built for the nodes X (absent:
// 0, 1, ..., n-1) and n = Y.size() values, at every point of XL, into S1 and S2 (resized to the
// size of XL). On interval j, with u = t - x_j,
//   S'(t) = B[j] + (2 C[j] + 3 D[j] u) u,   S''(t) = 2 C[j] + 6 D[j] u,
// exactly the derivatives of iis4r's Y[j] + ((D[j] u + C[j]) u + B[j]) u. The interval of each
// point is the one iis4r takes for it: the walk starts from the previous point's interval, a
// point on node j < n-1 belongs to interval j (so its derivatives are B[j] and 2 C[j]), the last
// node and the points beyond it to the last interval, the points below x_0 to the first.
// Expects what iis4r is given after a successful iis3r: n >= 2, X ordered, B, C, D of n-1 values;
// otherwise S1 and S2 are filled with NaN.
void SplineDerivatives(const std::vector<double>* X, const std::vector<double>& Y,
                       const std::vector<double>& B, const std::vector<double>& C,
                       const std::vector<double>& D, const std::vector<double>& XL,
                       std::vector<double>& S1, std::vector<double>& S2);

}  // namespace velmora
