#include "platform/qt/qt_bitmap.h"

#include <sys/mman.h>

#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

// The largest side we allocate; beyond it QImage refuses anyway and the size arithmetic of a
// device pixel ratio could overflow.
constexpr int kMaxSide = 32767;

int DeviceSide(int side, qreal ratio) {
    return static_cast<int>(std::lround(static_cast<double>(side) * ratio));
}

// A screen-sized surface is fresh memory: the first picture touches each of its pages, and the
// kernel takes a fault per page for it. In huge pages (where the system lends them to regions
// that ask) that costs a few hundred faults instead of thousands: about a fifth of the time at
// 1920 x 1080. Smaller images stay in ordinary pages, where one huge page would be mostly waste.
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;
constexpr int kRgb32Bytes = 4;
// The pixels start where those of an image that malloc maps for itself do, 16 bytes into a page
// (glibc's chunk header). Page-aligned, a surface copied into such an image (the window's
// picture offscreen) had each load alias the store just made 16 bytes lower in the same 4 KB
// pattern, and the block copy took seven times as long.
constexpr std::size_t kPixelOffset = 16;

QImage AllocateRgb32(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * kRgb32Bytes;
    const std::size_t bytes = row * static_cast<std::size_t>(height);
    if (bytes < kHugePageBytes) {
        return QImage(width, height, QImage::Format_RGB32);
    }
    const std::size_t rounded =
        (bytes + kPixelOffset + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    void* block = nullptr;
    if (posix_memalign(&block, kHugePageBytes, rounded) != 0) {
        return QImage();
    }
    madvise(block, rounded, MADV_HUGEPAGE);
    return QImage(
        static_cast<uchar*>(block) + kPixelOffset, width, height, static_cast<qsizetype>(row),
        QImage::Format_RGB32, [](void* p) { std::free(p); }, block);
}

}  // namespace

QtBitmap::QtBitmap(int width, int height, qreal devicePixelRatio)
    : width_(width > 0 && width <= kMaxSide ? width : 0),
      height_(height > 0 && height <= kMaxSide ? height : 0) {
    const qreal ratio = devicePixelRatio > 0 && devicePixelRatio <= 8 ? devicePixelRatio : 1.0;
    if (width_ > 0 && height_ > 0) {
        image_ = AllocateRgb32(DeviceSide(width_, ratio), DeviceSide(height_, ratio));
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
