// The view of a chart: how world coordinates map to pixels, the fit of the data range into the plot
// area, the zoom step about its centre and the resize rule.
#include <cmath>
#include <limits>

#include "chart/axis_mapping.h"
#include "chart/chart.h"

namespace velmora {

namespace {

// Width of a data range as the fit divides by it. ComputeRanges never leaves a range of zero or
// negative width, but the fit also runs before any range exists (no arrays yet) and a range
// across most of the double range overflows; neither may give an infinite or negative scale.
double FitWidth(double lo, double hi) {
    const double d = hi - lo;
    if (std::isinf(d) && d > 0) {
        return std::numeric_limits<double>::max();
    }
    return d > 0 ? d : 1.0;
}

// The scales of a fit. Under a common scale the axis whose data is relatively larger decides k;
// `heightDecides` says whether that is y (always so under independent scales, where the y offset
// takes the same form).
struct FittedScales {
    double kx;
    double ky;
    bool heightDecides;
};

FittedScales FitOf(bool commonScale, double W, double H, double DX, double DY) {
    if (commonScale) {
        const bool tall = H / W < DY / DX;
        const double k = tall ? H / DY : W / DX;
        return {k, k, tall};
    }
    return {W / DX, H / DY, true};
}

Rect ShrunkBy(const Rect& rc, int margin) {
    return Rect{rc.left + margin, rc.top + margin, rc.right - margin, rc.bottom - margin};
}

}  // namespace

// Under a common scale the axis whose data is relatively larger decides k, and the other axis is
// centred: offY = -(H - DY k) / 2 lifts the picture because offY is counted downwards.
void Chart::FitScales() {
    const Rect rc = GetClientRect();
    cxClient = rc.Width();
    cyClient = rc.Height();
    rcPlot = ShrunkBy(rc, nMargin);
    const double W = rcPlot.Width();
    const double H = rcPlot.Height();
    const double DX = FitWidth(xMin, xMax);
    const double DY = FitWidth(yMin, yMax);
    const FittedScales s = FitOf(bZoomXY == 1 && bFreeAspect == 0, W, H, DX, DY);
    kx = s.kx;
    ky = s.ky;
    offY = s.heightDecides ? (H - DY * ky) / 2 : -(H - DY * ky) / 2;
    offX = (W - DX * kx) / 2;
}

// Keeps the world point at the centre of the plot area in place: the centre lies (cxClient -
// 2 nMargin) / 2 pixels from rcPlot.left, and that distance scales by f about itself.
void Chart::ZoomView(double f, int bothAxes) {
    zoomX = zoomX * f;
    offX = (cxClient - 2 * nMargin) * (1 - f) / 2 + f * offX;
    if (bothAxes != 0) {
        zoomY = zoomY * f;
        offY = (cyClient - 2 * nMargin) * (f - 1) / 2 + f * offY;
    }
}

// A previous client size of 0 (a window shrunk to nothing without being minimised) gives no ratio
// to scale the offset by, so that offset stays as it is.
void Chart::RescaleView(int cx, int cy) {
    const Rect rc = GetClientRect();
    rcPlot = ShrunkBy(rc, nMargin);
    const double W = rcPlot.Width();
    const double H = rcPlot.Height();
    const double DX = FitWidth(xMin, xMax);
    const double DY = FitWidth(yMin, yMax);
    const FittedScales s = FitOf(bZoomXY == 1 && bFreeAspect == 0, W, H, DX, DY);
    kx = s.kx;
    ky = s.ky;
    if (cxClient != 0) {
        offX = cx * offX / cxClient;
    }
    cxClient = cx;
    if (cyClient != 0) {
        offY = cy * offY / cyClient;
    }
    cyClient = cy;
}

int Chart::MapX(double x) const {
    return AxisMapping::Horizontal(rcPlot, xMin, kx * zoomX, offX, xUnit).Pixel(x);
}

int Chart::MapY(double y) const {
    return AxisMapping::Vertical(rcPlot, yMin, ky * zoomY, offY, yUnit).Pixel(y);
}

double Chart::UnmapX(int px) const {
    return AxisMapping::Horizontal(rcPlot, xMin, kx * zoomX, offX, xUnit).World(px);
}

double Chart::UnmapY(int py) const {
    return AxisMapping::Vertical(rcPlot, yMin, ky * zoomY, offY, yUnit).World(py);
}

}  // namespace velmora
