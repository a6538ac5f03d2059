#include "platform/qt/qt_bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// The largest side we allocate; beyond it QImage refuses anyway and the size arithmetic of a
// device pixel ratio could overflow.
constexpr int kMaxSide = 32767;

int DeviceSide(int side, qreal ratio) {
    return static_cast<int>(std::lround(static_cast<double>(side) * ratio));
}

// Smaller images are not worth a system call: a few pages fault on their own.
constexpr qsizetype kCommitFrom = qsizetype{1} << 20;

}  // namespace

QtBitmap::QtBitmap(int width, int height, qreal devicePixelRatio)
    : width_(width > 0 && width <= kMaxSide ? width : 0),
      height_(height > 0 && height <= kMaxSide ? height : 0) {
    const qreal ratio = devicePixelRatio > 0 && devicePixelRatio <= 8 ? devicePixelRatio : 1.0;
    if (width_ > 0 && height_ > 0) {
        // A screen-sized surface is fresh memory: the first picture touches each page of its rows
        // and the kernel takes a fault per page (CommitRows brings them in with one call, about a
        // fifth cheaper). The pages stay ordinary ones, although huge pages would take a few
        // hundred faults instead of thousands: a fresh huge page is cleared whole, rows never
        // drawn included, and where the system hands free memory back to a hypervisor (free page
        // reporting) that clearing waits for the host to supply the memory again, about 5 ms per
        // 2 MB against 1.3 ms for 512 ordinary pages, which come from recently freed memory. At
        // start-up the five first pictures took 60-125 ms longer in half of the starts.
        image_ =
            QImage(DeviceSide(width_, ratio), DeviceSide(height_, ratio), QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        ratio_ = ratio;
        commitLimit_ = image_.sizeInBytes() >= kCommitFrom ? image_.height() : 0;
    }
    if (image_.isNull()) {
        width_ = 0;
        height_ = 0;
    }
}

void QtBitmap::CommitRows(int bottom) {
#ifdef MADV_POPULATE_WRITE
    const int rows = std::clamp(DeviceSide(bottom, ratio_), 0, commitLimit_);
    if (rows <= committedRows_) {
        return;
    }
    // Populating for writing faults in the pages a write would, zero-filled, and leaves pages
    // already there as they are; the page holding the first row's start may hold the block's
    // header too.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto* bits = image_.constBits();
    const auto from =
        reinterpret_cast<std::uintptr_t>(bits + committedRows_ * image_.bytesPerLine());
    const auto to = reinterpret_cast<std::uintptr_t>(bits + rows * image_.bytesPerLine());
    const std::uintptr_t first = from & ~(page - 1);
    const std::uintptr_t last = (to + page - 1) & ~(page - 1);
    // A kernel without it refuses the advice; the pages then fault as they are drawn.
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
    committedRows_ = rows;
#else
    (void)bottom;
#endif
}

std::unique_ptr<QtBitmap> QtBitmap::FromInfo(const BitmapInfo& bm, qreal devicePixelRatio) {
    auto bitmap = std::make_unique<QtBitmap>(bm.bmWidth, bm.bmHeight, devicePixelRatio);
    if (bitmap->IsNull()) {
        return nullptr;
    }
    return bitmap;
}

}  // namespace velmora
