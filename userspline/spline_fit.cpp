#include "userspline/spline_fit.h"

#include <cmath>

#include "spline/curve_parameter.h"
#include "spline/spline.h"
#include "userspline/end_numbers.h"

namespace velmora {

bool AllFinite(const std::vector<double>& v) {
    for (const double value : v) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

bool FitSpline(const std::vector<double>* X, const std::vector<double>& Y,
               const EndConditions& ends, SplineFit& fit) {
    iis3r(X, Y, EndNumbers(ends, X, Y), fit.B, fit.C, fit.D);
    return AllFinite(fit.B) && AllFinite(fit.C) && AllFinite(fit.D);
}

void NodeParameter(Parameter p, const UserSpline& s, std::vector<double>& T) {
    switch (p) {
        case Parameter::Uniform:
            UniformParameter(s.x.size(), T);
            break;
        case Parameter::Chord:
            ChordParameter(s.x, s.y, T);
            break;
        case Parameter::Centripetal:
            CentripetalParameter(s.x, s.y, T);
            break;
    }
}

}  // namespace velmora
