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

// Bytes per row of the surface as the platform's bitmaps have always been described: bits per
// pixel times width over 8, plus 2.
constexpr int kRowPadding = 2;

int RowBytes(int bitsPixel, int width) {
    const std::int64_t bytes = static_cast<std::int64_t>(bitsPixel) * width / 8 + kRowPadding;
    return static_cast<int>(std::clamp<std::int64_t>(bytes, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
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
// resize or maximise ever reallocates it. Its first content is the background colour.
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
        m_dc->FillRect(Rect{0, 0, bm.bmWidth, bm.bmHeight}, *brushBack);
    }
    const Rect rc = GetClientRect();
    cxClient = rc.Width();
    cyClient = rc.Height();
    FitAll();
    return ChildWindow::OnCreateClient();
}

void Chart::Draw() {
    if (!m_dc) {
        return;
    }
    Render(m_dc.get());
    xBlit = 0;
    yBlit = 0;
    if (DeviceContext* dc = Host() ? Host()->GetDC() : nullptr) {
        dc->BitBlt(0, 0, cxClient, cyClient, *m_dc, 0, 0);
    }
}

// Copies only: during a pan the picture stays at its shift until the button is released.
void Chart::OnPaint() {
    if (!m_dc) {
        return;
    }
    if (DeviceContext* dc = Host() ? Host()->GetDC() : nullptr) {
        dc->BitBlt(xBlit, yBlit, cxClient, cyClient, *m_dc, 0, 0);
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
