#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/pen.h"

namespace velmora {

// Small ellipses drawn once with QPainter and then copied wherever they are drawn again: a chart
// draws dozens of point circles of one size and pen per picture, and QPainter spends far longer
// building and filling each path than copying its pixels takes. Aliased drawing at whole-pixel
// offsets gives the same pixels at any place, so a copy equals a fresh drawing - for boxes up to
// kMaxSide and pens of 0 to kMaxPenWidth pixels, the chart's circles: QPainter's outline of a flat
// ellipse with a long side of 16 or more (16 x 4, 56 x 8), of a 2 x 2 box with a 3-pixel pen, or
// with a pen of negative width, differs by a pixel or two from place to place (found by fuzzing
// against plain painting).
class EllipseStamps {
public:
    static constexpr int kMaxSide = 15;
    static constexpr int kMaxPenWidth = 2;

    // Pixels QPainter sets for an ellipse in a box of w x h pixels (left ... left+w-1) drawn with
    // `pen` and the white brush, relative to the box's top-left corner less `Margin(pen)`.
    struct Stamp {
        int width = 0;
        int height = 0;
        std::vector<QRgb> colour;
        std::vector<std::uint8_t> set;
    };

    // The stamps every surface of the process shares: the charts of a program draw circles of
    // the same few sizes and pens.
    static EllipseStamps& Shared();

    static int Margin(const Pen& pen) { return pen.width + 2; }
    const Stamp& Get(int w, int h, const Pen& pen);
    // Forgets every stamp (benchmarks measure the first picture of a process).
    void Forget() { stamps_.clear(); }

private:
    static Stamp Make(int w, int h, const Pen& pen);

    std::map<std::tuple<int, int, int, Colour>, Stamp> stamps_;
};

}  // namespace velmora
