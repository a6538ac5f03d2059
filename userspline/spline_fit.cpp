/*
 * Fits one coordinate of a spline with the library routine its end rule calls for, and prepares
 * what that fit needs. For a curve, FittedNodes gives the nodes, NodeParameter their parameters
 * and FittedEnds the ends, after which FitSpline runs once for x(t) and once for y(t). Closing a
 * curve means repeating its first node and making both coordinates periodic.
 */
#include "userspline/spline_fit.h"

#include <cmath>

#include "spline/curve_parameter.h"
#include "spline/spline.h"
#include "userspline/end_numbers.h"

namespace velmora {

namespace {

// The library's routines for the three rules, and its tolerance for equal values.
constexpr int kEachEndRoutine = 3;
constexpr int kPeriodicRoutine = 24;
constexpr int kNotAKnotRoutine = 25;
// An absolute tolerance, not scaled by the size of the values.
constexpr double kEqualValues = 1e-10;

}  // namespace

bool AllFinite(const std::vector<double>& v) {
    for (const double value : v) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// No values means no ends that meet, and a NaN difference compares false, so it counts as apart.
bool EndsMeet(const std::vector<double>& Y) {
    return !Y.empty() && std::fabs(Y.back() - Y.front()) <= kEqualValues;
}

bool PeriodicEndsApart(const EndConditions& ends, const std::vector<double>& Y) {
    return ends.rule == EndRule::Periodic && !EndsMeet(Y);
}

int BuildRoutine(const EndConditions& ends) {
    switch (ends.rule) {
        case EndRule::EachEnd:
            break;
        case EndRule::NotAKnot:
            return kNotAKnotRoutine;
        case EndRule::Periodic:
            return kPeriodicRoutine;
    }
    return kEachEndRoutine;
}

bool FitSpline(const std::vector<double>* X, const std::vector<double>& Y,
               const EndConditions& ends, SplineFit& fit) {
    switch (ends.rule) {
        case EndRule::EachEnd:
            iis3r(X, Y, EndNumbers(ends, X, Y), fit.B, fit.C, fit.D);
            break;
        case EndRule::NotAKnot:
            ii25r(X, Y, fit.B, fit.C, fit.D);
            break;
        case EndRule::Periodic:
            ii24r(X, Y, fit.B, fit.C, fit.D);
            break;
    }
    // The library's result is judged by its numbers: nodes that are finite can still overflow into
    // infinite or NaN coefficients.
    return AllFinite(fit.B) && AllFinite(fit.C) && AllFinite(fit.D);
}

EndConditions FittedEnds(const UserSpline& s, const EndConditions& given) {
    if (s.kind == SplineKind::Curve && s.closed) {
        return EndConditions{{}, {}, EndRule::Periodic};
    }
    return given;
}

// Both coordinates must meet for the nodes to be used as they are. The corners (0,0), (1,0),
// (1,1), (0,1) close, since y ends at 1 and not 0; with (0,0) added as a fifth node they do not.
bool Closes(const UserSpline& s) {
    return s.kind == SplineKind::Curve && s.closed && !s.x.empty() && s.x.size() == s.y.size() &&
           !(EndsMeet(s.x) && EndsMeet(s.y));
}

// The result refers to the vectors of `s`, or to `x` and `y` when the curve closes, so these must
// outlive it and stay unchanged. Closes has ruled out empty nodes, which makes front() valid; 4
// nodes become 5.
NodeArrays FittedNodes(const UserSpline& s, std::vector<double>& x, std::vector<double>& y) {
    if (!Closes(s)) {
        return {s.x, s.y};
    }
    x.assign(s.x.begin(), s.x.end());
    y.assign(s.y.begin(), s.y.end());
    x.push_back(s.x.front());
    y.push_back(s.y.front());
    return {x, y};
}

void NodeParameter(Parameter p, const std::vector<double>& x, const std::vector<double>& y,
                   std::vector<double>& T) {
    switch (p) {
        case Parameter::Uniform:
            UniformParameter(x.size(), T);
            break;
        case Parameter::Chord:
            ChordParameter(x, y, T);
            break;
        case Parameter::Centripetal:
            CentripetalParameter(x, y, T);
            break;
    }
}

}  // namespace velmora
