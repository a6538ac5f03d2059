// The user charts configured as the task windows configure theirs: mode, axes, colours, the
// range of the parameters' curves, legends; a chart configured again holds only the new arrays.
#include "app/user_chart_windows.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

UserChartLegends Legends() {
    return {"spline", {"uniform", "chord", "centripetal"}, "nodes"};
}

// The nodes are x = 0, 1, 2, ... with y cycling through 0, 1, 2, so the default four are (0,0),
// (1,1), (2,2), (3,0). The check is an EXPECT because ASSERT cannot be used in a function that
// returns a value.
UserSplinePlot Plot(SplineKind kind, std::array<bool, 3> parameters, std::size_t n = 4) {
    UserSpline s;
    s.kind = kind;
    s.parameters = parameters;
    for (std::size_t k = 0; k < n; ++k) {
        s.x.push_back(static_cast<double>(k));
        s.y.push_back(static_cast<double>(k % 3));
    }
    UserSplinePlot plot;
    EXPECT_FALSE(plot.Compute(s).has_value());
    return plot;
}

struct Expected {
    // Compared by address: the chart must refer to the plot's own vector, not to a copy. The tests
    // therefore declare the plot before the chart, or keep both to the end of the scope.
    const std::vector<double>* pX;
    Colour colour;
    int width;
    const char* legend;
    int bNoRange;
    int bMarkers;
};

// An ASSERT here leaves this helper alone; the calling test goes on after it.
void ExpectArrays(const Chart& chart, const std::vector<Expected>& expected) {
    ASSERT_EQ(chart.nArrays, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ChartArray& a = chart.arrays[i];
        EXPECT_EQ(a.pX, expected[i].pX) << i;
        // The pen is dereferenced next, so null has to stop the check first.
        ASSERT_NE(a.pen, nullptr) << i;
        EXPECT_EQ(a.pen->colour, expected[i].colour) << i;
        EXPECT_EQ(a.pen->width, expected[i].width) << i;
        EXPECT_STREQ(a.legend, expected[i].legend) << i;
        EXPECT_EQ(a.bNoRange, expected[i].bNoRange) << i;
        EXPECT_EQ(a.bMarkers, expected[i].bMarkers) << i;
        // The index of the last point, not the count: four nodes give 3.
        EXPECT_EQ(a.last, static_cast<int>(a.pX->size()) - 1) << i;
    }
    // Slots beyond the count must have been cleared, or a chart configured with fewer curves than
    // before would keep pointers to the old plot.
    for (std::size_t i = expected.size(); i < chart.arrays.size(); ++i) {
        EXPECT_EQ(chart.arrays[i].pY, nullptr) << i;
    }
}

TEST(UserChartWindows, FunctionAsTaskZero) {
    const UserChartLegends legends = Legends();
    // Two parameters are switched on, yet a function has one curve, so two arrays are expected and
    // not three.
    const UserSplinePlot plot = Plot(SplineKind::Function, {true, true, false});
    Chart chart(kUserChartIndex);
    ConfigureUserChart(chart, plot, legends);
    EXPECT_EQ(chart.bZoomXY, 1);
    EXPECT_EQ(chart.bFreeAspect, 1);
    EXPECT_STREQ(chart.xName, "x");
    EXPECT_STREQ(chart.yName, "y(x)");
    ExpectArrays(chart, {{&plot.FunctionCurve().x, 0xC80000, 1, "spline", 0, 0},
                         {&plot.Spline().x, 0x0000C8, 2, "nodes", 0, 1}});
}

TEST(UserChartWindows, CurveAsTheTasksWithAThirdParameter) {
    const UserChartLegends legends = Legends();
    const UserSplinePlot plot = Plot(SplineKind::Curve, {true, true, true});
    Chart chart(kUserChartIndex);
    ConfigureUserChart(chart, plot, legends);
    EXPECT_EQ(chart.bZoomXY, 1);
    EXPECT_EQ(chart.bFreeAspect, 0);
    EXPECT_STREQ(chart.xName, "X");
    // The order is uniform, chord, centripetal, then the nodes. The uniform curve has bNoRange set
    // as long as another parameter's curve is there to give the range.
    ExpectArrays(chart,
                 {{&plot.CurveOf(Parameter::Uniform).x, 0x00C800, 1, "uniform", 1, 0},
                  {&plot.CurveOf(Parameter::Chord).x, 0xC80000, 1, "chord", 0, 0},
                  {&plot.CurveOf(Parameter::Centripetal).x, 0xC800C8, 1, "centripetal", 0, 0},
                  {&plot.Spline().x, 0x0000C8, 2, "nodes", 0, 1}});

    // Configured again, for the uniform parameter alone: it alone spans the range now.
    const UserSplinePlot uniform = Plot(SplineKind::Curve, {true, false, false}, 7);
    // With no other curve left, bNoRange has to fall back to 0, and the two slots that are no
    // longer used must be empty.
    ConfigureUserChart(chart, uniform, legends);
    ExpectArrays(chart, {{&uniform.CurveOf(Parameter::Uniform).x, 0x00C800, 1, "uniform", 0, 0},
                         {&uniform.Spline().x, 0x0000C8, 2, "nodes", 0, 1}});
    // Seven nodes run from x = 0 to x = 6; the four of the first plot ended at 3.
    EXPECT_EQ(chart.xMax, 6);
}

TEST(UserChartWindows, ManyNodesAreDrawnWithoutMarkers) {
    const UserChartLegends legends = Legends();
    // One node above the limit drops the marker array and leaves the curve alone.
    const UserSplinePlot plot = Plot(SplineKind::Function, {}, kMaxMarkedNodes + 1);
    Chart chart(kUserChartIndex);
    ConfigureUserChart(chart, plot, legends);
    ExpectArrays(chart, {{&plot.FunctionCurve().x, 0xC80000, 1, "spline", 0, 0}});
    // Exactly at the limit the nodes are still marked, so the bound is inclusive.
    const UserSplinePlot marked = Plot(SplineKind::Function, {}, kMaxMarkedNodes);
    ConfigureUserChart(chart, marked, legends);
    EXPECT_EQ(chart.nArrays, 2);
}

}  // namespace
}  // namespace velmora
