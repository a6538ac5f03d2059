// The tick plan of one axis, SplitDecimal and FormatLabel over arbitrary lo, hi and pixel scale.
// Properties: every call ends; the walked index range stays bounded; every label of every tick is
// a finite printf result; and wherever the plan's 32-bit arithmetic keeps its meaning, the plan
// equals, field for field, a reference computed here independently from the formulas of the plan.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "chart/axis_mapping.h"
#include "chart/chart.h"
#include "chart/tick_plan.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/printf_number.h"

namespace velmora::fuzz {
namespace {

// Indices walked: the margins on both sides and at most about 100 steps across the span (a step
// is never below a tenth of the span's leading power of ten); a little slack for the rounding of
// the logarithm at exact powers of ten.
constexpr std::int64_t kMaxWalkedIndices = 2 * kTickIndexMargin + 1 + 120;

double IntPart(double v) {
    double ip = 0.0;
    std::modf(v, &ip);
    return ip;
}

double Pow10(double k) {
    return std::pow(10.0, k);
}

struct Split {
    double m = 0.0;
    double e = 0.0;
};

Split Decimal(double x) {
    Split s;
    if (x == 0) {
        return s;
    }
    s.e = IntPart(std::log10(std::fabs(x)));
    s.m = x / Pow10(s.e);
    if (std::fabs(s.m) < 1) {
        s.m = s.m * 10;
        s.e = s.e - 1;
    }
    return s;
}

// trunc to 32 bits, or nothing where that has no meaning (NaN or beyond the int range).
std::optional<std::int64_t> Trunc32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(v);
}

// trunc where saturation keeps the meaning of the comparison that follows.
std::int64_t TruncSaturating(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return 2147483647;
    }
    if (v <= -2147483648.0) {
        return -2147483648LL;
    }
    return static_cast<std::int64_t>(v);
}

const char* ReferenceFormat(char form, int decimals) {
    static const char* const kE[] = {"%.0e", "%.1e", "%.2e", "%.3e", "%.4e",
                                     "%.5e", "%.6e", "%.7e", "%.8e", "%.9e"};
    static const char* const kF[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f", "%.5f",
                                     "%.6f", "%.7f", "%.8f", "%.9f", "%.10f"};
    if (form == 'e') {
        return decimals >= 0 && decimals <= 9 ? kE[decimals] : "%.10e";
    }
    if (form == 'f') {
        return decimals >= 0 && decimals <= 10 ? kF[decimals] : "%g";
    }
    return nullptr;
}

// The label as the formulas give it; nothing for a form letter that leaves the text alone.
std::optional<std::string> ReferenceLabel(double value, char form, int decimals) {
    if (value == 0) {
        return std::string("0");
    }
    const char* format = ReferenceFormat(form, decimals);
    if (!format) {
        return std::nullopt;
    }
    const int n = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// The plan straight from its formulas, in 64-bit integers; nothing when a truncation or the index
// range leaves 32 bits, or when the ends are not finite. Ends that coincide are planned: a span
// of 0 splits to exponent 0.
std::optional<TickPlan> ReferencePlan(double lo, double hi, double P, TickSpacing spacing) {
    static constexpr double T[] = {1.0, 0.5, 0.2, 0.1};
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(P)) {
        return std::nullopt;
    }
    TickPlan p;
    const double span = std::fabs(hi - lo);
    if (!std::isfinite(span)) {
        return std::nullopt;
    }
    const Split s = Decimal(span);
    const Split h = Decimal(hi);
    const Split l = Decimal(lo);
    if (lo * hi > 0 && h.e == l.e && IntPart(h.m) == IntPart(l.m)) {
        const auto t = Trunc32(lo * Pow10(-s.e - 1));
        if (!t) {
            return std::nullopt;
        }
        p.base = static_cast<double>(*t) * Pow10(s.e + 1);
    }
    const double eb = Decimal(p.base).e;
    const Split h2 = Decimal(hi - p.base);
    const Split l2 = Decimal(lo - p.base);
    p.topExponent = h2.e > l2.e ? h2.e : l2.e;
    p.leadDigit = l2.e < h2.e ? 0.0 : IntPart(l2.m);
    p.lead = p.leadDigit * Pow10(p.topExponent);
    const Split st = Decimal(Pow10(s.e) * IntPart(s.m));
    p.stepExponent = st.e;
    p.stepPower = Pow10(st.e);
    const auto n = Trunc32(st.m);
    if (!n) {
        return std::nullopt;
    }
    p.labelExponent = p.topExponent > eb ? p.topExponent : eb;
    if (p.stepExponent > p.labelExponent) {
        p.labelExponent = p.stepExponent;
    }
    const int j0 = *n == 1 ? 1 : 0;
    double f = T[j0];
    for (int j = j0; j <= 3; ++j) {
        int decimals = static_cast<int>(-p.stepExponent) + (f < 1 ? 1 : 0);
        char form = 'f';
        if (p.labelExponent < -5 || p.labelExponent > 5) {
            form = 'e';
            decimals = decimals + static_cast<int>(p.labelExponent);
        }
        if (p.stepExponent >= 1 || (f == 1 && p.stepExponent == 0)) {
            decimals = 0;
        }
        p.form = form;
        p.decimals = decimals;
        std::int64_t w = 50;
        if (spacing == TickSpacing::SampleLabel) {
            const auto sample =
                ReferenceLabel(Pow10(p.stepExponent) * T[j] + p.lead + p.base, form, decimals);
            w = std::max<std::int64_t>(8 * static_cast<std::int64_t>(sample->size()) + 20, 50);
        }
        const double candidate = Pow10(p.stepExponent) * P * T[j];
        if (std::isnan(candidate)) {
            return std::nullopt;
        }
        if (TruncSaturating(candidate) < w) {
            break;
        }
        f = T[j];
    }
    p.factor = f;
    p.step = f * Pow10(p.stepExponent);
    const auto i1 = Trunc32((lo - p.base - p.lead) / p.step);
    const auto i2 = Trunc32((hi - p.base - p.lead) / p.step);
    if (!i1 || !i2) {
        return std::nullopt;
    }
    const std::int64_t first = std::min(*i1, *i2) - kTickIndexMargin;
    const std::int64_t last = std::max(*i1, *i2) + kTickIndexMargin;
    if (first < -2147483648LL || last > 2147483647LL) {
        return std::nullopt;
    }
    p.first = static_cast<int>(first);
    p.last = static_cast<int>(last);
    return p;
}

void ReportPlans(double lo, double hi, double P, const TickPlan& a, const TickPlan& r) {
    std::fprintf(stderr, "lo=%.17g hi=%.17g P=%.17g\n", lo, hi, P);
    std::fprintf(stderr,
                 "plan:      base=%.17g lead=%.17g step=%.17g form=%c decimals=%d first=%d "
                 "last=%d\nreference: base=%.17g lead=%.17g step=%.17g form=%c decimals=%d "
                 "first=%d last=%d\n",
                 a.base, a.lead, a.step, a.form, a.decimals, a.first, a.last, r.base, r.lead,
                 r.step, r.form, r.decimals, r.first, r.last);
}

void CheckPlan(double lo, double hi, double P, TickSpacing spacing) {
    const TickPlan plan = PlanTicks(lo, hi, P, spacing);
    if (plan.HasTicks()) {
        Require(static_cast<std::int64_t>(plan.last) - plan.first < kMaxWalkedIndices,
                "the walked index range is bounded");
        Require(plan.form == 'f' || plan.form == 'e', "the plan has a label form");
        // Ticks of the margins can lie beyond the largest double near its end; their value is
        // infinite and their pixel saturates outside the plot area, so they are never shown.
        for (int i = plan.first; i <= plan.last; ++i) {
            if (!std::isfinite(plan.Value(i))) {
                continue;
            }
            std::string label;
            Chart::FormatLabel(&label, plan.Value(i), plan.form, plan.decimals);
            if (!IsFinitePrintfNumber(label)) {
                std::fprintf(stderr, "lo=%.17g hi=%.17g P=%.17g tick %d value %.17g label \"%s\"\n",
                             lo, hi, P, i, plan.Value(i), label.c_str());
            }
            Require(IsFinitePrintfNumber(label), "every tick's label is a finite number");
        }
    }
    const std::optional<TickPlan> reference = ReferencePlan(lo, hi, P, spacing);
    if (!reference) {
        return;
    }
    const bool same =
        SameBits(plan.base, reference->base) && SameBits(plan.lead, reference->lead) &&
        SameBits(plan.step, reference->step) && SameBits(plan.factor, reference->factor) &&
        SameBits(plan.stepExponent, reference->stepExponent) &&
        SameBits(plan.labelExponent, reference->labelExponent) && plan.form == reference->form &&
        plan.decimals == reference->decimals && plan.first == reference->first &&
        plan.last == reference->last;
    if (!same) {
        ReportPlans(lo, hi, P, plan, *reference);
    }
    Require(same, "inside 32 bits the plan follows its formulas exactly");
    for (int i = plan.first; i <= plan.last; ++i) {
        const double v = (Pow10(reference->stepExponent) * i) * reference->factor +
                         reference->lead + reference->base;
        Require(SameBits(plan.Value(i), v), "tick values follow their formula exactly");
    }
}

// The axis as the renderer sets it up, and the labels of the ticks its walk shows.
void CheckWalk(FuzzedDataProvider& in, TickSpacing spacing) {
    const int left = in.ConsumeIntegralInRange<int>(-100, 100);
    const int width = in.ConsumeIntegralInRange<int>(0, 4000);
    const Rect rcPlot{left, left, left + width, left + width};
    const double origin = ConsumeAnyDouble(in);
    const double scale = ConsumeAnyDouble(in);
    const double shift = ConsumeAnyDouble(in);
    const double unit = in.PickValueInArray({1.0, 0.001, 1000.0, 3.0});
    const AxisMapping axis = spacing == TickSpacing::SampleLabel
                                 ? AxisMapping::Horizontal(rcPlot, origin, scale, shift, unit)
                                 : AxisMapping::Vertical(rcPlot, origin, scale, shift, unit);
    const TickPlan plan =
        PlanTicks(axis.LabelAtNearEdge(), axis.LabelAtFarEdge(), axis.PixelsPerLabel(), spacing);
    std::int64_t visited = 0;
    WalkTicks(plan, axis, [&](double v, int pixel) {
        ++visited;
        (void)pixel;
        std::string label;
        Chart::FormatLabel(&label, v, plan.form, plan.decimals);
        Require(IsFinitePrintfNumber(label), "every visible label is a finite number");
    });
    Require(visited <= kMaxWalkedIndices, "the number of visible ticks is bounded");
}

void CheckSplitAndLabel(FuzzedDataProvider& in) {
    const double x = ConsumeAnyDouble(in);
    double m = -1.0;
    double e = -1.0;
    Chart::SplitDecimal(x, &m, &e);
    const Split s = Decimal(x);
    Require(SameBits(m, s.m) && SameBits(e, s.e), "SplitDecimal follows its formula");

    const char form = in.PickValueInArray({'f', 'e', 'g', '\0', 'F'});
    const int decimals =
        in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2, 12) : in.ConsumeIntegral<int>();
    std::string label = "unchanged";
    Chart::FormatLabel(&label, x, form, decimals);
    const std::optional<std::string> expected = ReferenceLabel(x, form, decimals);
    Require(label == expected.value_or("unchanged"), "FormatLabel is the selected printf");
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    FuzzedDataProvider in(data, size);
    const TickSpacing spacing = in.ConsumeBool() ? TickSpacing::SampleLabel : TickSpacing::Fixed;
    double lo = ConsumeAnyDouble(in);
    double hi = ConsumeAnyDouble(in);
    // Narrow spans around large values are where the base and the 32-bit indices matter.
    if (in.ConsumeBool()) {
        hi = lo + lo * std::ldexp(1.0, -in.ConsumeIntegralInRange<int>(0, 60));
    }
    const double P = in.ConsumeBool()
                         ? ConsumeAnyDouble(in)
                         : 500.0 / (hi - lo) * in.ConsumeFloatingPointInRange(0.1, 10.0);
    CheckPlan(lo, hi, P, spacing);
    CheckWalk(in, spacing);
    CheckSplitAndLabel(in);
    return 0;
}
