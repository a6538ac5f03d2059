/*
 * Reads images pixel by pixel so that a test can tell what a drawing touched. Changed gathers the
 * coordinates that differ from a background, and Describe turns such a set into text for a failure
 * message. FirstDifference compares two whole images and stops at the first mismatch.
 */
#pragma once

#include <QImage>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/colour.h"
#include "platform/qt/qt_colour.h"

namespace velmora::test {

using PixelSet = std::set<std::pair<int, int>>;

inline Colour At(const QImage& img, int x, int y) {
    return FromQRgb(img.pixel(x, y));
}

// Pixels of `img` that differ from `background`.
inline PixelSet Changed(const QImage& img, Colour background) {
    PixelSet out;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (At(img, x, y) != background) {
                // The set sorts by x and then y, so Describe lists pixels column by column
                // although the scan runs along rows.
                out.insert({x, y});
            }
        }
    }
    return out;
}

inline std::string Describe(const PixelSet& s) {
    std::ostringstream os;
    for (const auto& [x, y] : s) {
        os << "(" << x << "," << y << ") ";
    }
    return os.str();
}

// The first pixel where two images of one size differ, as text; empty when they are equal.
inline std::string FirstDifference(const QImage& a, const QImage& b) {
    // Comparing sizes first keeps the loops, which follow a, from reading outside b.
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                std::ostringstream os;
                os << "at (" << x << "," << y << "): 0x" << std::hex << At(a, x, y) << " vs 0x"
                   << At(b, x, y);
                return os.str();
            }
        }
    }
    return {};
}

}  // namespace velmora::test
