/*
 * Puts the chart's drawing onto Qt pictures in memory: the fixed client size is reported as a
 * one-plane, 32-bit screen, and callers own the Qt-backed surfaces made here.
 */
#include "tools/render_host.h"

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"

namespace velmora {

ScreenMetrics RenderHost::GetScreenMetrics() const {
    ScreenMetrics m;
    m.horzRes = width_;
    m.vertRes = height_;
    m.planes = 1;
    m.bitsPixel = 32;
    return m;
}

std::unique_ptr<MemoryDC> RenderHost::CreateCompatibleDC() {
    return std::make_unique<QtMemoryDC>();
}

std::unique_ptr<Bitmap> RenderHost::CreateBitmapIndirect(const BitmapInfo& bm) {
    return QtBitmap::FromInfo(bm);
}

}  // namespace velmora
