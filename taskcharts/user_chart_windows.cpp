/*
 * Fills a chart from a computed spline and swaps a legend's text while the chart points at it.
 * ConfigureUserChart empties the chart, sets mode and axes by the kind of spline, then adds the
 * curves and, last, the nodes. The chart is handed addresses of vectors and legend characters, so
 * RenameLegend must redirect them when it replaces a string.
 */
#include "taskcharts/user_chart_windows.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// The task windows' colours, and one more for the third parameter.
constexpr Colour kBlue = 0xC80000;
constexpr Colour kGreen = 0x00C800;
constexpr Colour kRed = 0x0000C8;
constexpr Colour kMagenta = 0xC800C8;

// Read with IndexOf(p), so the order here must follow the indices of Parameter.
constexpr std::array<Colour, kParameterCount> kParameterColours = {kGreen, kBlue, kMagenta};

void AddNodes(Chart& chart, const UserSpline& s, const UserChartLegends& legends) {
    // 2000 nodes still get their markers; with 2001 the chart holds curves alone.
    if (s.y.size() <= kMaxMarkedNodes) {
        chart.AddArray(&s.x, &s.y, nullptr, kRed, 2, legends.nodes.c_str(), 0, 1);
    }
}

}  // namespace

void ConfigureUserChart(Chart& chart, const UserSplinePlot& plot, const UserChartLegends& legends) {
    chart.ClearArrays();
    const UserSpline& s = plot.Spline();
    if (s.kind == SplineKind::Function) {
        chart.SetMode(1, 1);
        chart.SetAxes(1.0, 1.0, "x", "y(x)");
        const PlotCurve& c = plot.FunctionCurve();
        chart.AddArray(&plot.DrawnX(c), &plot.DrawnY(c), nullptr, kBlue, 1,
                       legends.function.c_str(), 0, 0);
        AddNodes(chart, s, legends);
        return;
    }
    chart.SetMode(1, 0);
    chart.SetAxes(1.0, 1.0, "X", "Y");
    const bool others = s.Shows(Parameter::Chord) || s.Shows(Parameter::Centripetal);
    for (const Parameter p : kParameters) {
        if (!s.Shows(p)) {
            continue;
        }
        const PlotCurve& c = plot.CurveOf(p);
        // With uniform and chord shown, uniform gets 1 and chord 0; uniform shown alone gets 0 and
        // so counts towards the range.
        const int bNoRange = p == Parameter::Uniform && others ? 1 : 0;
        chart.AddArray(&plot.DrawnX(c), &plot.DrawnY(c), nullptr, kParameterColours[IndexOf(p)], 1,
                       legends.parameters[IndexOf(p)].c_str(), bNoRange, 0);
    }
    AddNodes(chart, s, legends);
}

bool RenameLegend(Chart& chart, std::string& legend, std::string text) {
    if (legend == text) {
        return false;
    }
    // What the arrays point at: the string's own characters, or the buffer `old` keeps alive
    // until no array points at it any more.
    const char* was = legend.c_str();
    const std::string old = std::exchange(legend, std::move(text));
    const int stored = std::min(chart.nArrays, Chart::kMaxArrays);
    for (int slot = 0; slot < stored; ++slot) {
        ChartArray& a = chart.arrays[static_cast<std::size_t>(slot)];
        // Compared by address, so an array whose legend merely reads the same keeps its own
        // pointer.
        if (a.legend == was) {
            a.legend = legend.c_str();
        }
    }
    return true;
}

}  // namespace velmora
