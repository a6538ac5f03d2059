#pragma once

#include <array>
#include <vector>

namespace velmora {

// Interpolating cubic spline through the nodes (X[k], Y[k]), k = 0 ... n-1, n = Y.size(); with X
// absent (nullptr) the nodes lie at 0, 1, ..., n-1. E holds the four end-condition values.
// On interval k the spline is Y[k] + B[k] u + C[k] u^2 + D[k] u^3, u = t - X[k]. Errors are shown
// to the user (routine 3) and the routine returns: fewer than two values (code 65), a step of X
// that is not >= 0 with three or more nodes, or an X shorter than Y (code 66).
void iis3r(const std::vector<double>* X, const std::vector<double>& Y,
           const std::array<double, 4>& E, std::vector<double>& B, std::vector<double>& C,
           std::vector<double>& D);

// Evaluates the spline that iis3r built for X and Y at every point of XL into YL. Bad input is
// shown to the user (routine 4) before any point is evaluated: fewer than two values or B, C, D
// shorter than n - 1 (code 65), X unordered or shorter than Y (code 66). Points outside the nodes
// are extrapolated and shown once, after all points are evaluated (codes 1 and 2).
void iis4r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
           const std::vector<double>& C, const std::vector<double>& D,
           const std::vector<double>& XL, std::vector<double>& YL);

}  // namespace velmora
