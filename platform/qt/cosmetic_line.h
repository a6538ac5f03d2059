#pragma once

#include <QRgb>
#include <QtGlobal>

namespace velmora {

// The pixels of a 1-pixel aliased line as Qt's raster engine sets them for QPainter::drawLine
// with a solid flat-capped pen on an RGB32 image at unit scale, computed here so that they can be
// written directly, without the cost of a painter call per line. The rule: the end points are
// clipped to the image grown by one pixel at the top-left and two at the bottom-right, converted
// to 26.6 fixed point by truncation, and walked along the major axis from the lower to the higher
// end in 16.16 fixed point, the higher end's pixel left out. Tests hold it to QPainter pixel for
// pixel.
class CosmeticLine {
public:
    CosmeticLine(uchar* bits, qsizetype stride, int width, int height)
        : bits_(bits), stride_(stride), width_(width), height_(height) {}

    void Draw(double x1, double y1, double x2, double y2, QRgb rgb) const;
    // The walk alone, for ends already inside the clip bounds, given in 26.6 fixed point.
    void DrawFixed(int x1, int y1, int x2, int y2, QRgb rgb) const;

private:
    bool Clip(double& x1, double& y1, double& x2, double& y2) const;
    void Plot(int x, int y, QRgb rgb) const {
        if (x >= 0 && x < width_ && y >= 0 && y < height_) {
            reinterpret_cast<QRgb*>(bits_ + y * stride_)[x] = rgb;
        }
    }

    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

}  // namespace velmora
