#include "editing/live_plot.h"

#include <functional>
#include <thread>
#include <vector>

#include "spline/spline.h"
#include "userspline/end_numbers.h"
#include "userspline/parameter_grid.h"
#include "userspline/spline_fit.h"

namespace velmora {

namespace {

// A first derivative given at an end needs an interval there that the library does not take for
// a point: Compute refuses the spline otherwise, and so does Update.
bool FirstDerivativesFit(const EndConditions& ends, const std::vector<double>* X, std::size_t n) {
    return EndFits(ends, X, n, true) && EndFits(ends, X, n, false);
}

// One coordinate of one parameter's curve: its fit on the nodes' parameters and its points on
// the grid. The library reports nothing from here: the parameters are finite and ordered and the
// grid lies within them.
bool Coordinate(const std::vector<double>* X, const std::vector<double>& values,
                const EndConditions& ends, const std::vector<double>& grid, SplineFit& fit,
                std::vector<double>& out) {
    if (!FitSpline(X, values, ends, fit)) {
        return false;
    }
    iis4r(X, values, fit.B, fit.C, fit.D, grid, out);
    return AllFinite(out);
}

}  // namespace

bool LivePlot::Update(const UserSpline& spline) {
    const NodeArrays nodes = FittedNodes(spline, nodesX_, nodesY_);
    const int M = PointsPerInterval(nodes.y.size());
    return spline.kind == SplineKind::Function ? UpdateFunction(spline, M)
                                               : UpdateCurves(spline, nodes, M);
}

bool LivePlot::UpdateFunction(const UserSpline& s, int M) {
    PlotCurve& c = function_;
    if (PeriodicEndsApart(s.yEnds, s.y) || !FirstDerivativesFit(s.yEnds, &s.x, s.y.size()) ||
        !FitSpline(&s.x, s.y, s.yEnds, c.fitY)) {
        return false;
    }
    ParameterGrid(s.x, M, c.x);
    iis4r(&s.x, s.y, c.fitY.B, c.fitY.C, c.fitY.D, c.x, c.y);
    return AllFinite(c.y);
}

bool LivePlot::UpdateCurves(const UserSpline& s, const NodeArrays& nodes, int M) {
    const std::size_t n = nodes.y.size();
    xEnds_ = FittedEnds(s, s.xEnds);
    yEnds_ = FittedEnds(s, s.yEnds);
    std::vector<std::function<bool()>> jobs;
    for (const Parameter p : kParameters) {
        if (!s.Shows(p)) {
            continue;
        }
        PlotCurve& c = curves_[IndexOf(p)];
        std::vector<double>& grid = grids_[IndexOf(p)];
        NodeParameter(p, nodes.x, nodes.y, c.t);
        if (!AllFinite(c.t)) {
            return false;
        }
        ParameterGrid(c.t, M, grid);
        // The uniform parameter is the library's own partition of absent nodes.
        const std::vector<double>* X = p == Parameter::Uniform ? nullptr : &c.t;
        if (!FirstDerivativesFit(xEnds_, X, n) || !FirstDerivativesFit(yEnds_, X, n)) {
            return false;
        }
        jobs.push_back([this, &nodes, &c, &grid, X] {
            return Coordinate(X, nodes.x, xEnds_, grid, c.fitX, c.x);
        });
        jobs.push_back([this, &nodes, &c, &grid, X] {
            return Coordinate(X, nodes.y, yEnds_, grid, c.fitY, c.y);
        });
    }
    const std::size_t points = (n - 1) * static_cast<std::size_t>(M) + 1;
    std::vector<char> ok(jobs.size(), 0);
    if (points < kThreadedPoints || jobs.size() < 2) {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            ok[i] = jobs[i]() ? 1 : 0;
        }
    } else {
        std::vector<std::jthread> workers;
        for (std::size_t i = 1; i < jobs.size(); ++i) {
            workers.emplace_back([&jobs, &ok, i] { ok[i] = jobs[i]() ? 1 : 0; });
        }
        ok[0] = jobs[0]() ? 1 : 0;
        workers.clear();
    }
    for (const char good : ok) {
        if (!good) {
            return false;
        }
    }
    return true;
}

}  // namespace velmora
