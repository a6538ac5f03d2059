#include "chart/axis_mapping.h"

namespace velmora {

AxisMapping AxisMapping::Horizontal(const Rect& rcPlot, double xMin, double sx, double offX,
                                    double xUnit) {
    return AxisMapping{rcPlot.left, rcPlot.right, 1, xMin, sx, offX, xUnit};
}

AxisMapping AxisMapping::Vertical(const Rect& rcPlot, double yMin, double sy, double offY,
                                  double yUnit) {
    return AxisMapping{rcPlot.bottom, rcPlot.top, -1, yMin, sy, -offY, yUnit};
}

double AxisMapping::Extent() const {
    return static_cast<double>(direction * (static_cast<std::int64_t>(farEdge) - nearEdge));
}

bool AxisMapping::BeyondFarEdge(int pixel) const {
    return direction > 0 ? pixel > farEdge : pixel < farEdge;
}

bool AxisMapping::Inside(int pixel) const {
    return direction > 0 ? pixel >= nearEdge : pixel <= nearEdge;
}

int AddPixels(int a, int b) {
    return SaturatePixel(static_cast<std::int64_t>(a) + b);
}

}  // namespace velmora
