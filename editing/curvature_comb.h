#pragma once

#include <vector>

namespace velmora {

// One plane curve x(t), y(t) as iis3r built it: the parameters of its nodes (absent: 0 ... n-1),
// the nodes' x and y, and the coefficients of x(t) and of y(t).
struct CurveSpline {
    const std::vector<double>* T;
    const std::vector<double>& X;
    const std::vector<double>& Bx;
    const std::vector<double>& Cx;
    const std::vector<double>& Dx;
    const std::vector<double>& Y;
    const std::vector<double>& By;
    const std::vector<double>& Cy;
    const std::vector<double>& Dy;
};

// Teeth of a curvature comb: kTeethPerInterval to an interval, kMostTeeth for the whole curve at
// most, at equal steps of the parameter from the first node to the last.
constexpr int kTeethPerInterval = 10;
constexpr int kMostTeeth = 1000;

// The curvature comb of `curve` as one polyline for a chart array. At each tooth's parameter t
// the signed curvature is
//   k = (x' y'' - y' x'') / (x'^2 + y'^2)^(3/2)     (0 where the curve stands still),
// and the tooth runs from the curve's point P along the normal away from the centre of curvature,
// P - L k N with N = (-y', x') / |(x', y')|, so that its length shows how sharply the curve bends
// there. L makes the 90th percentile of |k| a tooth of kCombShare of the diagonal of the nodes'
// bounding box; no tooth is longer than kLongestTooth such teeth, so that a near-cusp does not
// flatten the rest. The polyline is P0 Q0, then Q_i P_i Q_i for every later tooth: the teeth and
// the line through their tips, each tooth drawn there and back. Where the curve bends by less than
// kFlatCurvature the tooth is only its point.
// combX and combY are left empty for a curve of fewer than two nodes or coefficients that do not
// match them.
void CurvatureComb(const CurveSpline& curve, std::vector<double>& combX,
                   std::vector<double>& combY);

constexpr double kCombShare = 0.12;
constexpr double kLongestTooth = 3.0;
constexpr double kCombPercentile = 0.9;
// A curvature below this over the diagonal of the nodes' box is rounding, not a bend: no tooth.
constexpr double kFlatCurvature = 1e-9;

}  // namespace velmora
