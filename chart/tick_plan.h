#pragma once

#include <cstdint>

#include "chart/axis_mapping.h"

namespace velmora {

// How far apart the ticks of an axis must lie on the screen.
enum class TickSpacing {
    // x: room for a sample label of L characters at about 8 pixels each, max(8 L + 20, 50).
    SampleLabel,
    // y: a fixed 50 pixels.
    Fixed
};

// The ticks of one axis: tick i has the label value (10^stepExponent * i) * factor + lead + base,
// for i from first to last; label form and decimals are those passed to Chart::FormatLabel.
struct TickPlan {
    double base = 0.0;
    double topExponent = 0.0;
    double leadDigit = 0.0;
    double lead = 0.0;
    double stepExponent = 0.0;
    // 10^stepExponent, kept so that every tick value uses the same power.
    double stepPower = 1.0;
    double factor = 1.0;
    double step = 1.0;
    double labelExponent = 0.0;
    char form = 'f';
    int decimals = 0;
    int first = 0;
    int last = -1;

    // False for a plan without ticks (first > last).
    bool HasTicks() const { return first <= last; }
    double Value(int i) const { return (stepPower * i) * factor + lead + base; }
};

// Tick indices walked beyond the visible ones on each side.
constexpr int kTickIndexMargin = 102;

// The plan for label values lo (near edge) to hi (far edge) at P pixels per label unit: the finest
// step factor x 10^k, factor from 1, 0.5, 0.2, 0.1, whose ticks still lie far enough apart; the
// anchor base + lead the ticks count from; the label form; the range of indices to walk.
//
// Where the plan cannot be carried out in 32-bit tick indices it has no ticks: non-finite ends or
// scale, a base whose truncation leaves the int range, or an index range that does. These arise
// only at extreme zoom or pan, where the visible span has shrunk towards the resolution of a
// double or the view has moved billions of steps away from the data; the axis then shows no grid
// lines or labels rather than labels that all print alike or a walk over billions of indices.
// Everything inside the int range follows the plan exactly, ends that round to the same double
// included (span 0: step 0.1, one tick at the common end).
TickPlan PlanTicks(double lo, double hi, double P, TickSpacing spacing);

// Visits the visible ticks of `plan` on `axis` in index order, as visit(value, pixel): ticks
// before the near edge are skipped and the first tick beyond the far edge ends the walk.
template <class Visit>
void WalkTicks(const TickPlan& plan, const AxisMapping& axis, Visit&& visit) {
    for (std::int64_t i = plan.first; i <= plan.last; ++i) {
        const double v = plan.Value(static_cast<int>(i));
        const int pixel = axis.LabelPixel(v);
        if (axis.BeyondFarEdge(pixel)) {
            return;
        }
        if (axis.Inside(pixel)) {
            visit(v, pixel);
        }
    }
}

}  // namespace velmora
