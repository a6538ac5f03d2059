#pragma once

#include <array>
#include <string>

#include "platform/window.h"

namespace velmora {

class Chart;

// The frame that hosts the task charts: entry e of pChart is the chart window of task e, or none.
// A chart clears its own entry when it is destroyed.
class ChartFrame : public MdiFrame {
public:
    static constexpr int kTaskCount = 5;
    std::array<Chart*, kTaskCount> pChart{};

    // Shows what a chart says about the place under the pointer (UTF-8); empty clears it.
    virtual void ShowPointerReadout(const std::string& /*utf8Text*/) {}
};

}  // namespace velmora
