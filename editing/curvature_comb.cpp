/*
 * Turns a fitted plane curve into the polyline that draws its curvature comb. The teeth's
 * parameters are laid out once, and points, derivatives, speed and curvature are all computed at
 * them, so index i means the same tooth in these arrays. One pass finds the signed curvatures, a
 * percentile of their magnitudes then sets the scale, and a second pass emits the teeth.
 */
#include "editing/curvature_comb.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "editing/spline_derivatives.h"
#include "spline/spline.h"

namespace velmora {

namespace {

double Parameter(const std::vector<double>* T, std::size_t k) {
    return T != nullptr ? (*T)[k] : static_cast<double>(k);
}

// Equal steps from the first node's parameter to the last one's, which the last tooth takes
// exactly, so that no tooth lies beyond the nodes.
std::vector<double> ToothParameters(const std::vector<double>* T, std::size_t n) {
    // Two nodes give min(1000, 10) + 1 = 11 teeth, 101 nodes or more give 1001. This needs n >= 2,
    // which also keeps teeth - 1 above zero for the division below.
    const std::size_t teeth = std::min<std::size_t>(kMostTeeth, kTeethPerInterval * (n - 1)) + 1;
    const double first = Parameter(T, 0);
    const double last = Parameter(T, n - 1);
    std::vector<double> t(teeth);
    for (std::size_t i = 0; i < teeth; ++i) {
        t[i] = first + (last - first) * (static_cast<double>(i) / static_cast<double>(teeth - 1));
    }
    t.back() = last;
    return t;
}

double Diagonal(const std::vector<double>& X, const std::vector<double>& Y) {
    const auto [xMin, xMax] = std::minmax_element(X.begin(), X.end());
    const auto [yMin, yMax] = std::minmax_element(Y.begin(), Y.end());
    return std::hypot(*xMax - *xMin, *yMax - *yMin);
}

bool Matches(const CurveSpline& c, std::size_t n) {
    const auto coefficients = [n](const std::vector<double>& v) { return v.size() >= n - 1; };
    // n >= 2 is tested first, so that n - 1 cannot wrap round in the coefficient tests.
    return n >= 2 && c.Y.size() >= n && (c.T == nullptr || c.T->size() >= n) &&
           coefficients(c.Bx) && coefficients(c.Cx) && coefficients(c.Dx) && coefficients(c.By) &&
           coefficients(c.Cy) && coefficients(c.Dy);
}

}  // namespace

void CurvatureComb(const CurveSpline& curve, std::vector<double>& combX,
                   std::vector<double>& combY) {
    combX.clear();
    combY.clear();
    const std::size_t n = curve.X.size();
    if (!Matches(curve, n)) {
        return;
    }
    const std::vector<double> t = ToothParameters(curve.T, n);
    std::vector<double> px, py, x1, x2, y1, y2;
    iis4r(curve.T, curve.X, curve.Bx, curve.Cx, curve.Dx, t, px);
    iis4r(curve.T, curve.Y, curve.By, curve.Cy, curve.Dy, t, py);
    SplineDerivatives(curve.T, curve.X, curve.Bx, curve.Cx, curve.Dx, t, x1, x2);
    SplineDerivatives(curve.T, curve.Y, curve.By, curve.Cy, curve.Dy, t, y1, y2);

    const std::size_t teeth = t.size();
    std::vector<double> kappa(teeth);
    std::vector<double> speed(teeth);
    for (std::size_t i = 0; i < teeth; ++i) {
        speed[i] = std::hypot(x1[i], y1[i]);
        kappa[i] =
            speed[i] > 0 ? (x1[i] * y2[i] - y1[i] * x2[i]) / (speed[i] * speed[i] * speed[i]) : 0.0;
    }
    std::vector<double> magnitude(teeth);
    // A copy, because nth_element reorders it while kappa must keep the order of the teeth.
    // Non-finite values count as 0, since a NaN would break the ordering nth_element relies on.
    std::transform(kappa.begin(), kappa.end(), magnitude.begin(),
                   [](double k) { return std::isfinite(k) ? std::abs(k) : 0.0; });
    const auto at = magnitude.begin() +
                    static_cast<std::ptrdiff_t>(kCombPercentile * static_cast<double>(teeth - 1));
    std::nth_element(magnitude.begin(), at, magnitude.end());
    const double diagonal = Diagonal(curve.X, curve.Y);
    // Nodes that all coincide have diagonal 0, so flat is infinite, scale is 0 and no tooth gets a
    // length.
    const double flat = kFlatCurvature / diagonal;
    const double reference = kCombShare * diagonal;
    // With a diagonal of 10, reference is 1.2; a percentile of 0.5 gives scale 2.4, and a
    // curvature of 2 asks for 4.8 but is held to 3.6.
    const double scale = *at > flat ? reference / *at : 0.0;
    const double longest = kLongestTooth * reference;

    combX.reserve(3 * teeth);
    combY.reserve(3 * teeth);
    for (std::size_t i = 0; i < teeth; ++i) {
        double length = std::clamp(scale * kappa[i], -longest, longest);
        // The comparisons are negated so that a NaN lands here too; clamp passes a NaN length
        // through.
        if (!(speed[i] > 0) || !(std::abs(kappa[i]) > flat) || !std::isfinite(length)) {
            length = 0.0;
        }
        const double tipX = px[i] + length * y1[i] / speed[i];
        const double tipY = py[i] - length * x1[i] / speed[i];
        // At speed 0 the tip is 0 / 0, so a tooth without length takes the curve's point instead.
        const double qx = length != 0.0 ? tipX : px[i];
        const double qy = length != 0.0 ? tipY : py[i];
        if (i == 0) {
            combX.insert(combX.end(), {px[i], qx});
            combY.insert(combY.end(), {py[i], qy});
        } else {
            combX.insert(combX.end(), {qx, px[i], qx});
            combY.insert(combY.end(), {qy, py[i], qy});
        }
    }
}

}  // namespace velmora
