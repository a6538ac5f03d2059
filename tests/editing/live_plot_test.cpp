// The arrays recomputed at every move of a drag are those UserSplinePlot::Compute gives for the
// same spline, bit for bit: function splines under each kind of end, curves under every set of
// parameters, small ones computed in turn and large ones on threads, each updated again after a
// node moved (the vectors reused), under not-a-knot and periodic ends and closed; a result that is
// not finite is refused, and so are periodic ends apart.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "editing/live_plot.h"
#include "userspline/user_spline_plot.h"

namespace velmora {
namespace {

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return false;
        }
    }
    return true;
}

bool SameCurve(const PlotCurve& a, const PlotCurve& b) {
    return SameBits(a.t, b.t) && SameBits(a.x, b.x) && SameBits(a.y, b.y) &&
           SameBits(a.fitX.B, b.fitX.B) && SameBits(a.fitX.C, b.fitX.C) &&
           SameBits(a.fitX.D, b.fitX.D) && SameBits(a.fitY.B, b.fitY.B) &&
           SameBits(a.fitY.C, b.fitY.C) && SameBits(a.fitY.D, b.fitY.D);
}

UserSpline RandomSpline(std::mt19937_64& rng, SplineKind kind, std::size_t n) {
    std::uniform_real_distribution<double> step(0.1, 1.0), value(-2.0, 2.0);
    UserSpline s;
    s.kind = kind;
    double x = value(rng);
    for (std::size_t k = 0; k < n; ++k) {
        x += kind == SplineKind::Function ? step(rng) : value(rng);
        s.x.push_back(x);
        s.y.push_back(value(rng));
    }
    return s;
}

void ExpectSame(const LivePlot& live, const UserSpline& s) {
    UserSplinePlot plot;
    ASSERT_FALSE(plot.Compute(s));
    if (s.kind == SplineKind::Function) {
        // A function's curve has no node parameters: Compute leaves t empty, so does Update.
        EXPECT_TRUE(SameCurve(live.FunctionCurve(), plot.FunctionCurve()));
        return;
    }
    EXPECT_TRUE(SameBits(live.NodesX(s), plot.NodesX()));
    EXPECT_TRUE(SameBits(live.NodesY(s), plot.NodesY()));
    for (const Parameter p : kParameters) {
        if (s.Shows(p)) {
            EXPECT_TRUE(SameCurve(live.CurveOf(p), plot.CurveOf(p))) << IndexOf(p);
        }
    }
}

TEST(LivePlot, FunctionsAsComputeGivesThem) {
    std::mt19937_64 rng(17);
    const EndCondition ends[] = {{EndKind::Natural, 0, 0},
                                 {EndKind::SecondDerivative, 1.5, 0},
                                 {EndKind::FirstDerivative, -3, 0},
                                 {EndKind::Raw, 1, 0.25}};
    for (std::size_t n : {2u, 5u, 40u, 20000u}) {
        for (const EndCondition& e : ends) {
            SCOPED_TRACE(n);
            UserSpline s = RandomSpline(rng, SplineKind::Function, n);
            s.yEnds = {e, e};
            // Not-a-knot and periodic ends beside each kind of end of their own.
            if (e.kind == EndKind::SecondDerivative) {
                s.yEnds = {{}, {}, EndRule::NotAKnot};
            } else if (e.kind == EndKind::Raw && n > 2) {
                s.yEnds = {{}, {}, EndRule::Periodic};
                s.y.back() = s.y.front();
            }
            LivePlot live;
            ASSERT_TRUE(live.Update(s));
            ExpectSame(live, s);
            s.y[n / 2] += 0.75;
            ASSERT_TRUE(live.Update(s));
            ExpectSame(live, s);
        }
    }
}

TEST(LivePlot, CurvesUnderEveryParameterSetAsComputeGivesThem) {
    std::mt19937_64 rng(18);
    const std::array<bool, kParameterCount> sets[] = {{true, false, false},
                                                      {false, true, false},
                                                      {false, false, true},
                                                      {true, true, false},
                                                      {true, true, true}};
    // 18 nodes as the tasks have, and enough for the threads (about 10^6 points a curve).
    for (std::size_t n : {18u, 100000u}) {
        for (const auto& shown : sets) {
            // One large curve, with all three parameters, is enough to cross the threads.
            if (n > 1000 && &shown != &sets[4]) {
                continue;
            }
            SCOPED_TRACE(n);
            UserSpline s = RandomSpline(rng, SplineKind::Curve, n);
            s.parameters = shown;
            s.xEnds = {{EndKind::FirstDerivative, 1, 0}, {EndKind::Natural, 0, 0}};
            s.yEnds = {{EndKind::SecondDerivative, -1, 0}, {EndKind::FirstDerivative, 2, 0}};
            // The same curve open, with not-a-knot ends of y(t), and closed.
            for (const bool closed : {false, false, true}) {
                LivePlot live;
                ASSERT_TRUE(live.Update(s));
                ExpectSame(live, s);
                s.x[1] -= 0.5;
                s.y[n - 2] += 0.5;
                ASSERT_TRUE(live.Update(s));
                ExpectSame(live, s);
                s.yEnds = {{}, {}, EndRule::NotAKnot};
                s.closed = closed;
            }
        }
    }
}

TEST(LivePlot, RefusesWhatIsNotFinite) {
    UserSpline s;
    s.kind = SplineKind::Curve;
    s.x = {0, 1e308, -1e308};
    s.y = {0, 1e308, 0};
    LivePlot live;
    EXPECT_FALSE(live.Update(s));
    UserSpline f;
    f.x = {0, 1, 2};
    f.y = {0, 1e308, -1e308};
    EXPECT_FALSE(live.Update(f));
    // A first derivative at an end whose two nodes coincide, as Compute refuses it.
    UserSpline c;
    c.kind = SplineKind::Curve;
    c.parameters = {false, true, false};
    c.x = {0, 0, 1};
    c.y = {0, 0, 1};
    c.xEnds.start = {EndKind::FirstDerivative, 1, 0};
    UserSplinePlot plot;
    EXPECT_TRUE(plot.Compute(c));
    EXPECT_FALSE(live.Update(c));
    // A periodic function whose end values a move has parted.
    f.y = {0, 1, 0.5};
    f.yEnds.rule = EndRule::Periodic;
    EXPECT_TRUE(plot.Compute(f));
    EXPECT_FALSE(live.Update(f));
}

}  // namespace
}  // namespace velmora
