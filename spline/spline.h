#pragma once

#include <array>
#include <span>
#include <vector>

#include "curve_parameter.h"
#include "library_error.h"

namespace velmora {

// The spline routines. Nodes: X[k], k = 0 ... n-1, n = Y.size(), in non-decreasing order; with X
// absent (nullptr in the vector forms, the forms without X for spans) the nodes lie at 0, 1, ...,
// n-1. On interval k (from X[k] to X[k+1]) a spline is Y[k] + B[k] u + C[k] u^2 + D[k] u^3 with
// u = t - X[k]. Errors are reported through the library's handler (library_error.h) under the
// routine's number, and the routine returns. The vector forms resize their outputs; the span forms
// allocate nothing, never resize, and return the code they reported (0 when none): an output
// shorter than the routine must write counts as too few nodes (code 65).

// Routine 3: the interpolating cubic spline with the end conditions E (2 M_0 + E[0] M_1 = E[1],
// E[2] M_(n-2) + 2 M_(n-1) = E[3] for the second derivatives M). Errors: fewer than two values
// (code 65), a step of X that is not >= 0 with three or more nodes, or an X shorter than Y (66).
void iis3r(const std::vector<double>* X, const std::vector<double>& Y,
           const std::array<double, 4>& E, std::vector<double>& B, std::vector<double>& C,
           std::vector<double>& D);
int iis3r(std::span<const double> X, std::span<const double> Y, const std::array<double, 4>& E,
          std::span<double> B, std::span<double> C, std::span<double> D);
int iis3r(std::span<const double> Y, const std::array<double, 4>& E, std::span<double> B,
          std::span<double> C, std::span<double> D);

// Routine 24: the interpolating cubic spline with periodic ends, for closed curves: value, slope
// and curvature at the last node continue those at the first (with two nodes, a straight line).
// Errors, reported before any output is written: fewer than two values (code 65), X unordered or
// shorter than Y (66), the first and last values of Y differing by more than 1e-10 (67).
int ii24r(const std::vector<double>* X, const std::vector<double>& Y, std::vector<double>& B,
          std::vector<double>& C, std::vector<double>& D);
int ii24r(std::span<const double> X, std::span<const double> Y, std::span<double> B,
          std::span<double> C, std::span<double> D);
int ii24r(std::span<const double> Y, std::span<double> B, std::span<double> C, std::span<double> D);

// Routine 25: the interpolating cubic spline with not-a-knot ends: the first two and the last two
// intervals each carry one cubic (with three nodes, one parabola; with two, a straight line).
// Errors, reported before any output is written: fewer than two values (code 65), X unordered or
// shorter than Y (66).
int ii25r(const std::vector<double>* X, const std::vector<double>& Y, std::vector<double>& B,
          std::vector<double>& C, std::vector<double>& D);
int ii25r(std::span<const double> X, std::span<const double> Y, std::span<double> B,
          std::span<double> C, std::span<double> D);
int ii25r(std::span<const double> Y, std::span<double> B, std::span<double> C, std::span<double> D);

// Routine 4: the values of the spline that a construction built for X and Y at every point of XL,
// into YL. Bad input is reported before any point is evaluated: fewer than two values or B, C, D
// shorter than n - 1 (code 65), X unordered or shorter than Y (66). Points outside the nodes are
// extrapolated with the outer cubics and reported once, after all points: some above the last
// node (code 2), else some below the first (code 1). No points: nothing is done, nothing reported.
void iis4r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
           const std::vector<double>& C, const std::vector<double>& D,
           const std::vector<double>& XL, std::vector<double>& YL);
int iis4r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL);
int iis4r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL);

// Routines 26 and 27: the first and the second derivative of the spline that a construction built
// for X and Y at every point of XL, into YL; routine 28: the integrals of that spline between
// consecutive points of XL, YL[i] from XL[i] to XL[i+1] (XL.size() - 1 values; fewer than two
// points give nothing to do). A point lies on the last interval whose left node is at most the
// point; beyond the nodes the outer cubics are extended. Errors and warnings as for iis4r: fewer
// than two values or B, C, D shorter than n - 1 (code 65) and X unordered or shorter than Y (66),
// reported before any point is evaluated; points above the last node (2), else below the first
// (1), reported once after all.
int ii26r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL);
int ii26r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL);
int ii26r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL);

int ii27r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL);
int ii27r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL);
int ii27r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL);

int ii28r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL);
int ii28r(std::span<const double> X, std::span<const double> Y, std::span<const double> B,
          std::span<const double> C, std::span<const double> D, std::span<const double> XL,
          std::span<double> YL);
int ii28r(std::span<const double> Y, std::span<const double> B, std::span<const double> C,
          std::span<const double> D, std::span<const double> XL, std::span<double> YL);

}  // namespace velmora
