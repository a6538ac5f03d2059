#include "platform/qt/qt_bitmap.h"

#include <cmath>

namespace velmora {

namespace {

// The largest side we allocate; beyond it QImage refuses anyway and the size arithmetic of a
// device pixel ratio could overflow.
constexpr int kMaxSide = 32767;

int DeviceSide(int side, qreal ratio) {
    return static_cast<int>(std::lround(static_cast<double>(side) * ratio));
}

}  // namespace

QtBitmap::QtBitmap(int width, int height, qreal devicePixelRatio)
    : width_(width > 0 && width <= kMaxSide ? width : 0),
      height_(height > 0 && height <= kMaxSide ? height : 0) {
    const qreal ratio = devicePixelRatio > 0 && devicePixelRatio <= 8 ? devicePixelRatio : 1.0;
    if (width_ > 0 && height_ > 0) {
        // A screen-sized surface is fresh memory: the first picture touches each page of its rows
        // and the kernel takes a fault per page. The pages stay ordinary ones, although huge pages
        // would take a few hundred faults instead of thousands: a fresh huge page is cleared whole,
        // rows never drawn included, and where the system hands free memory back to a hypervisor
        // (free page reporting) that clearing waits for the host to supply the memory again, about
        // 5 ms per 2 MB against 1.3 ms for 512 ordinary pages, which come from recently freed
        // memory. At start-up the five first pictures took 60-125 ms longer in half of the starts.
        image_ =
            QImage(DeviceSide(width_, ratio), DeviceSide(height_, ratio), QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
    if (image_.isNull()) {
        width_ = 0;
        height_ = 0;
    }
}

std::unique_ptr<QtBitmap> QtBitmap::FromInfo(const BitmapInfo& bm, qreal devicePixelRatio) {
    auto bitmap = std::make_unique<QtBitmap>(bm.bmWidth, bm.bmHeight, devicePixelRatio);
    if (bitmap->IsNull()) {
        return nullptr;
    }
    return bitmap;
}

}  // namespace velmora
