// What a window's screen shows, presented from its recorded calls: exact inverted bands, copies
// clipped to the surface with the background beyond it, fills under copies, pixel runs of lines,
// and a list that stays short during a pan.
#include "platform/qt/screen_picture.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"

namespace velmora {
namespace {

constexpr QRgb kBackground = 0xFFFFFFFF;
constexpr QRgb kFill = 0xFFFFFFD9;  // the chart background 0xD9FFFF as an image pixel

// A surface whose every pixel differs from its neighbours, so that a shifted or missed copy shows.
struct Surface {
    explicit Surface(int w, int h, qreal ratio = 1.0) : bitmap(w, h, ratio) {
        QImage& img = bitmap.Image();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                img.setPixel(x, y,
                             qRgb((x * 7 + y) & 0xFF, (y * 13 + x * 3) & 0xFF, (x * y) & 0xFF));
            }
        }
        dc.SelectBitmap(&bitmap);
    }
    QRgb At(int x, int y) const { return bitmap.Image().pixel(x, y); }

    QtBitmap bitmap;
    QtMemoryDC dc;
};

QImage Present(const ScreenPicture& picture, QSize size, qreal ratio = 1.0) {
    QImage target(size * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(0xFF123456);
    QPainter painter(&target);
    picture.Present(painter, QColor::fromRgb(kBackground));
    painter.end();
    return target;
}

// Compares every pixel with `expected(x, y)` and reports the first few differences.
void ExpectPixels(const QImage& actual, const std::function<QRgb(int, int)>& expected,
                  const std::string& what) {
    int failures = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb want = expected(x, y);
            const QRgb got = actual.pixel(x, y);
            if (want != got && ++failures <= 5) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") expected 0x"
                              << std::hex << want << " actual 0x" << got << std::dec;
            }
        }
    }
    EXPECT_EQ(failures, 0) << what;
}

bool OnOutline(const QRect& rc, QSize sz, int x, int y) {
    return rc.contains(x, y) && (x < rc.left() + sz.width() || x > rc.right() - sz.width() ||
                                 y < rc.top() + sz.height() || y > rc.bottom() - sz.height());
}

struct BandCase {
    const char* name;
    QRect rc;
    QSize sz;
};

// Expected pixels from the outline's definition: sz thick inside the edge, each pixel inverted
// once.
TEST(ScreenPicture, BandInvertsItsOutlineExactlyAndAgainRestoresIt) {
    const BandCase cases[] = {
        {"1 px band 60 x 40", QRect(20, 10, 60, 40), QSize(1, 1)},
        {"2 px band 60 x 40", QRect(20, 10, 60, 40), QSize(2, 2)},
        {"3 px wide band at 2 px", QRect(50, 5, 3, 50), QSize(2, 2)},
        {"1 x 1 band", QRect(7, 7, 1, 1), QSize(1, 1)},
        {"band past the right edge", QRect(180, 60, 40, 30), QSize(1, 1)},
    };
    Surface surface(200, 100);
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenPicture picture(QSize(200, 100));
        picture.Add(ScreenPicture::Blit{QRect(0, 0, 200, 100), &surface.dc, QPoint(0, 0)});
        const ScreenPicture::Band band{c.rc, c.sz, 0xFFFFFFFF};
        picture.ToggleBand(band);
        ExpectPixels(
            Present(picture, QSize(200, 100)),
            [&](int x, int y) {
                const QRgb base = surface.At(x, y);
                return OnOutline(c.rc, c.sz, x, y) ? (base ^ 0x00FFFFFF) : base;
            },
            c.name);
        picture.ToggleBand(band);
        EXPECT_TRUE(picture.Bands().empty());
        ExpectPixels(
            Present(picture, QSize(200, 100)), [&](int x, int y) { return surface.At(x, y); },
            std::string(c.name) + " toggled twice");
    }
}

// The old and the new band of a drag share their top-left corner; where both outlines lie the
// pixel is inverted twice, so it shows unchanged, as one combined inversion would leave it.
TEST(ScreenPicture, OverlappingBandsInvertSharedPixelsTwice) {
    Surface surface(200, 100);
    ScreenPicture picture(QSize(200, 100));
    picture.Add(ScreenPicture::Blit{QRect(0, 0, 200, 100), &surface.dc, QPoint(0, 0)});
    const QRect a(10, 10, 50, 30);
    const QRect b(10, 10, 80, 60);
    picture.ToggleBand({a, QSize(1, 1), 0xFFFFFFFF});
    picture.ToggleBand({b, QSize(1, 1), 0xFFFFFFFF});
    ExpectPixels(
        Present(picture, QSize(200, 100)),
        [&](int x, int y) {
            const bool odd = OnOutline(a, QSize(1, 1), x, y) != OnOutline(b, QSize(1, 1), x, y);
            return odd ? (surface.At(x, y) ^ 0x00FFFFFF) : surface.At(x, y);
        },
        "two bands");
}

// A client area larger than the surface: what lies beyond the surface shows the background.
TEST(ScreenPicture, CopyBeyondTheSurfaceShowsTheBackground) {
    Surface surface(200, 100);
    ScreenPicture picture(QSize(300, 150));
    picture.Add(ScreenPicture::Blit{QRect(0, 0, 300, 150), &surface.dc, QPoint(0, 0)});
    ExpectPixels(
        Present(picture, QSize(300, 150)),
        [&](int x, int y) { return x < 200 && y < 100 ? surface.At(x, y) : kBackground; },
        "copy of 300 x 150 from a 200 x 100 surface");
}

// A pan step as the chart draws it: fill the client area, copy the picture at the shift, draw the
// cross-hair. Expected pixels are built from those three definitions one after the other.
TEST(ScreenPicture, PanStepShowsFillShiftedCopyAndCrossHairWithAShortList) {
    Surface surface(200, 100);
    const QSize client(160, 90);
    ScreenPicture picture(client);
    const Pen black{1, 0x000000};
    int dx = 0;
    int dy = 0;
    for (int step = 1; step <= 50; ++step) {
        dx = step % 2 == 0 ? 30 : -25;
        dy = -20;
        picture.Add(ScreenPicture::Fill{QRect(QPoint(0, 0), client), QColor::fromRgb(kFill)});
        picture.Add(ScreenPicture::Blit{QRect(dx, dy, client.width(), client.height()), &surface.dc,
                                        QPoint(0, 0)});
        picture.Add(ScreenPicture::Line{QPoint(70, 45), QPoint(90, 45), black});
        picture.Add(ScreenPicture::Line{QPoint(80, 35), QPoint(80, 55), black});
        ASSERT_EQ(picture.Ops().size(), 4u) << "after pan step " << step;
    }
    const auto expected = [&](int x, int y) -> QRgb {
        if ((y == 45 && x >= 70 && x < 90) || (x == 80 && y >= 35 && y < 55)) {
            return 0xFF000000;
        }
        const int sx = x - dx;
        const int sy = y - dy;
        if (sx >= 0 && sy >= 0 && sx < client.width() && sy < client.height()) {
            return surface.At(sx, sy);
        }
        return kFill;
    };
    ExpectPixels(Present(picture, client), expected, "pan by (30, -20)");

    // A paint request during the drag copies the picture at the same shift again: the earlier copy
    // and the cross-hair under it leave the list.
    picture.Add(ScreenPicture::Blit{QRect(dx, dy, client.width(), client.height()), &surface.dc,
                                    QPoint(0, 0)});
    EXPECT_EQ(picture.Ops().size(), 2u);
    // Covering the whole client area starts the list afresh.
    picture.Add(ScreenPicture::Blit{QRect(QPoint(0, 0), client), &surface.dc, QPoint(0, 0)});
    EXPECT_EQ(picture.Ops().size(), 1u);
}

struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    QRect covered;  // from the rule: the start pixel is covered, the end pixel is not
};

TEST(ScreenPicture, ThinLinesCoverTheirStartAndStopBeforeTheirEnd) {
    const LineCase cases[] = {
        {"left to right", QPoint(10, 5), QPoint(20, 5), QRect(10, 5, 10, 1)},
        {"right to left", QPoint(20, 5), QPoint(10, 5), QRect(11, 5, 10, 1)},
        {"top to bottom", QPoint(4, 2), QPoint(4, 9), QRect(4, 2, 1, 7)},
        {"bottom to top", QPoint(4, 9), QPoint(4, 2), QRect(4, 3, 1, 7)},
    };
    for (const LineCase& c : cases) {
        ScreenPicture picture(QSize(30, 12));
        picture.Add(ScreenPicture::Fill{QRect(0, 0, 30, 12), QColor::fromRgb(kFill)});
        picture.Add(ScreenPicture::Line{c.from, c.to, Pen{1, 0x0000C8}});
        ExpectPixels(
            Present(picture, QSize(30, 12)),
            [&](int x, int y) { return c.covered.contains(x, y) ? 0xFFC80000 : kFill; }, c.name);
    }
}

// On a screen scaled by 2 the copy lands device pixel for device pixel: nothing is resampled.
TEST(ScreenPicture, ScaledCopyKeepsEveryDevicePixel) {
    Surface surface(100, 50, 2.0);
    ScreenPicture picture(QSize(100, 50));
    picture.Add(ScreenPicture::Blit{QRect(0, 0, 100, 50), &surface.dc, QPoint(0, 0)});
    const QImage shown = Present(picture, QSize(100, 50), 2.0);
    ASSERT_EQ(shown.size(), QSize(200, 100));
    ExpectPixels(
        shown, [&](int x, int y) { return surface.At(x, y); }, "copy at ratio 2");
}

}  // namespace
}  // namespace velmora
