// Axis ticks and their labels: the decimal split of a number, the label text of one tick and the
// plan of one axis.
#include "chart/tick_plan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "chart/chart.h"
#include "platform/trunc.h"

namespace velmora {

namespace {

constexpr std::array<double, 4> kFactors = {1.0, 0.5, 0.2, 0.1};
constexpr int kFixedSpacing = 50;
constexpr int kPixelsPerChar = 8;
constexpr int kLabelPadding = 20;
constexpr double kExponentFormBelow = -5;
constexpr double kExponentFormAbove = 5;

// The label forms, each as the printf conversion it stands for: "%.0e" ... "%.9e", "%.10e" for
// any other count; "%.0f" ... "%.10f", "%g" for any other count.
constexpr int kMostExponentDecimals = 9;
constexpr int kExponentFallbackDecimals = 10;
constexpr int kMostFixedDecimals = 10;
constexpr int kFallbackPrecision = 6;  // %g
// Room for the longest label: "%.10f" of the largest double has 309 digits before the point.
constexpr std::size_t kLabelRoom = 400;

// One label form as a conversion of std::to_chars, which writes what printf writes in the "C"
// locale whatever locale the program runs in.
struct LabelConversion {
    std::chars_format format;
    int precision;
};

double IntPart(double v) {
    double ip;
    std::modf(v, &ip);
    return ip;
}

double Pow10(double k) {
    return std::pow(10.0, k);
}

// Whether trunc(v) is an int without saturating.
bool TruncatesInRange(double v) {
    return v > -2147483649.0 && v < 2147483648.0;
}

// The conversion of a label, or none for a form letter that leaves the label unchanged.
std::optional<LabelConversion> LabelFormat(char form, int decimals) {
    if (form == 'e') {
        return LabelConversion{std::chars_format::scientific,
                               decimals >= 0 && decimals <= kMostExponentDecimals
                                   ? decimals
                                   : kExponentFallbackDecimals};
    }
    if (form == 'f') {
        return decimals >= 0 && decimals <= kMostFixedDecimals
                   ? LabelConversion{std::chars_format::fixed, decimals}
                   : LabelConversion{std::chars_format::general, kFallbackPrecision};
    }
    return std::nullopt;
}

// The label of a non-zero `value` into `room`; its length, or -1 for a form letter that leaves a
// label unchanged.
int WriteLabel(double value, char form, int decimals, std::array<char, kLabelRoom>& room) {
    const std::optional<LabelConversion> conversion = LabelFormat(form, decimals);
    if (!conversion) {
        return -1;
    }
    const auto [end, error] = std::to_chars(room.data(), room.data() + room.size(), value,
                                            conversion->format, conversion->precision);
    return error == std::errc() ? static_cast<int>(end - room.data()) : 0;
}

// Length in characters of the label of `value`, formatted without allocating; -1 when the form
// letter leaves a label unchanged.
int LabelLength(double value, char form, int decimals) {
    if (value == 0) {
        return 1;
    }
    std::array<char, kLabelRoom> scratch;
    return WriteLabel(value, form, decimals, scratch);
}

}  // namespace

// x = m 10^e with 1 <= |m| < 10. The truncated logarithm is one too large for 0 < |x| < 1, which
// the last step corrects; exact powers of ten follow the rounding of log10.
void Chart::SplitDecimal(double x, double* mantissa, double* exponent) {
    double m = 0.0;
    double e = 0.0;
    if (x != 0) {
        e = IntPart(std::log10(std::abs(x)));
        m = x / Pow10(e);
    }
    if (std::abs(m) < 1 && m != 0) {
        m = m * 10;
        e = e - 1;
    }
    *mantissa = m;
    *exponent = e;
}

void Chart::FormatLabel(std::string* out, double value, char form, int decimals) {
    if (value == 0) {
        out->assign(1, '0');
        return;
    }
    std::array<char, kLabelRoom> text;
    const int n = WriteLabel(value, form, decimals, text);
    if (n >= 0) {
        out->assign(text.data(), static_cast<std::size_t>(n));
    }
}

TickPlan PlanTicks(double lo, double hi, double P, TickSpacing spacing) {
    TickPlan plan;
    const double span = std::abs(hi - lo);
    // Ends that round to the same double are planned like any other view: the span of 0 splits
    // to exponent 0, so the step is 0.1 and one tick sits at the common end.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(P) || !std::isfinite(span)) {
        return plan;
    }
    double ms, es, mh, eh, ml, el;
    Chart::SplitDecimal(span, &ms, &es);
    Chart::SplitDecimal(hi, &mh, &eh);
    Chart::SplitDecimal(lo, &ml, &el);

    if (lo * hi > 0 && eh == el && IntPart(mh) == IntPart(ml)) {
        const double scaled = lo * Pow10(-es - 1);
        if (!TruncatesInRange(scaled)) {
            return plan;
        }
        plan.base = Trunc(scaled) * Pow10(es + 1);
    }
    double mb, eb;
    Chart::SplitDecimal(plan.base, &mb, &eb);

    double mh2, eh2, ml2, el2;
    Chart::SplitDecimal(hi - plan.base, &mh2, &eh2);
    Chart::SplitDecimal(lo - plan.base, &ml2, &el2);
    plan.topExponent = eh2 > el2 ? eh2 : el2;
    plan.leadDigit = el2 < eh2 ? 0.0 : IntPart(ml2);
    plan.lead = plan.leadDigit * Pow10(plan.topExponent);

    const double step0 = Pow10(es) * IntPart(ms);
    double mst;
    Chart::SplitDecimal(step0, &mst, &plan.stepExponent);
    plan.stepPower = Pow10(plan.stepExponent);
    const int n = Trunc(mst);

    plan.labelExponent = plan.topExponent > eb ? plan.topExponent : eb;
    if (plan.stepExponent > plan.labelExponent) {
        plan.labelExponent = plan.stepExponent;
    }

    // Each pass takes its form and decimals from the factor accepted so far; the pass that ends
    // the loop leaves the factor alone, so the plan's form and decimals belong to its factor.
    const std::size_t j0 = n == 1 ? 1 : 0;
    double f = kFactors[j0];
    const int stepDecimals = -Trunc(plan.stepExponent);
    for (std::size_t j = j0; j < kFactors.size(); ++j) {
        int decimals = stepDecimals + (f < 1 ? 1 : 0);
        char form = 'f';
        if (plan.labelExponent < kExponentFormBelow || plan.labelExponent > kExponentFormAbove) {
            form = 'e';
            decimals = decimals + Trunc(plan.labelExponent);
        }
        if (plan.stepExponent >= 1 || (f == 1 && plan.stepExponent == 0)) {
            decimals = 0;
        }
        plan.form = form;
        plan.decimals = decimals;

        int w = kFixedSpacing;
        if (spacing == TickSpacing::SampleLabel) {
            const double sample = plan.stepPower * kFactors[j] + plan.lead + plan.base;
            const int L = LabelLength(sample, form, decimals);
            w = kPixelsPerChar * L + kLabelPadding;
            if (w < kFixedSpacing) {
                w = kFixedSpacing;
            }
        }
        const int px = Trunc(plan.stepPower * P * kFactors[j]);
        if (px < w) {
            break;
        }
        f = kFactors[j];
    }
    plan.factor = f;
    plan.step = f * plan.stepPower;

    const double r1 = (lo - plan.base - plan.lead) / plan.step;
    const double r2 = (hi - plan.base - plan.lead) / plan.step;
    constexpr double kIndexLimit = 2147483647.0 - kTickIndexMargin;
    if (!(std::abs(r1) < kIndexLimit) || !(std::abs(r2) < kIndexLimit)) {
        return TickPlan{};
    }
    const int i1 = Trunc(r1);
    const int i2 = Trunc(r2);
    plan.first = (i1 < i2 ? i1 : i2) - kTickIndexMargin;
    plan.last = (i1 > i2 ? i1 : i2) + kTickIndexMargin;
    return plan;
}

}  // namespace velmora
