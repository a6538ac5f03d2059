#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "userspline/message.h"
#include "userspline/user_spline.h"

namespace velmora {

// The coefficients of one spline as iis3r returns them.
struct SplineFit {
    std::vector<double> B, C, D;
};

// One curve of a user chart and what it is computed from.
struct PlotCurve {
    // The nodes' parameter (a curve's; empty for a function, whose abscissas are its nodes' x).
    std::vector<double> t;
    SplineFit fitX;  // x(t); a curve's only
    SplineFit fitY;  // y(x) or y(t)
    // The points drawn: the spline on its grid.
    std::vector<double> x, y;
};

// Everything a user chart is given, computed from a UserSpline: the nodes, and for a function its
// curve, for a curve one curve per parameter shown. Nodes -> arrays is one call, Compute, so that
// a chart refers to these vectors once and shows whatever the last successful Compute left.
class UserSplinePlot {
public:
    // Whether Compute evaluates the curves drawn, or only the nodes' parameters and the
    // coefficients (for a caller that evaluates the splines at points of its own).
    enum class Points { Drawn, None };

    // Checks the spline as the library would and computes its arrays. On success they replace
    // the previous ones in place: every vector keeps its address. On failure nothing changes and
    // the message says why: the library's own text for what the library refuses (too few nodes,
    // X out of order), ours otherwise.
    std::optional<Message> Compute(const UserSpline& spline, Points points = Points::Drawn);

    const UserSpline& Spline() const { return spline_; }
    bool Computed() const { return computed_; }
    const PlotCurve& FunctionCurve() const { return function_; }
    const PlotCurve& CurveOf(Parameter p) const { return curves_[IndexOf(p)]; }
    // Points per interval of the drawn curves.
    int PointsPerInterval() const { return pointsPerInterval_; }

private:
    void SwapWith(UserSplinePlot& other);

    UserSpline spline_;
    bool computed_ = false;
    int pointsPerInterval_ = 0;
    PlotCurve function_;
    std::array<PlotCurve, kParameterCount> curves_;
};

}  // namespace velmora
