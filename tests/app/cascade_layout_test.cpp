// The cascade: the rectangles of n windows, worked out by hand for a 600 x 400 area at (10, 20)
// with a step of 25, and the properties that must hold for every n: one size for all, inside the
// area, each window one step right of and below the one before until the cascade starts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cascade_layout.h"

namespace velmora {
namespace {

struct Row {
    const char* name;
    QRect area;
    int n;
    int step;
    std::vector<QRect> expected;
};

TEST(CascadeLayoutTest, SmallCountsByHand) {
    // hand: a third of 400 is 133, which holds 5 steps of 25: every window is 125 smaller than
    // the area each way, 475 x 275, and there are 6 positions.
    const QRect area(10, 20, 600, 400);
    const Row rows[] = {
        {"none", area, 0, 25, {}},
        {"one", area, 1, 25, {QRect(10, 20, 475, 275)}},
        {"three",
         area,
         3,
         25,
         {QRect(10, 20, 475, 275), QRect(35, 45, 475, 275), QRect(60, 70, 475, 275)}},
        {"eight_start_again",
         area,
         8,
         25,
         {QRect(10, 20, 475, 275), QRect(35, 45, 475, 275), QRect(60, 70, 475, 275),
          QRect(85, 95, 475, 275), QRect(110, 120, 475, 275), QRect(135, 145, 475, 275),
          QRect(10, 20, 475, 275), QRect(35, 45, 475, 275)}},
        // A step below one pixel would pile the windows up: one pixel at least, 133 of them.
        {"step_zero", area, 2, 0, {QRect(10, 20, 467, 267), QRect(11, 21, 467, 267)}},
        // The narrower side sets the depth: a third of 300 holds 4 steps.
        {"narrow", QRect(0, 0, 300, 900), 2, 25, {QRect(0, 0, 200, 800), QRect(25, 25, 200, 800)}},
        // No step fits: the windows fill the area.
        {"tiny", QRect(0, 0, 30, 20), 2, 25, {QRect(0, 0, 30, 20), QRect(0, 0, 30, 20)}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CascadeLayout::Rects(row.n, row.area, row.step), row.expected) << row.name;
    }
}

TEST(CascadeLayoutTest, EveryWindowOneStepOnOrBackAtTheCorner) {
    const QRect areas[] = {QRect(0, 0, 1240, 760), QRect(5, 7, 300, 200), QRect(0, 0, 90, 60)};
    for (const QRect& area : areas) {
        for (int step : {1, 22, 31}) {
            for (int n = 1; n <= 40; ++n) {
                const std::vector<QRect> rects = CascadeLayout::Rects(n, area, step);
                ASSERT_EQ(rects.size(), static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i) {
                    const QRect& r = rects[static_cast<std::size_t>(i)];
                    const std::string where = "n=" + std::to_string(n) + " step " +
                                              std::to_string(step) + " window " + std::to_string(i);
                    EXPECT_TRUE(area.contains(r)) << where;
                    EXPECT_EQ(r.size(), rects[0].size()) << where;
                    // The cascade takes at most a third of the area.
                    EXPECT_GE(r.width() * 3, area.width() * 2) << where;
                    EXPECT_GE(r.height() * 3, area.height() * 2) << where;
                    if (i == 0) {
                        EXPECT_EQ(r.topLeft(), area.topLeft()) << where;
                        continue;
                    }
                    const QRect& before = rects[static_cast<std::size_t>(i - 1)];
                    const bool stepped = r.topLeft() == before.topLeft() + QPoint(step, step);
                    EXPECT_TRUE(stepped || r.topLeft() == area.topLeft()) << where;
                }
            }
        }
    }
    // In a client area of the usual size the five task windows cascade without starting again,
    // so the last, the front one, lies lowest and furthest right.
    for (int step : {22, 27, 31}) {
        const std::vector<QRect> rects = CascadeLayout::Rects(5, QRect(0, 0, 1240, 760), step);
        EXPECT_EQ(rects.back().topLeft(), QPoint(4 * step, 4 * step)) << "step " << step;
    }
}

}  // namespace
}  // namespace velmora
