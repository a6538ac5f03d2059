// The fast row fill: it fills exactly the run asked for, and in sanitizer builds a run beyond its
// row, or into memory that is not addressable, stops the program with a report instead of
// damaging the heap unseen (wmemset is not intercepted).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/qt/row_fill.h"

namespace velmora {
namespace {

constexpr std::uint32_t kOld = 0x11111111;
constexpr std::uint32_t kNew = 0xFF00C800;

TEST(RowFill, FillsExactlyTheRun) {
    struct Row {
        std::int64_t left;
        std::size_t count;
    };
    for (const Row& r : {Row{0, 8}, Row{3, 2}, Row{7, 1}, Row{5, 0}, Row{8, 0}}) {
        SCOPED_TRACE(testing::Message() << "left " << r.left << " count " << r.count);
        std::vector<std::uint32_t> row(8, kOld);
        FillRow(row.data(), 8, r.left, r.count, kNew);
        for (std::int64_t i = 0; i < 8; ++i) {
            const bool inRun = i >= r.left && i < r.left + static_cast<std::int64_t>(r.count);
            EXPECT_EQ(row[static_cast<std::size_t>(i)], inRun ? kNew : kOld) << "pixel " << i;
        }
    }
}

// The checks exist in sanitizer builds only (normal builds keep the bare wmemset).
#ifdef VELMORA_CHECKED_ROW_FILL
TEST(RowFillDeathTest, StopsARunBeyondItsRow) {
    std::vector<std::uint32_t> image(16, kOld);  // two rows of 8
    // One pixel too many would land in the next row: inside the allocation, so only the row
    // check sees it.
    EXPECT_DEATH(FillRow(image.data(), 8, 4, 5, kNew), "row fill out of bounds: pixels 4 ... 8");
    EXPECT_DEATH(FillRow(image.data(), 8, -1, 2, kNew), "row fill out of bounds");
}

TEST(RowFillDeathTest, StopsARunIntoMemoryThatIsNotAddressable) {
    // A row that claims more pixels than were allocated: the sanitizer's map of the heap sees the
    // run leave the allocation.
    const auto pixels = std::make_unique<std::uint32_t[]>(6);
    EXPECT_DEATH(FillRow(pixels.get(), 8, 2, 6, kNew), "memory not addressable");
}
#endif

}  // namespace
}  // namespace velmora
