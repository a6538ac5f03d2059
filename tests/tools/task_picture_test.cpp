// The task charts rendered on the Qt surface: background, data rectangle and the colours of the
// arrays show, and the fast paths give the picture that call-by-call painting gives, also after
// zooming far enough that coordinates leave the int range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tasks/task_data.h"
#include "tests/support/pixel_test_support.h"
#include "tests/support/quiet_tasks.h"
#include "tools/task_picture.h"

namespace velmora {
namespace {

using test::At;
using test::FirstDifference;

// Red is in the lowest byte and blue in the highest, so 0xD9FFFF is a pale yellow, 0xC80000 is
// blue and 0x0000C8 is red.
constexpr Colour kBackground = 0xD9FFFF;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGreen = 0x00C800;
constexpr Colour kBlue = 0xC80000;
constexpr Colour kRed = 0x0000C8;

// Counts exact matches only; a pixel blended from two colours is not counted.
int CountColour(const QImage& img, Colour c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            n += At(img, x, y) == c ? 1 : 0;
        }
    }
    return n;
}

struct TaskRow {
    int task;
    std::vector<Colour> arrayColours;  // the colours the task windows give its arrays
};

TEST(TaskChartRender, FittedChartShowsBackgroundWhiteDataRectangleAndArrayColours) {
    const TaskRow rows[] = {{0, {kBlue, kRed}},
                            {1, {kGreen, kBlue, kRed}},
                            {2, {kGreen, kBlue, kRed}},
                            {3, {kGreen, kBlue, kRed}},
                            {4, {kGreen, kBlue, kRed}}};
    for (const TaskRow& row : rows) {
        TaskPicture picture(QuietTasks(), row.task, 1280, 800);
        picture.Render();
        const QImage& img = picture.Image();
        ASSERT_EQ(img.size(), QSize(1280, 800));
        EXPECT_EQ(At(img, 0, 0), kBackground) << "task " << row.task;
        EXPECT_EQ(At(img, 1279, 799), kBackground) << "task " << row.task;

        Chart& c = picture.GetChart();
        // The limits of the axes are mapped to pixels. Pixel rows grow downwards, so yMax gives
        // the top edge and yMin the bottom one.
        const int fl = c.MapX(c.xMin);
        const int fr = c.MapX(c.xMax);
        const int ft = c.MapY(c.yMax);
        const int fb = c.MapY(c.yMin);
        // Without a rectangle of some size the loops below could run over no pixels, and the share
        // of white would say nothing.
        ASSERT_LT(fl + 20, fr) << "task " << row.task;
        ASSERT_LT(ft + 20, fb) << "task " << row.task;
        int white = 0;
        int total = 0;
        // Starts one pixel inside each edge, so that the frame of the rectangle is not counted.
        for (int y = ft + 1; y < fb - 1; ++y) {
            for (int x = fl + 1; x < fr - 1; ++x) {
                white += At(img, x, y) == kWhite ? 1 : 0;
                ++total;
            }
        }
        // Curves, markers and grid may take up to 30 percent of the rectangle. Whole numbers
        // suffice: even all 1024000 pixels of the picture times 7 fit an int.
        EXPECT_GT(white, total * 7 / 10)
            << "task " << row.task << ": " << white << " of " << total << " white";
        for (const Colour colour : row.arrayColours) {
            EXPECT_GT(CountColour(img, colour), 50)
                << "task " << row.task << " colour 0x" << std::hex << colour;
        }
    }
}

struct ViewRow {
    const char* name;
    // Each step lists its kind, the zoom count, then the pan distances dx and dy; a step leaves
    // the numbers it does not use at 0.
    std::vector<ViewStep> steps;
};

TEST(TaskChartRender, FastPathsDrawTheSameChartAsCallByCallPainting) {
    const ViewRow views[] = {
        {"fitted", {}},
        {"zoom in 3, pan 130,-70",
         {{ViewStep::Kind::ZoomIn, 3, 0, 0}, {ViewStep::Kind::Pan, 0, 130, -70}}},
        {"zoom out 4, zoom in x 2",
         {{ViewStep::Kind::ZoomOut, 4, 0, 0}, {ViewStep::Kind::ZoomInX, 2, 0, 0}}},
        {"zoom in 40: coordinates beyond the int range", {{ViewStep::Kind::ZoomIn, 40, 0, 0}}},
    };
    for (int task = 0; task < 5; ++task) {
        for (const ViewRow& view : views) {
            TaskPicture fast(QuietTasks(), task, 640, 400);
            TaskPicture plain(QuietTasks(), task, 640, 400);
            // The only difference between the two pictures, set before anything is painted. The
            // same steps are then applied to both, so a difference in the result comes from the
            // fast paths.
            plain.DC().Painter().SetFastPaths(false);
            for (const ViewStep& s : view.steps) {
                fast.Apply(s);
                plain.Apply(s);
            }
            fast.Render();
            plain.Render();
            // The text is empty for equal pictures, so comparing it with "" makes a failure print
            // what FirstDifference found.
            EXPECT_EQ(FirstDifference(fast.Image(), plain.Image()), "")
                << "task " << task << ", " << view.name;
        }
    }
}

}  // namespace
}  // namespace velmora
