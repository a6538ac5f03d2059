/*
 * Drives a chart through its public mouse and zoom handlers, handing each gesture to the caller's
 * step function as a closure with a description. Panning and zooming alternate, each phase
 * starting from the view the last one left.
 */
#include "tests/reliability/extreme_view_walk.h"

#include <gtest/gtest.h>

namespace velmora {

void ExtremeViewWalk::Run(const Step& step) {
    Pans(step, "at the fitted view");
    Zoom(step, kZoomInSteps, true);
    Pans(step, "at zoom 2^60");
    // The first 60 of these 120 steps undo the zoom-in, the rest go as far below the start.
    Zoom(step, kZoomOutSteps, false);
    Pans(step, "at zoom 2^-60");
}

void ExtremeViewWalk::Pans(const Step& step, const std::string& at) {
    // Each row's shifts sum to zero: along x the running total is 10^6, 0, -10^6, 0.
    const Point moves[] = {{kPan, 0},    {-kPan, 0},     {-kPan, 0},    {kPan, 0},
                           {0, kPan},    {0, -kPan},     {0, -kPan},    {0, kPan},
                           {kPan, kPan}, {-kPan, -kPan}, {kPan, -kPan}, {-kPan, kPan}};
    for (const Point& d : moves) {
        // A fatal assertion inside the step leaves only the function it stands in, so the loop has
        // to look for it.
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        const Point to{centre_.x + d.x, centre_.y + d.y};
        step("pan by (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ") " + at, [&] {
            chart_.OnRButtonDown(MK_RBUTTON, centre_);
            chart_.OnMouseMove(MK_RBUTTON, to);
            chart_.OnRButtonUp(0, to);
        });
    }
}

void ExtremeViewWalk::Zoom(const Step& step, int steps, bool in) {
    for (int i = 1; i <= steps && !testing::Test::HasFatalFailure(); ++i) {
        step((in ? "zoom in " : "zoom out ") + std::to_string(i),
             [&] { in ? chart_.ZoomIn() : chart_.ZoomOut(); });
    }
}

}  // namespace velmora
