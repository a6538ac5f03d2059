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
// coordinate, for its chart's arrays and for their recomputation during a drag.
bool FitSpline(const std::vector<double>* X, const std::vector<double>& Y,
               const EndConditions& ends, SplineFit& fit);

// T = the parameters of the nodes of the curve `s` under `p`.
void NodeParameter(Parameter p, const UserSpline& s, std::vector<double>& T);

}  // namespace velmora
