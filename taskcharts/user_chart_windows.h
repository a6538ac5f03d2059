#pragma once

#include <array>
#include <string>

#include "chart/chart.h"
#include "userspline/user_spline_plot.h"

namespace velmora {

// The chart slot of a user chart: outside the task windows' table, so that it clears no entry.
constexpr int kUserChartIndex = -1;

// More nodes than this are drawn without their numbered markers: each marker costs about 12 us
// of every picture (a circle and a number), so that 10^4 of them make every pan and zoom take
// over 100 ms and a million take seconds, while they cover the plot; the curve still shows.
constexpr std::size_t kMaxMarkedNodes = 2000;

// The legends of a user chart, in the program's language; the chart keeps pointers to them.
struct UserChartLegends {
    std::string function;
    std::array<std::string, kParameterCount> parameters;
    std::string nodes;
};

// Gives a chart the mode, axes and arrays of a computed user spline, as the task windows configure
// theirs: a function as Task 0 (its curve in Task 0's blue, the nodes as red numbered markers,
// both axes fitted apart), a curve as Tasks 1 to 4 (one curve per parameter: uniform green, chord
// blue, centripetal magenta; one scale for both axes; the uniform curve left out of the range
// while another is shown, as in the tasks). The arrays the chart held are removed first, so that
// a recomputation is Compute followed by this. The chart keeps pointers into `plot` and
// `legends`, which must outlive it or the next call.
void ConfigureUserChart(Chart& chart, const UserSplinePlot& plot, const UserChartLegends& legends);

// A legend the chart keeps a pointer to, given again in another language: `legend` becomes
// `text` and every array of `chart` that pointed at it points at it again. Whether it changed.
bool RenameLegend(Chart& chart, std::string& legend, std::string text);

}  // namespace velmora
