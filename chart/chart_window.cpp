// The chart as a child window: its off-screen surface, the copy of the picture to the window, the
// view commands, the resize rule and the clearing of the frame's entry when the chart goes.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "chart/chart.h"
#include "chart/chart_frame.h"
#include "platform/message_box.h"

namespace velmora {

namespace {

constexpr const char* kNoMemoryDC = "Chart: !m_dc.CreateCompatibleDC(NULL)";
constexpr const char* kNoBitmap = "Chart: !bitmap.CreateBitmapIndirect(&bm)";

// Bytes per row that the surface's description states: bits per pixel times width over 8, plus 2
// bytes of row padding.
constexpr int kRowPadding = 2;

int RowBytes(int bitsPixel, int width) {
    const std::int64_t bytes = static_cast<std::int64_t>(bitsPixel) * width / 8 + kRowPadding;
    return static_cast<int>(std::clamp<std::int64_t>(bytes, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Render draws a picture, the client area's background first, only for 1 ... kMaxArrays arrays.
bool HasPicture(const Chart& c) {
    return c.nArrays >= 1 && c.nArrays <= Chart::kMaxArrays;
}

void RenderSurface(Chart& c) {
    c.Render(c.m_dc.get());
    c.bRenderPending = 0;
    ++c.nRendered;
    if (HasPicture(c)) {
        c.bSurfaceBlank = 0;
    }
}

// Brings the surface up to date before it reaches the window: the render Draw put off, and for a
// surface that no picture has covered yet, the background it starts with.
void PrepareSurface(Chart& c) {
    if (c.bRenderPending) {
        RenderSurface(c);
    }
    if (c.bSurfaceBlank) {
        c.m_dc->FillRect(Rect{0, 0, c.bm.bmWidth, c.bm.bmHeight}, *c.brushBack);
        c.bSurfaceBlank = 0;
    }
}

}  // namespace

Chart::~Chart() {
    if (pFrame != nullptr && nIndex >= 0 && nIndex < ChartFrame::kTaskCount &&
        pFrame->pChart[static_cast<std::size_t>(nIndex)] == this) {
        pFrame->pChart[static_cast<std::size_t>(nIndex)] = nullptr;
    }
    brushBack.reset();
    brushWhite.reset();
    penLight.reset();
    penGrey.reset();
    penBlack.reset();
    for (ChartArray& a : arrays) {
        a.pen.reset();
    }
    strWork.clear();
    if (m_dc && bitmap) {
        m_dc->SelectBitmap(pOldBitmap);
    }
    bitmap.reset();
    m_dc.reset();
}

int Chart::Create(const std::string& title, std::uint32_t style, const Rect& rect,
                  ChartFrame* parent) {
    pFrame = parent;
    if (parent == nullptr) {
        return 0;
    }
    return parent->CreateChild(this, title, style, rect) ? 1 : 0;
}

// The surface has the size and colour format of the whole screen and is built once, so that no
// resize or maximise ever reallocates it. Its first content is the background colour, but the
// fill waits until the surface is copied before a picture covers it: the first render paints
// the client area over anyway, and the window never shows the surface beyond it.
bool Chart::OnCreateClient() {
    WindowHost* host = Host();
    if (host == nullptr) {
        return false;
    }
    m_dc = host->CreateCompatibleDC();
    if (!m_dc) {
        AfxMessageBox(kNoMemoryDC);
    }
    const ScreenMetrics screen = host->GetScreenMetrics();
    bm = BitmapInfo{};
    bm.bmType = 0;
    bm.bmWidth = screen.horzRes;
    bm.bmHeight = screen.vertRes;
    bm.bmPlanes = screen.planes;
    bm.bmBitsPixel = screen.bitsPixel;
    bm.bmWidthBytes = RowBytes(screen.bitsPixel, screen.horzRes);
    bm.bmBits = nullptr;
    bitmap = host->CreateBitmapIndirect(bm);
    if (!bitmap) {
        AfxMessageBox(kNoBitmap);
    }
    if (m_dc && bitmap) {
        pOldBitmap = m_dc->SelectBitmap(bitmap.get());
        bSurfaceBlank = 1;
    }
    const Rect rc = GetClientRect();
    cxClient = rc.Width();
    cyClient = rc.Height();
    FitAll();
    return ChildWindow::OnCreateClient();
}

// While the window cannot be seen (the frame is still being built, or it is minimised), the
// render waits for the window's next presentation: the start-up's creation, fit, cascade and
// maximise each ask for a picture, and only the one the window first shows is rendered. The copy
// is made either way, so that what the window's screen holds stays the surface at (0, 0).
void Chart::Draw() {
    if (!m_dc) {
        return;
    }
    WindowHost* host = Host();
    if (host && !host->IsWindowVisible()) {
        bRenderPending = 1;
    } else {
        RenderSurface(*this);
    }
    xBlit = 0;
    yBlit = 0;
    if (DeviceContext* dc = host ? host->GetDC() : nullptr) {
        if (!bRenderPending) {
            PrepareSurface(*this);
        }
        dc->BitBlt(0, 0, cxClient, cyClient, *m_dc, 0, 0);
    }
}

// Copies only, unless a render is still owed: during a pan the picture stays at its shift until
// the button is released.
void Chart::OnPaint() {
    if (!m_dc) {
        return;
    }
    if (DeviceContext* dc = Host() ? Host()->GetDC() : nullptr) {
        PrepareSurface(*this);
        dc->BitBlt(xBlit, yBlit, cxClient, cyClient, *m_dc, 0, 0);
    }
}

void Chart::PrepareToPresent() {
    if (m_dc) {
        PrepareSurface(*this);
    }
}

void Chart::FitAll() {
    zoomX = 1;
    zoomY = 1;
    FitScales();
    Draw();
}

void Chart::ZoomIn() {
    ZoomView(zoomFactor, bZoomXY);
    Draw();
}

void Chart::ZoomOut() {
    ZoomView(1 / zoomFactor, bZoomXY);
    Draw();
}

void Chart::ZoomInX() {
    ZoomView(zoomFactor, 0);
    Draw();
}

void Chart::ZoomOutX() {
    ZoomView(1 / zoomFactor, 0);
    Draw();
}

void Chart::OnSize(int type, int cx, int cy) {
    ChildWindow::OnSize(type, cx, cy);
    if (type == SIZE_MINIMIZED) {
        return;
    }
    RescaleView(cx, cy);
    Draw();
}

bool Chart::OnCommand(int id) {
    switch (id) {
        case ID_FIT_ALL:
            FitAll();
            return true;
        case ID_ZOOM_IN:
            ZoomIn();
            return true;
        case ID_ZOOM_OUT:
            ZoomOut();
            return true;
        case ID_ZOOM_IN_X:
            ZoomInX();
            return true;
        case ID_ZOOM_OUT_X:
            ZoomOutX();
            return true;
        default:
            return false;
    }
}

}  // namespace velmora
