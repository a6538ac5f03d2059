// The PNG encoder against an independent decoder (Qt's, on libpng and zlib, which check every
// chunk's CRC and the stream's Adler-32): every picture comes back pixel for pixel, whatever its
// size and content, also across several IDAT chunks; a refused write stops the file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>
#include <string>

#include "platform/qt/png_encoder.h"
#include "tasks/task_data.h"
#include "tests/support/quiet_tasks.h"
#include "tools/task_picture.h"

namespace velmora {
namespace {

QByteArray Encode(const QImage& image) {
    QByteArray out;
    const auto sink = [&out](const std::uint8_t* bytes, std::size_t size) {
        out.append(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        return true;
    };
    EXPECT_TRUE(PngEncoder::Write(sink, image.constBits(), image.bytesPerLine(), image.width(),
                                  image.height()));
    return out;
}

// The first pixel whose colour differs, or an empty text.
std::string FirstDifference(const QImage& want, const QImage& got) {
    if (got.size() != want.size()) {
        return "size " + std::to_string(got.width()) + "x" + std::to_string(got.height());
    }
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            if ((want.pixel(x, y) & 0xFFFFFF) != (got.pixel(x, y) & 0xFFFFFF)) {
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

QImage Noise(int w, int h, quint32 seed, int levels) {
    QRandomGenerator random(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto c = [&] {
                return static_cast<int>(random.bounded(levels)) * 255 / (levels - 1);
            };
            img.setPixel(x, y, qRgb(c(), c(), c()));
        }
    }
    return img;
}

QImage Flat(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Runs that end exactly at a match's largest length and one past it, rows that repeat and rows
// that differ from the one above in one pixel.
QImage Stripes(int w, int h) {
    QImage img = Flat(w, h, qRgb(255, 255, 217));
    for (int y = 0; y < h; y += 3) {
        for (int x = 0; x < w; ++x) {
            img.setPixel(x, y,
                         x < 86    ? qRgb(200, 0, 0)
                         : x < 173 ? qRgb(0, 200, 0)
                                   : qRgb(1, 2, 3));
        }
        img.setPixel((y * 7) % w, (y + 1) % h, qRgb(0, 0, 0));
    }
    return img;
}

QImage Chart(int task) {
    TaskPicture picture(QuietTasks(), task, 640, 400);
    picture.Render();
    return picture.Image().copy();
}

struct Row {
    const char* name;
    QImage image;
};

TEST(PngEncoder, EveryPictureDecodesToItsPixels) {
    const Row rows[] = {
        {"1 x 1", Flat(1, 1, qRgb(12, 34, 56))},
        {"one column", Noise(1, 300, 1, 3)},
        {"one row", Noise(300, 1, 2, 3)},
        {"flat 300 x 200", Flat(300, 200, qRgb(255, 255, 217))},
        {"stripes at the match length", Stripes(259, 40)},
        {"noise of 256 levels, 7 x 5", Noise(7, 5, 3, 256)},
        {"noise of 256 levels, over one IDAT chunk", Noise(400, 400, 4, 256)},
        {"noise of 2 levels", Noise(333, 77, 5, 2)},
        {"Task 0 chart", Chart(0)},
        {"Task 1 chart", Chart(1)},
        {"Task 4 chart", Chart(4)},
    };
    for (const Row& r : rows) {
        const QByteArray png = Encode(r.image);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG")) << r.name;
        EXPECT_EQ(FirstDifference(r.image, back), "") << r.name;
    }
}

// A chart is mostly flat colour: its file stays a small part of its pixels (three literals a
// pixel would make it larger than the pixels).
TEST(PngEncoder, AChartIsCompressed) {
    const QImage chart = Chart(1);
    const QByteArray png = Encode(chart);
    EXPECT_LT(png.size(), chart.width() * chart.height() * 3 / 10) << png.size() << " bytes";
}

TEST(PngEncoder, ARefusedWriteStopsTheFile) {
    const QImage image = Noise(400, 400, 6, 256);
    for (int refuse : {0, 1, 3, 5}) {
        int calls = 0;
        const auto sink = [&](const std::uint8_t*, std::size_t) { return calls++ < refuse; };
        EXPECT_FALSE(PngEncoder::Write(sink, image.constBits(), image.bytesPerLine(), image.width(),
                                       image.height()))
            << "refused at write " << refuse;
        EXPECT_EQ(calls, refuse + 1) << "refused at write " << refuse;
    }
}

TEST(PngEncoder, RefusesAnEmptyPicture) {
    const QImage image = Flat(4, 4, 0);
    const auto sink = [](const std::uint8_t*, std::size_t) { return true; };
    EXPECT_FALSE(PngEncoder::Write(sink, image.constBits(), image.bytesPerLine(), 0, 4));
    EXPECT_FALSE(PngEncoder::Write(sink, image.constBits(), image.bytesPerLine(), 4, 0));
    EXPECT_FALSE(PngEncoder::Write(sink, nullptr, 16, 4, 4));
}

}  // namespace
}  // namespace velmora
