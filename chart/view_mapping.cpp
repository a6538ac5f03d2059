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

// The most zoom steps a resize may take back (more than the double range holds).
constexpr int kMaxZoomStepsBack = 4096;

bool UsableX(const Chart& c, double zoom, double off) {
    return c.XMapping(zoom, off).Usable();
}

bool UsableY(const Chart& c, double zoom, double off) {
    return c.YMapping(zoom, off).Usable();
}

// An offset scaled with the client size from `from` to `to` pixels: in that order of operations
// as a rule, the other way round where the product would overflow. A previous size of 0 gives no
// ratio, and the offset stays.
double RescaledOffset(double off, int to, int from) {
    if (from == 0) {
        return off;
    }
    const double scaled = to * off / from;
    return std::isfinite(scaled) ? scaled : off / from * to;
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
// 2 nMargin) / 2 pixels from rcPlot.left, and that distance scales by f about itself. A step that
// would leave an axis without finite positions (after some 1,016 steps in) does nothing, so the
// deepest view stays as it was; an axis that was not usable before is zoomed as asked.
void Chart::ZoomView(double f, int bothAxes) {
    const double newZoomX = zoomX * f;
    const double newOffX = (cxClient - 2 * nMargin) * (1 - f) / 2 + f * offX;
    if (UsableX(*this, zoomX, offX) && !UsableX(*this, newZoomX, newOffX)) {
        return;
    }
    if (bothAxes != 0) {
        const double newZoomY = zoomY * f;
        const double newOffY = (cyClient - 2 * nMargin) * (f - 1) / 2 + f * offY;
        if (UsableY(*this, zoomY, offY) && !UsableY(*this, newZoomY, newOffY)) {
            return;
        }
        zoomY = newZoomY;
        offY = newOffY;
    }
    zoomX = newZoomX;
    offX = newOffX;
}

// A previous client size of 0 (a window shrunk to nothing without being minimised) gives no ratio
// to scale the offset by, so that offset stays as it is (RescaledOffset).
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
    // A larger plot raises the fitted scales, and at the deepest zoom the scale or the rescaled
    // offset may then overflow: the zoom goes back first, step by step about the centre as a
    // zoom-out would, until the rescaled view has finite positions again.
    const double back = 1 / zoomFactor;
    for (int i = 0; i < kMaxZoomStepsBack && zoomX > 1 &&
                    !UsableX(*this, zoomX, RescaledOffset(offX, cx, cxClient));
         ++i) {
        zoomX = zoomX * back;
        offX = (cxClient - 2 * nMargin) * (1 - back) / 2 + back * offX;
    }
    for (int i = 0; i < kMaxZoomStepsBack && zoomY > 1 &&
                    !UsableY(*this, zoomY, RescaledOffset(offY, cy, cyClient));
         ++i) {
        zoomY = zoomY * back;
        offY = (cyClient - 2 * nMargin) * (back - 1) / 2 + back * offY;
    }
    offX = RescaledOffset(offX, cx, cxClient);
    cxClient = cx;
    offY = RescaledOffset(offY, cy, cyClient);
    cyClient = cy;
}

// x runs from the plot area's left edge at the fitted scale times the zoom; y runs up from its
// bottom edge, its offset counted downwards.
AxisMapping Chart::XMapping(double zoom, double off) const {
    return AxisMapping::Horizontal(rcPlot, xMin, kx * zoom, off, xUnit);
}

AxisMapping Chart::YMapping(double zoom, double off) const {
    return AxisMapping::Vertical(rcPlot, yMin, ky * zoom, off, yUnit);
}

int Chart::MapX(double x) const {
    return XMapping().Pixel(x);
}

int Chart::MapY(double y) const {
    return YMapping().Pixel(y);
}

double Chart::UnmapX(int px) const {
    return XMapping().World(px);
}

double Chart::UnmapY(int py) const {
    return YMapping().World(py);
}

}  // namespace velmora
