// The direct line rasteriser against QPainter's own 1-pixel aliased lines, pixel for pixel.
#include "platform/qt/cosmetic_line.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "tests/support/pixel_test_support.h"

namespace velmora {
namespace {

using test::FirstDifference;

struct Case {
    const char* name;
    int count;
    // A negative spread is a switch and no distance: it selects short segments that start inside
    // the picture.
    double spread;    // end points within [-spread, size + spread]
    bool fractional;  // end points off the pixel grid, as clipped far lines have them
};

TEST(CosmeticLine, SetsTheSamePixelsAsQPainterDrawLine) {
    const Case cases[] = {
        {"integer, inside", 4000, 0.0, false},
        {"integer, crossing the edges", 4000, 40.0, false},
        {"fractional, crossing the edges", 4000, 40.0, true},
        {"short integer segments", 4000, -1.0, false},
    };
    // A fixed seed makes the generator give the same sequence on every run, so a reported line can
    // be met again.
    std::mt19937 rng(11);
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const int w = 40 + static_cast<int>(rng() % 60);
            const int h = 30 + static_cast<int>(rng() % 50);
            // For a spread of -1 the range is [1, w - 1], which is valid since w is at least 40,
            // but nothing is drawn from it.
            std::uniform_real_distribution<double> ux(-c.spread, w + c.spread);
            std::uniform_real_distribution<double> uy(-c.spread, h + c.spread);
            double x1, y1, x2, y2;
            if (c.spread < 0) {
                x1 = static_cast<int>(rng() % static_cast<unsigned>(w));
                y1 = static_cast<int>(rng() % static_cast<unsigned>(h));
                // rng() % 7 - 3 lies in -3..3, so a segment from x1 = 0 may end at -3, just
                // outside the picture.
                x2 = x1 + static_cast<int>(rng() % 7) - 3;
                y2 = y1 + static_cast<int>(rng() % 7) - 3;
            } else {
                x1 = ux(rng);
                y1 = uy(rng);
                x2 = ux(rng);
                y2 = uy(rng);
                if (!c.fractional) {
                    x1 = std::round(x1);
                    y1 = std::round(y1);
                    x2 = std::round(x2);
                    y2 = std::round(y2);
                }
            }
            // Lines of length zero are left out of the comparison; among the short segments about
            // one in 49 has both offsets 0.
            if (x1 == x2 && y1 == y2) {
                continue;
            }
            QImage mine(w, h, QImage::Format_RGB32);
            mine.fill(Qt::white);
            QImage theirs = mine.copy();
            // 0xFFC80000 is opaque with red 0xC8, the same colour as the QPen below; any other
            // value would make every line differ.
            CosmeticLine(mine.bits(), mine.bytesPerLine(), w, h).Draw(x1, y1, x2, y2, 0xFFC80000);
            QPainter p(&theirs);
            p.setPen(QPen(QColor(0xC8, 0, 0), 1, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QLineF(x1, y1, x2, y2));
            // The painter is ended before its image is read, so that its drawing is complete.
            p.end();
            const std::string diff = FirstDifference(mine, theirs);
            ASSERT_TRUE(diff.empty()) << c.name << ": line " << x1 << "," << y1 << " to " << x2
                                      << "," << y2 << " on " << w << "x" << h << " " << diff;
        }
    }
}

}  // namespace
}  // namespace velmora
