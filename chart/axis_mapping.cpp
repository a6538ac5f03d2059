#include "chart/axis_mapping.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/trunc.h"

namespace velmora {

namespace {

int Saturate(std::int64_t v) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, kMin, kMax));
}

}  // namespace

AxisMapping AxisMapping::Horizontal(const Rect& rcPlot, double xMin, double sx, double offX,
                                    double xUnit) {
    return AxisMapping{rcPlot.left, rcPlot.right, 1, xMin, sx, offX, xUnit};
}

AxisMapping AxisMapping::Vertical(const Rect& rcPlot, double yMin, double sy, double offY,
                                  double yUnit) {
    return AxisMapping{rcPlot.bottom, rcPlot.top, -1, yMin, sy, -offY, yUnit};
}

int AxisMapping::Pixel(double world) const {
    const std::int64_t t = Trunc((world - origin) * scale + shift);
    return Saturate(nearEdge + direction * t);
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
    return Saturate(static_cast<std::int64_t>(a) + b);
}

}  // namespace velmora
