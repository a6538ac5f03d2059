// Tick plans of one axis, label texts and the decimal split. Expected values come from the worked
// examples of the axis rules (marked "worked") or from an independent hand computation with
// printf semantics (marked "hand").
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/tick_plan.h"
#include "tests/support/comma_locale.h"

namespace velmora {
namespace {

// The axis as the plot area of `pixels` pixels showing lo ... hi with no offset.
AxisMapping AxisOver(double lo, int pixels, double P, TickSpacing spacing) {
    if (spacing == TickSpacing::SampleLabel) {
        return AxisMapping::Horizontal(Rect{0, 0, pixels, 10}, lo, P, 0.0, 1.0);
    }
    return AxisMapping::Vertical(Rect{0, 0, 10, pixels}, lo, P, 0.0, 1.0);
}

std::vector<std::string> VisibleLabels(const TickPlan& plan, const AxisMapping& axis) {
    std::vector<std::string> labels;
    std::string text;
    WalkTicks(plan, axis, [&](double v, int) {
        Chart::FormatLabel(&text, v, plan.form, plan.decimals);
        labels.push_back(text);
    });
    return labels;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& t : v) {
        s += "[" + t + "]";
    }
    return s;
}

struct PlanCase {
    const char* name;
    double lo;
    double hi;
    int pixels;
    TickSpacing spacing;
    double step;
    char form;
    int decimals;
    std::vector<std::string> labels;  // empty: not asserted
};

constexpr auto X = TickSpacing::SampleLabel;
constexpr auto Y = TickSpacing::Fixed;

const std::vector<PlanCase>& PlanCases() {
    static const std::vector<PlanCase> cases = {
        // worked: candidates 0.5, 0.2, 0.1 all fit, 0.1 exactly 50 pixels.
        {"x_0_to_1_over_500",
         0.0,
         1.0,
         500,
         X,
         0.1,
         'f',
         1,
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
        // hand: 0.1 is 49 pixels, one below the minimum, so 0.2 stays.
        {"x_0_to_1_over_499",
         0.0,
         1.0,
         499,
         X,
         0.2,
         'f',
         1,
         {"0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        // hand: the y rule has the same 50 pixels: accepted at 500, refused at 499.
        {"y_0_to_1_over_500", 0.0, 1.0, 500, Y, 0.1, 'f', 1, {}},
        {"y_0_to_1_over_499", 0.0, 1.0, 499, Y, 0.2, 'f', 1, {}},
        // worked.
        {"x_0_to_pi_over_500",
         0.0,
         std::numbers::pi,
         500,
         X,
         0.5,
         'f',
         1,
         {"0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
        // worked: lead -3, step 2 on either axis.
        {"x_minus3_to_7_over_300",
         -3.0,
         7.0,
         300,
         X,
         2.0,
         'f',
         0,
         {"-3", "-1", "1", "3", "5", "7"}},
        {"y_minus3_to_7_over_300",
         -3.0,
         7.0,
         300,
         Y,
         2.0,
         'f',
         0,
         {"-3", "-1", "1", "3", "5", "7"}},
        // worked: base 1000; the x sample "1000.1" needs 68 pixels, so x stops at 0.2.
        {"x_1000_to_1001_over_500",
         1000.0,
         1001.0,
         500,
         X,
         0.2,
         'f',
         1,
         {"1000.0", "1000.2", "1000.4", "1000.6", "1000.8", "1001.0"}},
        {"y_1000_to_1001_over_500", 1000.0, 1001.0, 500, Y, 0.1, 'f', 1, {}},
        // hand: the 68-pixel x minimum at its boundary: 680 pixels accept 0.1, 679 refuse it.
        {"x_1000_to_1001_over_680", 1000.0, 1001.0, 680, X, 0.1, 'f', 1, {}},
        {"x_1000_to_1001_over_679", 1000.0, 1001.0, 679, X, 0.2, 'f', 1, {}},
        // worked.
        {"x_minus1e-5_to_1e-5_over_500",
         -0.00001,
         0.00001,
         500,
         X,
         0.000005,
         'f',
         6,
         {"-0.000010", "-0.000005", "0", "0.000005", "0.000010"}},
        {"y_minus1e-5_to_1e-5_over_500", -0.00001, 0.00001, 500, Y, 0.000002, 'f', 6, {}},
        // worked: exponent form, 0 decimals; hand: the labels as %.0e prints them.
        {"x_2e6_to_3e6_over_500",
         2e6,
         3e6,
         500,
         X,
         200000.0,
         'e',
         0,
         {"2e+06", "2e+06", "2e+06", "3e+06", "3e+06", "3e+06"}},
        // worked: the visible indices lie near 200, all five ticks appear.
        {"x_0.1989_to_0.2011_over_500",
         0.1989,
         0.2011,
         500,
         X,
         0.0005,
         'f',
         4,
         {"0.1990", "0.1995", "0.2000", "0.2005", "0.2010"}},
    };
    return cases;
}

TEST(TickPlan, WorkedExamples) {
    for (const PlanCase& c : PlanCases()) {
        SCOPED_TRACE(c.name);
        const double P = c.pixels / std::abs(c.hi - c.lo);
        const TickPlan plan = PlanTicks(c.lo, c.hi, P, c.spacing);
        // The step is factor x 10^k and agrees with the expected value to rounding of 10^k.
        EXPECT_NEAR(plan.step, c.step, std::abs(c.step) * 1e-12)
            << std::hexfloat << "lo=" << c.lo << " hi=" << c.hi << " P=" << P;
        EXPECT_EQ(plan.form, c.form);
        EXPECT_EQ(plan.decimals, c.decimals);
        if (!c.labels.empty()) {
            const auto labels = VisibleLabels(plan, AxisOver(c.lo, c.pixels, P, c.spacing));
            EXPECT_EQ(labels, c.labels) << "got " << Join(labels);
        }
    }
}

TEST(TickPlan, AnchorOfWorkedExamples) {
    // worked: lo = 0.5123, hi = 0.5133 gives es = -3 and base 0.51.
    const TickPlan narrow = PlanTicks(0.5123, 0.5133, 500 / 0.001, X);
    EXPECT_NEAR(narrow.base, 0.51, 1e-15);
    // worked: -3 ... 7 has lead -3 and base 0; 1000 ... 1001 base 1000 and lead 0.
    const TickPlan signChange = PlanTicks(-3, 7, 30, X);
    EXPECT_EQ(signChange.base, 0.0);
    EXPECT_EQ(signChange.lead, -3.0);
    const TickPlan thousand = PlanTicks(1000, 1001, 500, X);
    EXPECT_EQ(thousand.base, 1000.0);
    EXPECT_EQ(thousand.lead, 0.0);
    // worked: 0.1989 ... 0.2011 has base 0 and lead 0.1, its indices walk around 198 ... 202.
    const TickPlan aroundTwo = PlanTicks(0.1989, 0.2011, 500 / 0.0022, X);
    EXPECT_EQ(aroundTwo.base, 0.0);
    EXPECT_NEAR(aroundTwo.lead, 0.1, 1e-16);
    EXPECT_LE(aroundTwo.first, 198);
    EXPECT_GE(aroundTwo.last, 202);
    // hand: the margin of 102 on each side of trunc(0.0989 / 0.0005) = 197 and 202.
    EXPECT_EQ(aroundTwo.first, 197 - kTickIndexMargin);
    EXPECT_EQ(aroundTwo.last, 202 + kTickIndexMargin);
}

TEST(TickPlan, TickValuesCountFromTheAnchor) {
    // worked: -3 ... 7 with step 2 has ticks -3, -1, 1, 3, 5, 7 at indices 0 ... 5.
    const TickPlan plan = PlanTicks(-3, 7, 30, Y);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(plan.Value(i), -3.0 + 2.0 * i) << "i=" << i;
    }
}

TEST(TickPlan, FixedFormBeyondTenDecimalsFallsBackToG) {
    // worked: a range of width 1e-12 around 0; hand: 13 decimals select "%g".
    const TickPlan plan = PlanTicks(-5e-13, 5e-13, 500 / 1e-12, X);
    EXPECT_EQ(plan.form, 'f');
    EXPECT_GT(plan.decimals, 10);
    const auto labels = VisibleLabels(plan, AxisOver(-5e-13, 500, 500 / 1e-12, X));
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "-5e-13");
}

// Inputs that cannot be planned in 32-bit tick indices give no ticks instead of a walk over
// billions of indices or labels that all print alike.
TEST(TickPlan, UnplannableViewsHaveNoTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        double lo, hi, P;
    };
    const Row rows[] = {
        {"nan_end", nan, 1.0, 500},
        {"infinite_end", 0.0, inf, 500},
        {"nan_scale", 0.0, 1.0, nan},
        // base: the ends coincide, but trunc(1e11 x 10^-1) still leaves the int range.
        {"coinciding_ends_base_beyond_int", 1e11, 1e11, 500},
        // base: trunc(1e11 x 10^-1) leaves the int range.
        {"base_beyond_int", 1e11, 1e11 + 1, 500},
        // index: no common leading digit, base 0, and (lo - lead) / step is above 1e11.
        {"index_beyond_int", 0.99999999999, 1.00000000001, 500 / 2e-11},
        // a span of a few units in the last place of 0.5.
        {"span_at_resolution", 0.5, std::nextafter(std::nextafter(0.5, 1.0), 1.0), 5e17},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(PlanTicks(r.lo, r.hi, r.P, X).HasTicks());
        EXPECT_FALSE(PlanTicks(r.lo, r.hi, r.P, Y).HasTicks());
    }
    // hand: the largest base still inside the int range is planned as usual.
    const TickPlan inRange = PlanTicks(1e10, 1e10 + 1, 500, Y);
    EXPECT_TRUE(inRange.HasTicks());
    EXPECT_EQ(inRange.base, 1e10);
}

// A view so narrow that its two ends round to the same double: the span of 0 splits to exponent
// 0, the step is 0.1 and the walk shows the one tick at the common end. hand: e.g. 1.5e10 with
// 1.1e8 pixels per unit over 100 pixels; the far edge 1.5e10 + 9.1e-7 is below half a unit in the
// last place of 1.5e10 (2^-20), base trunc(1.5e10 x 10^-1) x 10 = 1.5e10, label exponent 10, so
// the exponent form with 0 + 1 + 10 decimals, which selects "%.10e".
TEST(TickPlan, EndsThatRoundToTheSameDoubleArePlanned) {
    struct Row {
        const char* name;
        double lo;
        double scale;  // pixels per unit
        int pixels;
        TickSpacing spacing;
        double base;
        char form;
        int decimals;
        std::vector<std::string> labels;
    };
    const Row rows[] = {
        {"far_zoom_near_1e10_x", 1.5e10, 1.1e8, 100, X, 1.5e10, 'e', 11, {"1.5000000000e+10"}},
        {"far_zoom_near_1e10_y", 1.5e10, 1.1e8, 100, Y, 1.5e10, 'e', 11, {"1.5000000000e+10"}},
        {"negative_end", -1.5e10, 1.1e8, 100, X, -1.5e10, 'e', 11, {"-1.5000000000e+10"}},
        // hand: base trunc(0.05) = 0, lead 5 x 10^-1, label exponent 0: 'f' with 1 decimal.
        {"half", 0.5, 1e19, 100, X, 0.0, 'f', 1, {"0.5"}},
        // hand: a plot area of no height at 0; an end of exactly 0 splits to exponent 0 as well.
        {"zero", 0.0, 1e18, 0, Y, 0.0, 'f', 1, {"0"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const AxisMapping axis =
            r.spacing == X
                ? AxisMapping::Horizontal(Rect{0, 0, r.pixels, 10}, r.lo, r.scale, 0.0, 1.0)
                : AxisMapping::Vertical(Rect{0, 0, 10, r.pixels}, r.lo, r.scale, 0.0, 1.0);
        const double lo = axis.LabelAtNearEdge();
        const double hi = axis.LabelAtFarEdge();
        ASSERT_EQ(lo, hi) << std::hexfloat << lo << " " << hi;
        const TickPlan plan = PlanTicks(lo, hi, axis.PixelsPerLabel(), r.spacing);
        ASSERT_TRUE(plan.HasTicks());
        EXPECT_EQ(plan.stepExponent, 0.0);
        EXPECT_EQ(plan.step, 0.1);
        EXPECT_EQ(plan.base, r.base);
        EXPECT_EQ(plan.form, r.form);
        EXPECT_EQ(plan.decimals, r.decimals);
        // hand: both indices trunc(0 / 0.1) = 0, with the margin on each side.
        EXPECT_EQ(plan.first, -kTickIndexMargin);
        EXPECT_EQ(plan.last, kTickIndexMargin);
        const auto labels = VisibleLabels(plan, axis);
        EXPECT_EQ(labels, r.labels) << "got " << Join(labels);
    }
}

TEST(TickPlan, WalkStopsAtTheFirstTickBeyondTheFarEdge) {
    // hand: 0 ... 1 over 500 pixels, step 0.1; the walk visits indices up to 11 (pixel 550).
    const TickPlan plan = PlanTicks(0, 1, 500, X);
    const AxisMapping axis = AxisOver(0, 500, 500, X);
    int visited = 0;
    int lastPixel = -1;
    WalkTicks(plan, axis, [&](double, int px) {
        ++visited;
        EXPECT_GT(px, lastPixel);
        lastPixel = px;
    });
    EXPECT_EQ(visited, 11);
    EXPECT_EQ(lastPixel, 500);
}

struct FormatRow {
    const char* name;
    double value;
    char form;
    int decimals;
    const char* expected;  // hand: printf of the selected format in the "C" locale
};

const FormatRow kFormatRows[] = {
    {"zero_e", 0.0, 'e', 3, "0"},
    {"minus_zero_f", -0.0, 'f', 2, "0"},
    {"e0", 12345.678, 'e', 0, "1e+04"},
    {"e9", 12345.678, 'e', 9, "1.234567800e+04"},
    {"e10_uses_10", 12345.678, 'e', 10, "1.2345678000e+04"},
    {"e_negative_uses_10", 12345.678, 'e', -1, "1.2345678000e+04"},
    {"f0", 2.5, 'f', 0, "2"},
    {"f1_negative", -1.55, 'f', 1, "-1.6"},
    {"f10", 0.5, 'f', 10, "0.5000000000"},
    {"f11_uses_g", 0.5, 'f', 11, "0.5"},
    {"f_negative_uses_g", 1234567.0, 'f', -2, "1.23457e+06"},
};

void ExpectFormatRows(const char* where) {
    for (const FormatRow& r : kFormatRows) {
        std::string out = "unchanged";
        Chart::FormatLabel(&out, r.value, r.form, r.decimals);
        EXPECT_EQ(out, r.expected) << r.name << " " << where;
    }
}

TEST(FormatLabel, FormatTables) {
    ExpectFormatRows("in the C locale");
    std::string out = "kept";
    Chart::FormatLabel(&out, 1.5, 'g', 2);
    EXPECT_EQ(out, "kept");
}

// The program runs in the user's locale; its labels keep the point of the C locale there.
TEST(FormatLabel, ThePointWhateverTheLocale) {
    test::CommaLocaleScope comma;
    ASSERT_TRUE(comma.Ok()) << comma.Why();
    ExpectFormatRows("in a locale with a decimal comma");
}

TEST(FormatLabel, LongLabelIsComplete) {
    // hand: %.0f of 1e300 has 301 digits.
    std::string out;
    Chart::FormatLabel(&out, 1e300, 'f', 0);
    EXPECT_EQ(out.size(), 301u);
    EXPECT_EQ(out.substr(0, 5), "10000");
}

TEST(SplitDecimal, Examples) {
    struct Row {
        const char* name;
        double x, m, e;  // worked or hand: x = m 10^e
    };
    const Row rows[] = {
        {"zero", 0.0, 0.0, 0.0},         {"minus_zero", -0.0, 0.0, 0.0},
        {"0.05", 0.05, 5.0, -2.0},       {"minus_0.5", -0.5, -5.0, -1.0},
        {"1234.5", 1234.5, 1.2345, 3.0}, {"minus_7", -7.0, -7.0, 0.0},
        {"0.0022", 0.0022, 2.2, -3.0},   {"3e6", 3e6, 3.0, 6.0},
    };
    for (const Row& r : rows) {
        double m = -99, e = -99;
        Chart::SplitDecimal(r.x, &m, &e);
        // The mantissa carries the rounding of x / 10^e: a few units in the last place.
        EXPECT_NEAR(m, r.m, 1e-14) << r.name << std::hexfloat << " x=" << r.x;
        EXPECT_EQ(e, r.e) << r.name;
    }
}

}  // namespace
}  // namespace velmora
