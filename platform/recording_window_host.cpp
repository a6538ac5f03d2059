/*
 * Notes each request before deciding its outcome, so tests see refused ones too.
 */
#include "platform/recording_window_host.h"

namespace velmora {

RecordingWindowHost::RecordingWindowHost() = default;

DeviceContext* RecordingWindowHost::GetDC() {
    ++getDCCount_;
    return &screenDC_;
}

std::unique_ptr<MemoryDC> RecordingWindowHost::CreateCompatibleDC() {
    ++compatibleDCRequests_;
    if (failCompatibleDC_) {
        return nullptr;
    }
    auto dc = std::make_unique<RecordingDC>();
    // Taken before ownership passes to the caller; a refused request leaves the pointer at the
    // earlier object.
    lastMemoryDC_ = dc.get();
    return dc;
}

std::unique_ptr<Bitmap> RecordingWindowHost::CreateBitmapIndirect(const BitmapInfo& bm) {
    bitmapRequests_.push_back(bm);
    if (failBitmap_) {
        return nullptr;
    }
    auto bitmap = std::make_unique<RecordingBitmap>(bm);
    lastBitmap_ = bitmap.get();
    return bitmap;
}

}  // namespace velmora
