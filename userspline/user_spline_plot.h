#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "userspline/message.h"
#include "userspline/spline_fit.h"
#include "userspline/user_spline.h"

namespace velmora {

// One curve of a user chart and what it is computed from.
struct PlotCurve {
    // The nodes' parameter (a curve's; empty for a function, whose abscissas are its nodes' x).
    std::vector<double> t;
    SplineFit fitX;  // x(t); a curve's only
    SplineFit fitY;  // y(x) or y(t)
    // The points drawn: the spline on its grid; empty with one point an interval, where the
    // points drawn are the nodes themselves (UserSplinePlot::DrawnX, DrawnY), but for a closed
    // curve.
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
    // The same for a spline the caller has no more use for, which is moved in, not copied.
    std::optional<Message> Compute(UserSpline&& spline, Points points = Points::Drawn);

    const UserSpline& Spline() const { return spline_; }
    bool Computed() const { return computed_; }
    const PlotCurve& FunctionCurve() const { return function_; }
    const PlotCurve& CurveOf(Parameter p) const { return curves_[IndexOf(p)]; }
    // The nodes the splines run through: the spline's own, and for a closed curve its first node
    // again at the end (see Closes).
    const std::vector<double>& NodesX() const { return closes_ ? nodesX_ : spline_.x; }
    const std::vector<double>& NodesY() const { return closes_ ? nodesY_ : spline_.y; }
    // Points per interval of the drawn curves.
    int PointsPerInterval() const { return pointsPerInterval_; }
    // The points a curve is drawn through: its grid's, or with one point an interval the
    // spline's own nodes, which is what the spline gives there (the library returns a node's own
    // value at an inner node, and its last polynomial's end, the last node up to rounding, at the
    // last). A closed curve's are always its grid's.
    const std::vector<double>& DrawnX(const PlotCurve& c) const {
        return pointsPerInterval_ == 1 && !closes_ ? spline_.x : c.x;
    }
    const std::vector<double>& DrawnY(const PlotCurve& c) const {
        return pointsPerInterval_ == 1 && !closes_ ? spline_.y : c.y;
    }

private:
    UserSpline spline_;
    bool computed_ = false;
    bool closes_ = false;
    std::vector<double> nodesX_, nodesY_;
    int pointsPerInterval_ = 0;
    PlotCurve function_;
    std::array<PlotCurve, kParameterCount> curves_;
};

}  // namespace velmora
