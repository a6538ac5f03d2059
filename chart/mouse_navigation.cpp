// Mouse gestures of a chart window: a left click zooms (Ctrl: out), a left drag shows a rubber
// band, a right drag pans by copying the existing picture at a shift and re-renders on release.
#include "chart/chart.h"

namespace velmora {

namespace {

// Half the length of each arm of the cross-hair that marks the window centre while panning.
constexpr int kCrossHairArm = 10;

// Least width and height, exclusive, of a free-mode band that counts as a drag.
constexpr int kDragThreshold = 2;

// The window's device context, or none while no window exists.
DeviceContext* WindowDC(const Chart& chart) {
    return chart.Host() ? chart.Host()->GetDC() : nullptr;
}

// Inverts the outline of `rc` and, when given, that of `last` in the same step.
void DrawBand(Chart& chart, const Rect& rc, const Rect* last) {
    if (DeviceContext* dc = WindowDC(chart)) {
        dc->DrawDragRect(rc, chart.szDrag, last, chart.szDrag, *chart.brushWhite);
    }
}

// Marks the centre of the client area on the screen only; the off-screen picture never holds it.
void DrawCrossHair(Chart& chart, DeviceContext* dc) {
    const int mx = chart.cxClient / 2;
    const int my = chart.cyClient / 2;
    chart.pOldPen = dc->SelectPen(chart.penBlack.get());
    dc->MoveTo(mx - kCrossHairArm, my);
    dc->LineTo(mx + kCrossHairArm, my);
    dc->MoveTo(mx, my - kCrossHairArm);
    dc->LineTo(mx, my + kCrossHairArm);
    dc->SelectPen(chart.pOldPen);
}

bool FreeMode(const Chart& chart) {
    return chart.bZoomXY == 0 || chart.bFreeAspect == 1;
}

// The band from the anchor to the pointer. Free mode counts it as a drag only when it had to be
// normalised and is then more than kDragThreshold pixels in both directions.
void FollowFree(Chart& chart, Point pt) {
    chart.rcDrag = Rect{chart.ptDrag.x, chart.ptDrag.y, pt.x, pt.y};
    chart.bDragged = 0;
    if (chart.ptDrag.x > pt.x || chart.ptDrag.y > pt.y) {
        chart.rcDrag.Normalize();
        if (chart.rcDrag.Width() > kDragThreshold && chart.rcDrag.Height() > kDragThreshold) {
            chart.bDragged = 1;
        }
    }
}

// Aspect-locked mode selects nothing, so the band simply spans anchor to pointer while the pointer
// lies to the lower right of its top-left corner; elsewhere it keeps its last shape, which can
// therefore never turn inside out.
void FollowLocked(Chart& chart, Point pt) {
    if (pt.x > chart.rcDrag.left && pt.y > chart.rcDrag.top) {
        chart.rcDrag.right = pt.x;
        chart.rcDrag.bottom = pt.y;
    }
}

void PanStep(Chart& chart, Point pt) {
    chart.SetCursor(Cursor::SizeAll);
    const int dx = pt.x - chart.ptPan.x;
    const int dy = pt.y - chart.ptPan.y;
    chart.ptPan = pt;
    chart.offX += dx;
    chart.offY += dy;
    chart.xBlit += dx;
    chart.yBlit += dy;

    DeviceContext* dc = WindowDC(chart);
    if (!dc) {
        return;
    }
    dc->FillRect(chart.GetClientRect(), *chart.brushBack);
    if (chart.m_dc) {
        dc->BitBlt(chart.xBlit, chart.yBlit, chart.cxClient, chart.cyClient, *chart.m_dc, 0, 0);
    }
    DrawCrossHair(chart, dc);
}

}  // namespace

void Chart::OnLButtonDown(unsigned flags, Point pt) {
    ptDrag = pt;
    rcDrag = Rect{pt.x, pt.y, pt.x, pt.y};
    bDragged = 0;
    DrawBand(*this, rcDrag, nullptr);
    rcDragLast = rcDrag;

    const bool zoomOut = flags == (MK_LBUTTON | MK_CONTROL);
    if (bZoomXY == 1) {
        if (zoomOut) {
            ZoomOut();
        } else {
            ZoomIn();
        }
    } else if (zoomOut) {
        ZoomOutX();
    } else {
        ZoomInX();
    }
}

void Chart::OnMouseMove(unsigned flags, Point pt) {
    if (flags == MK_LBUTTON) {
        if (FreeMode(*this)) {
            FollowFree(*this, pt);
        } else {
            FollowLocked(*this, pt);
        }
        DrawBand(*this, rcDrag, &rcDragLast);
        rcDragLast = rcDrag;
    } else if (flags == MK_RBUTTON) {
        PanStep(*this, pt);
    }
    ShowReadout(pt);
}

void Chart::OnLButtonUp(unsigned, Point) {
    // Forgetting the erased band keeps a stray second release from inverting it back.
    DrawBand(*this, Rect{}, &rcDragLast);
    rcDragLast = Rect{};
    if (bZoomXY == 0 && bDragged == 1) {
        FitAll();
    }
}

void Chart::OnRButtonDown(unsigned, Point pt) {
    SetCursor(Cursor::SizeAll);
    ptPan = pt;
    if (DeviceContext* dc = WindowDC(*this)) {
        DrawCrossHair(*this, dc);
    }
}

void Chart::OnRButtonUp(unsigned, Point) {
    Draw();
}

}  // namespace velmora
