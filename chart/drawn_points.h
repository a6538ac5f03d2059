#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "chart/array_points.h"
#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "platform/geometry.h"

namespace velmora {

// What a chart's picture shows of one array, as one walk that both the renderer and the
// near-point index follow, so that what is drawn and what the pointer finds cannot part:
// - an array with markers: the circle (and number) of each point j whose pair j - 1, j the mask
//   lets through, and of the first point whatever the mask;
// - a line array: the line from point j - 1 to point j where the mask lets the pair through and
//   both points are drawable, a gap where it does not;
// - a curve given by x values: the circle at its first point, after the first pair drawn.
// A point with a coordinate that is not finite has no place on the picture: no circle, no line
// to it. A mask shorter than the points stops the walk and, by the false it returns, the picture.
//
// The visitor receives, in drawing order:
//   Marker(j, p)          the marker of point j at pixel p
//   Line(j, from, to)     the line from point j - 1 to point j
//   Gap()                 a line not drawn: the next line starts a new run
//   Lines(j, points)      the lines through points[0 .. n) (points j - 1 .. j + n - 2), all drawn
//   StartCircle(p)        the circle at the first point
class DrawnPointBlock {
public:
    // Points of an array placed at a time.
    static constexpr std::size_t kLength = 1024;

    // Points from ... to of `a` (at most kLength), mapped by `x` and `y` into points()[1 ...],
    // in loops with nothing else in them; true when all of them are drawable.
    bool Place(const ChartArray& a, const AxisMapping& x, const AxisMapping& y, int from, int to);

    // points()[0] is free for the point before the block.
    std::array<Point, kLength + 1>& points() { return points_; }
    bool Drawable(std::size_t k) const { return drawable_[k]; }

private:
    std::array<Point, kLength + 1> points_;
    std::array<bool, kLength> drawable_;
    std::array<double, kLength> indices_;  // x of an array without x values
};

template <class Visitor>
bool WalkDrawnPoints(const ChartArray& a, const AxisMapping& x, const AxisMapping& y,
                     DrawnPointBlock& block, Visitor& visit) {
    const int last = ReadableLast(a);
    if (last < a.first) {
        return true;
    }
    const bool markers = a.bMarkers != 0;
    const double x0 = PointX(a, a.first);
    const double y0 = PointY(a, a.first);
    const Point start{x.Pixel(x0), y.Pixel(y0)};
    const bool startDrawable = std::isfinite(x0) && std::isfinite(y0);
    if (markers && startDrawable) {
        visit.Marker(a.first, start);
    }
    auto& points = block.points();
    Point previous = start;
    bool previousDrawable = startDrawable;
    for (std::int64_t from = std::int64_t{a.first} + 1; from <= last;
         from += static_cast<std::int64_t>(DrawnPointBlock::kLength)) {
        const int first = static_cast<int>(from);
        const int to = static_cast<int>(std::min<std::int64_t>(
            last, from + static_cast<std::int64_t>(DrawnPointBlock::kLength) - 1));
        const auto n = static_cast<std::size_t>(to - first + 1);
        const bool allDrawable = block.Place(a, x, y, first, to);
        if (!markers && allDrawable && previousDrawable && a.pMask == nullptr &&
            first > a.first + 1) {
            points[0] = previous;
            visit.Lines(first, std::span<const Point>(points.data(), n + 1));
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                const int j = first + static_cast<int>(k);
                const Point current = points[k + 1];
                const bool currentDrawable = block.Drawable(k);
                bool maskEnds = false;
                const bool drawPair = MaskDrawsPair(a, j, maskEnds);
                if (maskEnds) {
                    return false;
                }
                if (markers) {
                    if (drawPair && currentDrawable) {
                        visit.Marker(j, current);
                    }
                } else if (drawPair && previousDrawable && currentDrawable) {
                    visit.Line(j, previous, current);
                } else {
                    visit.Gap();
                }
                if (drawPair && a.pX != nullptr && j == a.first + 1 && startDrawable) {
                    visit.StartCircle(start);
                }
                previous = current;
                previousDrawable = currentDrawable;
            }
        }
        previous = points[n];
        previousDrawable = block.Drawable(n - 1);
    }
    return true;
}

}  // namespace velmora
