#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "tools/number_writer.h"
#include "userspline/user_spline_plot.h"

namespace velmora {

// N equally spaced points from A to B, both included.
struct EvalRange {
    double a = 0;
    double b = 0;
    std::size_t n = 0;
};

// The points of a range: A + ((B - A) * i) / (N - 1), the last one B itself; A alone for N = 1.
std::vector<double> EvalPoints(const EvalRange& range);

// The coefficients of a computed user spline, one interval a line: for a function
// "x y B C D" (the spline is y + B u + C u^2 + D u^3 with u the distance from x), for a curve
// one block per parameter of lines "t x Bx Cx Dx y By Cy Dy". Each block starts with comment
// lines naming its columns; blocks are separated by two blank lines (gnuplot's data sets).
void WriteCoefficients(const UserSplinePlot& plot, NumberWriter& out);

// The spline at the points of `range`: "x y" lines for a function, for a curve one block of
// "t x y" lines per parameter, t running from A to B in that parameter's own values. Points
// outside the nodes are extrapolated, and the library says so once per spline.
void WriteEvaluation(const UserSplinePlot& plot, const EvalRange& range, NumberWriter& out);

}  // namespace velmora
