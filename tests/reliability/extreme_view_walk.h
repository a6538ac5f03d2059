#pragma once

#include <functional>
#include <string>

#include "chart/chart.h"

namespace velmora {

// The walk through extreme views that the reliability tests take with a created, fitted chart:
// right-button pans of +-10^6 pixels along x, y and both diagonals at the fitted view, 60 zoom-in
// steps (to zoom 2^60), the pans again, 120 zoom-out steps (to 2^-60), the pans again. Every step
// ends in a render; `step` runs each one (so that it can check the render) and is told what it
// does. The walk stops early once the running test has a fatal failure.
class ExtremeViewWalk {
public:
    static constexpr int kZoomInSteps = 60;
    static constexpr int kZoomOutSteps = 120;
    static constexpr int kPan = 1000000;

    using Step = std::function<void(const std::string& what, const std::function<void()>& run)>;

    ExtremeViewWalk(Chart& chart, Point centre) : chart_(chart), centre_(centre) {}
    void Run(const Step& step);

private:
    void Pans(const Step& step, const std::string& at);
    void Zoom(const Step& step, int steps, bool in);

    Chart& chart_;
    Point centre_;
};

}  // namespace velmora
