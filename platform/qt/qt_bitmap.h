#pragma once

#include <QImage>

#include "platform/device_context.h"
#include "platform/window.h"

namespace velmora {

// Pixels of an off-screen surface: an RGB32 image of width x height window pixels. With a device
// pixel ratio r the image holds width*r x height*r device pixels and draws sharp on a scaled
// screen, while every coordinate given to a device context stays in window pixels.
class QtBitmap : public Bitmap {
public:
    QtBitmap(int width, int height, qreal devicePixelRatio = 1.0);
    // The bitmap the platform would create from `bm`; nullptr when its size is not positive or
    // the image cannot be allocated.
    static std::unique_ptr<QtBitmap> FromInfo(const BitmapInfo& bm, qreal devicePixelRatio = 1.0);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    qreal DevicePixelRatio() const { return image_.devicePixelRatio(); }
    bool IsNull() const { return image_.isNull(); }

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // Brings in the memory of the rows from the top to `bottom` (window pixels, exclusive) in one
    // call, before they are drawn: a fresh surface otherwise takes a page fault per page on its
    // first picture. The pixels do not change; rows brought in before are not asked for again.
    void CommitRows(int bottom);

private:
    int width_;
    int height_;
    QImage image_;
    qreal ratio_ = 1.0;
    int commitLimit_ = 0;    // device rows CommitRows may bring in; 0 for a small image
    int committedRows_ = 0;  // device rows brought in
};

}  // namespace velmora
