// The complete picture of a chart, drawn afresh from its fields in a fixed order of layers:
// background, data rectangle, grid, outline, arrays, zero line, labels, captions, legend.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "chart/drawn_points.h"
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
constexpr std::size_t kRunLength = DrawnPointBlock::kLength;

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
        : chart_(chart), dc_(dc), x_(chart.XMapping()), y_(chart.YMapping()) {}

    void Paint();

private:
    // The walk's visitor for one array (see drawn_points.h).
    class ArrayPainter;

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
    bool DrawArray(const ChartArray& a);
    void DrawLegend(int count);

    Chart& chart_;
    DeviceContext* dc_;
    AxisMapping x_;
    AxisMapping y_;
    DrawnPointBlock block_;
};

// Markers as circle and number; lines gathered into runs, a block of lines that continues the run
// in one call.
class ChartPainter::ArrayPainter {
public:
    explicit ArrayPainter(ChartPainter& painter) : painter_(painter), run_(painter.dc_) {}

    void Marker(int j, Point p) {
        painter_.Circle(p);
        painter_.Number(p, j);
    }
    void Line(int, Point from, Point to) { run_.Add(from, to); }
    void Gap() { run_.Flush(); }
    void Lines(int, std::span<const Point> points) {
        run_.Flush();
        painter_.dc_->Polyline(points);
    }
    void StartCircle(Point p) {
        run_.Flush();
        painter_.Circle(p);
    }

private:
    ChartPainter& painter_;
    LineRun run_;
};

// Returns false when the array has a mask shorter than its points: drawing stops at the first
// missing element, and the caller draws nothing further.
bool ChartPainter::DrawArray(const ChartArray& a) {
    dc_->SelectPen(a.pen.get());
    ArrayPainter painter(*this);
    return WalkDrawnPoints(a, x_, y_, block_, painter);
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
