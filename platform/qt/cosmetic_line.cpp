/*
 * Turns a line's two end points into single pixels written straight into an image buffer. Draw
 * clips its copies of the ends, which bounds the values converted to 26.6 integers, and hands them
 * to DrawFixed. That steps along the longer axis, sets at most one pixel per row or column, and
 * leaves pixels outside the image to Plot to drop.
 */
#include "platform/qt/cosmetic_line.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace velmora {

namespace {

int ToFixed26(double v) {
    return static_cast<int>(v * 64.0);
}

// a / b in 16.16 fixed point, truncated toward zero.
int FixedDiv16(int a, int b) {
    // 32767 * 65536 = 2147418112 still fits an int; a larger numerator takes the 64-bit path. The
    // divisor must not be zero, which both calls in DrawFixed ensure.
    if (a > 0x7fff || a < -0x7fff) {
        return static_cast<int>(static_cast<std::int64_t>(a) * 65536 / b);
    }
    return a * 65536 / b;
}

}  // namespace

// Clips each end in turn to the bounds along x, then along y, moving it along the line.
bool CosmeticLine::Clip(double& x1, double& y1, double& x2, double& y2) const {
    // A NaN would fail every comparison below and reach the integer conversion unclipped.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return false;
    }
    const double xmin = -1.0;
    const double xmax = width_ + 1.0;
    const double ymin = -1.0;
    const double ymax = height_ + 1.0;
    if (x1 < xmin) {
        // Past this test x1 < xmin < x2, so the divisor below cannot be zero.
        if (x2 <= xmin) {
            return false;
        }
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) {
            return false;
        }
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) {
            return false;
        }
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) {
            return false;
        }
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

void CosmeticLine::Draw(double rx1, double ry1, double rx2, double ry2, QRgb rgb) const {
    if (rx1 == rx2 && ry1 == ry2) {
        // The library draws a point here; the device contexts never pass a line of length zero.
        Plot(static_cast<int>(std::lround(rx1)), static_cast<int>(std::lround(ry1)), rgb);
        return;
    }
    if (!Clip(rx1, ry1, rx2, ry2)) {
        return;
    }
    DrawFixed(ToFixed26(rx1), ToFixed26(ry1), ToFixed26(rx2), ToFixed26(ry2), rgb);
}

void CosmeticLine::DrawFixed(int x1, int y1, int x2, int y2, QRgb rgb) const {
    const int dx = x2 > x1 ? x2 - x1 : x1 - x2;
    const int dy = y2 > y1 ? y2 - y1 : y1 - y2;
    if (dx < dy) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int step = FixedDiv16(x2 - x1, y2 - y1);
        // Rounds to the nearest row, halves upward: 96 (1.5) gives (96 + 32) >> 6 = 2.
        int y = (y1 + 32) >> 6;
        const int yEnd = (y2 + 32) >> 6;
        if (y == yEnd) {
            return;
        }
        // Moves the sampling point half a pixel along the line when x grows. From (0,0) to (5,10)
        // step is 32768 and x starts at 32 * 32768 >> 6 = 16384 (0.25), so rows 0, 1 and 2 get
        // columns 0, 0 and 1.
        const int round = step > 0 ? 32 : 0;
        // 16.16 in 64 bits: 26.6 coordinates of wide images overflow an int once shifted.
        std::int64_t x = std::int64_t{x1} * 1024 + (std::int64_t{y * 64 + round - y1} * step >> 6);
        for (; y < yEnd; ++y, x += step) {
            Plot(static_cast<int>(x >> 16), y, rgb);
        }
        return;
    }
    // Here dx is at least dy, so zero means a line without length; returning avoids dividing by
    // zero.
    if (dx == 0) {
        return;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int step = FixedDiv16(y2 - y1, x2 - x1);
    int x = (x1 + 32) >> 6;
    const int xEnd = (x2 + 32) >> 6;
    if (x == xEnd) {
        return;
    }
    const int round = step > 0 ? 32 : 0;
    std::int64_t y = std::int64_t{y1} * 1024 + (std::int64_t{x * 64 + round - x1} * step >> 6);
    for (; x < xEnd; ++x, y += step) {
        Plot(x, static_cast<int>(y >> 16), rgb);
    }
}

}  // namespace velmora
