// The complete picture of a chart, drawn afresh from its fields in a fixed order of layers:
// background, data rectangle, grid, outline, arrays, zero line, labels, captions, legend.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "chart/array_points.h"
#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "chart/tick_plan.h"

namespace velmora {

namespace {

constexpr int kCircleRadius = 5;
constexpr int kNumberDx = 7;
constexpr int kNumberDy = -8;
constexpr int kXLabelAbove = 25;
constexpr int kYLabelDx = 5;
constexpr int kYLabelDy = -8;
constexpr int kYCaptionDx = 20;
constexpr int kYCaptionDy = 10;
constexpr int kXCaptionDx = -10;
constexpr int kXCaptionDy = -10;
constexpr int kLegendLowest = 45;
constexpr int kLegendPitch = 20;
constexpr int kLegendLineStart = 10;
constexpr int kLegendLineEnd = 35;
constexpr int kLegendCircleRight = 5;
constexpr int kLegendCircleLeft = 15;
constexpr int kLegendTextRight = 40;
constexpr int kLegendTextDy = -7;
// Points of a curve handed to the device context at a time.
constexpr std::size_t kRunLength = 1024;

// One point of an array on the device context; a point with a coordinate that is not finite has
// no place there and is not drawn, nor is any line to it.
struct PlacedPoint {
    Point p;
    bool drawable;
};

// Consecutive lines of a curve, gathered so that the device context draws them in one call: the
// same lines, in the same order, as one MoveTo and LineTo each.
class LineRun {
public:
    explicit LineRun(DeviceContext* dc) : dc_(dc) {}
    LineRun(const LineRun&) = delete;
    LineRun& operator=(const LineRun&) = delete;
    ~LineRun() { Flush(); }

    // The line from a to b, where a is the end of the previous line when the run is not empty.
    void Add(Point a, Point b) {
        if (count_ == 0) {
            points_[count_++] = a;
        } else if (count_ == points_.size()) {
            const Point last = points_[count_ - 1];
            Flush();
            points_[count_++] = last;
        }
        points_[count_++] = b;
    }
    // Draws what has been gathered; the next line starts a new run.
    void Flush() {
        if (count_ >= 2) {
            dc_->Polyline(std::span<const Point>(points_.data(), count_));
        }
        count_ = 0;
    }

private:
    DeviceContext* dc_;
    std::array<Point, kRunLength> points_;
    std::size_t count_ = 0;
};

class ChartPainter {
public:
    ChartPainter(Chart& chart, DeviceContext* dc)
        : chart_(chart),
          dc_(dc),
          x_(AxisMapping::Horizontal(chart.rcPlot, chart.xMin, chart.kx * chart.zoomX, chart.offX,
                                     chart.xUnit)),
          y_(AxisMapping::Vertical(chart.rcPlot, chart.yMin, chart.ky * chart.zoomY, chart.offY,
                                   chart.yUnit)) {}

    void Paint();

private:
    PlacedPoint Placed(double x, double y) const {
        return {Point{x_.Pixel(x), y_.Pixel(y)}, std::isfinite(x) && std::isfinite(y)};
    }
    PlacedPoint Place(const ChartArray& a, int j) const {
        return Placed(PointX(a, j), PointY(a, j));
    }
    bool PlaceAll(const ChartArray& a, int from, int to, Point* out, bool* drawable) const;
    void Circle(Point p) {
        dc_->Ellipse(AddPixels(p.x, -kCircleRadius), AddPixels(p.y, -kCircleRadius),
                     AddPixels(p.x, kCircleRadius), AddPixels(p.y, kCircleRadius));
    }
    void Number(Point p, int j) {
        char text[16];
        std::snprintf(text, sizeof text, "%i", j);
        chart_.strWork = text;
        dc_->TextOut(AddPixels(p.x, kNumberDx), AddPixels(p.y, kNumberDy), chart_.strWork);
    }
    void Marker(const PlacedPoint& pt, int j) {
        if (pt.drawable) {
            Circle(pt.p);
            Number(pt.p, j);
        }
    }
    bool DrawArray(const ChartArray& a);
    bool DrawLines(const ChartArray& a, int last);
    bool Step(const ChartArray& a, int j, const PlacedPoint& previous, const PlacedPoint& current,
              LineRun& run);
    void DrawLegend(int count);

    Chart& chart_;
    DeviceContext* dc_;
    AxisMapping x_;
    AxisMapping y_;
};

// Returns false when the array has a mask shorter than its points: drawing stops at the first
// missing element, and the caller draws nothing further.
bool ChartPainter::DrawArray(const ChartArray& a) {
    dc_->SelectPen(a.pen.get());
    const int last = ReadableLast(a);
    if (last < a.first) {
        return true;
    }
    if (a.bMarkers == 0) {
        return DrawLines(a, last);
    }
    Marker(Place(a, a.first), a.first);
    for (int j = a.first + 1; j <= last; ++j) {
        const PlacedPoint current = Place(a, j);
        bool maskEnds = false;
        const bool drawPair = MaskDrawsPair(a, j, maskEnds);
        if (maskEnds) {
            return false;
        }
        if (drawPair) {
            Marker(current, j);
            if (a.pX != nullptr && j == a.first + 1) {
                const PlacedPoint start = Place(a, a.first);
                if (start.drawable) {
                    Circle(start.p);
                }
            }
        }
    }
    return true;
}

// A line-style array: the line from each point to the next, and after the first line the circle
// at the first point of a curve given by x and y vectors.
bool ChartPainter::DrawLines(const ChartArray& a, int last) {
    LineRun run(dc_);
    // points[0] is the point before the block, points[1 ...] the block's points.
    std::array<Point, kRunLength + 1> points;
    std::array<bool, kRunLength> drawable;
    PlacedPoint previous = Place(a, a.first);
    for (std::int64_t from = std::int64_t{a.first} + 1; from <= last; from += kRunLength) {
        const int first = static_cast<int>(from);
        const int to = static_cast<int>(std::min<std::int64_t>(last, from + kRunLength - 1));
        const auto n = static_cast<std::size_t>(to - first + 1);
        points[0] = previous.p;
        const bool allDrawable = PlaceAll(a, first, to, points.data() + 1, drawable.data());
        if (allDrawable && previous.drawable && a.pMask == nullptr && first > a.first + 1) {
            // Every line of the block is drawn, continuing the run: in one call.
            run.Flush();
            dc_->Polyline(std::span<const Point>(points.data(), n + 1));
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                const PlacedPoint current{points[k + 1], drawable[k]};
                if (!Step(a, first + static_cast<int>(k), previous, current, run)) {
                    return false;
                }
                previous = current;
            }
        }
        previous = PlacedPoint{points[n], drawable[n - 1]};
    }
    return true;
}

// Points from ... to of `a` (at most kRunLength), mapped in loops with nothing else in them;
// true when all of them are drawable.
bool ChartPainter::PlaceAll(const ChartArray& a, int from, int to, Point* out,
                            bool* drawable) const {
    const auto n = static_cast<std::size_t>(to - from + 1);
    const double* ys = a.pY->data() + from;
    const double* xs = nullptr;
    std::array<double, kRunLength> indices;
    if (a.pX != nullptr) {
        xs = a.pX->data() + from;
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            indices[k] = static_cast<double>(from) + static_cast<double>(k);
        }
        xs = indices.data();
    }
    MapPoints(x_, y_, xs, ys, out, n);
    // x - x is 0 exactly for finite x, NaN for infinities and NaN, and a NaN stays in a sum: the
    // block is all finite when the sum over it is 0. Four sums, so that the additions overlap.
    constexpr std::size_t kLanes = 4;
    std::array<double, kLanes> sums{};
    std::size_t k = 0;
    for (; k + kLanes <= n; k += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            sums[l] += (xs[k + l] - xs[k + l]) + (ys[k + l] - ys[k + l]);
        }
    }
    for (; k < n; ++k) {
        sums[0] += (xs[k] - xs[k]) + (ys[k] - ys[k]);
    }
    const bool all = (sums[0] + sums[1]) + (sums[2] + sums[3]) == 0.0;
    if (all) {
        std::fill(drawable, drawable + n, true);
        return true;
    }
    for (k = 0; k < n; ++k) {
        drawable[k] = xs[k] - xs[k] == 0.0 && ys[k] - ys[k] == 0.0;
    }
    return false;
}

// The line from point j - 1 to point j; false when the mask ends before j.
bool ChartPainter::Step(const ChartArray& a, int j, const PlacedPoint& previous,
                        const PlacedPoint& current, LineRun& run) {
    bool maskEnds = false;
    const bool drawPair = MaskDrawsPair(a, j, maskEnds);
    if (maskEnds) {
        return false;
    }
    if (drawPair && previous.drawable && current.drawable) {
        run.Add(previous.p, current.p);
    } else {
        run.Flush();
    }
    if (drawPair && a.pX != nullptr && j == a.first + 1) {
        run.Flush();
        const PlacedPoint start = Place(a, a.first);
        if (start.drawable) {
            Circle(start.p);
        }
    }
    return true;
}

// From the last slot down, so that the last array's entry is the lowest.
void ChartPainter::DrawLegend(int count) {
    const Rect& rc = chart_.rcPlot;
    for (int s = count - 1; s >= 0; --s) {
        const ChartArray& a = chart_.arrays[static_cast<std::size_t>(s)];
        const int r = count - 1 - s;
        const int y = rc.bottom - kLegendLowest - kLegendPitch * r;
        dc_->SelectPen(a.pen.get());
        if (a.bMarkers != 0) {
            dc_->Ellipse(rc.right - kLegendCircleLeft, y - kCircleRadius,
                         rc.right - kLegendCircleRight, y + kCircleRadius);
        } else {
            dc_->MoveTo(rc.right - kLegendLineStart, y);
            dc_->LineTo(rc.right - kLegendLineEnd, y);
        }
        if (a.legend != nullptr) {
            dc_->TextOut(rc.right - kLegendTextRight, y + kLegendTextDy, a.legend);
        }
    }
}

void ChartPainter::Paint() {
    const Rect& rc = chart_.rcPlot;
    dc_->FillRect(chart_.GetClientRect(), *chart_.brushBack);

    const int fl = x_.Pixel(chart_.xMin);
    const int fr = x_.Pixel(chart_.xMax);
    const int ft = y_.Pixel(chart_.yMax);
    const int fb = y_.Pixel(chart_.yMin);
    chart_.pOldPen = dc_->SelectPen(chart_.penGrey.get());
    dc_->Rectangle(fl, ft, fr, fb);

    const TickPlan xPlan = PlanTicks(x_.LabelAtNearEdge(), x_.LabelAtFarEdge(), x_.PixelsPerLabel(),
                                     TickSpacing::SampleLabel);
    dc_->SelectPen(chart_.penLight.get());
    WalkTicks(xPlan, x_, [&](double, int px) {
        dc_->MoveTo(px, rc.bottom);
        dc_->LineTo(px, rc.top);
    });
    const TickPlan yPlan = PlanTicks(y_.LabelAtNearEdge(), y_.LabelAtFarEdge(), y_.PixelsPerLabel(),
                                     TickSpacing::Fixed);
    dc_->SelectPen(chart_.penLight.get());
    WalkTicks(yPlan, y_, [&](double, int py) {
        dc_->MoveTo(rc.left, py);
        dc_->LineTo(rc.right, py);
    });

    dc_->SelectPen(chart_.penGrey.get());
    dc_->MoveTo(fl, fb);
    dc_->LineTo(fl, ft);
    dc_->LineTo(fr, ft);
    dc_->LineTo(fr, fb);
    dc_->LineTo(fl, fb);

    dc_->SetTextAlign(TextAlign::Left);
    const int count = chart_.nArrays;
    for (int s = 0; s < count; ++s) {
        if (!DrawArray(chart_.arrays[static_cast<std::size_t>(s)])) {
            return;
        }
    }

    if (chart_.bZoomXY == 0) {
        dc_->SelectPen(chart_.penBlack.get());
        dc_->MoveTo(x_.Pixel(0), y_.Pixel(0));
        dc_->LineTo(x_.Pixel(chart_.xMax), y_.Pixel(0));
    }

    dc_->SetTextAlign(TextAlign::Center);
    WalkTicks(xPlan, x_, [&](double v, int px) {
        Chart::FormatLabel(&chart_.strWork, v, xPlan.form, xPlan.decimals);
        dc_->TextOut(px, rc.bottom - kXLabelAbove, chart_.strWork);
    });
    dc_->SetTextAlign(TextAlign::Left);
    WalkTicks(yPlan, y_, [&](double v, int py) {
        Chart::FormatLabel(&chart_.strWork, v, yPlan.form, yPlan.decimals);
        dc_->TextOut(rc.left + kYLabelDx, AddPixels(py, kYLabelDy), chart_.strWork);
    });

    if (chart_.yName != nullptr) {
        dc_->TextOut(rc.left + kYCaptionDx, rc.top + kYCaptionDy, chart_.yName);
    }
    dc_->SetTextAlign(TextAlign::Right);
    if (chart_.xName != nullptr) {
        dc_->TextOut(rc.right + kXCaptionDx, rc.bottom + kXCaptionDy, chart_.xName);
    }

    DrawLegend(count);
}

}  // namespace

// A chart without arrays, or one whose refused 21st array has left nArrays above the limit,
// draws nothing and leaves the surface as it was.
void Chart::Render(DeviceContext* pDC) {
    if (nArrays < 1 || nArrays > kMaxArrays || pDC == nullptr) {
        return;
    }
    SetCursor(Cursor::Wait);
    if (bRangesValid == 0) {
        ComputeRanges();
        FitScales();
    }
    ChartPainter(*this, pDC).Paint();
    readout.Rendered(*this);
    pDC->SelectPen(pOldPen);
    SetCursor(Cursor::Arrow);
}

}  // namespace velmora
