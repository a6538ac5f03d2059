// Tiling: the rectangles of n windows, computed by hand for small n, and the properties that
// must hold for every n: no overlap, the area covered exactly.
#include <gtest/gtest.h>

#include <vector>

#include "app/tile_layout.h"

namespace velmora {
namespace {

using Direction = TileLayout::Direction;

// The name goes into the failure messages, so a mismatch can be traced to its row without
// counting.
struct Row {
    const char* name;
    int n;
    Direction direction;
    std::vector<QRect> expected;  // worked out by hand for a 600 x 400 area at (10, 20)
};

TEST(TileLayoutTest, SmallCountsByHand) {
    const QRect area(10, 20, 600, 400);
    // Where a side does not divide evenly, the last window takes the remainder: 400 over three
    // gives heights 133, 133 and 134, with tops at 20, 153 and 286. Rounding each height alone
    // would leave a row of pixels uncovered.
    const Row rows[] = {
        {"one", 1, Direction::Vertical, {QRect(10, 20, 600, 400)}},
        {"two_side_by_side",
         2,
         Direction::Vertical,
         {QRect(10, 20, 300, 400), QRect(310, 20, 300, 400)}},
        {"two_stacked",
         2,
         Direction::Horizontal,
         {QRect(10, 20, 600, 200), QRect(10, 220, 600, 200)}},
        {"three_stacked",
         3,
         Direction::Horizontal,
         {QRect(10, 20, 600, 133), QRect(10, 153, 600, 133), QRect(10, 286, 600, 134)}},
        // Five: two lines, the second takes the three left over.
        {"five_columns",
         5,
         Direction::Vertical,
         {QRect(10, 20, 300, 200), QRect(10, 220, 300, 200), QRect(310, 20, 300, 133),
          QRect(310, 153, 300, 133), QRect(310, 286, 300, 134)}},
        {"five_rows",
         5,
         Direction::Horizontal,
         {QRect(10, 20, 300, 200), QRect(310, 20, 300, 200), QRect(10, 220, 200, 200),
          QRect(210, 220, 200, 200), QRect(410, 220, 200, 200)}},
    };
    for (const Row& row : rows) {
        const std::vector<QRect> got = TileLayout::Rects(row.n, area, row.direction);
        // The loop below indexes expected by got's positions, so a wrong count must end the test
        // here.
        ASSERT_EQ(got.size(), row.expected.size()) << row.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i], row.expected[i])
                << row.name << " window " << i << ": got (" << got[i].x() << ", " << got[i].y()
                << ", " << got[i].width() << ", " << got[i].height() << ")";
        }
    }
}

TEST(TileLayoutTest, CoversTheAreaWithoutOverlapForAnyCount) {
    // Both sides are prime, so from n = 2 up no split of a side is even and the remainder is
    // always in play.
    const QRect area(0, 0, 997, 613);
    for (Direction d : {Direction::Vertical, Direction::Horizontal}) {
        for (int n = 0; n <= 20; ++n) {
            const std::vector<QRect> got = TileLayout::Rects(n, area, d);
            ASSERT_EQ(static_cast<int>(got.size()), n);
            long covered = 0;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_TRUE(area.contains(got[i])) << "n " << n << " window " << i;
                EXPECT_FALSE(got[i].isEmpty()) << "n " << n << " window " << i;
                // Widened before the multiplication, so the product is formed in long.
                covered += static_cast<long>(got[i].width()) * got[i].height();
                // Intersection is symmetric, so each pair is tried once.
                for (std::size_t j = i + 1; j < got.size(); ++j) {
                    EXPECT_FALSE(got[i].intersects(got[j])) << "n " << n << ": " << i << ", " << j;
                }
            }
            // Rectangles that lie inside the area, do not overlap and add up to its size must
            // cover it exactly. For n = 0 the list is empty and the sum stays 0.
            EXPECT_EQ(covered, n ? 997L * 613L : 0L) << "n " << n;
        }
    }
}

}  // namespace
}  // namespace velmora
