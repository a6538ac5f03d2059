#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/geometry.h"
#include "platform/trunc.h"

namespace velmora {

// v saturated at the int range.
inline int SaturatePixel(std::int64_t v) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, kMin, kMax));
}

// The mapping of one axis between world values and pixels of the plot area, in the form both the
// points and the ticks of a chart are placed by:
//   pixel = nearEdge + direction * trunc((world - origin) * scale + shift)
// x: nearEdge = rcPlot.left, direction +1, shift = offX.
// y: nearEdge = rcPlot.bottom, direction -1, shift = -offY (offY is counted downwards).
// Pixels saturate at the int range, so far-away points of a deep zoom stay well defined.
struct AxisMapping {
    int nearEdge = 0;
    int farEdge = 0;
    int direction = 1;
    double origin = 0.0;
    double scale = 1.0;
    double shift = 0.0;
    // World units per label unit.
    double unit = 1.0;

    static AxisMapping Horizontal(const Rect& rcPlot, double xMin, double sx, double offX,
                                  double xUnit);
    static AxisMapping Vertical(const Rect& rcPlot, double yMin, double sy, double offY,
                                double yUnit);

    // Inline: a curve maps every one of its points.
    int Pixel(double world) const {
        const std::int64_t t = Trunc((world - origin) * scale + shift);
        return SaturatePixel(nearEdge + direction * t);
    }
    // The exact inverse of Pixel: a world value that Pixel maps back to `pixel`, the middle of the
    // values that land there. Where the doubles are too coarse for any value to land on `pixel`
    // (far beyond the resolution of a deep zoom), the value whose pixel comes nearest.
    double World(int pixel) const;
    // The value of trunc's argument at the middle of `pixel`: pixel t (counted from the near edge)
    // takes the arguments t .. t + 1 for t > 0, t - 1 .. t for t < 0 and -1 .. 1 for t = 0,
    // since trunc discards the fraction towards zero.
    double ArgumentAt(int pixel) const;
    // Pixel of a label value (a world value divided by the unit).
    int LabelPixel(double label) const { return Pixel(label * unit); }
    // Width (x) or height (y) of the plot area in pixels.
    double Extent() const;
    // Label values at the near and the far edge, and pixels per label unit.
    double LabelAtNearEdge() const { return (origin - shift / scale) / unit; }
    double LabelAtFarEdge() const { return (origin + (Extent() - shift) / scale) / unit; }
    double PixelsPerLabel() const { return scale * unit; }

    // Whether positions and tick labels along the axis are finite numbers: a scale that has
    // overflowed to infinity (or shrunk to zero) makes positions NaN, which truncate to 0 and
    // would draw points where there are none.
    bool Usable() const;

    // Whether `pixel` lies beyond the far edge, or inside the plot area along this axis.
    bool BeyondFarEdge(int pixel) const;
    bool Inside(int pixel) const;
};

// The points (x.Pixel(xs[k]), y.Pixel(ys[k])) for k < n, two at a time where the processor
// offers it (SSE2 is part of every x86-64): a curve maps every one of its points. Each step is
// Pixel's own in IEEE arithmetic, or exact (the truncated value and the edge are integers far
// below 2^53), so the points are Pixel's.
void MapPoints(const AxisMapping& x, const AxisMapping& y, const double* xs, const double* ys,
               Point* out, std::size_t n);

// a + b, saturated at the int range.
int AddPixels(int a, int b);

}  // namespace velmora
