#pragma once

#include <memory>
#include <vector>

#include "platform/recording_dc.h"
#include "platform/window.h"

namespace velmora {

// A window host for tests. Its client rectangle and screen metrics are set by the test; GetDC()
// gives one recording "screen" device context that keeps everything drawn on the window;
// CreateCompatibleDC() and CreateBitmapIndirect() give recording objects, or nullptr when told to
// fail. Cursor changes and BringWindowToTop calls are recorded.
class RecordingWindowHost : public WindowHost {
public:
    // A 1024 x 768 screen at 32 bits per pixel and a client area of 800 x 600.
    RecordingWindowHost();

    Rect GetClientRect() const override { return clientRect_; }
    DeviceContext* GetDC() override;
    void SetCursor(Cursor cursor) override { cursors_.push_back(cursor); }
    ScreenMetrics GetScreenMetrics() const override { return screen_; }
    std::unique_ptr<MemoryDC> CreateCompatibleDC() override;
    std::unique_ptr<Bitmap> CreateBitmapIndirect(const BitmapInfo& bm) override;
    void BringWindowToTop() override { ++bringToTopCount_; }
    bool IsWindowVisible() const override { return visible_; }

    void SetClientRect(const Rect& rc) { clientRect_ = rc; }
    void SetClientSize(int cx, int cy) { clientRect_ = Rect{0, 0, cx, cy}; }
    void SetScreenMetrics(const ScreenMetrics& screen) { screen_ = screen; }
    void FailCompatibleDC(bool fail) { failCompatibleDC_ = fail; }
    void FailBitmap(bool fail) { failBitmap_ = fail; }
    // Visible unless told otherwise.
    void SetVisible(bool visible) { visible_ = visible; }

    // Everything drawn on the window's screen.
    RecordingDC& ScreenDC() { return screenDC_; }
    int GetDCCount() const { return getDCCount_; }
    // The last memory device context and bitmap handed out; they belong to whoever asked for them
    // and are valid only while it keeps them.
    RecordingDC* LastMemoryDC() const { return lastMemoryDC_; }
    RecordingBitmap* LastBitmap() const { return lastBitmap_; }
    // Descriptions passed to CreateBitmapIndirect, failed calls included.
    const std::vector<BitmapInfo>& BitmapRequests() const { return bitmapRequests_; }
    int CompatibleDCRequests() const { return compatibleDCRequests_; }
    const std::vector<Cursor>& Cursors() const { return cursors_; }
    void ClearCursors() { cursors_.clear(); }
    int BringToTopCount() const { return bringToTopCount_; }

private:
    Rect clientRect_{0, 0, 800, 600};
    ScreenMetrics screen_{1024, 768, 1, 32};
    RecordingDC screenDC_;
    int getDCCount_ = 0;
    bool failCompatibleDC_ = false;
    bool failBitmap_ = false;
    bool visible_ = true;
    RecordingDC* lastMemoryDC_ = nullptr;
    RecordingBitmap* lastBitmap_ = nullptr;
    std::vector<BitmapInfo> bitmapRequests_;
    int compatibleDCRequests_ = 0;
    std::vector<Cursor> cursors_;
    int bringToTopCount_ = 0;
};

}  // namespace velmora
