#pragma once

#include <vector>

#include "userspline/user_spline.h"

namespace velmora {

// The coefficients of one spline as iis3r returns them.
struct SplineFit {
    std::vector<double> B, C, D;
};

// Whether every value is finite.
bool AllFinite(const std::vector<double>& v);

// The spline of the values Y over the abscissas X (absent: 0, 1, ...) held at its ends as `ends`
// say, into `fit`; false when a coefficient is not finite. The one fit of a user spline's
// coordinate, for its chart's arrays and for their recomputation during a drag. The caller has
// checked what the library would refuse (PeriodicEndsApart).
bool FitSpline(const std::vector<double>* X, const std::vector<double>& Y,
               const EndConditions& ends, SplineFit& fit);

// Whether the first and last of the values meet, as periodic ends need: within the library's
// tolerance for equal values.
bool EndsMeet(const std::vector<double>& Y);

// Whether `ends` are periodic and the values Y do not meet, which the library refuses.
bool PeriodicEndsApart(const EndConditions& ends, const std::vector<double>& Y);

// The library routine that builds a spline held as `ends` say.
int BuildRoutine(const EndConditions& ends);

// The ends a coordinate of `s` is fitted with: `given`, or periodic for a closed curve.
EndConditions FittedEnds(const UserSpline& s, const EndConditions& given);

// Whether the spline is fitted through nodes of its own making: a closed curve through its
// nodes and its first node again at the end, unless the last node already lies there (within
// the library's tolerance for equal values).
bool Closes(const UserSpline& s);

// The nodes `s` is fitted through, into x and y when Closes(s); returns the ones to use.
struct NodeArrays {
    const std::vector<double>& x;
    const std::vector<double>& y;
};
NodeArrays FittedNodes(const UserSpline& s, std::vector<double>& x, std::vector<double>& y);

// T = the parameters under `p` of the nodes of a curve through x, y.
void NodeParameter(Parameter p, const std::vector<double>& x, const std::vector<double>& y,
                   std::vector<double>& T);

}  // namespace velmora
