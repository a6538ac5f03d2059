/*
 * Prints a computed spline as plain columns of numbers, either its coefficients or its values at
 * equally spaced points. Both writers branch on the kind of spline: a function gives a single
 * table, while a curve goes through a shared block writer that calls back once for each parameter
 * shown. The plot must have been computed beforehand, since nodes, knots and fits are read from it
 * as they stand.
 */
#include "tools/spline_numbers.h"

#include <cmath>

#include "spline/spline.h"

namespace velmora {

namespace {

// Indexed by IndexOf, so the names must stand in the order of its values.
constexpr const char* kParameterNames[kParameterCount] = {"uniform", "chord", "centripetal"};

// One block per parameter shown, each opened by its comment lines: `rows` writes its lines.
template <class Rows>
void CurveBlocks(const UserSplinePlot& plot, const char* columns, NumberWriter& out, Rows rows) {
    // The separator goes before each block except the first shown, so skipped parameters leave no
    // gap and no blank lines follow the last block.
    bool first = true;
    for (const Parameter p : kParameters) {
        if (!plot.Spline().Shows(p)) {
            continue;
        }
        if (!first) {
            out.Text("\n\n");
        }
        first = false;
        out.Text("# parameter: ");
        out.Text(kParameterNames[IndexOf(p)]);
        out.Text("\n# ");
        out.Text(columns);
        out.Char('\n');
        rows(p, plot.CurveOf(p));
    }
}

// Starts with a space and ends without one, so the caller can continue or close the line.
void Coefficients(const SplineFit& fit, std::size_t k, NumberWriter& out) {
    out.Char(' ');
    out.Number(fit.B[k]);
    out.Char(' ');
    out.Number(fit.C[k]);
    out.Char(' ');
    out.Number(fit.D[k]);
}

}  // namespace

std::vector<double> EvalPoints(const EvalRange& range) {
    std::vector<double> XL(range.n);
    if (range.n == 0) {
        return XL;
    }
    const double width = range.b - range.a;
    const double last = static_cast<double>(range.n - 1);
    // Written as i + 1 < n because n is unsigned. For 0 to 1 with n = 5 the loop gives 0, 0.25,
    // 0.5 and 0.75; the last point is set below. With n = 1 it does not run, so the zero in last
    // is never a divisor.
    for (std::size_t i = 0; i + 1 < range.n; ++i) {
        XL[i] = range.a + (width * static_cast<double>(i)) / last;
    }
    // Assigned directly, because the formula could miss B by a rounding error.
    XL[range.n - 1] = range.n == 1 ? range.a : range.b;
    return XL;
}

void WriteCoefficients(const UserSplinePlot& plot, NumberWriter& out) {
    const UserSpline& s = plot.Spline();
    const std::vector<double>& nodesX = plot.NodesX();
    const std::vector<double>& nodesY = plot.NodesY();
    // One line per interval, labelled with the node where it starts: 4 nodes give 3 lines, and the
    // last node is not printed.
    const std::size_t intervals = nodesY.size() - 1;
    if (s.kind == SplineKind::Function) {
        const SplineFit& fit = plot.FunctionCurve().fitY;
        out.Text("# x y B C D\n");
        for (std::size_t k = 0; k < intervals; ++k) {
            out.Number(s.x[k]);
            out.Char(' ');
            out.Number(s.y[k]);
            Coefficients(fit, k, out);
            out.Char('\n');
        }
        return;
    }
    CurveBlocks(plot, "t x Bx Cx Dx y By Cy Dy", out, [&](Parameter, const PlotCurve& c) {
        for (std::size_t k = 0; k < intervals; ++k) {
            // The knot is printed for each parameter, uniform included, although the evaluation
            // passes no knots for that one.
            out.Number(c.t[k]);
            out.Char(' ');
            out.Number(nodesX[k]);
            Coefficients(c.fitX, k, out);
            out.Char(' ');
            out.Number(nodesY[k]);
            Coefficients(c.fitY, k, out);
            out.Char('\n');
        }
    });
}

void WriteEvaluation(const UserSplinePlot& plot, const EvalRange& range, NumberWriter& out) {
    const UserSpline& s = plot.Spline();
    const std::vector<double> XL = EvalPoints(range);
    std::vector<double> Y(XL.size());
    if (s.kind == SplineKind::Function) {
        const SplineFit& fit = plot.FunctionCurve().fitY;
        iis4r(&s.x, s.y, fit.B, fit.C, fit.D, XL, Y);
        out.Text("# x y\n");
        for (std::size_t i = 0; i < XL.size(); ++i) {
            out.Number(XL[i]);
            out.Char(' ');
            out.Number(Y[i]);
            out.Char('\n');
        }
        return;
    }
    // X and Y are shared by all blocks: each parameter's values are printed before the next one
    // overwrites them.
    std::vector<double> X(XL.size());
    CurveBlocks(plot, "t x y", out, [&](Parameter p, const PlotCurve& c) {
        // The uniform parameter is evaluated without a knot array; the others pass their own
        // knots. Both coordinates must use the same T, or x and y would belong to different points
        // of the curve.
        const std::vector<double>* T = p == Parameter::Uniform ? nullptr : &c.t;
        iis4r(T, plot.NodesX(), c.fitX.B, c.fitX.C, c.fitX.D, XL, X);
        iis4r(T, plot.NodesY(), c.fitY.B, c.fitY.C, c.fitY.D, XL, Y);
        for (std::size_t i = 0; i < XL.size(); ++i) {
            out.Number(XL[i]);
            out.Char(' ');
            out.Number(X[i]);
            out.Char(' ');
            out.Number(Y[i]);
            out.Char('\n');
        }
    });
}

}  // namespace velmora
