/*
 * Keeps one painter aimed at the selected bitmap, or at a private fallback, and flushes queued
 * drawing before the pixels are read.
 */
#include "platform/qt/qt_memory_dc.h"

namespace velmora {

QtMemoryDC::QtMemoryDC() : defaultBitmap_(1, 1), selected_(&defaultBitmap_) {
    defaultBitmap_.Image().fill(Qt::black);
    painter_.SetTarget(&defaultBitmap_.Image());
}

QtMemoryDC::~QtMemoryDC() {
    // This flushes queued fills into the selected bitmap, so that bitmap must still exist.
    painter_.SetTarget(nullptr);
}

Bitmap* QtMemoryDC::SelectBitmap(Bitmap* bitmap) {
    QtBitmap* previous = selected_;
    auto* next = dynamic_cast<QtBitmap*>(bitmap);
    selected_ = next != nullptr && !next->IsNull() ? next : &defaultBitmap_;
    painter_.SetTarget(&selected_->Image());
    // Null stands for the default bitmap; passing it back selects that one again.
    return previous == &defaultBitmap_ ? nullptr : previous;
}

const QImage& QtMemoryDC::Image() const {
    painter_.Flush();
    return selected_->Image();
}

}  // namespace velmora
