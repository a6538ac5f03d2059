// The surface's memory brought in ahead of the first picture (QtBitmap::CommitRows): the rows asked
// for become resident, rows below them stay untouched, and no pixel changes. Residency is read
// with mincore(2) on a surface that malloc maps afresh.
#include "platform/qt/qt_bitmap.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/qt/qt_memory_dc.h"

namespace velmora {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// How many of the pages holding device rows [from, to) are resident.
struct Residency {
    std::size_t resident = 0;
    std::size_t pages = 0;
};

Residency ResidentPages(const QImage& image, int from, int to) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start =
        reinterpret_cast<std::uintptr_t>(image.constBits() + from * image.bytesPerLine());
    const auto end =
        reinterpret_cast<std::uintptr_t>(image.constBits() + to * image.bytesPerLine());
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);  // pages wholly inside
    const std::uintptr_t last = end & ~(page - 1);
    Residency r;
    if (last <= first) {
        return r;
    }
    std::vector<unsigned char> flags((last - first) / page);
    EXPECT_EQ(::mincore(reinterpret_cast<void*>(first), last - first, flags.data()), 0);
    r.pages = flags.size();
    for (unsigned char f : flags) {
        r.resident += f & 1;
    }
    return r;
}

// Residency is a property of the C library's allocator, which maps a fresh surface on demand;
// AddressSanitizer's allocator recycles and pre-touches its memory, so there it cannot be seen.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WITHOUT_FRESH_MAPPINGS() \
    GTEST_SKIP() << "AddressSanitizer's allocator hands out no fresh mappings"
#else
#define SKIP_WITHOUT_FRESH_MAPPINGS() static_cast<void>(0)
#endif

class QtBitmapCommit : public ::testing::Test {
protected:
    // A fixed threshold: every surface is a fresh mapping, never recycled heap memory.
    void SetUp() override { mallopt(M_MMAP_THRESHOLD, 1 << 20); }
};

TEST_F(QtBitmapCommit, BringsInTheRowsAskedForAndNoMore) {
    SKIP_WITHOUT_FRESH_MAPPINGS();
    struct Case {
        const char* name;
        int bottom;      // window rows asked for
        int expectRows;  // device rows resident afterwards
    } cases[] = {{"a chart's client area", 645, 645},
                 {"beyond the surface: clamped", kHeight + 500, kHeight},
                 {"nothing", 0, 0}};
    for (const Case& c : cases) {
        QtBitmap bitmap(kWidth, kHeight);
        ASSERT_FALSE(bitmap.IsNull()) << c.name;
        const QImage& image = bitmap.Image();
        ASSERT_EQ(ResidentPages(image, 0, kHeight).resident, 0u) << c.name << ": not fresh";
        bitmap.CommitRows(c.bottom);
        const Residency asked = ResidentPages(image, 0, c.expectRows);
        EXPECT_EQ(asked.resident, asked.pages) << c.name;
        // Two rows of margin: the page the last row ends in is brought in whole.
        const Residency below = ResidentPages(image, std::min(c.expectRows + 2, kHeight), kHeight);
        EXPECT_EQ(below.resident, 0u) << c.name;
    }
}

TEST_F(QtBitmapCommit, LeavesEveryPixelAsItWas) {
    QtBitmap bitmap(kWidth, kHeight);
    QImage& image = bitmap.Image();
    for (int y = 0; y < 300; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
    }
    const QImage before = image.copy(0, 0, kWidth, 300);
    bitmap.CommitRows(200);  // rows there already
    bitmap.CommitRows(900);  // and fresh ones after them
    EXPECT_EQ(image.copy(0, 0, kWidth, 300), before);
}

TEST_F(QtBitmapCommit, TheFirstFillOfAFreshSurfaceBringsInItsRows) {
    SKIP_WITHOUT_FRESH_MAPPINGS();
    QtBitmap bitmap(kWidth, kHeight);
    QtMemoryDC dc;
    dc.SelectBitmap(&bitmap);
    // A narrow strip: its own pixels would bring in only some of the pages of its rows.
    dc.FillRect(Rect{0, 0, 8, 600}, Brush{0xD9FFFF});
    const QImage& image = dc.Image();
    EXPECT_EQ(ResidentPages(image, 0, 600).resident, ResidentPages(image, 0, 600).pages);
    EXPECT_EQ(ResidentPages(image, 602, kHeight).resident, 0u);
    EXPECT_EQ(image.pixel(7, 599), qRgb(0xFF, 0xFF, 0xD9));
    dc.SelectBitmap(nullptr);
}

TEST_F(QtBitmapCommit, SmallAndEmptySurfacesAreLeftAlone) {
    QtBitmap small(64, 64);
    small.Image().fill(0x123456u);
    small.CommitRows(64);
    EXPECT_EQ(small.Image().pixel(63, 63), 0xFF123456u);
    QtBitmap none(0, 0);
    none.CommitRows(100);
    EXPECT_TRUE(none.IsNull());
}

}  // namespace
}  // namespace velmora
