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
