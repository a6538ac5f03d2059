#pragma once

#include "platform/window.h"

namespace velmora {

// The window side of a chart drawn without a window: a client area of a fixed size, which is also
// the screen the off-screen surface is built for. There is no screen to draw on and no cursor.
class RenderHost : public WindowHost {
public:
    RenderHost(int width, int height) : width_(width), height_(height) {}

    Rect GetClientRect() const override { return Rect{0, 0, width_, height_}; }
    DeviceContext* GetDC() override { return nullptr; }
    void SetCursor(Cursor) override {}
    ScreenMetrics GetScreenMetrics() const override;
    std::unique_ptr<MemoryDC> CreateCompatibleDC() override;
    std::unique_ptr<Bitmap> CreateBitmapIndirect(const BitmapInfo& bm) override;
    void BringWindowToTop() override {}

private:
    int width_;
    int height_;
};

}  // namespace velmora
