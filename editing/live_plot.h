#pragma once

#include <array>
#include <cstddef>

#include "userspline/spline_fit.h"
#include "userspline/user_spline.h"
#include "userspline/user_spline_plot.h"

namespace velmora {

// The arrays of a user chart recomputed at every move of a drag. The same routines in the same
// order as UserSplinePlot::Compute, so the same numbers bit for bit, but into vectors that keep
// their storage from one move to the next (no fresh pages to fault in), and for a curve with the
// x(t) and y(t) of each parameter computed side by side on threads of their own once the curve
// is large enough to pay for them.
//
// It checks only what an edit of the nodes can break, as Compute does: every number it computes
// must be finite, an end given a first derivative needs an interval there, and a function's
// periodic ends need its first and last values equal. The spline must
// otherwise be one Compute accepts (enough nodes, a function's x in order), as the edits that
// reach it keep it.
class LivePlot {
public:
    // Recomputes every array of `spline`. False, with the arrays in an unspecified state, where
    // Compute would refuse it; the caller then puts the nodes back and calls Update again.
    bool Update(const UserSpline& spline);

    // The nodes the curves run through, as UserSplinePlot::NodesX and NodesY give them, for the
    // spline of the last Update.
    const std::vector<double>& NodesX(const UserSpline& s) const {
        return Closes(s) ? nodesX_ : s.x;
    }
    const std::vector<double>& NodesY(const UserSpline& s) const {
        return Closes(s) ? nodesY_ : s.y;
    }

    const PlotCurve& FunctionCurve() const { return function_; }
    const PlotCurve& CurveOf(Parameter p) const { return curves_[IndexOf(p)]; }
    PlotCurve& FunctionCurve() { return function_; }
    PlotCurve& CurveOf(Parameter p) { return curves_[IndexOf(p)]; }

    // Below this many points a curve's six computations run one after another: starting threads
    // costs more than they save.
    static constexpr std::size_t kThreadedPoints = 200000;

private:
    bool UpdateFunction(const UserSpline& s, int M);
    bool UpdateCurves(const UserSpline& s, const NodeArrays& nodes, int M);

    PlotCurve function_;
    std::array<PlotCurve, kParameterCount> curves_;
    std::array<std::vector<double>, kParameterCount> grids_;
    // A closed curve's nodes, and the ends each coordinate is fitted with.
    std::vector<double> nodesX_, nodesY_;
    EndConditions xEnds_, yEnds_;
};

}  // namespace velmora
